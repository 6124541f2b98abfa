#include "Src/RWSDKBay.h"

#include <cstring>

#include "Src/RWSDKFacadeServices.h"

namespace RWSdk {

bool RWSDKBay::PcsGateOpen(int level, const char* text) const
{
    IRWSDKPcsState* pcs = ServiceOf<IRWSDKPcsState>();
    if (pcs && pcs->IsPcsLogined())
        return true;
    RWSDK_LOG(level, "%s", text);
    return false;
}

template <class T, class Fill>
int RWSDKBay::PostOrAnswer(int typeId, Fill&& fill)
{
    IRWSDKModule* pcs = Module(RWSDK_MDL_PCS);
    if (pcs && pcs->IsRunning())
        return SendRequest<T>(typeId, pcs, GATE_NONE, fill);
    wbl::DRefPtr<RWSDKMessage> msg;
    T* payload;
    if (!NewRequest(typeId, msg, payload))
        return -1;
    fill(*payload);
    return NotifyAtOnce(msg.get());
}

int RWSDKBay::StartPicMonitor(const char* channelId, fPicDataCallBack callback, void* userData, int mode)
{
    if (!channelId)
        return -1;
    if (!PcsGateOpen(RWSDK_LOG_INFO, "[WSDK] StartPicMonitor error, pcs not logined"))
        return -1;
    return SendRequest<StartPicMonitorExMsg>(RWSDK_CMD_START_PIC_MONITOR_EX, Module(RWSDK_MDL_PCS), GATE_NONE,
                                             [&](StartPicMonitorExMsg& p) {
                                                 CopyText(p.m_szChannelId, channelId);
                                                 p.m_pPicCallback = callback;
                                                 p.m_pUserData = userData;
                                                 p.m_nMode = mode;
                                             });
}

int RWSDKBay::StopPicMonitor(int sessionId)
{
    return PostOrAnswer<StopPicMonitorExMsg>(RWSDK_CMD_STOP_PIC_MONITOR_EX,
                                             [&](StopPicMonitorExMsg& p) { p.m_nSessionId = sessionId; });
}

int RWSDKBay::ParkingStatusQuery(const char* deviceId)
{
    return PostOrAnswer<ParkingStatusQueryMsg>(RWSDK_CMD_PARKING_STATUS_QUERY, [&](ParkingStatusQueryMsg& p) {
        CopyText(p.m_szDeviceId, deviceId);
    });
}

int RWSDKBay::SubscribeTrafficFlow(int flag)
{
    if (!PcsGateOpen(RWSDK_LOG_ERROR, "logout error, not logined"))
        return -1;
    return SendRequest<SubscribeTrafficFlowMsg>(RWSDK_CMD_SUBSCRIBE_TRAFFIC_FLOW, Module(RWSDK_MDL_PCS),
                                                GATE_NONE,
                                                [&](SubscribeTrafficFlowMsg& p) { p.m_nFlag = flag; });
}

int RWSDKBay::SubscribeAreaSpeedDetect(int flag)
{
    if (!PcsGateOpen(RWSDK_LOG_ERROR, "logout error, not logined"))
        return -1;
    return SendRequest<SubscribeAreaSpeedDetectMsg>(
        RWSDK_CMD_SUBSCRIBE_AREA_SPEED_DETECT, Module(RWSDK_MDL_PCS), GATE_NONE,
        [&](SubscribeAreaSpeedDetectMsg& p) { p.m_nFlag = flag; });
}

int RWSDKBay::WriteTrafficViolation(const TrafficViolationInfo* info)
{
    if (!PcsGateOpen(RWSDK_LOG_ERROR, "logout error, not logined"))
        return -1;
    if (!info)
        return -1;
    return SendRequest<WriteTrafficViolationMsg>(RWSDK_CMD_WRITE_TRAFFIC_VIOLATION, Module(RWSDK_MDL_PCS),
                                                 GATE_NONE, [&](WriteTrafficViolationMsg& p) {
                                                     // Everything after the reserved text, which is not sent.
                                                     const size_t skip = sizeof info->szReserved;
                                                     std::memcpy(reinterpret_cast<char*>(&p.m_info) + skip,
                                                                 reinterpret_cast<const char*>(info) + skip,
                                                                 sizeof *info - skip);
                                                 });
}

int RWSDKBay::QueryTrafficViolation(const char* violationId)
{
    if (!PcsGateOpen(RWSDK_LOG_ERROR, "logout error, not logined"))
        return -1;
    return SendRequest<QueryTrafficViolationMsg>(
        RWSDK_CMD_QUERY_TRAFFIC_VIOLATION, Module(RWSDK_MDL_PCS), GATE_NONE,
        [&](QueryTrafficViolationMsg& p) { CopyText(p.m_szViolationId, violationId); });
}

int RWSDKBay::QueryAllWinding()
{
    return PostOrAnswer<QueryAllWindingMsg>(RWSDK_CMD_QUERY_ALL_WINDING, [](QueryAllWindingMsg&) {});
}

int RWSDKBay::FaceDataOpt(int value1, const wbl::Json::Value& request, int value2)
{
    return SendRequest<FaceDataOptMsg>(RWSDK_CMD_FACE_DATA_OPT, Module(RWSDK_MDL_PCS), GATE_NONE,
                                       [&](FaceDataOptMsg& p) {
                                           p.m_nValue1 = value1;
                                           p.m_nValue2 = value2;
                                           p.m_request = request;
                                       });
}

}  // namespace RWSdk
