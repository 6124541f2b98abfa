#include "Module/ADSClientMdl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/ServerModuleHelpers.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/ADSLoginMsg.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmRecords.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/NetSessionOnPduMsg.h"
#include "Src/msg/ServerDisConnectMsg.h"
#include "Src/msg/SeverChangeNotifyMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUAlarmUpdate.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCUQueryAlarmCount.h"
#include "cfl/client/CFLLogin.h"
#include "cfl/client/CFLReportAlarm.h"
#include "cfl/further/CFLTransferAlarm.h"
#include "wbl/base/DCast.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
using srvmdl::Copy;

const uint32_t kQueryAlarmOp = 109;
const uint32_t kQueryAlarmCountOp = 171;

bool AlarmTypeInRange(uint32_t v, uint32_t first, uint32_t last)
{
    return v >= first && v <= last;
}
}  // namespace

ADSClientMdl::ADSClientMdl(IRWSDKHost* host, wbl::DNetEngine* engine, uint32_t userId)
    : ServerModuleMdl(RWSDK_MDL_ADS, host, kHeartbeatMs, kReconnectMs), m_pEngine(engine), m_nUserId(userId)
{
    SetTimerTexts({"[WSDK] ADSClientMdl::StartHBTimer(), m_timerHeartBeat->SetTimer, id=%d, ms=%d",
                   "[WSDK] ADSClientMdl::StartReconTimer(), m_timerReconnect->SetTimer, id=%d, ms=%d", false,
                   "ADSClientMdl::OnAdsReconnect(), m_timerReconnect->KILL, id=%d"});
}

ADSClientMdl::~ADSClientMdl()
{
    StopMdl();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] ADSClientMdl::~ADSClientMdl sessionId[%d]", m_nSessionNo);
}

int ADSClientMdl::StartMdl()
{
    SetThreadName("adsMdl");
    Start();
    return 0;
}

int ADSClientMdl::StopMdl()
{
    Stop();
    StopTimers();
    StopSessions();
    // Requests sent on the stopped sessions can get no answer now: each is
    // answered here rather than left in the map until the module goes.
    FailWaitingMsgs(RWSDK_RET_ADSSESSION_NOT_FOUND);
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] ADSClientMdl::StopMdl sessionId[%d]", m_nSessionNo);
    return 0;
}

void ADSClientMdl::SendCommStatus(const std::string& serverId, const std::string& ip, int state)
{
    IRWSDKHost* host = GetHost();
    IRWSDKModule* callback = host ? host->GetCallbackQueue() : nullptr;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_ADS_COMM_STATUS));
    auto* status = msg ? msg->Payload<ADSCommStatusMsg>() : nullptr;
    if (!status || !callback)
        return;
    status->m_nSequence = host->NewSequence();
    wbl::DStr::strcpy_x(status->m_szServerId, sizeof status->m_szServerId, serverId.c_str());
    wbl::DStr::strcpy_x(status->m_szServerAddr, sizeof status->m_szServerAddr, ip.c_str());
    status->m_nState = state;
    PostMsg(nullptr, msg.get(), callback, true);
}

void ADSClientMdl::AddAdsServer(const char* serverId, const std::vector<ServerAddress>& addrs)
{
    SessionRef session(new (std::nothrow)
                           ADSClientSession(this, GetHost(), addrs, serverId, m_nUserId, m_pEngine));
    if (!session)
        return;
    session->SetUserName(m_strUserName);
    AddSession(session);
    if (session->ConnectToServer())
        session->SendLogin();
    else
        StartReconTimer();
}

void ADSClientMdl::OnAdsReconnect()
{
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] ads reconnect begin.");
    if (m_pending.empty()) {
        StopReconTimer();
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] no ads server to reconnect.");
        return;
    }
    ReconnectPending();
}

void ADSClientMdl::OnAdsNetClose(RWSDKMessage* msg)
{
    auto* lost = msg->Payload<ServerDisConnectMsg>();
    if (!lost)
        return;
    OnServerLost(lost->m_szServerId);
    SendCommStatus(lost->m_szServerId, lost->m_szIpAddr, ADSCommStatusMsg::STATE_DISCONNECTED);
}

