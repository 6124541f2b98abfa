// The preset and cruise side of the PTZ worker.
#include <cstring>

#include "Src/IRWSDKPtz.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/PtzMsg.h"
#include "client/components/CPtz.h"
#include "client/components/CPtzOperation.h"
#include "client/components/CopyField.h"
#include "client/components/IPtzListener.h"
#include "wbl/log/DPrintLog.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kMod[] = "";
}

int CPtz::QueryAllPrePoint(const char* cameraId)
{
    WBL_LOG(kMod, 2, "QueryAllPrePoint: CameraID is %s", cameraId);
    if (!m_pPtz)
        return -1;
    {
        wbl::DMutexGuard guard(m_presetLock);
        auto it = m_presets.find(cameraId ? cameraId : "");
        if (it != m_presets.end())
            it->second.clear();
    }
    return m_pPtz->PtzPointQuery(cameraId);
}

int CPtz::PrePointOper(const char* log, const char* cameraId, int number, const char* name, int operation)
{
    WBL_LOG(kMod, 2, "%s: CameraID is %s, Number is %d, PrePointName is %s", log, cameraId, number,
            name ? name : "");
    if (!m_pPtz)
        return -1;
    return m_pPtz->PtzPrePointOper(operation, cameraId, number, name);
}

int CPtz::GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>& out)
{
    wbl::DMutexGuard guard(m_presetLock);
    auto it = m_presets.find(cameraId ? cameraId : "");
    if (it == m_presets.end())
        return -1;
    out = it->second;
    return 0;
}

int CPtz::QueryAllCruise(const char* cameraId, bool flag)
{
    WBL_LOG(kMod, 2, "QueryAllCruise: CameraID is %s", cameraId);
    if (!m_pPtz)
        return -1;
    {
        wbl::DMutexGuard guard(m_cruiseLock);
        auto it = m_cruises.find(cameraId ? cameraId : "");
        if (it != m_cruises.end())
            it->second.clear();
    }
    return m_pPtz->PtzCruiseQuery(cameraId, flag ? 0 : -1);
}

int CPtz::GetCruiseList(const char* cameraId, std::vector<PtzCruise>& out)
{
    wbl::DMutexGuard guard(m_cruiseLock);
    auto it = m_cruises.find(cameraId ? cameraId : "");
    if (it == m_cruises.end())
        return -1;
    out = it->second;
    return 0;
}

void CPtz::OnPrePointQuery(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<PtzPointQueryMsg*>(msg);
    if (!m)
        return;
    int count = m->m_nCount > PtzPointQueryMsg::MAX_POINTS ? PtzPointQueryMsg::MAX_POINTS : m->m_nCount;
    WBL_LOG(kMod, 2, "OnQueryPrepointAck: m_cmd = %d,m_retVal =%d,cameraId = %s,icount = %d", m->m_nTypeId,
            m->m_nResult, m->m_szCameraId, count);
    if (m->m_nResult == 0) {
        std::vector<PtzPrePoint> points;
        for (int i = 0; i < count; ++i) {
            PtzPrePoint p;
            p.nNumber = m->m_points[i].nNumber;
            memcpy(p.reserved, m->m_points[i].reserved, sizeof(p.reserved));
            char name[sizeof(m->m_points[i].szName) + 1] = {};
            memcpy(name, m->m_points[i].szName, sizeof(m->m_points[i].szName));
            CopyField(p.szName, name);
            points.push_back(p);
        }
        wbl::DMutexGuard guard(m_presetLock);
        m_presets[m->m_szCameraId] = points;
    }
    std::string camera = m->m_szCameraId;
    ForEachListener([&](IPtzListener* l) {
        l->OnQueryPrePoint(m_pComponent);
        if (!camera.empty())
            l->OnQueryPrePointEx(m_pComponent, camera.c_str());
    });
}

void CPtz::OnPrePointOper(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<PtzPrePointOperMsg*>(msg);
    if (!m)
        return;
    WBL_LOG(kMod, 2, "OnPTZPrepointOperResult: m_cmd = %d,m_retVal =%d ,type_e = %d,cameraId = %s",
            m->m_nTypeId, m->m_nResult, m->m_nOperation, m->m_szChannelId);
    if (m->m_nResult == 0) {
        PtzPrePoint p;
        p.nNumber = static_cast<uint8_t>(m->m_nPoint & 0xFF);
        CopyField(p.szName, m->m_szName);
        wbl::DMutexGuard guard(m_presetLock);
        if (m->m_nOperation == 2) {
            m_presets[m->m_szChannelId].push_back(p);
        } else if (m->m_nOperation == 3) {
            auto it = m_presets.find(m->m_szChannelId);
            if (it != m_presets.end()) {
                for (auto pt = it->second.begin(); pt != it->second.end(); ++pt) {
                    if (pt->nNumber == p.nNumber) {
                        it->second.erase(pt);
                        break;
                    }
                }
            }
        }
    }
    ForEachListener([&](IPtzListener* l) {
        l->OnPrepointOperResult(m->m_szChannelId, m->m_szName, m->m_nPoint, m->m_nOperation, m->m_nResult,
                                m->m_szLockUser);
    });
}

void CPtz::OnCruiseQuery(RWSDKCBMessage* msg)
{
    WBL_LOG(kMod, 2, "OnQueryCruiseAck: m_cmd = %d,m_retVal =%d,cameraId = %s", msg->m_nTypeId,
            msg->m_nResult,
            dynamic_cast<PtzCruiseQueryMsg*>(msg) ? static_cast<PtzCruiseQueryMsg*>(msg)->m_szCameraId : "");
    ForEachListener([&](IPtzListener* l) { l->OnQueryCruise(m_pComponent); });
}

void CPtz::OnCruiseSave(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<PtzSaveCruiseMsg*>(msg);
    if (!m)
        return;
    WBL_LOG(kMod, 2, "OnPTZCruiseOperResult: m_cmd = %d,m_retVal =%d ,cameraId = %s", m->m_nTypeId,
            m->m_nResult, m->m_szChannelId);
    if (m->m_nResult == RET_CAMERA_OCCUPY) {
        int result = m->m_nResult;
        ForEachListener([&](IPtzListener* l) { l->OnPtzLockByUser(result, nullptr); });
    }
    if (m->m_nResult == 0 && m->m_nTypeId == RWSDK_CMD_PTZ_SAVE_CRUISE)
        QueryAllCruise(m->m_szChannelId, false);
    ForEachListener(
        [&](IPtzListener* l) { l->OnCruiseOperResult(m->m_szChannelId, m->m_nLength, m->m_nResult); });
}

}  // namespace GXM
