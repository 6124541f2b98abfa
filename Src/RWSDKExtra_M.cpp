#include "Src/RWSDKExtra_M.h"

#include "Src/RWSDKFacadeServices.h"

namespace RWSdk {

IRWSDKAreaCache* RWSDKExtra_M::Cache() const
{
    return ServiceOf<IRWSDKAreaCache>();
}

int RWSDKExtra_M::AskForAreaInfo()
{
    return Post<AskForAreaInfoMsg>(RWSDK_CMD_ASK_FOR_AREA_INFO, RWSDK_MDL_EXTRA, [](AskForAreaInfoMsg&) {});
}

int RWSDKExtra_M::AskForDevAreaRelation()
{
    return Post<AskForDevAreaRelationMsg>(RWSDK_CMD_ASK_FOR_DEV_AREA_RELATION, RWSDK_MDL_EXTRA,
                                          [](AskForDevAreaRelationMsg&) {});
}

int RWSDKExtra_M::AskForAreaPoints(const wbl::DStr& areaId)
{
    return Post<AskForAreaPointsMsg>(RWSDK_CMD_ASK_FOR_AREA_POINTS, RWSDK_MDL_EXTRA,
                                     [&](AskForAreaPointsMsg& p) { p.m_strAreaId = areaId; });
}

int RWSDKExtra_M::AskForAreaRights()
{
    return Post<AskForAreaRightsMsg>(RWSDK_CMD_ASK_FOR_AREA_RIGHTS, RWSDK_MDL_EXTRA,
                                     [](AskForAreaRightsMsg&) {});
}

int RWSDKExtra_M::GetAreaInfoList(ExtraMAreaMap* out)
{
    if (!out)
        return -1;
    out->clear();
    if (IRWSDKAreaCache* cache = Cache())
        cache->CopyAreas(*out);
    return 0;
}

int RWSDKExtra_M::GetDevAreaRelationList(ExtraMRelationMap* out)
{
    if (!out)
        return -1;
    out->clear();
    if (IRWSDKAreaCache* cache = Cache())
        cache->CopyRelations(*out);
    return 0;
}

bool RWSDKExtra_M::HasAreaRight(int right)
{
    IRWSDKAreaCache* cache = Cache();
    return cache && cache->HasAreaRight(right);
}

int RWSDKExtra_M::GetAreaInfo(const wbl::DStr& areaId, ExtraMRecord* out)
{
    IRWSDKAreaCache* cache = Cache();
    if (!out || !cache)
        return -1;
    return cache->GetArea(areaId.c_str(), *out);
}

int RWSDKExtra_M::GetAreaCountByType(int areaType)
{
    IRWSDKAreaCache* cache = Cache();
    return cache ? cache->GetAreaCountByType(areaType) : 0;
}

int RWSDKExtra_M::GetDevAreaCount(const wbl::DStr& deviceId)
{
    IRWSDKAreaCache* cache = Cache();
    return cache ? cache->GetDevAreaCount(deviceId.c_str()) : 0;
}

bool RWSDKExtra_M::IsAreaNameExist(const wbl::DStr& areaName)
{
    IRWSDKAreaCache* cache = Cache();
    return cache && cache->IsAreaNameExist(areaName.c_str());
}

int RWSDKExtra_M::AddArea(ExtraMRecord area, const wbl::DStr* deviceIds, int count)
{
    if (count < 0 || (count > 0 && !deviceIds))
        return -1;
    return Post<AddAreaMsg>(RWSDK_CMD_ADD_AREA, RWSDK_MDL_EXTRA, [&](AddAreaMsg& p) {
        p.m_area = std::move(area);
        p.m_deviceIds.assign(deviceIds, deviceIds + count);
    });
}

int RWSDKExtra_M::DelArea(const wbl::DStr& areaId)
{
    return Post<DelAreaMsg>(RWSDK_CMD_DEL_AREA, RWSDK_MDL_EXTRA,
                            [&](DelAreaMsg& p) { p.m_strAreaId = areaId; });
}

int RWSDKExtra_M::ModArea(const wbl::DStr& areaId, ExtraMRecord area)
{
    return Post<ModAreaMsg>(RWSDK_CMD_MOD_AREA, RWSDK_MDL_EXTRA, [&](ModAreaMsg& p) {
        p.m_strAreaId = areaId;
        p.m_area = std::move(area);
    });
}

int RWSDKExtra_M::AddAreaInDev(const wbl::DStr& deviceId, const wbl::DStr& areaId, int areaType)
{
    return Post<AddAreaInDevMsg>(RWSDK_CMD_ADD_AREA_IN_DEV, RWSDK_MDL_EXTRA, [&](AddAreaInDevMsg& p) {
        p.m_strDeviceId = deviceId;
        p.m_strAreaId = areaId;
        p.m_nAreaType = areaType;
    });
}

int RWSDKExtra_M::DelAreaInDev(const wbl::DStr& deviceId, const wbl::DStr& areaId)
{
    return Post<DelAreaInDevMsg>(RWSDK_CMD_DEL_AREA_IN_DEV, RWSDK_MDL_EXTRA, [&](DelAreaInDevMsg& p) {
        p.m_strDeviceId = deviceId;
        p.m_strAreaId = areaId;
    });
}

int RWSDKExtra_M::UploadRelation()
{
    return Post<UploadRelationMsg>(RWSDK_CMD_UPLOAD_RELATION, RWSDK_MDL_EXTRA, [](UploadRelationMsg&) {});
}

}  // namespace RWSdk
