/*
 * Turns the SDK's alarm requests into packets for one alarm server and passes the server's decoded
 * packets to the owning module. A request enters through HandleRequest, which picks a handler by
 * payload type; the handlers check the payload, fill a packet and send it together with the
 * waiting message, so that the answer can be matched to it later. Requests that name a source
 * channel first have it resolved to a device code and channel index through the host's
 * organisation data, and an error there ends the request before anything is sent. In the other
 * direction OnCmd and OnLargeCmd call the module directly when they run on its thread, and
 * otherwise leave the packet to the base class.
 */
#include "Module/ADSClientSession.h"

#include <cstring>
#include <new>

#include "DGP/ChannelInfo.h"
#include "DGP/DGPUtil.h"
#include "DGP/DGroupParser.h"
#include "Module/ADSClientMdl.h"
#include "Module/LaneChannel.h"
#include "Module/PacketRef.h"
#include "Module/ServerModuleHelpers.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/ADSLoginMsg.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUAlarmUpdate.h"
#include "cfl/client/CFLCUQueryAlarm.h"
#include "cfl/client/CFLCUQueryAlarmCount.h"
#include "cfl/client/CFLLogin.h"
#include "cfl/client/CFLNotifyAlarmSchemeChange.h"
#include "cfl/client/CFLSetAlarmEnable.h"
#include "cfl/further/CFLCUAlarmUpdateConfirm.h"
#include "cfl/further/CFLOption.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The alarm-enable document of a scheme with no entries.
const char kEmptyAlarmDocument[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Alarm option=\"15\" />\n";

using srvmdl::InRange;

using srvmdl::ReadChannelOrLane;
}  // namespace

ADSClientSession::ADSClientSession(ADSClientMdl* owner, IRWSDKHost* host,
                                   const std::vector<ServerAddress>& addrs, const char* serverId,
                                   uint32_t userId, wbl::DNetEngine* engine)
    : ServerModuleSession("ADSClientSession", RWSDK_CMD_SERVER_DIS_CONNECT, owner, host, addrs, serverId,
                          userId, engine)
{
}

// Wraps the log-in in a message of its own, since no caller's request stands behind it; the server
// id stored in that message tells which server an answer belongs to. A message that cannot be
// created gives -1, a packet that cannot be created gives RWSDK_RET_SENDDATA_EMPTY.
int ADSClientSession::SendLogin()
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_ADS_LOGIN));
    auto* login = msg ? msg->Payload<ADSLoginMsg>() : nullptr;
    if (!login)
        return -1;
    wbl::DStr::strcpy_x(login->m_szServerId, sizeof login->m_szServerId, m_strServerId.c_str());
    auto* request = new (std::nothrow) CFLLoginRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    // The sequence is drawn here rather than inside the send so that the log line can show it
    // before the packet leaves. Without a host the number is 1.
    const int sequence = m_pHost ? m_pHost->NewSequence() : 1;
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] ADSClientSession::SendLoginADSPdu sequence[%d] serverId[%s] ip[%s]",
              sequence, login->m_szServerId, m_strServerIp.c_str());
    return SendWithSequence(request, msg.get(), sequence, true, nullptr, 0);
}

// Shared by the caller's alarm-enable request and the empty document sent after log-in. A null
// waiting message means that no request is completed by the answer.
int ADSClientSession::SendAlarmEnable(const std::string& document, RWSDKMessage* waiting)
{
    auto* request = new (std::nothrow) CFLSetAlarmEnableRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    // The request is still read after the send, for the sequence in the log line, so a reference
    // is held until the method returns. It also covers the early return when SetData fails.
    PacketRef<CFLMessage> hold(request);
    // The length is passed along with the text, so the size of the string decides how much is
    // taken, not a terminator. A non-zero result stops the request before it is sent.
    if (request->SetData(static_cast<uint32_t>(document.size()), document.data()) != 0)
        return RWSDK_RET_SENDDATA_EMPTY;
    int result = SendAndWait(request, waiting);
    RWSDK_LOG(RWSDK_LOG_INFO,
              "[WSDK] ADSClientSession::HandleSetAlarmEnable sequence[%d] serverId[%s] ip[%s]",
              static_cast<int>(request->m_nSequence), m_strServerId.c_str(), m_strServerIp.c_str());
    return result;
}

int ADSClientSession::HandleSendEmptyXml()
{
    return SendAlarmEnable(kEmptyAlarmDocument, nullptr);
}

