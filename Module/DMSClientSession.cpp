#include "Module/DMSClientSession.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/CMSTextHelpers.h"
#include "Module/DMSClientMdl.h"
#include "Module/PacketRef.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/ConnectToDmsMsg.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GbtMsg.h"
#include "Src/msg/IntelligentMsg.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "Src/msg/PtzMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUAlarm.h"
#include "cfl/client/CFLCUCameraOperation.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUControlOut.h"
#include "cfl/client/CFLCUGetIVSRule.h"
#include "cfl/client/CFLCUPoint.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUPtzArrange.h"
#include "cfl/client/CFLCUQueryPersonCount.h"
#include "cfl/client/CFLCUSaveCruise.h"
#include "cfl/client/CFLCUStartQueryPersonCount.h"
#include "cfl/client/CFLCUStopQueryPersonCount.h"
#include "cfl/further/CFLCUControlAlarmHost.h"
#include "cfl/further/CFLCUControlDevBurner.h"
#include "cfl/further/CFLCUFocuseControl.h"
#include "cfl/further/CFLCUGetDevBurnerCDState.h"
#include "cfl/further/CFLCUGetDevBurnerInfo.h"
#include "cfl/further/CFLCUGetEncodePlan.h"
#include "cfl/further/CFLCUGetFocuseControlValue.h"
#include "cfl/further/CFLCUGetPtzCfg.h"
#include "cfl/further/CFLCUSetDevBurnerInfo.h"
#include "cfl/further/CFLCUSetEncodePlan.h"
#include "cfl/further/CFLCUSetPtzCfg.h"
#include "cfl/further/CFLOption.h"
#include "cfl/server/CFLCUConIntelliTracler.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
const uint32_t kJsonTransportOp = 2215;  // "generalJsonTransport"
}  // namespace

DMSClientSession::DMSClientSession(IRWSDKHost* host, DMSClientMdl* owner,
                                   const std::vector<ServerAddress>& addrs, const char* serverId,
                                   uint32_t userId, wbl::DNetEngine* engine)
    : ServerModuleSession("DMSClientSession", RWSDK_CMD_DIS_CONNECT_TO_DMS, owner, host, addrs, serverId,
                          userId, engine)
{
    UseDmsTexts();
}

int DMSClientSession::SendLogin()
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CONNECT_TO_DMS));
    auto* login = msg ? msg->Payload<ConnectToDmsMsg>() : nullptr;
    if (!login)
        return -1;
    wbl::DStr::strcpy_x(login->m_szServerId, sizeof login->m_szServerId, m_strServerId.c_str());
    wbl::DStr::strcpy_x(login->m_szIpAddr, sizeof login->m_szIpAddr, m_strServerIp.c_str());
    auto* request = new (std::nothrow) CFLCUConnectToDMSRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nClientId = m_nId;
    request->m_nExtend = 1;
    wbl::DStr::strcpy_x(request->m_szClientName, sizeof request->m_szClientName, m_strUserName.c_str());
    return SendAndWait(request, msg.get(), true);
}

bool DMSClientSession::RelayDirect(CFLMessage* packet, int& result)
{
    if (packet->m_nOperation != kJsonTransportOp)
        return false;
    result = static_cast<DMSClientMdl*>(Owner())->HandleJsonPacket(packet);
    return true;
}

int32_t DMSClientSession::OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet,
                                     const char* body)
{
    if (!packet || packet->m_nOperation != kJsonTransportOp)
        return ServerModuleSession::OnLargeCmd(firstId, connectionId, packet, body);
    wbl::DMutexGuard guard(m_mutex);
    auto* owner = static_cast<DMSClientMdl*>(Owner());
    return owner ? owner->HandleJsonPacket(packet, body) : 0;
}

