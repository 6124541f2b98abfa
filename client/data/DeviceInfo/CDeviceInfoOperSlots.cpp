// The device information component's further queries: most read the group
// parser, the others the worker's queries and status.
#include "DGP/DGroupParser.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"

namespace GXM {

int CDeviceInfoOper::IsPlatformDep(const char* code, uint8_t& isPlatform)
{
    DGP::DGroupParser* parser = Parser();
    int value = 0;
    if (!parser || parser->IsPlatformDep(code, value) != 0)
        return -1;
    isPlatform = static_cast<uint8_t>(value);
    return 0;
}

int CDeviceInfoOper::GetChannelOptPrePoint(const char* depCode, const char* channelId, int& prePoint)
{
    DGP::DGroupParser* parser = Parser();
    if (!parser || !depCode || !channelId)
        return -1;
    return parser->GetChannelOptPrePoint(depCode, channelId, prePoint);
}

int CDeviceInfoOper::GetDepMemberCountInSecondTree(const char* code, int memberType)
{
    DGP::DGroupParser* parser = Parser();
    return parser ? parser->GetDepMemberCountInSecondTree(code, memberType) : -1;
}

int CDeviceInfoOper::GetDepMemberCodeInSecondTree(const char* code, int index, int channelFlag,
                                                  std::string& member)
{
    return m_pWorker->Queries().GetDepMemberCodeInSecondTree(code, index, channelFlag, member);
}

int CDeviceInfoOper::GetDepInfoInSecondTree(const char* code, DepInfo& info)
{
    return m_pWorker->Queries().GetDepInfoInSecondTree(code, info);
}

int CDeviceInfoOper::GetEncUnitSubType(const char* devId, int unitIndex, int& subType)
{
    DGP::DGroupParser* parser = Parser();
    return parser ? parser->GetEncUnitSubType(devId, unitIndex, subType) : -1;
}

int CDeviceInfoOper::GetDecUnitSubType(const char* devId, int unitIndex, int& subType)
{
    return m_pWorker->Queries().GetDecUnitSubType(devId, unitIndex, subType);
}

int CDeviceInfoOper::GetDevTalkStatusEx(const char* devId, int& status)
{
    return m_pWorker->Queries().GetDevTalkStatusEx(devId, status);
}

int CDeviceInfoOper::GetTotalChannelNum(const char* devId, int unitType)
{
    return m_pWorker->Queries().GetTotalChannelNum(devId, unitType);
}

int CDeviceInfoOper::GetUnitTypeByChnlId(const std::string& channelId)
{
    return m_pWorker->Queries().GetUnitTypeByChnlId(channelId.c_str());
}

int CDeviceInfoOper::GetChnlDeviceInfo(const std::string& channelId, DeviceInfo& info)
{
    return m_pWorker->Queries().GetChnlDeviceInfo(channelId.c_str(), info);
}

int CDeviceInfoOper::GetBayChannelCount(const char* devId, int unitType)
{
    DGP::DGroupParser* parser = Parser();
    return parser ? parser->GetBayChannelCount(devId, unitType) : -1;
}

bool CDeviceInfoOper::IsExistEx(const char* code, uint8_t isDevice)
{
    DGP::DGroupParser* parser = Parser();
    return parser && code && parser->IsExistEx(code, isDevice != 0);
}

int CDeviceInfoOper::GetDoorController(const char* devId, int unitIndex, int& doorController)
{
    DGP::DGroupParser* parser = Parser();
    return parser ? parser->GetDoorController(devId, unitIndex, doorController) : -1;
}

int CDeviceInfoOper::GetVoiceUnitInfo(const char* devId, int unitIndex, std::string& voiceIp, int& voicePort,
                                      int& statusPort, std::string& voiceClientIp)
{
    DGP::DGroupParser* parser = Parser();
    if (!parser || !devId)
        return -1;
    return parser->GetVoiceUnitInfo(devId, unitIndex, voiceIp, voicePort, statusPort, voiceClientIp);
}

int CDeviceInfoOper::GetUnitStreamType(const char* devId, int unitType, int unitIndex)
{
    DGP::DGroupParser* parser = Parser();
    return parser && devId ? parser->GetUnitStreamType(devId, unitType, unitIndex) : -1;
}

int CDeviceInfoOper::GetDynUnitInfoByChnlId(const char* channelId, DGP::DynUnitInfo& info)
{
    return m_pWorker->Queries().GetDynUnitInfoByChnlId(channelId, info);
}

int CDeviceInfoOper::GetDynUnitInfo(const char* devId, int unitIndex, DGP::DynUnitInfo& info)
{
    DGP::DGroupParser* parser = Parser();
    return parser && devId ? parser->GetDynUnitInfo(devId, unitIndex, info) : -1;
}

int CDeviceInfoOper::GetDynChannelInfo(const char* channelId, DynSensorInfo& info)
{
    DynChannelInfo channel;
    if (!channelId || m_pWorker->Queries().GetChannelInfo(channelId, channel) != 0)
        return -1;
    // The code is the sensor's kind; a text that is not a whole number names none.
    const std::string& code = channel.m_strCode;
    if (code.empty() || code.size() > 9 || code.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    info.m_nSensorCode = std::stoi(code);
    info.m_strMapId = channel.m_strMapId;
    info.m_strLatitude = channel.m_strLatitude;
    info.m_strLongitude = channel.m_strLongitude;
    return 0;
}

int CDeviceInfoOper::GetChannelInfo(const char* channelId, EncChannelInfo& info)
{
    return m_pWorker->Queries().GetChannelInfo(channelId, info);
}

int CDeviceInfoOper::GetChannelInfoByOrder(const char* devId, int unitType, int unitIndex, int position,
                                           EncChannelInfo& info)
{
    if (unitType != 1)
        return -1;
    return m_pWorker->Queries().GetChannelInfoByOrder<EncChannelInfo>(devId, unitIndex, position, info);
}

int CDeviceInfoOper::GetChannelInfoByUnit(const char* devId, int unitType, int unitIndex, int channelIndex,
                                          EncChannelInfo& info)
{
    if (unitType != 1)
        return -1;
    return m_pWorker->Queries().GetChannelInfoByUnit<EncChannelInfo>(devId, unitIndex, channelIndex, info);
}

int CDeviceInfoOper::GetChannelInfo(const char* channelId, TvWallInChannelInfo& info)
{
    return m_pWorker->Queries().GetChannelInfo(channelId, info);
}

int CDeviceInfoOper::GetChannelInfoByUnit(const char* devId, int unitType, int unitIndex, int channelIndex,
                                          DecChannelInfo& info)
{
    if (unitType != DecChannelInfo::kUnitType)
        return -1;
    return m_pWorker->Queries().GetChannelInfoByUnit<DecChannelInfo>(devId, unitIndex, channelIndex, info);
}

int CDeviceInfoOper::GetBayChannelInfo(const char* channelId, EncChannelInfo& info)
{
    return m_pWorker->Queries().GetBayChannelInfo(channelId, info);
}

int CDeviceInfoOper::GetBayChannelInfoByOrder(const char* devId, int unitType, int position,
                                              EncChannelInfo& info)
{
    return m_pWorker->Queries().GetBayChannelInfoByOrder(devId, unitType, position, info);
}

int CDeviceInfoOper::GetLinkResource(const char* sourceId, std::list<std::string>& resources)
{
    return m_pWorker->Status().GetLinkResource(sourceId, resources);
}

}  // namespace GXM
