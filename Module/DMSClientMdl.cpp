/*
 * Runs the client's sessions with the DMS servers and carries requests, answers and pushed reports
 * between them and the other modules. A session is added when a server becomes known, counts as
 * online once its login is answered, and is retried by a timer while it is pending.
 * DealWithOneRequest picks the online session by server id. Packets coming back through
 * DealWithOneMsg are split by direction: answers are matched by sequence number to the message
 * waiting for them, and server requests become notices. Handlers therefore have to finish the
 * waiting message themselves once it has been taken out.
 */
#include "Module/DMSClientMdl.h"

#include <cstring>
#include <ctime>
#include <new>

#include "Module/PacketRef.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/ConnectToDmsMsg.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/DisConnectToDmsMsg.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/FaceMsg.h"
#include "Src/msg/GbtMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/IntelligentMsg.h"
#include "Src/msg/NetSessionOnPduMsg.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "Src/msg/PtzMsg.h"
#include "Src/msg/PtzStatusNotifyMsg.h"
#include "Src/msg/SeverChangeNotifyMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUControlOut.h"
#include "cfl/client/CFLCUDeviceStatus.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUPtzArrange.h"
#include "cfl/client/CFLCUPtzNotify.h"
#include "cfl/client/CFLCUQueryPersonCount.h"
#include "cfl/client/CFLCUStartQueryPersonCount.h"
#include "cfl/further/CFLCUControlDevBurner.h"
#include "cfl/further/CFLCUGetDevBurnerCDState.h"
#include "cfl/further/CFLCUGetDevBurnerInfo.h"
#include "cfl/further/CFLCUGetEncodePlan.h"
#include "cfl/further/CFLCUGetFocuseControlValue.h"
#include "cfl/further/CFLCUGetPtzCfg.h"
#include "cfl/further/CFLCUReportAlarmHostStatus.h"
#include "cfl/further/CFLCUSetBurnRecordStatus.h"
#include "cfl/further/CFLCUSetDevBurnerInfo.h"
#include "cfl/further/CFLCUSetEncodePlan.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLOption.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
const uint32_t kSnapPicBakOp = 1001;  // "cuSnapPicBak"
}  // namespace

DMSClientMdl::DMSClientMdl(IRWSDKHost* host, wbl::DNetEngine* engine, uint32_t userId)
    : ServerModuleMdl(RWSDK_MDL_DMS, host, kHeartbeatMs, kReconnectMs), m_pEngine(engine), m_nUserId(userId)
{
    SetTimerTexts({"[WSDK] DMSClientMdl::StartHBTimer(), m_timerHeartBeat->SetTimer, id = %d, ms=%d",
                   "[WSDK] DMSClientMdl::StartReconTimer(), m_timerReconnect->SetTimer, id=%d", true,
                   "[WSDK] DMSClientMdl::OnDmsReconnect(), m_timerReconnect->KillTimer, id=%d"});
}

DMSClientMdl::~DMSClientMdl()
{
    // An owner may already have called StopMdl, so its steps must bear being run twice.
    StopMdl();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] DMSClientMdl::~DMSClientMdl sessionid[%d]", m_nSessionNo);
}

int DMSClientMdl::StartMdl()
{
    SetThreadName("pDmsMdl");
    Start();
    return 0;
}

int DMSClientMdl::StopMdl()
{
    // The order matters: the module stops handling messages first, then the timers that trigger
    // heartbeats and reconnects end, then the sessions. The waiting messages come last, when no
    // session can add another.
    Stop();
    StopTimers();
    StopSessions();
    // Requests sent on the stopped sessions can get no answer now: each is
    // answered here rather than left in the map until the module goes.
    FailWaitingMsgs(RWSDK_RET_DMSSESSION_NOT_FOUND);
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] DMSClientMdl::StopMdl");
    return 0;
}

// Keeps the server's status visible for the codes listed and folds the rest into one general
// error: 524 becomes RWSDK_RET_DMS_STATUS_BASE + 524, while 404 becomes RWSDK_RET_DMS_RET_ERROR.
int DMSClientMdl::MapErrorStatus(int status)
{
    if (status == 401 || status == 421 || (status >= 521 && status <= 545))
        return RWSDK_RET_DMS_STATUS_BASE + status;
    return RWSDK_RET_DMS_RET_ERROR;
}

