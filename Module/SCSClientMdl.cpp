/*
 * Chooses one SCS from the server list, then drives everything by messages posted to itself. Each
 * RWSDK_CMD_SCS_LOGIN message, whether from the timer or from PostLogin, first judges the
 * connection by the last successful registration and then registers again. Incoming SIP packets
 * are cloned into m_packets and matched one for one by queued marker messages, so they are handled
 * in DealWithOneMsg and not in the agent's callback. Responses are paired with waiting messages by
 * sequence number, while requests become notices on the host's callback queue. m_packetMutex
 * covers both the packet queue and changes to the chosen address.
 */
#include "Module/SCSClientMdl.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "Module/CSIPRegRequest.h"
#include "Module/CSIPRegResponse.h"
#include "Module/CSIPRequest.h"
#include "Module/CSIPResponse.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/CallMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/GetServerListMsg.h"
#include "Src/msg/NetSipPduMsg.h"
#include "wbl/time/DTime.h"

namespace RWSdk {

namespace {

// DealWithSendJson measures exactly this text against kJsonLimit, so a change of layout also
// changes which requests are refused.
std::string CompactJson(const wbl::Json::Value& value)
{
    wbl::Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return wbl::Json::writeString(builder, value);
}

// Takes an explicit length, so the text needs no terminating zero. Null or empty input counts as a
// failure, and the parser's error text is dropped.
bool ParseJson(const char* text, size_t length, wbl::Json::Value& out)
{
    if (!text || length == 0)
        return false;
    wbl::Json::CharReaderBuilder builder;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(text, text + length, &out, &errors);
}

bool ReadQuad(const std::string& text, int (&parts)[4])
{
    unsigned a, b, c, d;
    char tail;
    if (sscanf(text.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) != 4)
        return false;
    parts[0] = static_cast<int>(a);
    parts[1] = static_cast<int>(b);
    parts[2] = static_cast<int>(c);
    parts[3] = static_cast<int>(d);
    return true;
}

}  // namespace

SCSClientMdl::SCSClientMdl(IRWSDKHost* host) : SipSession(), RWSDKModule(RWSDK_MDL_SCS, host) {}

SCSClientMdl::~SCSClientMdl()
{
    // No packet may reach this module while it goes.
    if (m_pSip)
        m_pSip->Stop();
    // A destructor calls this class's own Stop. A repeated Stop is harmless to the timer, because
    // the id was already exchanged for -1.
    Stop();
    m_lstScsServer.clear();
    m_strScsIp.clear();
}

// Used for differences only: CheckKeepAlive subtracts the time of the last good registration.
int64_t SCSClientMdl::NowMs()
{
    return wbl::DTime::GetTickMs();
}

// Must run before OnServerList: the CMS address ranks the servers there, and the local address
// goes into the From fields of outgoing packets.
void SCSClientMdl::SetLoginInfo(int userId, const char* localIp, const char* cmsIp)
{
    m_nUserId = userId;
    CSIPPacket::CopyText(m_szLocalIp, localIp);
    CSIPPacket::CopyText(m_szCmsIp, cmsIp);
}

int SCSClientMdl::AddressMask(const std::string& a, const std::string& b)
{
    int x[4], y[4];
    if (!ReadQuad(a, x) || !ReadQuad(b, y))
        return -1;
    int mask = 0;
    for (int i = 0; i < 4; ++i)
        if (x[i] != y[i])
            mask |= 8 >> i;
    return mask;
}

int SCSClientMdl::Stop()
{
    std::lock_guard<std::recursive_mutex> guard(m_startStopLock);
    RWSDK_LOG(RWSDK_LOG_INFO, "SCSClientMdl::Stop start");
    // Exchanging the id first lets one caller alone destroy the timer, and a tick still under way
    // finds a different id in OnTimer and is ignored.
    const int timer = m_nTimerId.exchange(-1);
    if (timer >= 0 && GetHost())
        GetHost()->DestroyTimer(timer);
    const int result = RWSDKModule::Stop();
    // Calls are enabled from the chosen SCS until the CMS connection closes;
    // the next log-in may bind another local address, so the port closes too.
    DisableSip();
    // Set directly and not through CheckKeepAlive, so a deliberate stop sends no status notice.
    m_bConnected = false;
    m_nLastRegisterOk = -1;
    {
        std::lock_guard<std::mutex> lock(m_packetMutex);
        // An empty address is what lets OnServerList choose again after the next log-in. Marker
        // messages that outlive the cleared packets find an empty queue in DealWithOneMsg and do
        // nothing.
        m_strScsIp.clear();
        m_nScsPort = 0;
        m_packets.clear();
    }
    RWSDK_LOG(RWSDK_LOG_INFO, "SCSClientMdl::Stop end");
    return result;
}

// Does no SIP work itself: it posts the same message as PostLogin, so that the keep-alive check
// and registration run in DealWithOneMsg.
void SCSClientMdl::OnTimer(int timerId)
{
    // Drops ticks of a timer that Stop has already given up, and those that come before
    // OnServerList has stored the id.
    if (timerId < 0 || timerId != m_nTimerId.load())
        return;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SCS_LOGIN));
    ScsLoginMsg* login = msg ? msg->Payload<ScsLoginMsg>() : nullptr;
    if (!login)
        return;
    // The timer thread reads what the module thread last chose.
    std::string ip;
    int port = 0;
    {
        std::lock_guard<std::mutex> lock(m_packetMutex);
        ip = m_strScsIp;
        port = m_nScsPort;
    }
    CSIPPacket::CopyText(login->m_szIpAddr, ip.c_str());
    login->m_nPort = port;
    PostMsg(nullptr, msg.get(), this, true);
}