void ADSClientMdl::OnLoginAdsResponse(CFLMessage* packet, RWSDKMessage* waiting)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] login ads server success.");
    auto* login = waiting->Payload<ADSLoginMsg>();
    if (!login)
        return;
    const std::string id = login->m_szServerId;
    SessionRef session = PromotePending(id);
    if (!session)
        return;
    session->SetLoggedIn(true);
    session->SetSessionNumber(packet->m_nSession);
    session->SetLoginTime(static_cast<int64_t>(time(nullptr)));
    static_cast<ADSClientSession*>(session.get())->HandleSendEmptyXml();
    SendCommStatus(id, session->GetServerIp(), ADSCommStatusMsg::STATE_LOGGED_IN);
}

int ADSClientMdl::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    if (m_online.empty())
        return RWSDK_RET_ADSSESSION_NOT_FOUND;
    SessionRef session = m_online.begin()->second;
    if (!session)
        return RWSDK_RET_ADSSESSION_NOT_FOUND;
    if (!session->IsLoggedIn())
        return RWSDK_RET_ADSSESSION_NOT_LOGIN;
    if (!ADSClientSession::Handles(payload->m_nTypeId))
        return RWSDK_RET_MSG_INVALID_CMD;
    return session->HandleRequest(msg);
}

int ADSClientMdl::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return -1;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_SEVER_CHANGE_NOTIFY: {
            auto* change = msg->Payload<SeverChangeNotifyMsg>();
            if (!change)
                break;
            if (change->m_nChange == SeverChangeNotifyMsg::CHANGE_ADDED) {
                AddAdsServer(change->m_szServerId, change->m_addrs);
            } else if (change->m_nChange == SeverChangeNotifyMsg::CHANGE_REMOVED) {
                RemoveServer(change->m_szServerId);
            } else if (change->m_nChange == SeverChangeNotifyMsg::CHANGE_ADDRESSES) {
                RemoveServer(change->m_szServerId);
                AddAdsServer(change->m_szServerId, change->m_addrs);
            }
            break;
        }
        case RWSDK_CMD_NET_PDU: {
            // The alarms of one read reach the callback queue together.
            HoldPushes hold;
            m_sourceMemo.active = true;
            InputPdu(msg);
            m_sourceMemo.active = false;
            m_sourceMemo.valid = false;
            break;
        }
        case RWSDK_CMD_NET_SESSION_ON_PDU:
            if (auto* pdu = msg->Payload<NetSessionOnPduMsg>())
                HandlePduDataNotify(pdu);
            break;
        case RWSDK_CMD_CHECK_HB:
            HeartbeatOnline();
            break;
        case RWSDK_CMD_RECON_SERVER:
            OnAdsReconnect();
            break;
        case RWSDK_CMD_SERVER_DIS_CONNECT:
            OnAdsNetClose(msg);
            break;
        default:
            break;
    }
    return 0;
}

void ADSClientMdl::HandlePduDataNotify(NetSessionOnPduMsg* pdu)
{
    if (pdu->GetPacket())
        HandlePacket(pdu->GetPacket(), pdu->GetBody());
}

void ADSClientMdl::HandlePacket(CFLMessage* packet, const std::vector<char>& body)
{
    if (!packet)
        return;
    if (packet->GetDirection() == 1) {
        if (auto* report = wbl::ExactOrDynamicCast<CFLReportAlarmRequest>(packet))
            OnAlarmReportRequest(report, body);
        else if (auto* transfer = wbl::ExactOrDynamicCast<CFLTransferAlarmRequest>(packet))
            OnTransferAlarmRequest(transfer, body);
        else
            OnPush(packet);
        return;
    }
    if (packet->m_nOperation == CFLCUHeartBeatRequest::kOperation)
        return;
    HandleAnswer(packet, body);
}