// ---- servers ----

void DMSClientMdl::AddDmsServer(const char* serverId, const std::vector<ServerAddress>& addrs)
{
    SessionRef session(new (std::nothrow)
                           DMSClientSession(GetHost(), this, addrs, serverId, m_nUserId, m_pEngine));
    if (!session)
        return;
    // Set before the connect, because SendLogin may follow at once.
    session->SetUserName(m_strUserName);
    // Added before connecting, so a server that cannot be reached now is still known to the module
    // and can be tried again.
    AddSession(session);
    if (session->ConnectToServer())
        session->SendLogin();
    // Started even after a successful connect, since the session is not online until the login
    // answer arrives. OnDmsReconnect stops the timer once nothing is pending.
    StartReconTimer();
}

// New addresses are applied by replacing the session, so the server has to be connected and logged
// in to again.
void DMSClientMdl::ModifyDmsServer(const char* serverId, const std::vector<ServerAddress>& addrs)
{
    // The id is copied first, so the second call does not depend on text that may go away with the
    // removed session.
    char id[32] = {};
    wbl::DStr::strcpy_x(id, sizeof id, serverId);
    RemoveServer(id);
    AddDmsServer(id, addrs);
}

void DMSClientMdl::OnDmsReconnect(RWSDKMessage* tick)
{
    if (m_pending.empty()) {
        StopReconTimer();
        return;
    }
    // The tick is passed on once for each unit of the count returned: 3 gives three notices, 0
    // gives none.
    for (int n = ReconnectPending(); n > 0; --n)
        Notify(tick);
}

void DMSClientMdl::OnDmsNetClose(RWSDKMessage* msg)
{
    auto* lost = msg->Payload<DisConnectToDmsMsg>();
    if (!lost)
        return;
    // The session's state is updated before the server manager hears of the loss, so whatever it
    // sends back meets the new state.
    OnServerLost(lost->m_szServerId);
    Notify(msg, RWSDK_MDL_SERVER_MGR);
}

// Completes a login. The server id comes from the waiting login message, not from the packet.
void DMSClientMdl::OnConnectToDmsResponse(CFLMessage* packet, RWSDKMessage* waiting)
{
    auto* login = waiting->Payload<ConnectToDmsMsg>();
    if (!login)
        return;
    const std::string id = login->m_szServerId;
    // Has to come before the lookup below, which finds online sessions and not pending ones.
    PromotePending(id);
    SessionRef session = GetOnlineSession(id);
    if (session) {
        auto* answer = dynamic_cast<CFLCUConnectToDMSResponse*>(packet);
        // An answer of an unexpected class still leaves the session online, with session number 0.
        session->SetSessionNumber(answer ? answer->m_nSessionNo : 0);
        session->SetLoginTime(static_cast<int64_t>(time(nullptr)));
        // The cast relies on AddDmsServer creating the sessions as DMSClientSession. The recorders
        // are asked now because their alarm status may have changed while this server was not
        // connected.
        static_cast<DMSClientSession*>(session.get())->QueryAllRecorderAlarmStatus();
    }
    ReturnMsg(waiting, 0);
}

// The values are written into the caller's own query message, which then travels back as the
// answer.
void DMSClientMdl::OnFocusValueResponse(CFLCUGetFocuseControlValueResponse* answer, RWSDKMessage* waiting)
{
    if (auto* query = waiting->Payload<QueryFocusControlStatue>()) {
        query->m_fZoom = answer->m_fZoom;
        query->m_fFocus = answer->m_fFocus;
        query->m_nStatus = static_cast<int32_t>(answer->m_nStatue);
    }
    ReturnMsg(waiting, 0);
}

namespace {

// The answer's body: the separate large body when there is one.
std::string BodyText(CFLMessage* packet, const std::vector<char>& body)
{
    const HTTPCommon& http = packet->Http();
    const char* text = body.empty() ? http.m_body : body.data();
    // A negative body length counts as 0 and gives an empty text; without the test it would turn
    // into a huge size_t.
    const size_t length =
        body.empty() ? static_cast<size_t>(http.m_nBodyLength > 0 ? http.m_nBodyLength : 0) : body.size();
    // Copied as text: it ends at its first zero.
    return std::string(text, strnlen(text, length));
}

}  // namespace