int SCSClientMdl::OnSipPacket(CSIPPacket* packet, void* /*context*/)
{
    if (!packet)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_NET_SIP_PDU));
    NetSipPduMsg* pdu = msg ? msg->Payload<NetSipPduMsg>() : nullptr;
    if (!pdu)
        return -1;
    // The marker carries only method and direction; the body stays with the clone in m_packets.
    pdu->SetPacket(packet->m_nMethod, packet->GetDirection(), nullptr, 0);
    std::lock_guard<std::mutex> lock(m_packetMutex);
    // The packet goes in before its marker, and the lock is held across both steps. Otherwise the
    // marker could be handled while the queue is still empty, or pop_back could remove another
    // caller's packet after a failed push.
    m_packets.emplace_back(packet->Clone());
    if (PushMsg(msg.get()) != 0) {
        m_packets.pop_back();
        return -1;
    }
    return 0;
}

int SCSClientMdl::DealWithOneRequest(RWSDKMessage* msg)
{
    if (!msg || !msg->GetPayload())
        return RWSDK_RET_MSG_EMPTY;
    switch (msg->GetPayload()->m_nTypeId) {
        case RWSDK_CMD_GENERAL_JSON_TRANSPORT:
            return DealWithSendJson(msg);
        case RWSDK_CMD_START_CALL:
            return HandleStartCall(msg);
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
}

int SCSClientMdl::DealWithOneResponse(RWSDKMessage* msg)
{
    if (!msg || !msg->GetPayload())
        return RWSDK_RET_MSG_EMPTY;
    if (msg->GetPayload()->m_nTypeId == RWSDK_CMD_GET_SERVER_LIST)
        OnServerList(msg);
    return 0;
}

int SCSClientMdl::DealWithOneMsg(RWSDKMessage* msg)
{
    if (!msg || !msg->GetPayload())
        return RWSDK_RET_MSG_EMPTY;
    switch (msg->GetPayload()->m_nTypeId) {
        case RWSDK_CMD_SCS_LOGIN:
            // The check comes first, so it judges the answers to earlier registrations. After the
            // first login message nothing has been answered yet, and the connection is normally
            // reported at the next one, about 6 seconds later.
            CheckKeepAlive();
            RegisterToScs(msg);
            break;
        case RWSDK_CMD_STOP_CALL:
            HandleStopCall(msg);
            break;
        case RWSDK_CMD_INVITE_CALL:
            HandleInviteCall(msg);
            break;
        case RWSDK_CMD_BYE_CALL:
            HandleByeCall(msg);
            break;
        case RWSDK_CMD_NET_SIP_PDU: {
            wbl::DRefPtr<CSIPPacket> packet;
            {
                // The lock covers only the removal; the packet is handled after its release, so
                // OnSipPacket need not wait for that work.
                std::lock_guard<std::mutex> lock(m_packetMutex);
                if (m_packets.empty())
                    break;
                packet = m_packets.front();
                m_packets.pop_front();
            }
            DealWithSipPacket(packet.get());
            break;
        }
        default:
            break;
    }
    return 0;
}

// Without a host or a callback queue the notice is silently dropped.
void SCSClientMdl::Notify(RWSDKMessage* msg)
{
    IRWSDKHost* host = GetHost();
    if (host && host->GetCallbackQueue())
        PostMsg(nullptr, msg, host->GetCallbackQueue(), true);
}

void SCSClientMdl::OnServerList(RWSDKMessage* msg)
{
    auto* list = msg->Payload<GetServerListMsg>();
    // Once an SCS is chosen, later lists are ignored until Stop clears the address.
    if (!list || list->m_nResult != 0 || !m_strScsIp.empty())
        return;
    std::vector<std::pair<std::string, int>> servers;
    for (const auto& server : list->m_addrs)
        for (const ServerAddress& a : server.second) {
            char ip[46];
            CSIPPacket::CopyText(ip, a.szIp);
            servers.emplace_back(ip, a.nPort);
        }
    if (servers.empty())
        return;
    // The SCS takes calls from here on: the agent listens from now, not from
    // the session's making, because it binds the CMS connection's local
    // address (known only once logged in) rather than every address.
    if (EnableSip() != 0)
        return;
    m_lstScsServer = servers;
    // The server nearest to the CMS address among the first four.
    auto maskOf = [this](const std::string& ip) {
        if (ip.empty())
            return 16;
        const int mask = AddressMask(ip, m_szCmsIp);
        return mask == -1 ? 1 : mask;
    };
    size_t choice = 0;
    int best = maskOf(servers[0].first);
    for (size_t i = 1; i < servers.size() && i < 4; ++i) {
        if (servers[i].first.empty())
            continue;
        const int mask = maskOf(servers[i].first);
        if (mask < best) {
            best = mask;
            choice = i;
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_packetMutex);
        m_strScsIp = servers[choice].first.substr(0, 45);
        m_nScsPort = servers[choice].second;
    }
    // Registers at once instead of waiting for the first timer tick.
    PostLogin(m_strScsIp, m_nScsPort);
    if (m_nTimerId.load() < 0 && GetHost())
        m_nTimerId = GetHost()->StartTimer(this, kRegisterPeriodMs);
}

void SCSClientMdl::PostLogin(const std::string& ip, int port)
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SCS_LOGIN));
    ScsLoginMsg* login = msg ? msg->Payload<ScsLoginMsg>() : nullptr;
    if (!login)
        return;
    CSIPPacket::CopyText(login->m_szIpAddr, ip.c_str());
    login->m_nPort = port;
    PostMsg(nullptr, msg.get(), this, true);
}