// Only code 2 is logged. Every other code passes silently, and the result is 0 in both cases.
int32_t ADSClientSession::onError(int32_t connectionId, int32_t, int32_t code)
{
    if (code == 2)
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] ADSClientSession:onError<<  connId[%d], error[%d]", connectionId,
                  code);
    return 0;
}

ADSClientMdl* ADSClientSession::OwnerOnThisThread()
{
    // No lock: the owner is only used when this thread serves it, and then it
    // cannot go away meanwhile. Once stopped, the session reads null.
    RWSDKModule* owner = Owner();
    // Two conditions must hold: the session still has an owner, and the queue served by the
    // current thread is that owner. The downcast relies on the constructor, which accepts nothing
    // but an ADSClientMdl as owner.
    return owner && wbl::DMessageQueue::ServedQueue() == owner ? static_cast<ADSClientMdl*>(owner) : nullptr;
}

// A null packet or a foreign thread takes the base class route. On the module's own thread the
// packet is handled before this call returns, with an empty body because none came apart from it.
int32_t ADSClientSession::OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet)
{
    ADSClientMdl* owner = packet ? OwnerOnThisThread() : nullptr;
    if (!owner)
        return ServerModuleSession::OnCmd(firstId, connectionId, packet);
    owner->HandlePacket(packet, {});
    return 0;
}

int32_t ADSClientSession::OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet,
                                     const char* body)
{
    ADSClientMdl* owner = packet ? OwnerOnThisThread() : nullptr;
    if (!owner)
        return ServerModuleSession::OnLargeCmd(firstId, connectionId, packet, body);
    std::vector<char> copy;
    // The body is a bare pointer, so its size comes from the content length in the packet's HTTP
    // header. A null body or a length of zero or less leaves the copy empty, which HandlePacket
    // reads as no separate body.
    const int32_t length = packet->Http().m_nContentLength;
    if (body && length > 0)
        copy.assign(body, body + length);
    owner->HandlePacket(packet, copy);
    return 0;
}

// The types listed here go to HandleMoreRequest. Handles and HandleRequest both ask this method,
// so a type added here is accepted and routed in one step, but HandleMoreRequest must then know it
// too.
bool ADSClientSession::IsMoreType(int typeId)
{
    return typeId == RWSDK_CMD_QUERY_DOOR_IN_AND_OUT || typeId == RWSDK_CMD_CLIENT_ALARM_TO_SERVER ||
           typeId == RWSDK_CMD_QUERY_ZH_ALARM || typeId == RWSDK_CMD_TODAY_VIDEO_ALARM ||
           typeId == RWSDK_CMD_VIDEO_ALARM_COUNT || typeId == RWSDK_CMD_ADS_TRANSFER_ALARM;
}

// Must agree with the switch in HandleRequest: a type accepted here without a case there ends in
// RWSDK_RET_MSG_INVALID_CMD.
bool ADSClientSession::Handles(int typeId)
{
    return typeId == RWSDK_CMD_SET_ALARM_ENABLE || typeId == RWSDK_CMD_NOTIFY_SCHEME_INVALIDATE ||
           typeId == RWSDK_CMD_CONFIRM_ALARM || typeId == RWSDK_CMD_QUERY_ALARM ||
           typeId == RWSDK_CMD_QUERY_ALARM_COUNT || typeId == RWSDK_CMD_ALARM_PIC_PATH ||
           typeId == RWSDK_CMD_SET_ALARM_ACCEPT_CAPACITY || IsMoreType(typeId);
}