// The type of the waiting payload decides how the answer is read: rules as plain text, a started
// count as two numbers, a page of counts as parsed records.
void DMSClientMdl::OnIntelligentResponse(CFLMessage* packet, const std::vector<char>& body,
                                         RWSDKMessage* waiting)
{
    if (auto* rule = waiting->Payload<GetIvsRuleMsg>()) {
        rule->m_strRules = BodyText(packet, body);
        // Counts the characters without a terminating zero.
        rule->m_nRulesLength = static_cast<int32_t>(rule->m_strRules.size());
    } else if (auto* count = waiting->Payload<QueryPersonCountMsg>()) {
        if (auto* answer = dynamic_cast<CFLCUStartQueryPersonCountResponse*>(packet)) {
            count->m_nCount = static_cast<int32_t>(answer->m_nCount);
            count->m_nQuerySession = static_cast<int32_t>(answer->m_nQuerySession);
        }
    } else if (auto* page = waiting->Payload<QueryPersonCountByPageMsg>()) {
        auto* answer = dynamic_cast<CFLCUQueryPersonCountResponse*>(packet);
        const std::string text = BodyText(packet, body);
        if (!answer || answer->ParseBody(text.c_str(), static_cast<int32_t>(text.size())) < 0) {
            // The caller learns of the bad page rather than waiting for ever.
            ReturnMsg(waiting, -1);
            return;
        }
        // Earlier contents are dropped only after the new page has parsed, so a bad page leaves
        // the caller's list as it was.
        page->m_records.clear();
        for (const CFLPersonRecord& in : answer->m_records) {
            PersonCountInfo out;
            out.nChannel = in.m_nChannel;
            wbl::DStr::strcpy_x(out.szRuleName, sizeof out.szRuleName, in.m_szRuleName);
            out.nStartTime = static_cast<int32_t>(in.m_nStartTime);
            out.nEndTime = static_cast<int32_t>(in.m_nEndTime);
            out.nEnteredSubTotal = in.m_nEnteredSubTotal;
            out.nExitedSubtotal = in.m_nExitedSubtotal;
            out.nAvgInside = in.m_nAvgInside;
            out.nMaxInside = in.m_nMaxInside;
            page->m_records.push_back(out);
        }
        // Taken from the records actually converted, so the count and the list agree.
        page->m_nRecordCount = static_cast<int32_t>(page->m_records.size());
    }
    ReturnMsg(waiting, 0);
}

void DMSClientMdl::OnBurnerResponse(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting)
{
    if (auto* info = waiting->Payload<GetDevBurnerInfoMsg>()) {
        // Cleared before parsing, so a failed answer leaves no burners from an earlier one.
        info->m_burners.clear();
        auto* answer = dynamic_cast<CFLCUGetDevBurnerInfoResponse*>(packet);
        const std::string text = BodyText(packet, body);
        // The length passed here includes the terminating zero, and any result but 0 is a failure.
        // The person count page differs on both points: it passes the bare length and fails just
        // on negative results.
        if (!answer || answer->ParseBody(text.c_str(), static_cast<int32_t>(text.size()) + 1) != 0) {
            ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
            return;
        }
        for (const CFLBurnerRecord& in : answer->m_burners) {
            BurnerInfo out;
            out.nDriverType = in.driverType;
            out.nBusType = in.busType;
            out.nTotalSpace = in.totalSpace;
            out.nRemainSpace = in.remainSpace;
            wbl::DStr::strcpy_x(out.szDriverName, sizeof out.szDriverName, in.driverName);
            // The device id is that of the request; the other fields come from the burner record.
            wbl::DStr::strcpy_x(out.szDeviceId, sizeof out.szDeviceId, info->m_szDeviceId);
            info->m_burners.push_back(out);
        }
    } else if (auto* state = waiting->Payload<GetDevBurnerCDStateMsg>()) {
        if (auto* a = dynamic_cast<CFLCUGetDevBurnerCDStateResponse*>(packet)) {
            // The position is the meaning: readers of m_nState find m_nBurnerId at index 0,
            // m_nTotalSpace at 7 and m_nEmPack at 12. Reordering this list would silently change
            // what they read.
            const uint32_t values[13] = {
                a->m_nBurnerId,    a->m_nBurnerState, a->m_nRomType,    a->m_nOperateType, a->m_nProcessState,
                a->m_nStartTime,   a->m_nElapseTime,  a->m_nTotalSpace, a->m_nRemainSpace, a->m_nBurned,
                a->m_nChannelMask, a->m_nEmMode,      a->m_nEmPack};
            for (int i = 0; i < 13; ++i)
                state->m_nState[i] = static_cast<int32_t>(values[i]);
        }
    }
    ReturnMsg(waiting, 0);
}