void SCSClientMdl::Address(CSIPPacket* p) const
{
    char user[64];
    snprintf(user, sizeof user, "%d#%s", m_nUserId, m_szLocalIp);
    CSIPPacket::CopyText(p->m_szFromUser, user);
    char host[64];
    snprintf(host, sizeof host, "%s:%d", m_szLocalIp, m_nSipPort.load());
    CSIPPacket::CopyText(p->m_szFromHost, host);
    CSIPPacket::CopyText(p->m_szServerIp, m_strScsIp.c_str());
    p->m_nServerPort = m_nScsPort;
}

// The string is copied while the lock is held, because Stop, OnServerList or RegisterToScs may
// replace it.
std::string SCSClientMdl::GetScsIp() const
{
    std::lock_guard<std::mutex> lock(m_packetMutex);
    return m_strScsIp;
}

int SCSClientMdl::GetScsPort() const
{
    std::lock_guard<std::mutex> lock(m_packetMutex);
    return m_nScsPort;
}

// Call packets use this "address:port" form as their To host, whereas JSON messages carry the bare
// address there.
std::string SCSClientMdl::ScsHostPort() const
{
    return m_strScsIp + ":" + std::to_string(m_nScsPort);
}

// The address in the message becomes the current one before the packet is built, since Address
// reads the members. The request is not put on the waiting list; DealWithSipPacket recognises its
// answer by method.
void SCSClientMdl::RegisterToScs(RWSDKMessage* msg)
{
    auto* login = msg->Payload<ScsLoginMsg>();
    if (!login)
        return;
    {
        char ip[46];
        CSIPPacket::CopyText(ip, login->m_szIpAddr);
        std::lock_guard<std::mutex> lock(m_packetMutex);
        m_strScsIp = ip;
        m_nScsPort = login->m_nPort;
    }
    wbl::DRefPtr<CSIPRegRequest> reg(new CSIPRegRequest);
    // The SIP expiry of 15 seconds spans two repeats at the 6-second period (after 6 and 12), so
    // losing one of them does not let the registration lapse.
    reg->m_nRegExpires = kRegisterExpires;
    reg->m_nSequence = login->m_nSequence;
    Address(reg.get());
    reg->m_nPeerPort = m_nSipPort;
    CSIPPacket::CopyText(reg->m_szPeerIp, m_szLocalIp);
    m_pSip->Send(reg.get());
}

