#include "Module/PESClientMdl.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <thread>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/NetPduMsg.h"
#include "Src/msg/NetSessionOnPduMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/SeverChangeNotifyMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUDeviceStatus.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLCUEnvReport.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/further/CFLAllDeviceStatus.h"
#include "cfl/further/CFLCUGetSCSChnState.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLJsonPayload.h"
#include "cfl/further/CFLMCDReportDevData.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The "^"-separated fields of an environment record.
std::vector<std::string> Fields(const CFLEnvRecord& record)
{
    std::vector<std::string> out;
    std::string text(record.m_szData, strnlen(record.m_szData, sizeof record.m_szData));
    size_t start = 0;
    while (true) {
        size_t end = text.find('^', start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}
}  // namespace

PESClientMdl::PESClientMdl(IRWSDKHost* host, wbl::DNetEngine* engine, uint32_t userId)
    : ServerModuleMdl(RWSDK_MDL_PES, host, kHeartbeatMs, kReconnectMs), m_pEngine(engine), m_nUserId(userId)
{
    SetTimerTexts({"[WSDK] PESClientMdl::StartHBTimer(), m_timerHeartBeat->SetTimer, id = %d, ms=%d",
                   "[WSDK] PESClientMdl::StartReconTimer(), m_timerReconnect->SetTimer, id=%d, ms=%d", true,
                   "[WSDK] PESClientMdl::OnPESReconnect(), m_timerReconnect->kill, id=%d"});
}

PESClientMdl::~PESClientMdl()
{
    StopMdl();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] PESClientMdl::~PESClientMdl sessionId[%d]", m_nSessionNo);
}

int PESClientMdl::StartMdl()
{
    SetThreadName("PESMdl");
    Start();
    return 0;
}

int PESClientMdl::StopMdl()
{
    Stop();
    StopTimers();
    if (m_pSession)
        m_pSession->StopSession();
    // Requests sent on the stopped session can get no answer now: each is
    // answered here rather than left in the map until the module goes.
    FailWaitingMsgs(RWSDK_RET_PESSESSION_NOT_FOUND);
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] PESClientMdl::StopMdl sessionId[%d]", m_nSessionNo);
    return 0;
}

void PESClientMdl::PauseMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void PESClientMdl::AddPesServer(const char* serverId, const std::vector<ServerAddress>& addrs)
{
    wbl::DRefPtr<PESClientSession> session(
        new (std::nothrow) PESClientSession(this, GetHost(), addrs, serverId, m_nUserId, m_pEngine));
    if (!session)
        return;
    if (m_pSession)
        m_pSession->StopSession();
    m_pSession = session;
    if (session->ConnectToServer()) {
        PauseMs(m_nLoginPauseMs);
        if (session->GetSocketId() != -1)
            session->SendLogin();
    }
    StartReconTimer();
}

void PESClientMdl::OnPESReconnect()
{
    if (!m_pSession)
        return;
    if (m_pSession->IsLoggedIn()) {
        StopReconTimer();
        return;
    }
    if (m_pSession->ConnectToServer()) {
        PauseMs(m_nReloginPauseMs);
        if (m_pSession->GetSocketId() != -1)
            m_pSession->SendLogin();
    }
}

int PESClientMdl::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    if (!m_pSession || !m_pSession->IsLoggedIn())
        return RWSDK_RET_PES_NOT_LOGIN;
    if (!PESClientSession::Handles(payload->m_nTypeId))
        return RWSDK_RET_MSG_INVALID_CMD;
    return m_pSession->HandleRequest(msg);
}

int PESClientMdl::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return -1;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_SEVER_CHANGE_NOTIFY: {
            auto* change = msg->Payload<SeverChangeNotifyMsg>();
            if (change && change->m_nChange == SeverChangeNotifyMsg::CHANGE_ADDED)
                AddPesServer(change->m_szServerId, change->m_addrs);
            break;
        }
        case RWSDK_CMD_NET_PDU: {
            auto* pdu = msg->Payload<NetPduMsg>();
            if (pdu && m_pSession && pdu->GetData())
                m_pSession->Input(pdu->GetData(), pdu->GetLength());
            break;
        }
        case RWSDK_CMD_NET_SESSION_ON_PDU:
            if (auto* pdu = msg->Payload<NetSessionOnPduMsg>())
                HandlePduDataNotify(pdu);
            break;
        case RWSDK_CMD_CHECK_HB:
            if (m_pSession && m_pSession->IsLoggedIn())
                m_pSession->SendHeartBeat(GetHost() ? GetHost()->NewSequence() : 1);
            break;
        case RWSDK_CMD_RECON_SERVER:
            OnPESReconnect();
            break;
        case RWSDK_CMD_SERVER_DIS_CONNECT:
            StartReconTimer();
            break;
        default:
            break;
    }
    return 0;
}