void DMSClientMdl::OnPtzCfgResponse(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting)
{
    if (auto* query = waiting->Payload<PtzTimeTaskQueryMsg>()) {
        query->m_strTask = BodyText(packet, body);
        // The task is cut to the message's limit, so a longer answer is shortened and still
        // reported with result 0.
        if (query->m_strTask.size() > PtzTimeTaskQueryMsg::MAX_TASK_LENGTH)
            query->m_strTask.resize(PtzTimeTaskQueryMsg::MAX_TASK_LENGTH);
    }
    ReturnMsg(waiting, 0);
}

// Reports the outcome as a separate result message built from the waiting request. No ReturnMsg is
// made here for the request itself.
void DMSClientMdl::OnControlOutResponse(RWSDKMessage* waiting)
{
    auto* out = waiting->Payload<PtzCtrlOutMsg>();
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_PTZ_CTRL_OUT_RESULT));
    auto* result = msg ? msg->Payload<PtzCtrlOutResultMsg>() : nullptr;
    if (!out || !result)
        return;
    // The result is the one already stored in the waiting message; the server's packet is not
    // looked at.
    result->m_nResult = out->m_nResult;
    wbl::DStr::strcpy_x(result->m_szChannelId, sizeof result->m_szChannelId, out->m_szChannelId);
    Notify(msg.get());
}

// ---- the module thread ----

int DMSClientMdl::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return -1;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_SEVER_CHANGE_NOTIFY: {
            auto* change = msg->Payload<SeverChangeNotifyMsg>();
            if (!change)
                break;
            // An added server gets a new session, while changed addresses replace the one it has.
            if (change->m_nChange == SeverChangeNotifyMsg::CHANGE_ADDED)
                AddDmsServer(change->m_szServerId, change->m_addrs);
            else if (change->m_nChange == SeverChangeNotifyMsg::CHANGE_ADDRESSES)
                ModifyDmsServer(change->m_szServerId, change->m_addrs);
            break;
        }
        case RWSDK_CMD_NET_PDU:
            InputPdu(msg);
            break;
        // This message already carries a decoded packet, unlike RWSDK_CMD_NET_PDU, which goes to
        // InputPdu.
        case RWSDK_CMD_NET_SESSION_ON_PDU:
            if (auto* pdu = msg->Payload<NetSessionOnPduMsg>())
                HandlePduDataNotify(pdu);
            break;
        case RWSDK_CMD_CHECK_HB:
            HeartbeatOnline();
            break;
        case RWSDK_CMD_RECON_SERVER:
            OnDmsReconnect(msg);
            break;
        case RWSDK_CMD_DIS_CONNECT_TO_DMS:
            OnDmsNetClose(msg);
            break;
        // Both queries go to every online session. The result is dropped here, whereas
        // DealWithOneRequest returns it for the copy form of the status query.
        case RWSDK_CMD_QUERY_NVR_CHNL_STATUS_INFO:
        case RWSDK_CMD_QUERY_DEVICE_VIEW_INFO:
            QueryOnlineRecorders(msg);
            break;
        default:
            break;
    }
    return 0;
}