void SCSClientMdl::CheckKeepAlive()
{
    // -1 stands for no successful registration yet and counts as unreachable. With the last
    // success at 0.1 s, the tick at 18 s sees 17900 ms and stays connected; the one at 24 s sees
    // 23900 ms, over the 18000 limit, and reports the loss.
    const int64_t since = m_nLastRegisterOk < 0 ? -1 : NowMs() - m_nLastRegisterOk;
    const bool reachable = since >= 0 && since <= kReachableMs;
    // Only a change goes further, so subscription and notice happen once per transition and not at
    // each tick.
    if (reachable == m_bConnected.load())
        return;
    m_bConnected = reachable;
    if (reachable) {
        RWSDK_LOG(RWSDK_LOG_INFO, "SCS reconnected!");
        SubscribeUserStatus();
    } else {
        RWSDK_LOG(RWSDK_LOG_INFO, "SCS disconnected!");
    }
    // Status 0 means reachable and 1 means lost.
    NotifyStatus(reachable ? 0 : 1);
}

void SCSClientMdl::NotifyStatus(int status)
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SCS_MESSAGE_NOTIFY));
    auto* notice = msg ? msg->Payload<SCSMessageNotifyMsg>() : nullptr;
    if (!notice)
        return;
    notice->m_value["method"] = "Server.notifyScsStatus";
    notice->m_value["params"]["status"] = status;
    Notify(msg.get());
}