void PESClientMdl::HandlePduDataNotify(NetSessionOnPduMsg* pdu)
{
    CFLMessage* packet = pdu->GetPacket();
    if (!packet)
        return;
    if (packet->m_nOperation == CFLGeneralJsonTransportRequest::kOperation)
        OnJsonResponse(packet, pdu->GetBody());
    else if (auto* meter = dynamic_cast<CFLMCDReportDevDataRequest*>(packet))
        OnMeterData(meter, pdu->GetBody());
    else if (packet->GetDirection() == 1)
        HandleServerRequest(packet);
    else
        HandleAnswer(packet, pdu->GetBody());
}

int PESClientMdl::DealWithSendJson(RWSDKMessage* msg)
{
    auto* json = msg ? msg->Payload<GeneralJsonTransportMsg>() : nullptr;
    if (!json)
        return -1;
    // Without a session the request could never be answered: refused at once
    // as before the log-in, where the plain requests get the same code.
    if (!m_pSession)
        return RWSDK_RET_PES_NOT_LOGIN;
    return m_pSession->SendJsonTransport(json);
}

int PESClientMdl::OnJsonResponse(CFLMessage* packet, const std::vector<char>& body)
{
    auto* payload = dynamic_cast<CFLJsonPayload*>(packet);
    if (!payload)
        return -1;
    // A body delivered apart is the text; else the packet's own.
    const int32_t decoded = body.empty() ? payload->DecodeJson(packet->Http().m_body)
                                         : payload->DecodeJson(body.data(), body.size());
    wbl::DRefPtr<RWSDKMessage> notice;
    const int result = TakeJsonBody(*packet, decoded, payload->m_jsonValue, "PESClientMdl", &notice);
    if (notice)
        Notify(notice.get());
    return result;
}

void PESClientMdl::NotifyDeviceStatus(const char* deviceId, int status)
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_PEC_DEV_STATUS_NOTIFY));
    auto* notice = msg ? msg->Payload<PecDevStatusNotifyMsg>() : nullptr;
    if (!notice) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] PESClientMdl device status of %s not sent", deviceId);
        return;
    }
    notice->m_nSequence = GetHost() ? GetHost()->NewSequence() : 0;
    wbl::DStr::strcpy_x(notice->m_szDeviceId, sizeof notice->m_szDeviceId, deviceId);
    notice->m_nStatus = status;
    Notify(msg.get());
}

void PESClientMdl::HandleServerRequest(CFLMessage* packet)
{
    DGP::DGroupParser* org = GetHost() ? GetHost()->GetGroupParser(2) : nullptr;
    if (auto* status = dynamic_cast<CFLCUDeviceStatusRequest*>(packet)) {
        const int value = (status->m_nStatus & 0xFF) == 1 ? 1 : 2;
        if (org)
            org->SetDeviceStatus(status->m_szDevId, value);
        NotifyDeviceStatus(status->m_szDevId, value);
        return;
    }
    if (auto* all = dynamic_cast<CFLAllDeviceStatusRequest*>(packet)) {
        for (const auto& entry : all->m_mapDeviceStatus) {
            if (entry.first.empty())
                continue;
            const int value = entry.second ? 1 : 2;
            if (org)
                org->SetDeviceStatus(entry.first.c_str(), value);
            NotifyDeviceStatus(entry.first.c_str(), value);
        }
        return;
    }
    auto* report = dynamic_cast<CFLCUEnvReportRequest*>(packet);
    if (!report)
        return;
    const uint32_t sub = report->m_nSubType;
    if (report->m_nDevType == 1 && (sub == 23 || sub == 24)) {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_DCTRL_REPORT));
        auto* door = msg ? msg->Payload<DCtrlReportMsg>() : nullptr;
        if (!door)
            return;
        door->m_nSequence = GetHost() ? GetHost()->NewSequence() : 0;
        const std::string channel =
            PESClientSession::ResolveSource(GetHost(), report->m_szId, DGP::UNIT_DOOR_CTRL);
        wbl::DStr::strcpy_x(door->m_szChannelId, sizeof door->m_szChannelId, channel.c_str());
        door->m_nOpen = atoi(report->m_szMessage) == 1 ? 1 : 0;
        door->m_nTime = report->m_nTime;
        Notify(msg.get());
    } else if (report->m_nDevType == 2 && (sub == 101 || sub == 103)) {
        const std::string channel =
            PESClientSession::ResolveSource(GetHost(), report->m_szId, DGP::UNIT_ALARM_IN);
        if (channel.empty())
            return;
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_AHOST_REPORT));
        auto* host = msg ? msg->Payload<AHostReportMsg>() : nullptr;
        if (!host)
            return;
        host->m_nSequence = GetHost() ? GetHost()->NewSequence() : 0;
        wbl::DStr::strcpy_x(host->m_szChannelId, sizeof host->m_szChannelId, channel.c_str());
        // The second kind repeats the first: 1 is a host's arming (its id a device id), 2 a zone's bypass.
        // An arming would otherwise keep the second kind 0, and the device
        // information, which tells the two apart by that kind alone, could not.
        host->m_nKind = sub == 101 ? 1 : 2;
        host->m_nKind2 = host->m_nKind;
        host->m_nValue = atoi(report->m_szMessage);
        host->m_nTime = report->m_nTime;
        Notify(msg.get());
    } else if (report->m_nDevType == 4 && sub == 5) {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_POWER_GRID_REPORT));
        auto* grid = msg ? msg->Payload<PowerGridReportMsg>() : nullptr;
        if (!grid)
            return;
        grid->m_nSequence = GetHost() ? GetHost()->NewSequence() : 0;
        wbl::DStr::strcpy_x(grid->m_szDeviceId, sizeof grid->m_szDeviceId, report->m_szId);
        grid->m_nSubType = 5;
        wbl::DStr::strcpy_x(grid->m_szMessage, sizeof grid->m_szMessage, report->m_szMessage);
        Notify(msg.get());
    } else if (report->m_nDevType == 4 && (sub == 6 || sub == 7)) {
        NotifyDeviceStatus(report->m_szId, static_cast<int>(sub << 8));
    }
}