int DMSClientMdl::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    // Tested before the routing below, because this query addresses all online sessions and needs
    // no server id.
    if (payload->m_nTypeId == RWSDK_CMD_QUERY_NVR_CHNL_STATUS_INFO_COPY)
        return QueryOnlineRecorders(msg);
    if (!DMSClientSession::Handles(payload->m_nTypeId))
        return RWSDK_RET_MSG_INVALID_CMD;
    const char* serverId = nullptr;
    // The payload families keep the server id in separate base classes, so each is tried in turn.
    // A new request type must derive from one of them, or it is refused as an invalid command.
    if (auto* routed = dynamic_cast<ServerBaseMsg*>(payload))
        serverId = routed->m_szServerId;
    else if (auto* analysis = dynamic_cast<IntelligentBaseMsg*>(payload))
        serverId = analysis->m_szServerId;
    else if (auto* device = dynamic_cast<PrisonBaseMsg*>(payload))
        serverId = device->m_szServerId;
    else if (auto* host = dynamic_cast<AlarmBusinessBaseMsg*>(payload))
        serverId = host->m_szServerId;
    else if (auto* alarm = dynamic_cast<RequestAlarmMsg*>(payload))
        serverId = alarm->m_szServerId;
    else if (auto* gbt = dynamic_cast<GBTBaseMsg*>(payload))
        serverId = gbt->m_szServerId;
    else if (auto* extra = dynamic_cast<MServerBaseMsg*>(payload))
        serverId = extra->m_szServerId;
    else if (auto* face = dynamic_cast<FaceBaseMsg*>(payload))
        serverId = face->m_szServerId;
    else if (auto* hd = dynamic_cast<HDServerBaseMsg*>(payload))
        serverId = hd->m_szServerId;
    if (!serverId)
        return RWSDK_RET_MSG_INVALID_CMD;
    // A server whose login has not been answered yet is not found here, so its requests fail at
    // once and are not queued.
    SessionRef session = GetOnlineSession(serverId);
    if (!session)
        return RWSDK_RET_DMSSESSION_NOT_FOUND;
    return session->HandleRequest(msg);
}

void DMSClientMdl::HandlePduDataNotify(NetSessionOnPduMsg* pdu)
{
    CFLMessage* packet = pdu->GetPacket();
    if (!packet)
        return;
    // Direction 2 marks an answer to something this client sent; other packets are the server's
    // own requests.
    if (packet->GetDirection() == 2)
        HandleAnswer(packet, pdu->GetBody());
    else
        HandleServerRequest(packet, pdu);
}