void ADSClientMdl::HandleAnswer(CFLMessage* packet, const std::vector<char>& body)
{
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (PopWaitingMsg(static_cast<int>(packet->m_nSequence), waiting) != 0 || !waiting)
        return;
    auto* response = dynamic_cast<CFLMessageResponse*>(packet);
    const int status = response ? response->m_nStatusCode : 0;
    const uint32_t op = packet->m_nOperation;
    if (status >= 200 && status <= 299) {
        if (op == CFLLoginRequest::kOperation)
            OnLoginAdsResponse(packet, waiting.get());
        else if (op == kQueryAlarmOp)
            OnQueryAlarmAnswer(packet, body, waiting.get());
        else if (op == kQueryAlarmCountOp)
            OnQueryAlarmCountAnswer(packet, waiting.get());
        else if (!OnMoreAnswer(packet, body, waiting.get()))
            ReturnMsg(waiting.get(), 0);
        return;
    }
    // Any other refused request is told as the server's status, not as success.
    int result = RWSDK_RET_CMS_STATUS_BASE + status;
    if (op == CFLLoginRequest::kOperation) {
        // The server stays pending; the reconnect ticks log in again.
        StartReconTimer();
        result = 0;
    } else if (op == CFLCUAlarmUpdateRequest::kOperation) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] ADSClientMdl::HandlePduDataNotify(), CFL_CU_ALARM_UPDATE fail[%d]",
                  status);
        result = RWSDK_RET_ADSCOMFIRM_FAIL;
    } else if (op == kQueryAlarmOp || op == kQueryAlarmCountOp) {
        result = RWSDK_RET_CMS_STATUS_BASE + 556;
    } else if (op == CFLTransferAlarmRequest::kOperation) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] ADSClientMdl::HandlePduDataNotify(), CFL_TRANSFER_ALARM fail[%d]",
                  status);
        result = status == 421   ? 1004728
                 : status == 436 ? 1004729
                 : status == 428 ? 1004730
                                 : RWSDK_RET_ALARM_TRANSFER_FAILED;
    }
    ReturnMsg(waiting.get(), result);
}

void ADSClientMdl::OnQueryAlarmAnswer(CFLMessage* packet, const std::vector<char>& body,
                                      RWSDKMessage* waiting)
{
    auto* query = waiting->Payload<QueryAlarmMsg>();
    if (!query) {
        ReturnMsg(waiting, 0);
        return;
    }
    HTTPCommon& http = packet->Http();
    const char* bytes = body.empty() ? http.m_body : body.data();
    const size_t length =
        body.empty() ? static_cast<size_t>(http.m_nBodyLength > 0 ? http.m_nBodyLength : 0) : body.size();
    // Fixed records, copied as they stand; a remainder is ignored.
    if (AlarmTypeInRange(static_cast<uint32_t>(query->m_condition.nAlarmType), 201, 299)) {
        const size_t n = bytes ? length / sizeof(AlarmInfoEx) : 0;
        query->m_trafficAlarms.resize(n);
        if (n)
            memcpy(query->m_trafficAlarms.data(), bytes, n * sizeof(AlarmInfoEx));
        query->m_nRecordCount = static_cast<int32_t>(n);
    } else {
        const size_t n = bytes ? length / sizeof(AlarmInfo) : 0;
        query->m_alarms.resize(n);
        if (n)
            memcpy(query->m_alarms.data(), bytes, n * sizeof(AlarmInfo));
        query->m_nRecordCount = static_cast<int32_t>(n);
    }
    ReturnMsg(waiting, 0);
}

void ADSClientMdl::OnQueryAlarmCountAnswer(CFLMessage* packet, RWSDKMessage* waiting)
{
    auto* query = waiting->Payload<QueryAlarmCountMsg>();
    auto* answer = dynamic_cast<CFLCUQueryAlarmCountResponse*>(packet);
    if (query && answer) {
        query->m_nTotal = answer->m_nCount;
        if (query->m_condition.bAllChannels)
            for (size_t i = 0; i < 7 && i < answer->m_plans.size(); ++i)
                query->m_nLevelCounts[i] = atoi(answer->m_plans[i].c_str());
    }
    ReturnMsg(waiting, 0);
}