// The message must carry a payload, as its type id is read without a check. The group of
// IsMoreType is taken out first, so the switch below needs no cases for it.
int ADSClientSession::HandleRequest(RWSDKMessage* msg)
{
    if (IsMoreType(msg->GetPayload()->m_nTypeId))
        return HandleMoreRequest(msg);
    switch (msg->GetPayload()->m_nTypeId) {
        case RWSDK_CMD_SET_ALARM_ENABLE:
            return HandleSetAlarmEnable(msg);
        case RWSDK_CMD_NOTIFY_SCHEME_INVALIDATE:
            return HandleSchemeInvalidate(msg);
        case RWSDK_CMD_CONFIRM_ALARM:
            return HandleConfirmAlarm(msg);
        case RWSDK_CMD_QUERY_ALARM:
            return HandleQueryAlarm(msg);
        case RWSDK_CMD_QUERY_ALARM_COUNT:
            return HandleQueryAlarmCount(msg);
        case RWSDK_CMD_ALARM_PIC_PATH:
        case RWSDK_CMD_SET_ALARM_ACCEPT_CAPACITY:
            return HandleOption(msg);
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
}

int ADSClientSession::HandleSetAlarmEnable(RWSDKMessage* msg)
{
    auto* enable = msg->Payload<SetAlarmEnableMsg>();
    if (!enable)
        return RWSDK_RET_MSG_EMPTY;
    return SendAlarmEnable(enable->m_strDocument, msg);
}

// Unlike the alarm-enable request, this one draws its sequence itself and logs it before sending,
// so the packet is not touched after the send and needs no extra reference.
int ADSClientSession::HandleSchemeInvalidate(RWSDKMessage* msg)
{
    auto* scheme = msg->Payload<NotifySchemeInvalidateMsg>();
    if (!scheme)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLNotifyAlarmSchemeChangeRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nSchemeID = scheme->m_nSchemeId;
    request->m_nNotifyType = static_cast<uint32_t>(scheme->m_nNotifyType);
    request->m_nState = 2;
    const int sequence = m_pHost ? m_pHost->NewSequence() : 1;
    RWSDK_LOG(RWSDK_LOG_INFO,
              "[WSDK] ADSClientSession::HandleSchemeInvalidate sequence[%d] serverId[%s] schemeID[%d]",
              sequence, m_strServerId.c_str(), static_cast<int>(scheme->m_nSchemeId));
    return SendWithSequence(request, msg, sequence, true, nullptr, 0);
}

// Chooses the record class by the alarm type, while CheckSource chooses it by the unit type inside
// the channel id. There is no mismatch error here: a type outside the listed ranges is looked up
// as an encoder channel. For example, 18 reads an alarm input, 22 a dynamic channel, 50 a door and
// 5 an encoder channel. Returns 0 on success, else RWSDK_RET_UNKNOW_CHANNEL, also for a missing
// host, parser or id.
int ADSClientSession::ConfirmSource(const char* channelId, int type, std::string& device, int& channel)
{
    DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
    if (!org || !channelId || !*channelId)
        return RWSDK_RET_UNKNOW_CHANNEL;
    std::unique_ptr<DGP::ChannelInfo> record;
    if (type == 2 || InRange(type, 17, 19) || InRange(type, 81, 89) || InRange(type, 109, 113) ||
        type == 220 || type == 229 || InRange(type, 2602, 2699))
        record.reset(new DGP::AlarmInChannelInfo);
    else if (InRange(type, 20, 25) || InRange(type, 1800, 1905) || InRange(type, 2000, 2400))
        record.reset(new DGP::DynChannelInfo);
    else if (InRange(type, 40, 70))
        record.reset(new DGP::DoorCtrlChannelInfo);
    else
        record.reset(new DGP::EncChannelInfo);
    return ReadChannelOrLane(org, channelId, *record, device, channel) ? 0 : RWSDK_RET_UNKNOW_CHANNEL;
}

// Sends one of two packets, chosen by bConfirmForm. The confirm form carries no alarm id, user
// name or new level; the update form carries all three.
int ADSClientSession::HandleConfirmAlarm(RWSDKMessage* msg)
{
    auto* confirm = msg->Payload<ConfirmAlarmMsg>();
    if (!confirm)
        return RWSDK_RET_MSG_EMPTY;
    const AlarmConfirmInfo& info = confirm->m_info;
    std::string device;
    int channel = 0;
    // Resolved before either packet is created, so an unknown channel returns its error with
    // nothing to release.
    if (int r = ConfirmSource(info.szChannelId, info.nAlarmType, device, channel))
        return r;
    if (info.bConfirmForm) {
        auto* request = new (std::nothrow) CFLCUAlarmUpdateConfirmRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, device.c_str());
        request->m_nChannel = static_cast<uint32_t>(channel);
        request->m_nType = static_cast<uint32_t>(info.nAlarmType);
        request->m_nStatus = static_cast<uint32_t>(info.nStatus);
        request->m_nAlarmLevel = static_cast<uint32_t>(info.nAlarmLevel);
        request->m_nAlarmTime = static_cast<uint32_t>(info.nAlarmTime);
        request->m_nConfirmTime = static_cast<uint32_t>(info.nConfirmTime);
        request->m_nUserId = m_nId;
        wbl::DStr::strcpy_x(request->m_szMessage, sizeof request->m_szMessage, info.szMessage);
        return SendAndWait(request, msg);
    }
    auto* request = new (std::nothrow) CFLCUAlarmUpdateRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nChannelNo = static_cast<uint32_t>(channel);
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
    request->m_nType = static_cast<uint32_t>(info.nAlarmType);
    // The status is one byte wide in this packet but 32 bits in the confirm form, so only values
    // from 0 to 255 survive; 256 would arrive as 0.
    request->m_nStatus = static_cast<uint8_t>(info.nStatus);
    request->m_nAlarmLevel = static_cast<uint32_t>(info.nAlarmLevel);
    request->m_nAlarmTime = static_cast<uint32_t>(info.nAlarmTime);
    request->m_nUserId = m_nId;
    // The session's own user name wins; the name given by the caller is used only while the
    // session has none.
    const char* user = m_strUserName.empty() ? info.szUserName : m_strUserName.c_str();
    wbl::DStr::strcpy_x(request->m_szUserName, sizeof request->m_szUserName, user);
    request->m_nConfirmTime = static_cast<uint32_t>(info.nConfirmTime);
    request->m_nAlarmNewLevel = static_cast<uint32_t>(info.nNewLevel);
    wbl::DStr::strcpy_x(request->m_szAlarmId, sizeof request->m_szAlarmId, info.szAlarmId);
    wbl::DStr::strcpy_x(request->m_szMessage, sizeof request->m_szMessage, info.szMessage);
    return SendAndWait(request, msg);
}