// Runs at each change to reachable, so the subscription is renewed after every loss. The message
// waits under number 0, the same as in the packet.
int SCSClientMdl::SubscribeUserStatus()
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_GENERAL_JSON_TRANSPORT));
    auto* json = msg ? msg->Payload<GeneralJsonTransportMsg>() : nullptr;
    if (!json) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] msg.GetPointer() == 0 || msg->GetInnerMsg() == 0");
        return -1;
    }
    char user[64];
    snprintf(user, sizeof user, "%d#%s", m_nUserId, m_szLocalIp);
    json->m_request["method"] = "User.subscribeUserStatus";
    json->m_request["params"]["UserID"] = user;
    json->m_request["params"]["Flag"] = 1;
    const std::string body = CompactJson(json->m_request);
    wbl::DRefPtr<CSIPRequest> p(new CSIPRequest(static_cast<int>(body.size())));
    p->m_nMethod = SIP_METHOD_MESSAGE;
    p->SetBody(body.c_str());
    CSIPPacket::CopyText(p->m_szContentType, "application/json");
    p->m_nSequence = 0;
    Address(p.get());
    CSIPPacket::CopyText(p->m_szToHost, m_strScsIp.c_str());
    m_pSip->Send(p.get());
    PushWaitingMsg(0, msg.get());
    return 0;
}

int SCSClientMdl::DealWithSendJson(RWSDKMessage* msg)
{
    if (!msg)
        return -1;
    auto* json = msg->Payload<GeneralJsonTransportMsg>();
    if (!json)
        return -1;
    if (!m_bConnected.load()) {
        RWSDK_LOG(RWSDK_LOG_INFO, "SCSClientMdl is not connect, send Json request failed!");
        return -1;
    }
    const std::string method =
        json->m_request["method"].isString() ? json->m_request["method"].asString() : "";
    const wbl::Json::Value& params = json->m_request["params"];
    const std::string body = CompactJson(json->m_request);
    // A request cut to the limit would no longer be JSON: refused instead.
    if (body.size() > static_cast<size_t>(kJsonLimit)) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "SCSClientMdl json request of %zu bytes is over %d, not sent", body.size(),
                  kJsonLimit);
        return -1;
    }
    wbl::DRefPtr<CSIPRequest> p(new CSIPRequest(static_cast<int>(body.size())));
    p->m_nMethod = SIP_METHOD_MESSAGE;
    p->SetBody(body.c_str());
    CSIPPacket::CopyText(p->m_szContentType, "application/json");
    p->m_nSequence = json->m_nSequence;
    Address(p.get());
    CSIPPacket::CopyText(p->m_szToHost, m_strScsIp.c_str());
    // Of the JSON requests sent here, only this method also names its group in the To user.
    if (method == "CallManager.uTxCeased" && params.isObject() && params["GroupID"].isString())
        CSIPPacket::CopyText(p->m_szToUser, params["GroupID"].asString().c_str());
    m_pSip->Send(p.get());
    // The request stays waiting under its own sequence number until OnMessageAnswer fills m_answer
    // or an error code is returned.
    PushWaitingMsg(json->m_nSequence, msg);
    return 0;
}