// Finishes the request that a packet answers. Successful answers go to a handler chosen by
// operation, payload type or packet class; failures are turned into a result code.
void DMSClientMdl::HandleAnswer(CFLMessage* packet, const std::vector<char>& body)
{
    // Heartbeat answers complete no request, so they are dropped before the lookup.
    if (packet->m_nOperation == CFLCUHeartBeatRequest::kOperation)
        return;
    wbl::DRefPtr<RWSDKMessage> waiting;
    // The message is taken out of the map, so a repeated answer with the same sequence number
    // finds nothing and is ignored. From here on each branch is responsible for the message.
    if (PopWaitingMsg(static_cast<int>(packet->m_nSequence), waiting) != 0 || !waiting)
        return;
    auto* response = dynamic_cast<CFLMessageResponse*>(packet);
    // A packet that is not a CFLMessageResponse counts as status 0, which takes the failure path.
    const int status = response ? response->m_nStatusCode : 0;
    if (status >= 200 && status <= 299) {
        // The first match wins and the tests overlap in kind: some look at the packet, some at the
        // waiting payload. A new branch has to stand before any broader one that would also accept
        // its answer.
        if (packet->m_nOperation == CFLCUConnectToDMSRequest::kOperation)
            OnConnectToDmsResponse(packet, waiting.get());
        else if (packet->m_nOperation == CFLDMSGeneralJsonRequest::kOperation)
            OnDmsJsonAnswer(packet, body, waiting.get());
        else if (waiting->GetPayload()->m_nTypeId >= RWSDK_CMD_EXTRACT_FACE_PIC &&
                 waiting->GetPayload()->m_nTypeId <= RWSDK_CMD_GET_IVSF_ALARM_PIC)
            OnFaceAnswer(packet, body, waiting.get());
        else if (packet->m_nOperation == CFLCUControlOutRequest::kOperation)
            OnControlOutResponse(waiting.get());
        else if (auto* values = dynamic_cast<CFLCUGetFocuseControlValueResponse*>(packet))
            OnFocusValueResponse(values, waiting.get());
        else if (packet->m_nOperation == CFLCUGetPtzCfgRequset::kOperation)
            OnPtzCfgResponse(packet, body, waiting.get());
        else if (waiting->GetPayload()->m_nTypeId == RWSDK_CMD_GET_IVS_RULE ||
                 waiting->GetPayload()->m_nTypeId == RWSDK_CMD_QUERY_PERSON_COUNT ||
                 waiting->GetPayload()->m_nTypeId == RWSDK_CMD_QUERY_PERSON_COUNT_BY_PAGE)
            OnIntelligentResponse(packet, body, waiting.get());
        else if (auto* host = waiting->Payload<ControlAlarmHostMsg>()) {
            // Told to the callback as a notice; the request itself gets no answer.
            host->m_nResult = 0;
            host->m_nAnswered = 0;
            host->m_nKind = RWSDK_MSG_KIND_NOTIFY;
            Notify(waiting.get());
        } else if (auto* option = dynamic_cast<CFLOptionResponse*>(packet)) {
            OnOptionAnswer(option, waiting.get());
        } else if (auto* plan = dynamic_cast<CFLCUGetEncodePlanResponse*>(packet)) {
            if (auto* get = waiting->Payload<GetEncodePlanMsg>()) {
                // The encode types are added behind what the list already holds; the other two
                // fields are overwritten.
                get->m_answerList.insert(get->m_answerList.end(), plan->m_encodeTypes.begin(),
                                         plan->m_encodeTypes.end());
                get->m_strAnswer = plan->m_strCommEncode;
                get->m_nAnswer = static_cast<int32_t>(plan->m_nBitRate);
            }
            ReturnMsg(waiting.get(), 0);
        } else if (waiting->GetPayload()->m_nTypeId == RWSDK_CMD_GET_DEV_BURNER_INFO ||
                   waiting->GetPayload()->m_nTypeId == RWSDK_CMD_GET_DEV_BURNER_CD_STATE)
            OnBurnerResponse(packet, body, waiting.get());
        else
            ReturnMsg(waiting.get(), 0);
        return;
    }
    // Options report the exact status for every failure and bypass MapErrorStatus: 404 arrives as
    // RWSDK_RET_DMS_STATUS_BASE + 404.
    if (packet->m_nOperation == CFLOptionRequest::kOperation) {
        const int type = waiting->GetPayload()->m_nTypeId;
        auto* gbt = waiting->Payload<GBTBaseMsg>();
        // Only payloads of this type range take the server's reason text along with the code.
        if (gbt && type >= 1102 && type <= 1199 && response)
            wbl::DStr::strcpy_x(gbt->m_szError, sizeof gbt->m_szError, response->m_szReason);
        ReturnMsg(waiting.get(), RWSDK_RET_DMS_STATUS_BASE + status);
        return;
    }
    // A refused PTZ command names who holds the lock.
    if (packet->m_nOperation == CFLCUPtzArrangeRequest::kOperation || status == 524) {
        // The holder's name and level can come in either of two answer classes. A waiting message
        // of another type just gets the code.
        if (auto* lock = waiting->Payload<PtzLockUserInfoMsg>()) {
            if (auto* arrange = dynamic_cast<CFLCUPtzArrangeResponse*>(packet)) {
                wbl::DStr::strcpy_x(lock->m_szLockUser, sizeof lock->m_szLockUser, arrange->m_szClientName);
                lock->m_nLockLevel = arrange->m_nLevel;
            } else if (auto* ptz = dynamic_cast<CFLCUPtzResponse*>(packet)) {
                wbl::DStr::strcpy_x(lock->m_szLockUser, sizeof lock->m_szLockUser, ptz->m_szClientName);
                lock->m_nLockLevel = ptz->m_nLevel;
            }
        }
        // The status is kept for whatever an arrange request was refused with, so the caller can
        // tell a held lock, 524, from other causes.
        ReturnMsg(waiting.get(), RWSDK_RET_DMS_STATUS_BASE + status);
        return;
    }
    ReturnMsg(waiting.get(), MapErrorStatus(status));
}