void PESClientMdl::HandleAnswer(CFLMessage* packet, const std::vector<char>& body)
{
    if (packet->m_nOperation == CFLCUHeartBeatRequest::kOperation)
        return;
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (PopWaitingMsg(static_cast<int>(packet->m_nSequence), waiting) != 0 || !waiting)
        return;
    auto* response = dynamic_cast<CFLMessageResponse*>(packet);
    const int status = response ? response->m_nStatusCode : 0;
    if (status < 200 || status > 299) {
        ReturnMsg(waiting.get(), RWSDK_RET_PES_ERROR);
        return;
    }
    switch (packet->m_nOperation) {
        case CFLCUConnectToDMSRequest::kOperation:
            if (m_pSession) {
                m_pSession->SetLoggedIn(true);
                m_pSession->SetSessionNumber(packet->m_nSession);
                m_pSession->SetLoginTime(static_cast<int64_t>(time(nullptr)));
            }
            StartHBTimer();
            return;  // the log-in message has no caller
        case CFLCUEnvQueryRequest::kOperation:
            OnEnvQueryAnswer(packet, body, waiting.get());
            return;
        case CFLCUGetSCSChnStateRequest::kOperation:
            OnChannelStateAnswer(packet, waiting.get());
            return;
        default:
            ReturnMsg(waiting.get(), 0);
            return;
    }
}

void PESClientMdl::OnEnvQueryAnswer(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting)
{
    auto* answer = dynamic_cast<CFLCUEnvQueryResponse*>(packet);
    if (!answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return;
    }
    HTTPCommon& http = packet->Http();
    const char* text = body.empty() ? http.m_body : body.data();
    const int32_t length = body.empty() ? http.m_nBodyLength : static_cast<int32_t>(body.size());
    if (!text || length <= 0 || answer->DecodeBody(text, length) < 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return;
    }
    if (waiting->Payload<QueryAHostAbilityMsg>()) {
        std::vector<std::vector<std::string>> entries;
        // No entry, or a first entry without text, leaves the ability unset.
        if (!answer->m_records.empty() && answer->m_records[0].m_nDataLen > 0)
            entries.push_back(Fields(answer->m_records[0]));
        OnAbilityAnswer(entries, false, waiting);
        return;
    }
    if (auto* areas = waiting->Payload<QueryDefInfoMsg>()) {
        areas->m_areas.assign(answer->m_records.size(), DefenceAreaInfo{});
        for (size_t i = 0; i < answer->m_records.size(); ++i) {
            if (answer->m_records[i].m_nDataLen <= 0)
                continue;
            std::vector<std::string> f = Fields(answer->m_records[i]);
            DefenceAreaInfo& area = areas->m_areas[i];
            const int kind = f.size() > 1 ? atoi(f[1].c_str()) : 0;
            (kind == 83 ? area.nSpecial : area.nValue) = kind;
            area.bFlag1 = f.size() > 2 && atoi(f[2].c_str()) != 0;
            area.bFlag2 = f.size() > 3 && atoi(f[3].c_str()) != 0;
            const std::string channel =
                PESClientSession::ResolveSource(GetHost(), f[0].c_str(), DGP::UNIT_ALARM_IN);
            wbl::DStr::strcpy_x(area.szChannelId, sizeof area.szChannelId, channel.c_str());
        }
        areas->m_nCount = static_cast<int32_t>(areas->m_areas.size());
    } else if (auto* doors = waiting->Payload<QueryDoorInfoMsg>()) {
        doors->m_doors.assign(answer->m_records.size(), DoorStateInfo{});
        for (size_t i = 0; i < answer->m_records.size(); ++i) {
            if (answer->m_records[i].m_nDataLen <= 0)
                continue;
            std::vector<std::string> f = Fields(answer->m_records[i]);
            DoorStateInfo& door = doors->m_doors[i];
            door.nState = f.size() > 1 ? atoi(f[1].c_str()) : 0;
            const std::string channel =
                PESClientSession::ResolveSource(GetHost(), f[0].c_str(), DGP::UNIT_DOOR_CTRL);
            wbl::DStr::strcpy_x(door.szChannelId, sizeof door.szChannelId, channel.c_str());
        }
        doors->m_nCount = static_cast<int32_t>(doors->m_doors.size());
    }
    ReturnMsg(waiting, 0);
}

}  // namespace RWSdk