// One option packet serves two request types. Payload returns null for a payload of another type,
// so the chain of tests finds out which one the message holds.
int ADSClientSession::HandleOption(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLOptionRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    // The packet exists before the payload is known, so the last branch can return without sending
    // it; the reference covers that path.
    PacketRef<CFLMessage> hold(request);
    if (auto* path = msg->Payload<AlarmPicPathMsg>()) {
        request->SetOptionName("UpdateAlarmPicPath");
        // strnlen bounds the read to the field, so an id that fills it without a terminator is
        // still read correctly. The picture path below is treated the same way.
        request->SetParam(
            "AlarmId", std::string(path->m_szAlarmId, strnlen(path->m_szAlarmId, sizeof path->m_szAlarmId)));
        request->SetParam(
            "PicPath", std::string(path->m_szPicPath, strnlen(path->m_szPicPath, sizeof path->m_szPicPath)));
    } else if (auto* capacity = msg->Payload<SetAlarmAcceptCapacityMsg>()) {
        request->SetOptionName("AlarmCapacity");
        // Accept is derived from the count: a count of 5 sends Accept "1" and Count "5", a count
        // of 0 sends "0" for both.
        request->SetParam("Accept", capacity->m_nCount != 0 ? "1" : "0");
        request->SetParam("Count", std::to_string(capacity->m_nCount));
    } else {
        return RWSDK_RET_MSG_EMPTY;
    }
    return SendAndWait(request, msg);
}