bool ADSClientMdl::ResolveSource(IRWSDKHost* host, const std::string& device, uint32_t channel, uint32_t type,
                                 bool transfer, std::string& source)
{
    DGP::DGroupParser* org = host ? host->GetGroupParser(2) : nullptr;
    if (!org)
        return false;
    const int index = static_cast<int>(channel);
    auto byUnit = [&](DGP::ChannelInfo& record, int unitType, int unitIndex) {
        if (org->GetChannelInfoByUnit(device.c_str(), unitType, unitIndex, index, record) != 0)
            return false;
        source = record.m_strChannelId;
        return true;
    };
    const bool alarmIn = type == 2 || AlarmTypeInRange(type, 81, 89) || AlarmTypeInRange(type, 109, 112) ||
                         type == 220 || type == 229;
    const bool alarmInReport = AlarmTypeInRange(type, 17, 19) || AlarmTypeInRange(type, 2602, 2699);
    const bool deviceOnly = type == 5 || type == 6 || type == 16 || AlarmTypeInRange(type, 1201, 1299);
    const bool dyn = AlarmTypeInRange(type, 20, 25) || AlarmTypeInRange(type, 1800, 1868) ||
                     AlarmTypeInRange(type, 1880, 1905) || AlarmTypeInRange(type, 2000, 2400);
    if (alarmIn || (!transfer && alarmInReport)) {
        DGP::AlarmInChannelInfo record;
        return byUnit(record, DGP::UNIT_ALARM_IN, 0);
    }
    if (!transfer && deviceOnly) {
        source = device;
        return true;
    }
    if (!transfer && dyn) {
        int units = 0;
        org->GetUnitCount(device.c_str(), DGP::UNIT_DYN, units);
        for (int unit = 0; unit < units; ++unit) {
            DGP::DynChannelInfo record;
            if (byUnit(record, DGP::UNIT_DYN, unit))
                return true;
        }
        return false;
    }
    if (AlarmTypeInRange(type, 40, 70)) {
        DGP::DoorCtrlChannelInfo record;
        return byUnit(record, DGP::UNIT_DOOR_CTRL, 0);
    }
    DGP::EncChannelInfo record;
    return byUnit(record, DGP::UNIT_ENC, 0);
}

const std::string* ADSClientMdl::ResolveSourceInRead(const std::string& device, uint32_t channel,
                                                     uint32_t type, bool transfer, std::string& scratch)
{
    SourceMemo& memo = m_sourceMemo;
    if (!memo.active)
        return ResolveSource(GetHost(), device, channel, type, transfer, scratch) ? &scratch : nullptr;
    if (!memo.valid || memo.channel != channel || memo.type != type || memo.transfer != transfer ||
        memo.device != device) {
        memo.found = ResolveSource(GetHost(), device, channel, type, transfer, memo.source);
        memo.device = device;
        memo.channel = channel;
        memo.type = type;
        memo.transfer = transfer;
        memo.valid = true;
    }
    return memo.found ? &memo.source : nullptr;
}

namespace {
// The record fields that a report and a transfer share.
template <class Packet>
void FillAlarm(ADSReportAlarmMsg* alarm, const Packet* packet, const std::string& source)
{
    Copy(alarm->m_szChannelId, source);
    Copy(alarm->m_szDeviceName, packet->m_strDeviceName);
    Copy(alarm->m_szChannelName, packet->m_strChannelName);
    alarm->m_nAlarmType = static_cast<int32_t>(packet->m_nType);
    alarm->m_nChannelAlarmType = static_cast<int32_t>(packet->m_nChannelAlarmType);
    alarm->m_nStatus = static_cast<int32_t>(packet->m_nStatus);
    alarm->m_nAlarmTime = packet->m_nTime;
    alarm->m_nDeviceType = static_cast<int32_t>(packet->m_nDeviceType);
    Copy(alarm->m_szCoding, packet->m_strCoding);
    alarm->m_nAlarmLevel = static_cast<int32_t>(packet->m_nAlarmLevel);
    Copy(alarm->m_szMessage, packet->m_strMessage);
    Copy(alarm->m_szAlarmId, packet->m_strAlarmID);
    if (!packet->m_strMessage.empty() && AlarmTypeInRange(packet->m_nType, 109, 113))
        sscanf(packet->m_strMessage.c_str(), "%d-%d", &alarm->m_nSecondNumber, &alarm->m_nFirstNumber);
}

template <class Packet>
void BodyOf(Packet* packet, const std::vector<char>& body, const char** text, int32_t* length)
{
    if (!body.empty()) {
        *text = body.data();
        *length = static_cast<int32_t>(body.size());
        return;
    }
    const HTTPCommon& http = packet->Http();
    *text = http.m_body;
    *length = http.m_nBodyLength;
}
}  // namespace