void SCSClientMdl::DealWithSipPacket(CSIPPacket* packet)
{
    if (!packet)
        return;
    if (packet->GetDirection() == CSIPPacket::DIRECTION_REQUEST) {
        switch (packet->m_nMethod) {
            case SIP_METHOD_INVITE:
                OnIncomingInvite(packet);
                break;
            case SIP_METHOD_BYE:
                OnIncomingBye(packet);
                break;
            case SIP_METHOD_MESSAGE:
                OnIncomingMessage(packet);
                break;
            default:
                break;
        }
        return;
    }
    auto* answer = dynamic_cast<CSIPResponse*>(packet);
    if (!answer)
        return;
    // Handled ahead of the lookup, because registrations are never on the waiting list.
    if (packet->m_nMethod == SIP_METHOD_REGISTER) {
        OnRegisterResult(answer);
        return;
    }
    wbl::DRefPtr<RWSDKMessage> msg;
    // Taking the message off the list means a repeated answer finds nothing and is ignored, as are
    // answers to a BYE.
    if (PopWaitingMsg(packet->m_nSequence, msg) != 0 || !msg)
        return;
    // The module base may hold a JSON request under its "id" as well.
    if (auto* json = msg->Payload<GeneralJsonTransportMsg>()) {
        const wbl::Json::Value& id = json->m_request["id"];
        wbl::DRefPtr<RWSDKMessage> same;
        // If the entry under "id" is this same message, it stays removed, so it cannot be
        // completed twice. If it is a different one, it is put back. With sequence 7 and id 42,
        // the entry under 42 is dropped only when it is the message just found under 7.
        if (id.isIntegral() && id.asInt64() > 0 && id.asInt64() != packet->m_nSequence &&
            PopWaitingMsg(static_cast<int>(id.asInt64()), same) == 0 && same != msg)
            PushWaitingMsg(static_cast<int>(id.asInt64()), same.get());
    }
    int result = 0;
    if (answer->m_bSuccess) {
        const char* body = packet->GetBody();
        if (body && packet->m_nBodySize > 0 && strcmp(packet->m_szContentType, "application/json") == 0) {
            wbl::Json::Value value;
            if (!ParseJson(body, static_cast<size_t>(packet->m_nBodySize), value))
                return;
            const wbl::Json::Value& verdict = value.isObject() ? value["result"] : wbl::Json::Value();
            // The SCS can refuse inside a successful SIP response, with "result" as false or
            // "false". ErrorCode 12 then gives 1008000 + 12 = 1008012, and a missing or unusable
            // code gives 1008000. The upper bound keeps the sum within int.
            if ((verdict.isString() && verdict.asString() == "false") ||
                (verdict.isBool() && !verdict.asBool())) {
                const wbl::Json::Value& code =
                    value["params"].isObject() ? value["params"]["ErrorCode"] : wbl::Json::Value();
                // "ErrorCode" is unsigned: a negative or oversized one still tells a refusal.
                const bool known =
                    code.isUInt() && code.asUInt() <= static_cast<unsigned>(INT_MAX - kErrorBase);
                result = kErrorBase + (known ? static_cast<int>(code.asUInt()) : 0);
            }
        }
    } else {
        // A failed response maps its SIP status, for example 404 to 1008500 + 404 = 1008904.
        result = kSipStatusBase + answer->m_nStatus;
    }
    if (result != 0) {
        ReturnMsg(msg.get(), result);
        return;
    }
    if (packet->m_nMethod == SIP_METHOD_INVITE)
        OnStartCallAnswer(msg.get(), packet);
    else if (packet->m_nMethod == SIP_METHOD_MESSAGE)
        OnMessageAnswer(msg.get(), packet);
    else
        ReturnMsg(msg.get(), 0);
}

// Success only records the time; the next CheckKeepAlive turns it into a status change. A 400
// registers again at once, while other failures wait for the timer.
void SCSClientMdl::OnRegisterResult(CSIPResponse* answer)
{
    if (answer->m_bSuccess) {
        m_nLastRegisterOk = NowMs();
    } else if (answer->m_nStatus == 400) {
        PostLogin(m_strScsIp, m_nScsPort);
    }
}

void SCSClientMdl::OnMessageAnswer(RWSDKMessage* msg, CSIPPacket* packet)
{
    wbl::Json::Value value;
    const char* body = packet->GetBody();
    if (!body || packet->m_nBodySize <= 0 ||
        !ParseJson(body, static_cast<size_t>(packet->m_nBodySize), value))
        return;
    if (auto* json = msg->Payload<GeneralJsonTransportMsg>())
        json->m_answer = value;
    ReturnMsg(msg, 0);
}

// A body that is missing or not JSON produces no notice; otherwise the whole parsed value is
// passed on unchanged.
void SCSClientMdl::OnIncomingMessage(CSIPPacket* packet)
{
    wbl::Json::Value value;
    const char* body = packet->GetBody();
    if (!body || packet->m_nBodySize < 1 || !ParseJson(body, static_cast<size_t>(packet->m_nBodySize), value))
        return;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SCS_MESSAGE_NOTIFY));
    auto* notice = msg ? msg->Payload<SCSMessageNotifyMsg>() : nullptr;
    if (!notice)
        return;
    notice->m_value = value;
    Notify(msg.get());
}

}  // namespace RWSdk