// Reads the unit type from the channel id, picks the matching record class and notes whether that
// unit may raise the alarm type under the caller's rules. It is static and takes the host as a
// parameter, so it can be used without a session. The two outputs are written only on success.
int ADSClientSession::CheckSource(IRWSDKHost* host, const char* channelId, int type, SourceRules rules,
                                  std::string& device, int& channel)
{
    DGP::DGroupParser* org = host ? host->GetGroupParser(2) : nullptr;
    if (!org || !channelId || !*channelId)
        return RWSDK_RET_UNKNOW_CHANNEL;
    std::unique_ptr<DGP::ChannelInfo> record;
    bool fits = false;
    switch (DGP::GetChnlIdField(channelId, 3)) {
        case DGP::UNIT_ENC:
            record.reset(new DGP::EncChannelInfo);
            // An encoder channel accepts every alarm type except 2, whatever the rules.
            fits = type != 2;
            break;
        case DGP::UNIT_ALARM_IN: {
            record.reset(new DGP::AlarmInChannelInfo);
            const bool common = type == 0 || type == 2;
            // The rule sets differ only for some ranges. Type 86 passes for a query, a count and a
            // transfer but not for an extended query; type 110 passes for a query and a transfer
            // only; type 18 passes for everything but a transfer. Types 0 and 2 pass under all of
            // them.
            if (rules == RULES_QUERY)
                fits = common || InRange(type, 17, 19) || InRange(type, 81, 89) || InRange(type, 109, 113) ||
                       InRange(type, 2602, 2699);
            else if (rules == RULES_QUERY_EX)
                fits = common || InRange(type, 17, 19) || InRange(type, 81, 84);
            else if (rules == RULES_COUNT)
                fits = common || InRange(type, 17, 19) || InRange(type, 81, 89);
            else
                fits = common || InRange(type, 81, 89) || InRange(type, 109, 113);
            break;
        }
        case DGP::UNIT_DOOR_CTRL:
            record.reset(new DGP::DoorCtrlChannelInfo);
            fits = InRange(type, 40, 70);
            break;
        case DGP::UNIT_VOICE:
            // A unit that the rules exclude altogether counts as an unknown channel, not as a type
            // mismatch. Voice channels are open to the plain query alone, and dynamic channels
            // below to everything but a transfer.
            if (rules != RULES_QUERY)
                return RWSDK_RET_UNKNOW_CHANNEL;
            record.reset(new DGP::VoiceChannelInfo);
            fits = type == 1907;
            break;
        case DGP::UNIT_DYN:
            if (rules == RULES_TRANSFER)
                return RWSDK_RET_UNKNOW_CHANNEL;
            record.reset(new DGP::DynChannelInfo);
            fits = InRange(type, 20, 25) || InRange(type, 1800, 1905) || InRange(type, 2000, 2400);
            break;
        default:
            return RWSDK_RET_UNKNOW_CHANNEL;
    }
    std::string code;
    int index = 0;
    if (!ReadChannelOrLane(org, channelId, *record, code, index))
        return RWSDK_RET_UNKNOW_CHANNEL;
    // Tested after the lookup on purpose: a channel the organisation lacks reports
    // RWSDK_RET_UNKNOW_CHANNEL even when its alarm type would not fit either.
    if (!fits)
        return RWSDK_RET_ALARMTYPE_NOT_MATCH;
    device = code;
    channel = index;
    return 0;
}

int ADSClientSession::HandleQueryAlarm(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryAlarmMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    const AlarmQueryCondition& c = query->m_condition;
    // The extended form branches off before the source check, because it has its own packet and
    // its own rule set.
    if (c.nExtended)
        return HandleQueryAlarmEx(msg);
    std::string device;
    int channel = 0;
    if (int r = CheckSource(m_pHost, c.szChannelId, c.nAlarmType, RULES_QUERY, device, channel))
        return r;
    auto* request = new (std::nothrow) CFLCUQueryAlarmRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    FillQuery(*request, *query, device, channel);
    return SendAndWait(request, msg);
}

int ADSClientSession::HandleQueryAlarmCount(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryAlarmCountMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    const AlarmQueryCondition& c = query->m_condition;
    auto* request = new (std::nothrow) CFLCUQueryAlarmCountRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    // CheckSource can still fail after the packet has been created, so the reference must be in
    // place before that early return.
    PacketRef<CFLMessage> hold(request);
    if (c.bAllChannels) {
        // With all channels selected the device and channel fields are not set, the source check
        // is skipped and the alarm type of the condition is ignored. The type sent is the largest
        // 32-bit value, with all bits set. The time, level and source filters below apply in both
        // cases.
        request->m_nAlarmType = 4294967295u;
    } else {
        std::string device;
        int channel = 0;
        if (int r = CheckSource(m_pHost, c.szChannelId, c.nAlarmType, RULES_COUNT, device, channel))
            return r;
        wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, device.c_str());
        request->m_nChannelNo = static_cast<uint32_t>(channel);
        request->m_nAlarmType = static_cast<uint32_t>(c.nAlarmType);
    }
    request->m_nStartTime = static_cast<uint32_t>(c.nStartTime);
    request->m_nEndTime = static_cast<uint32_t>(c.nEndTime);
    request->m_nAlarmLevel = static_cast<uint32_t>(c.nAlarmLevel);
    request->m_nSource = static_cast<uint32_t>(c.nSource);
    request->m_nDevType = static_cast<uint32_t>(c.nDevType);
    request->m_nType = static_cast<uint32_t>(query->m_nCountType);
    request->m_nUserId = m_nId;
    wbl::DStr::strcpy_x(request->m_szPlanName, sizeof request->m_szPlanName, query->m_szPlanName);
    return SendAndWait(request, msg);
}

}  // namespace RWSdk