// Turns what the server pushes into notices for the callback or another module. Just the PTZ push
// is answered with a packet here.
void DMSClientMdl::HandleServerRequest(CFLMessage* packet, NetSessionOnPduMsg* pdu)
{
    switch (packet->m_nOperation) {
        case CFLCUDeviceStatusRequest::kOperation: {
            auto* report = dynamic_cast<CFLCUDeviceStatusRequest*>(packet);
            wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_DEV_STATUS_NOTIFY));
            auto* notice = msg ? msg->Payload<DevStatusNotifyMsg>() : nullptr;
            if (!report || !notice)
                return;
            wbl::DStr::strcpy_x(notice->m_szDeviceId, sizeof notice->m_szDeviceId, report->m_szDevId);
            // Reduced to two values: 1 stays 1, and anything else, such as 0 or 5, becomes 2.
            notice->m_nStatus = report->m_nStatus == 1 ? 1 : 2;
            // Each notice takes a new number from the host, or 0 when there is no host.
            notice->m_nSequence = GetHost() ? GetHost()->NewSequence() : 0;
            RWSDK_LOG(RWSDK_LOG_DEBUG, "dms report device(%s) status: %d", notice->m_szDeviceId,
                      notice->m_nStatus);
            Notify(msg.get());
            // A recorder back online is asked for its channels' alarm status on
            // the server that told it; other devices are not asked.
            if (notice->m_nStatus == 1) {
                // The field names the server whose connection brought the packet. It is terminated
                // here because the lookup reads it as text.
                pdu->m_szReserved[sizeof pdu->m_szReserved - 1] = '\0';
                if (SessionRef session = GetOnlineSession(pdu->m_szReserved))
                    static_cast<DMSClientSession*>(session.get())
                        ->QueryRecorderAlarmStatus(report->m_szDevId);
            }
            return;
        }
        case CFLCUPtzNotifyRequest::kOperation: {
            auto* push = dynamic_cast<CFLCUPtzNotifyRequest*>(packet);
            wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_PTZ_NOTIFY));
            auto* notice = msg ? msg->Payload<PtzNotifyMsg>() : nullptr;
            if (!push || !notice)
                return;
            notice->m_nMsgType = static_cast<int32_t>(push->m_nMsgType);
            wbl::DStr::strcpy_x(notice->m_szDeviceId, sizeof notice->m_szDeviceId, push->m_szId);
            notice->m_nChannel = static_cast<int32_t>(push->m_nChannelNo);
            wbl::DStr::strcpy_x(notice->m_szClientName, sizeof notice->m_szClientName, push->m_szClientName);
            notice->m_nLevel = push->m_nLevel;
            Notify(msg.get());
            // Answered only on the connection the push came on.
            for (auto& entry : m_all) {
                // The socket id ties the push to its connection, so other sessions send nothing.
                if (entry.second->GetSocketId() != pdu->m_nSocketId)
                    continue;
                if (CFLMessageResponse* reply = CFLMessage::CreateResponseFor(packet, 200, "OK")) {
                    // Keeps the reply alive during the send and releases it when the block ends.
                    PacketRef<CFLMessage> hold(reply);
                    entry.second->SendPacket(reply);
                }
            }
            return;
        }
        case kSnapPicBakOp: {
            // A remote snapshot's picture: the extra module saves it.
            const std::vector<char>& large = pdu->GetBody();
            const HTTPCommon& http = packet->Http();
            wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_DEVICE_SNAP_NOTIFY));
            auto* snap = msg ? msg->Payload<DeviceSnapNotifyMsg>() : nullptr;
            if (!snap)
                return;
            // The large body is preferred when present. Both assigns give a length, since picture
            // data contains zero bytes that would end a text copy early.
            if (!large.empty())
                snap->m_strData.assign(large.data(), large.size());
            else if (http.m_nBodyLength > 0)
                snap->m_strData.assign(http.m_body, static_cast<size_t>(http.m_nBodyLength));
            // The count includes the terminating zero the string keeps.
            snap->m_nDataLength = static_cast<int32_t>(snap->m_strData.size() + 1);
            // Addressed to the extra module, unlike the notices above, which name no target.
            Notify(msg.get(), RWSDK_MDL_EXTRA);
            return;
        }
        case CFLOptionRequest::kOperation:
            if (auto* option = dynamic_cast<CFLOptionRequest*>(packet))
                OnOptionRequest(option);
            return;
        // Both operations share one method, which tells them apart by the packet's class.
        case CFLCUSetBurnRecordStatusRequest::kOperation:
        case CFLCUReportAlarmHostStatusRequest::kOperation:
            NotifyPushedStatus(packet);
            return;
        default:
            return;
    }
}