int DMSClientSession::LookupChannel(const char* channelId, std::string& deviceId, int& channelNo)
{
    DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
    if (!org || !channelId || !*channelId)
        return RWSDK_RET_UNKNOW_CHANNEL;
    DGP::EncChannelInfo record;
    if (org->GetChannelInfo(channelId, record) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    deviceId = record.m_strDevCode;
    channelNo = record.m_nChannelIndex;
    return 0;
}

int DMSClientSession::LookupPtzChannel(const char* channelId, std::string& deviceId, int& channelNo)
{
    if (!m_pHost || m_pHost->GetOption(4) != 1)
        return LookupChannel(channelId, deviceId, channelNo);
    const std::string id = channelId ? channelId : "";
    ChnlIdToDevId(id, deviceId);
    channelNo = GetLastFieldDigit(id);
    return channelNo == -1 ? RWSDK_RET_UNKNOW_CHANNEL : 0;
}

namespace {
// The requests that travel as "cuOption" with a handler of their own.
bool IsOptionType(int typeId)
{
    switch (typeId) {
        case RWSDK_CMD_QUERY_ALARM_OUT:
        case RWSDK_CMD_QUERY_ALARM_IN:
        case RWSDK_CMD_ALARM_IN_ENABLE:
        case RWSDK_CMD_QUERY_PTZ_SIT_INFO:
        case RWSDK_CMD_PTZ_STATUS_QUERY:
        case RWSDK_CMD_SUB_PTZ_SIT_INFO:
        case RWSDK_CMD_QUERY_DEVICE_CLUSTER_STATUS:
        case RWSDK_CMD_QUERY_CHANNEL_VIEW_INFO:
        case RWSDK_CMD_SET_CHANNEL_VIEW_INFO:
        case RWSDK_CMD_INTELLIGENT_MASTER_SLAVE_TRACK:
        case RWSDK_CMD_INTELLIGENT_FIXED_POINT_TRACK:
        case RWSDK_CMD_DEV_CONFIG_INFO:
        case RWSDK_CMD_CLEAR_DEV_ALARM:
        case RWSDK_CMD_HD_DEV_INFO:
        case RWSDK_CMD_HD_DEV_STATUS:
            return true;
        default:
            return false;
    }
}

bool IsFaceType(int typeId)
{
    return typeId >= RWSDK_CMD_EXTRACT_FACE_PIC && typeId <= RWSDK_CMD_GET_IVSF_ALARM_PIC;
}

bool IsExtraType(int typeId)
{
    return typeId == RWSDK_CMD_SET_DEVICE_OSD_INFO || typeId == RWSDK_CMD_SET_DEVICE_OSD_INFO_EX ||
           typeId == RWSDK_CMD_SET_DEVICE_CFG_INFO || typeId == RWSDK_CMD_SET_BURN_RECORD_FORMAT;
}

bool IsJsonType(int typeId)
{
    return typeId == RWSDK_CMD_FISH_EYE_SET_INFO || typeId == RWSDK_CMD_FISH_EYE_CONTROL ||
           (typeId >= RWSDK_CMD_VOICE_IMPEL && typeId <= RWSDK_CMD_GET_COMBINED_SCREEN);
}
}  // namespace

bool DMSClientSession::Handles(int typeId)
{
    if (IsOptionType(typeId) || IsJsonType(typeId) || IsFaceType(typeId) || IsExtraType(typeId))
        return true;
    switch (typeId) {
        case RWSDK_CMD_PTZ_DIRECTION:
        case RWSDK_CMD_PTZ_OPEN_OPER:
        case RWSDK_CMD_PTZ_CAMERA_OPERATION:
        case RWSDK_CMD_PTZ_LOCK_CAMERA:
        case RWSDK_CMD_PTZ_PRE_POINT_OPER:
        case RWSDK_CMD_PTZ_TIME_PRE_POINT_OPER:
        case RWSDK_CMD_SET_PRE_POINT_TIME:
        case RWSDK_CMD_PTZ_CTRL_OUT:
        case RWSDK_CMD_FOCUSE_CONTROL:
        case RWSDK_CMD_QUERY_FOCUS_CONTROL_STATUE:
        case RWSDK_CMD_PTZ_TIME_TASK_SET:
        case RWSDK_CMD_PTZ_TIME_TASK_QUERY:
        case RWSDK_CMD_PTZ_SAVE_CRUISE_EX:
        case RWSDK_CMD_GET_IVS_RULE:
        case RWSDK_CMD_QUERY_PERSON_COUNT:
        case RWSDK_CMD_QUERY_PERSON_COUNT_BY_PAGE:
        case RWSDK_CMD_STOP_QUERY_PERSON_COUNT:
        case RWSDK_CMD_INTELLIGENT_MANUAL_TRACK:
        case RWSDK_CMD_GET_DEV_BURNER_INFO:
        case RWSDK_CMD_CONTROL_DEV_BURNER:
        case RWSDK_CMD_GET_DEV_BURNER_CD_STATE:
        case RWSDK_CMD_CONTROL_ALARM_HOST:
        case RWSDK_CMD_GET_ENCODE_PLAN:
        case RWSDK_CMD_SET_ENCODE_PLAN:
        case RWSDK_CMD_REQUEST_ALARM:
        case RWSDK_CMD_ADJUST_TIME:
        case RWSDK_CMD_DEVICE_REBOOT:
        case RWSDK_CMD_START_MANUAL_RECORD:
        case RWSDK_CMD_STOP_MANUAL_RECORD:
        case RWSDK_CMD_DEVICE_RECOVERY:
        case RWSDK_CMD_STOP_RECOVERY:
        case RWSDK_CMD_DEVICE_ALARM_RESET:
        case RWSDK_CMD_GET_DEVICE_INFO_EX:
        case RWSDK_CMD_GET_DEVICE_STATUS_INFO_EX:
        case RWSDK_CMD_PTZ_SIT:
        case RWSDK_CMD_REMOTE_DEVICE_SNAP:
        case RWSDK_CMD_SET_DEV_BURNER_HEADER:
        case RWSDK_CMD_SAVE_DEV_ALL_CONFIG_INFO:
        case RWSDK_CMD_DEV_RECORD_TIME_RANGE:
            return true;
        default:
            return false;
    }
}

int DMSClientSession::HandleRequest(RWSDKMessage* msg)
{
    const int type = msg->GetPayload()->m_nTypeId;
    if (IsOptionType(type))
        return HandleOptionRequest(msg);
    if (type == RWSDK_CMD_FISH_EYE_SET_INFO || type == RWSDK_CMD_FISH_EYE_CONTROL)
        return HandleFishEye(msg);
    if (IsJsonType(type))
        return HandleDmsJson(msg);
    if (IsFaceType(type))
        return HandleFaceRequest(msg);
    if (IsExtraType(type))
        return HandleExtraRequest(msg);
    switch (msg->GetPayload()->m_nTypeId) {
        case RWSDK_CMD_PTZ_DIRECTION:
            return HandlePtzDirection(msg);
        case RWSDK_CMD_PTZ_OPEN_OPER:
            return HandlePtzOpenOper(msg);
        case RWSDK_CMD_PTZ_CAMERA_OPERATION:
            return HandleCameraOperation(msg);
        case RWSDK_CMD_PTZ_LOCK_CAMERA:
            return HandleLockCamera(msg);
        case RWSDK_CMD_PTZ_PRE_POINT_OPER:
            return HandlePrePoint(msg);
        case RWSDK_CMD_PTZ_TIME_PRE_POINT_OPER:
        case RWSDK_CMD_SET_PRE_POINT_TIME:
            return HandleTimePrePoint(msg);
        case RWSDK_CMD_PTZ_CTRL_OUT:
            return HandleControlOut(msg);
        case RWSDK_CMD_FOCUSE_CONTROL:
            return HandleFocuseControl(msg);
        case RWSDK_CMD_QUERY_FOCUS_CONTROL_STATUE:
            return HandleQueryFocusControl(msg);
        case RWSDK_CMD_PTZ_TIME_TASK_SET:
            return HandlePtzTaskSet(msg);
        case RWSDK_CMD_PTZ_TIME_TASK_QUERY:
            return HandlePtzTaskQuery(msg);
        case RWSDK_CMD_PTZ_SAVE_CRUISE_EX:
            return HandleSaveCruise(msg);
        case RWSDK_CMD_GET_IVS_RULE:
            return HandleGetIvsRule(msg);
        case RWSDK_CMD_QUERY_PERSON_COUNT:
            return HandlePersonCount(msg);
        case RWSDK_CMD_QUERY_PERSON_COUNT_BY_PAGE:
            return HandlePersonCountPage(msg);
        case RWSDK_CMD_STOP_QUERY_PERSON_COUNT:
            return HandleStopPersonCount(msg);
        case RWSDK_CMD_INTELLIGENT_MANUAL_TRACK:
            return HandleManualTrack(msg);
        case RWSDK_CMD_GET_DEV_BURNER_INFO:
            return HandleBurnerInfo(msg);
        case RWSDK_CMD_CONTROL_DEV_BURNER:
            return HandleControlBurner(msg);
        case RWSDK_CMD_GET_DEV_BURNER_CD_STATE:
            return HandleBurnerDiscState(msg);
        case RWSDK_CMD_CONTROL_ALARM_HOST:
            return HandleControlAlarmHost(msg);
        case RWSDK_CMD_GET_ENCODE_PLAN:
            return HandleGetEncodePlan(msg);
        case RWSDK_CMD_SET_ENCODE_PLAN:
            return HandleSetEncodePlan(msg);
        case RWSDK_CMD_REQUEST_ALARM:
            return HandleRequestAlarm(msg);
        case RWSDK_CMD_ADJUST_TIME:
        case RWSDK_CMD_DEVICE_REBOOT:
        case RWSDK_CMD_START_MANUAL_RECORD:
        case RWSDK_CMD_STOP_MANUAL_RECORD:
        case RWSDK_CMD_DEVICE_RECOVERY:
        case RWSDK_CMD_STOP_RECOVERY:
        case RWSDK_CMD_DEVICE_ALARM_RESET:
        case RWSDK_CMD_GET_DEVICE_INFO_EX:
        case RWSDK_CMD_GET_DEVICE_STATUS_INFO_EX:
            return HandleDeviceOption(msg);
        case RWSDK_CMD_PTZ_SIT:
            return HandlePtzSit(msg);
        case RWSDK_CMD_REMOTE_DEVICE_SNAP:
            return HandleRemoteSnap(msg);
        case RWSDK_CMD_SET_DEV_BURNER_HEADER:
            return HandleBurnerHeader(msg);
        case RWSDK_CMD_SAVE_DEV_ALL_CONFIG_INFO:
            if (auto* all = msg->Payload<SaveDevAllConfigInfoMsg>();
                all && all->m_nConfigType != kRecordPlanKind)
                return HandleOptionRequest(msg);
            return HandleRecordPlan(msg);
        case RWSDK_CMD_DEV_RECORD_TIME_RANGE:
            return HandleRecordPlan(msg);
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
}

int DMSClientSession::HandlePtzDirection(RWSDKMessage* msg)
{
    auto* ptz = msg->Payload<PtzDirectionMsg>();
    if (!ptz)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupPtzChannel(ptz->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUPtzRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nDirect = static_cast<uint8_t>(ptz->m_nCommand);
    request->m_nStepX = static_cast<uint8_t>(ptz->m_nStep);
    request->m_nStepY = static_cast<uint8_t>(ptz->m_nStep);
    request->m_nStop = ptz->m_bStop;
    request->m_nClientId = m_nId;
    request->m_nExtend = 1;
    wbl::DStr::strcpy_x(request->m_szSn, sizeof request->m_szSn, ptz->m_szSn);
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandlePtzOpenOper(RWSDKMessage* msg)
{
    auto* oper = msg->Payload<PtzOpenOperMsg>();
    if (!oper)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(oper->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUPtzRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nDirect = static_cast<uint8_t>(oper->m_nCommand);
    request->m_nStop = oper->m_bOn == 1 ? 0 : 1;
    if (oper->m_nCommand == PtzOpenOperMsg::INFRARED) {
        request->m_nDirect = oper->m_bOn == 1 ? 21 : 22;
        request->m_nStepY = 27;
    }
    request->m_nClientId = m_nId;
    request->m_nExtend = 1;
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandleCameraOperation(RWSDKMessage* msg)
{
    auto* op = msg->Payload<PtzCameraOperationMsg>();
    if (!op)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupPtzChannel(op->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUCameraOperationRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nCameraOperation = op->m_nOperation;
    request->m_nType = op->m_nType;
    request->m_nStep = static_cast<uint8_t>(op->m_nStep);
    request->m_nStop = op->m_bStop;
    request->m_nClientId = m_nId;
    request->m_nExtend = 1;
    wbl::DStr::strcpy_x(request->m_szSn, sizeof request->m_szSn, op->m_szSn);
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandleLockCamera(RWSDKMessage* msg)
{
    auto* lock = msg->Payload<PtzLockCameraMsg>();
    if (!lock)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(lock->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUPtzArrangeRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nCommand = static_cast<uint32_t>(lock->m_nLockCommand);
    request->m_nClientId = m_nId;
    request->m_nTimeLen = 0;
    request->m_nExtend = 1;
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandlePrePoint(RWSDKMessage* msg)
{
    auto* point = msg->Payload<PtzPrePointOperMsg>();
    if (!point)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(point->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUPointRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nPoint = static_cast<uint8_t>(point->m_nPoint);
    wbl::DStr::strcpy_x(request->m_szFileName, sizeof request->m_szFileName, point->m_szName);
    request->m_nType = static_cast<uint8_t>(point->m_nOperation);
    request->m_nClientId = m_nId;
    request->m_nExtend = 1;
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandleTimePrePoint(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    const bool timeSpan = payload->m_nTypeId == RWSDK_CMD_SET_PRE_POINT_TIME;
    const char* channelId = nullptr;
    int32_t pointNo = 0;
    const char* name = "";
    const char* begin = "";
    const char* end = "";
    int32_t operation = 4;
    if (auto* timed = msg->Payload<PtzTimePrePointOperMsg>()) {
        channelId = timed->m_szChannelId;
        pointNo = timed->m_nPoint;
        name = timed->m_szName;
        begin = timed->m_szBeginTime;
        end = timed->m_szEndTime;
        operation = timed->m_nOperation;
    } else if (auto* span = msg->Payload<SetPrePointTimeMsg>()) {
        channelId = span->m_szChannelId;
        pointNo = span->m_nPoint;
        name = span->m_szName;
        begin = span->m_szBeginTime;
        end = span->m_szEndTime;
    } else {
        return RWSDK_RET_MSG_EMPTY;
    }
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(channelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUPointRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nPoint = static_cast<uint8_t>(pointNo);
    wbl::DStr::strcpy_x(request->m_szFileName, sizeof request->m_szFileName, name);
    wbl::DStr::strcpy_x(request->m_szBeginTime, sizeof request->m_szBeginTime, begin);
    wbl::DStr::strcpy_x(request->m_szEndTime, sizeof request->m_szEndTime, end);
    request->m_nType = static_cast<uint8_t>(operation);
    request->m_nClientId = m_nId;
    if (!timeSpan)
        request->m_nExtend = 0xFFFFFFFFu;  // -1
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandleControlOut(RWSDKMessage* msg)
{
    auto* out = msg->Payload<PtzCtrlOutMsg>();
    if (!out)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (out->m_szChannelId[0]) {
        DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
        DGP::AlarmOutChannelInfo record;
        if (!org || org->GetChannelInfo(out->m_szChannelId, record) != 0)
            return RWSDK_RET_UNKNOW_CHANNEL;
        device = record.m_strDevCode;
        channel = record.m_nChannelIndex;
    } else if (out->m_szDeviceId[0]) {
        device = out->m_szDeviceId;
        channel = out->m_nOutput;
    } else {
        return 0;  // nothing to switch: no packet, no answer
    }
    auto* request = new (std::nothrow) CFLCUControlOutRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nClientId = m_nId;
    if (out->m_nCommandType == 2) {
        request->m_nCommand = static_cast<uint32_t>(out->m_nCommand2);
        request->m_nType = 2;
    } else {
        request->m_nCommand = static_cast<uint32_t>(out->m_nCommand);
    }
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandleFocuseControl(RWSDKMessage* msg)
{
    auto* focus = msg->Payload<FocuseControlMsg>();
    if (!focus)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(focus->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUFocuseControlRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nFocuseControl = static_cast<uint32_t>(focus->m_nMode);
    request->m_fZoom = focus->m_fZoom;
    request->m_fFocus = focus->m_fFocus;
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandleQueryFocusControl(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryFocusControlStatue>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(query->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUGetFocuseControlValueRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandlePtzTaskSet(RWSDKMessage* msg)
{
    auto* task = msg->Payload<PtzTimeTaskSetMsg>();
    if (!task)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(task->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUSetPtzCfgRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_strDevCode = device;
    request->m_nChannelNo = channel;
    request->m_strCfg = task->m_strTask;
    request->ToXml();
    const std::string body = request->m_strXml;
    return SendAndWait(request, msg, true, body.data(), static_cast<int>(body.size()));
}

int DMSClientSession::HandlePtzTaskQuery(RWSDKMessage* msg)
{
    auto* query = msg->Payload<PtzTimeTaskQueryMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(query->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUGetPtzCfgRequset;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_strDevCode = device;
    request->m_nChannelNo = channel;
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandleSaveCruise(RWSDKMessage* msg)
{
    auto* cruise = msg->Payload<PtzSaveCruiseMsg>();
    if (!cruise)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(cruise->m_szChannelId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUSaveCruiseRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    snprintf(request->m_szCameraId, sizeof request->m_szCameraId, "%s$%d", device.c_str(), channel);
    wbl::DStr::strcpy_x(request->m_szXml, sizeof request->m_szXml, cruise->m_strXml.c_str());
    request->m_nClientId = 0;
    request->m_nCruiseId = 0;
    return SendAndWait(request, msg, true);
}

int DMSClientSession::HandleGetIvsRule(RWSDKMessage* msg)
{
    auto* rule = msg->Payload<GetIvsRuleMsg>();
    if (!rule)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(rule->m_szCameraId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUGetIVSRuleRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nClientId = m_nId;
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandlePersonCount(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryPersonCountMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(query->m_szCameraId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUStartQueryPersonCountRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nStartTime = static_cast<uint32_t>(query->m_nStartTime);
    request->m_nEndTime = static_cast<uint32_t>(query->m_nEndTime);
    request->m_nGranularity = static_cast<uint32_t>(query->m_nGranularity);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandlePersonCountPage(RWSDKMessage* msg)
{
    auto* page = msg->Payload<QueryPersonCountByPageMsg>();
    if (!page)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(page->m_szCameraId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUQueryPersonCountRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
    request->m_nQuerySession = static_cast<uint32_t>(page->m_nQuerySession);
    request->m_nBeginNum = static_cast<uint32_t>(page->m_nBeginNum);
    request->m_nCount = static_cast<uint32_t>(page->m_nPageCount);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleStopPersonCount(RWSDKMessage* msg)
{
    auto* stop = msg->Payload<StopQueryPersonCountMsg>();
    if (!stop)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(stop->m_szCameraId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUStopQueryPersonCountRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
    request->m_nQuerySession = static_cast<uint32_t>(stop->m_nQuerySession);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleManualTrack(RWSDKMessage* msg)
{
    auto* track = msg->Payload<IntelligentManualTrackMsg>();
    if (!track)
        return RWSDK_RET_MSG_EMPTY;
    std::string device;
    int channel = 0;
    if (int r = LookupChannel(track->m_szCameraId, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUConIntelliTraclerRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    request->m_nObject = static_cast<uint32_t>(track->m_nObject);
    request->m_nLeft = static_cast<uint32_t>(track->m_nLeft);
    request->m_nTop = static_cast<uint32_t>(track->m_nTop);
    request->m_nRight = static_cast<uint32_t>(track->m_nRight);
    request->m_nBottom = static_cast<uint32_t>(track->m_nBottom);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleBurnerInfo(RWSDKMessage* msg)
{
    auto* info = msg->Payload<GetDevBurnerInfoMsg>();
    if (!info)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUGetDevBurnerInfoRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, info->m_szDeviceId);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleControlBurner(RWSDKMessage* msg)
{
    auto* control = msg->Payload<ControlDevBurnerMsg>();
    if (!control)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUControlDevBurnerRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, control->m_szDeviceId);
    request->m_nControlType = static_cast<uint32_t>(control->m_nControlType);
    request->m_nChannelMask = static_cast<uint32_t>(control->m_nChannelMask);
    request->m_nBurnerMask = static_cast<uint32_t>(control->m_nBurnerMask);
    request->m_nEmMode = static_cast<uint32_t>(control->m_nEmMode);
    request->m_nEmPack = static_cast<uint32_t>(control->m_nEmPack);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleBurnerDiscState(RWSDKMessage* msg)
{
    auto* state = msg->Payload<GetDevBurnerCDStateMsg>();
    if (!state)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUGetDevBurnerCDStateRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, state->m_szDeviceId);
    request->m_nBurnerId = static_cast<uint32_t>(state->m_nBurnerId);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleControlAlarmHost(RWSDKMessage* msg)
{
    auto* control = msg->Payload<ControlAlarmHostMsg>();
    if (!control)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUControlAlarmHostRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, control->m_szDeviceId);
    request->m_nChannel = control->m_nChannel;
    request->m_nControlType = control->m_nControlType;
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleGetEncodePlan(RWSDKMessage* msg)
{
    auto* get = msg->Payload<GetEncodePlanMsg>();
    if (!get)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUGetEncodePlanRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, get->m_szDeviceId);
    request->m_nChannel = static_cast<uint32_t>(get->m_plan.nChannel);
    request->m_nExpectTime = static_cast<uint32_t>(get->m_plan.nExpectTime);
    request->m_nCapacity = static_cast<uint32_t>(get->m_plan.nCapacity);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleSetEncodePlan(RWSDKMessage* msg)
{
    auto* set = msg->Payload<SetEncodePlanMsg>();
    if (!set)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUSetEncodePlanRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, set->m_szDeviceId);
    request->m_nChannel = static_cast<uint32_t>(set->m_plan.nChannel);
    request->m_nExpectTime = static_cast<uint32_t>(set->m_plan.nExpectTime);
    request->m_strEncodeType = set->m_plan.strEncodeType;
    request->m_nBitRate = static_cast<uint32_t>(set->m_plan.nBitRate);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleRequestAlarm(RWSDKMessage* msg)
{
    auto* alarm = msg->Payload<RequestAlarmMsg>();
    if (!alarm)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUAlarmRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nChannelNo = static_cast<uint32_t>(alarm->m_nChannel);
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, alarm->m_szSendId);
    request->m_nType = static_cast<uint32_t>(alarm->m_nAlarmType);
    request->m_nStatus = alarm->m_nStatus;
    request->m_nAlarmLevel = static_cast<uint32_t>(alarm->m_nAlarmLevel);
    request->m_nAlarmTime = static_cast<uint32_t>(alarm->m_nAlarmTime);
    request->m_nDevType = static_cast<uint32_t>(alarm->m_nDevType);
    // The message goes as its first 63 characters.
    char message[64] = {};
    wbl::DStr::strcpy_x(message, sizeof message, alarm->m_szMessage);
    wbl::DStr::strcpy_x(request->m_szMessage, sizeof request->m_szMessage, message);
    request->m_nGpsType = static_cast<uint32_t>(alarm->m_nGpsType);
    wbl::DStr::strcpy_x(request->m_szPicPath, sizeof request->m_szPicPath, alarm->m_szPicPath);
    return SendAndWait(request, msg, false);
}

int DMSClientSession::HandleDeviceOption(RWSDKMessage* msg)
{
    auto* base = msg->Payload<GBTBaseMsg>();
    if (!base)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLOptionRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    const std::string device(base->m_szDeviceId, strnlen(base->m_szDeviceId, sizeof base->m_szDeviceId));
    if (auto* adjust = msg->Payload<AdjustTimeMsg>()) {
        request->SetOptionName("AdjustTime");
        request->SetParam("DevId", device);
        request->SetParam("Time",
                          std::string(adjust->m_szTime, strnlen(adjust->m_szTime, sizeof adjust->m_szTime)));
    } else if (auto* status = msg->Payload<GetDeviceStatusInfoExMsg>()) {
        request->SetOptionName("DeviceStatusInfo");
        request->SetParam("DevId", device);
        request->SetParam("SN", std::string(status->m_szSn, strnlen(status->m_szSn, sizeof status->m_szSn)));
    } else if (auto* info = msg->Payload<GetDeviceInfoExMsg>()) {
        request->SetOptionName("DeviceInfo");
        request->SetParam("DevId", device);
        request->SetParam("SN", std::string(info->m_szSn, strnlen(info->m_szSn, sizeof info->m_szSn)));
    } else if (auto* command = msg->Payload<GbtSnCommandMsg>()) {
        const int type = base->m_nTypeId;
        const char* name = type == RWSDK_CMD_DEVICE_REBOOT         ? "DeviceReboot"
                           : type == RWSDK_CMD_START_MANUAL_RECORD ? "DeviceManuRecord"
                           : type == RWSDK_CMD_STOP_MANUAL_RECORD  ? "StopManuRecord"
                           : type == RWSDK_CMD_DEVICE_RECOVERY     ? "DeviceRecovery"
                           : type == RWSDK_CMD_STOP_RECOVERY       ? "StopRecovery"
                           : type == RWSDK_CMD_DEVICE_ALARM_RESET  ? "DeviceAlarmReset"
                                                                   : nullptr;
        if (!name) {
            PacketRef<CFLMessage> drop(request);
            return RWSDK_RET_MSG_INVALID_CMD;
        }
        request->SetOptionName(name);
        request->SetParam("DevId", device);
        request->SetParam("SN",
                          std::string(command->m_szSn, strnlen(command->m_szSn, sizeof command->m_szSn)));
        if (auto* typed = msg->Payload<GbtTypedCommandMsg>()) {
            request->SetParam(type == RWSDK_CMD_DEVICE_ALARM_RESET ? "ResetType" : "RecoveryType",
                              std::to_string(typed->m_nType));
            request->SetParam("Channel", std::to_string(typed->m_nChannel));
        }
    }
    return SendAndWait(request, msg, false);
}

}  // namespace RWSdk