int ADSClientMdl::OnAlarmReportRequest(CFLReportAlarmRequest* report, const std::vector<char>& body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(report, body, &text, &length);
    int ret = report->ParseBody(text, length);
    if (ret < 0) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] ADSClientMdl::OnAlarmReportRequest : decode failed! nRet[%d].",
                  ret);
        return -1;
    }
    std::string scratch;
    const std::string* source =
        ResolveSourceInRead(report->m_strDeviceID, report->m_nChannel, report->m_nType, false, scratch);
    if (!source)
        return -1;
    ADSReportAlarmMsg* alarm = nullptr;
    // Nobody else sees the new envelope yet: its first reference takes no locked add.
    auto msg = wbl::DRefPtr<RWSDKMessage>::AdoptNew(RWSDKMessage::NewOf(alarm));
    IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    if (!alarm || !callback)
        return RWSDK_RET_ALARMREPORT_NEW_FAILED;
    alarm->m_nSequence = GetHost()->NewSequence();
    FillAlarm(alarm, report, *source);
    Copy(alarm->m_szMsgExtra, report->m_strMsgExtra);
    if (report->GetDataLength() > 0 && report->GetData()) {
        alarm->m_strData.assign(report->GetData(), static_cast<size_t>(report->GetDataLength()));
        alarm->m_nDataLength = report->GetDataLength();
    }
    if (report->GetPicDataLength() > 0 && report->GetPicData()) {
        alarm->m_strPicture.assign(report->GetPicData(), static_cast<size_t>(report->GetPicDataLength()));
        alarm->m_nPictureLength = report->GetPicDataLength();
    }
    PostMsg(nullptr, msg.get(), callback, true);
    return 0;
}

int ADSClientMdl::OnTransferAlarmRequest(CFLTransferAlarmRequest* transfer, const std::vector<char>& body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(transfer, body, &text, &length);
    int ret = transfer->ParseTransferAlarmBody(text, length);
    if (ret < 0) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] ADSClientMdl::OnTransferAlarmRequest : decode failed! nRet[%d].",
                  ret);
        return -1;
    }
    std::string scratch;
    const std::string* source =
        ResolveSourceInRead(transfer->m_strDeviceID, transfer->m_nChannel, transfer->m_nType, true, scratch);
    if (!source)
        return -1;
    ADSTransferAlarmMsg* alarm = nullptr;
    // Nobody else sees the new envelope yet: its first reference takes no locked add.
    auto msg = wbl::DRefPtr<RWSDKMessage>::AdoptNew(RWSDKMessage::NewOf(alarm));
    IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    if (!alarm || !callback)
        return RWSDK_RET_ALARMREPORT_NEW_FAILED;
    alarm->m_nSequence = GetHost()->NewSequence();
    FillAlarm(alarm, transfer, *source);
    if (transfer->GetAlarmDataLength() > 0 && transfer->GetAlarmData()) {
        alarm->m_strData.assign(transfer->GetAlarmData(), transfer->GetAlarmDataLength());
        alarm->m_nDataLength = static_cast<int32_t>(transfer->GetAlarmDataLength());
    }
    if (transfer->GetPictureDataLength() > 0 && transfer->GetPictureData()) {
        alarm->m_strPicture.assign(transfer->GetPictureData(), transfer->GetPictureDataLength());
        alarm->m_nPictureLength = static_cast<int32_t>(transfer->GetPictureDataLength());
    }
    wbl::DStr::strcpy_x(alarm->m_szUserName, sizeof alarm->m_szUserName, transfer->m_szUserName);
    alarm->m_nHandle = transfer->m_nHandle;
    wbl::DStr::strcpy_x(alarm->m_szCheckMessage, sizeof alarm->m_szCheckMessage,
                        transfer->m_szAlarmChkMessage);
    PostMsg(nullptr, msg.get(), callback, true);
    return 0;
}

}  // namespace RWSdk