// Copies a pushed burner or alarm host report into the matching notice. A packet of another class,
// or a failed allocation, produces no notice.
void DMSClientMdl::NotifyPushedStatus(CFLMessage* packet)
{
    if (auto* burn = dynamic_cast<CFLCUSetBurnRecordStatusRequest*>(packet)) {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_GET_BURN_STATUS_NOTIFY));
        if (auto* notice = msg ? msg->Payload<GetBurnStatusNotifyMsg>() : nullptr) {
            notice->m_nSequence = GetHost() ? GetHost()->NewSequence() : 0;
            wbl::DStr::strcpy_x(notice->m_szBurnDeviceId, sizeof notice->m_szBurnDeviceId,
                                burn->m_szDeviceId);
            wbl::DStr::strcpy_x(notice->m_szBurnerName, sizeof notice->m_szBurnerName, burn->m_szBurnerName);
            wbl::DStr::strcpy_x(notice->m_szStatus, sizeof notice->m_szStatus, burn->m_szStatus);
            notice->m_nTotalSpace = static_cast<int32_t>(burn->m_nTotalSpace);
            notice->m_nRemainSpace = static_cast<int32_t>(burn->m_nRemainSpace);
            // The character code of the text's first character, 0 when it is empty.
            notice->m_nReserved = static_cast<signed char>(burn->m_szReserved[0]);
            Notify(msg.get());
        }
    } else if (auto* host = dynamic_cast<CFLCUReportAlarmHostStatusRequest*>(packet)) {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_REPORT_ALARM_HOST_STATUS));
        if (auto* notice = msg ? msg->Payload<ReportAlarmHostStatusMsg>() : nullptr) {
            notice->m_nSequence = GetHost() ? GetHost()->NewSequence() : 0;
            wbl::DStr::strcpy_x(notice->m_szDeviceId, sizeof notice->m_szDeviceId, host->m_szDeviceId);
            notice->m_nChannel = host->m_nChannel;
            notice->m_nStatus = host->m_nStatus;
            notice->m_nTime = host->m_nTime;
            Notify(msg.get());
        }
    }
}

// Sends one query to each online server, because the request names a device but not the server
// that holds it.
int DMSClientMdl::QueryOnlineRecorders(RWSDKMessage* msg)
{
    const int type = msg->GetPayload()->m_nTypeId;
    std::string device;
    // The ids are bounded by their field size, so one that fills the field without a terminator is
    // still read correctly. A payload of neither type leaves the device empty.
    if (auto* nvr = msg->Payload<QueryNVRChnlStatusInfoMsg>())
        device.assign(nvr->m_szDevIdText, strnlen(nvr->m_szDevIdText, sizeof nvr->m_szDevIdText));
    else if (auto* view = msg->Payload<QueryDeviceViewInfoMsg>())
        device.assign(view->m_szDeviceId, strnlen(view->m_szDeviceId, sizeof view->m_szDeviceId));
    // Returned unchanged when no server is online.
    int result = RWSDK_RET_MSG_INVALID_CMD;
    for (auto& entry : m_online) {
        auto* session = static_cast<DMSClientSession*>(entry.second.get());
        // Device views have their own query; other types ask for the recorder's alarm status. Each
        // call overwrites the result, so the caller gets that of the last session asked.
        result = type == RWSDK_CMD_QUERY_DEVICE_VIEW_INFO ? session->QueryDeviceView(device.c_str())
                                                          : session->QueryRecorderAlarmStatus(device.c_str());
    }
    return result;
}

}  // namespace RWSdk
