#include "client/data/DeviceInfo/CDeviceInfoOper.h"

namespace GXM {

CDeviceInfoOper::CDeviceInfoOper() : m_pWorker(std::make_unique<CDeviceInfo>()) {}

CDeviceInfoOper::~CDeviceInfoOper() = default;

int CDeviceInfoOper::SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity)
{
    return m_pWorker->SetIRWSDKEntity(entity);
}

int CDeviceInfoOper::SetInitCallback(IInitCallback* callback)
{
    return m_pWorker->SetInitCallback(callback);
}

int CDeviceInfoOper::AddListener(IDeviceInfoListener* listener)
{
    return m_pWorker->AddListener(listener);
}

int CDeviceInfoOper::RemoveListener(IDeviceInfoListener* listener)
{
    return m_pWorker->RemoveListener(listener);
}

void CDeviceInfoOper::ClearStatus()
{
    m_pWorker->ClearStatus();
}

int CDeviceInfoOper::UnInit()
{
    m_pWorker->UnInit();
    return 0;
}

int CDeviceInfoOper::GetOrgFromSvr()
{
    return m_pWorker->GetOrgFromSvr();
}

int CDeviceInfoOper::GetRootDepInfo(DepInfo& info)
{
    return m_pWorker->Queries().GetRootDepInfo(info);
}

int CDeviceInfoOper::GetDepInfo(const char* code, DepInfo& info)
{
    return m_pWorker->Queries().GetDepInfo(code, info);
}

int CDeviceInfoOper::GetParentDepCode(const char* code, std::string& parent)
{
    return m_pWorker->Queries().GetParentDepCode(code, parent);
}

int CDeviceInfoOper::GetDepMemberCount(const char* code, int memberType)
{
    DGP::DGroupParser* parser = Parser();
    return parser ? parser->GetDepMemberCount(code, memberType) : -1;
}

int CDeviceInfoOper::GetChildDepInfo(const char* code, int index, DepInfo& info)
{
    return m_pWorker->Queries().GetChildDepInfo(code, index, info);
}

int CDeviceInfoOper::GetDepMemberCode(const char* code, int index, int channelFlag, std::string& member)
{
    return m_pWorker->Queries().GetDepMemberCode(code, index, channelFlag, member);
}

bool CDeviceInfoOper::IsCodeInTree(const char* depCode, const char* code, uint8_t secondTree)
{
    return m_pWorker->Queries().IsCodeInTree(depCode, code, secondTree != 0);
}

int CDeviceInfoOper::HasSecondTree()
{
    DGP::DGroupParser* parser = Parser();
    return parser && parser->HasSecondTree() ? 1 : 0;
}

bool CDeviceInfoOper::IsRight(const char* channelId, int32_t right, int unitType)
{
    return m_pWorker->Queries().IsRight(channelId, right, unitType);
}

int CDeviceInfoOper::GetDeviceInfo(const char* devId, DeviceInfo& info)
{
    return m_pWorker->Queries().GetDeviceInfo(devId, info);
}

int CDeviceInfoOper::GetDeviceInfoByChnlId(const char* channelId, DeviceInfo& info)
{
    return m_pWorker->Queries().GetDeviceInfoByChnlId(channelId, info);
}

int CDeviceInfoOper::GetDeviceState(const char* devId, int& state)
{
    return m_pWorker->Queries().GetDeviceState(devId, state);
}

int CDeviceInfoOper::GetChannelState(const char* channelId, int& state)
{
    return m_pWorker->Queries().GetChannelState(channelId, state);
}

int CDeviceInfoOper::GetUnitChannelCount(const char* devId, int unitType, int unitIndex)
{
    DGP::DGroupParser* parser = Parser();
    return parser ? parser->GetUnitChannelCount(devId, unitType, unitIndex) : -1;
}

int CDeviceInfoOper::GetTotalChannelCount(const char* devId, int unitType)
{
    return m_pWorker->Queries().GetTotalChannelCount(devId, unitType);
}

bool CDeviceInfoOper::IsExist(const char* code, uint8_t isDevice)
{
    DGP::DGroupParser* parser = Parser();
    return parser && code && parser->IsExist(code, isDevice != 0);
}

int CDeviceInfoOper::GetDevIdByChnlId(const std::string& channelId, std::string& devId)
{
    DGP::DGroupParser* parser = Parser();
    return parser ? parser->GetDevIdByChnlId(channelId.c_str(), devId) : -1;
}

int CDeviceInfoOper::GetChannelBaseInfo(const char* channelId, ChannelInfo& info)
{
    return m_pWorker->Queries().GetChannelBaseInfo(channelId, info);
}

int CDeviceInfoOper::GetChannelBaseInfoByUnit(const char* devId, int unitType, int unitIndex,
                                              int channelIndex, ChannelInfo& info)
{
    return m_pWorker->Queries().GetChannelBaseInfoByUnit(devId, unitType, unitIndex, channelIndex, info);
}

int CDeviceInfoOper::GetChannelAndDeviceName(const char* channelId, std::string& channelName,
                                             std::string& deviceName)
{
    return m_pWorker->Queries().GetChannelAndDeviceName(channelId, channelName, deviceName);
}

int CDeviceInfoOper::GetChannelAndDeviceNames(const std::vector<std::string>& channelIds,
                                              std::vector<ChannelAndDeviceName>& names)
{
    return m_pWorker->Queries().GetChannelAndDeviceNames(channelIds, names);
}

int CDeviceInfoOper::GetUnitCount(const char* devId, int unitType, int& count)
{
    DGP::DGroupParser* parser = Parser();
    return parser ? parser->GetUnitCount(devId, unitType, count) : -1;
}

bool CDeviceInfoOper::IsDeviceRight(const char* devId, int32_t right, int kind)
{
    return m_pWorker->Queries().IsDeviceRight(devId, right, kind);
}

int CDeviceInfoOper::GetCameraType(const char* channelId, int& cameraType)
{
    return m_pWorker->Queries().GetCameraType(channelId, cameraType);
}

int CDeviceInfoOper::LockOrg()
{
    DGP::DGroupParser* parser = Parser();
    return parser ? parser->Lock() : -1;
}

int CDeviceInfoOper::UnlockOrg()
{
    DGP::DGroupParser* parser = Parser();
    return parser ? parser->Unlock() : -1;
}

}  // namespace GXM
