#include "sipua/SipStack.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "sipua/SipDigest.h"
#include "sipua/SipMessageFactory.h"
#include "sipua/SipStackCall.h"
#include "wbl/log/DPrintLog.h"

namespace sipua {

namespace {

SipStack* StackOf(osip_transaction_t* tr)
{
    return tr && tr->config
               ? static_cast<SipStack*>(osip_get_application_context(static_cast<osip_t*>(tr->config)))
               : nullptr;
}

// libosip2's own diagnostics go to our log.
void OsipTrace(const char* file, int line, osip_trace_level_t level, const char* format, va_list args)
{
    if (!wbl::DPrintLog::instance().IsEnabled(wbl::DPrintLog::LEVEL_DEBUG))
        return;
    char text[512];
    vsnprintf(text, sizeof text, format, args);
    WBL_LOG("SIPUA", wbl::DPrintLog::LEVEL_DEBUG, "osip %s:%d [%d] %s", file ? file : "", line,
            static_cast<int>(level), text);
}

bool WellFormed(osip_message_t* m)
{
    if (!m || !m->from || !m->from->url || !m->to || !m->to->url || !m->call_id || !m->call_id->number ||
        !m->cseq || !m->cseq->method || !m->cseq->number || osip_list_size(&m->vias) == 0)
        return false;
    if (MSG_IS_REQUEST(m))
        return m->sip_method && m->req_uri && m->req_uri->host;
    return m->status_code >= 100 && m->status_code <= 699;
}

}  // namespace

SipStack::SipStack() = default;

SipStack::~SipStack()
{
    Quit();
}

int64_t SipStack::NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int SipStack::Init()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_osip)
        return -1;
    static std::once_flag traceOnce;
    std::call_once(traceOnce, [] { osip_trace_initialize_func(END_TRACE_LEVEL, &OsipTrace); });
    if (osip_init(&m_osip) != 0) {
        m_osip = nullptr;
        return -1;
    }
    osip_set_application_context(m_osip, this);
    osip_set_cb_send_message(m_osip, &SipStack::SendCallback);
    for (int type = 0; type < OSIP_MESSAGE_CALLBACK_COUNT; ++type)
        osip_set_message_callback(m_osip, type, &SipStack::MessageCallback);
    for (int type = 0; type < OSIP_KILL_CALLBACK_COUNT; ++type)
        osip_set_kill_transaction_callback(m_osip, type, &SipStack::KillCallback);
    for (int type = 0; type < OSIP_TRANSPORT_ERROR_CALLBACK_COUNT; ++type)
        osip_set_transport_error_callback(m_osip, type, &SipStack::TransportErrorCallback);
    return 0;
}

void SipStack::Quit()
{
    m_bRunning = false;
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (auto& c : m_calls)
        delete c.second;
    m_calls.clear();
    for (auto& t : m_transactions) {
        osip_remove_transaction(m_osip, t.second);
        m_garbage.push_back(t.second);
    }
    m_transactions.clear();
    m_trInfo.clear();
    for (osip_transaction_t* tr : m_garbage)
        osip_transaction_free(tr);
    m_garbage.clear();
    m_registrations.clear();
    m_outSubscriptions.clear();
    m_inSubscriptions.clear();
    if (m_osip) {
        osip_release(m_osip);
        m_osip = nullptr;
    }
    if (m_nSocket >= 0) {
        ::close(m_nSocket);
        m_nSocket = -1;
    }
    m_nPort = 0;
    std::lock_guard<std::mutex> events(m_eventMutex);
    m_events.clear();
}

int SipStack::Listen(int transport, const char* address, int port, int family, int secure)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_osip || m_nSocket >= 0 || transport != IPPROTO_UDP || family != AF_INET || secure != 0 ||
        port < 0 || port > 65535)
        return -1;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, address && *address ? address : "0.0.0.0", &sa.sin_addr) != 1)
        return -1;
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof sa;
    getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    m_nSocket = fd;
    m_nPort = ntohs(sa.sin_port);
    m_bRunning = true;
    m_thread = std::thread([this] { Run(); });
    return 0;
}

void SipStack::SetUserAgent(const std::string& userAgent)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_strUserAgent = userAgent;
}

void SipStack::SetOutboundAddress(const std::string& address)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_strOutbound = address;
}

void SipStack::SetTrustedPeer(const std::string& ip)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_strTrusted = ip;
}

void SipStack::SetTransactionTimeout(int ms)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (ms > 0)
        m_nTimeoutMs = ms;
}

SipEventPtr SipStack::WaitEvent(int seconds, int ms)
{
    std::unique_lock<std::mutex> lock(m_eventMutex);
    const auto span = std::chrono::seconds(seconds) + std::chrono::milliseconds(ms);
    if (!m_eventCv.wait_for(lock, span, [this] { return !m_events.empty(); }))
        return nullptr;
    SipEventPtr e = std::move(m_events.front());
    m_events.pop_front();
    return e;
}

void SipStack::Run()
{
    std::vector<char> buf(65536);
    while (m_bRunning) {
        pollfd p{m_nSocket, POLLIN, 0};
        if (::poll(&p, 1, 10) > 0) {
            for (;;) {
                sockaddr_in from{};
                socklen_t len = sizeof from;
                ssize_t n = ::recvfrom(m_nSocket, buf.data(), buf.size(), MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &len);
                if (n <= 0)
                    break;
                char ip[INET_ADDRSTRLEN] = {};
                inet_ntop(AF_INET, &from.sin_addr, ip, sizeof ip);
                ReceiveDatagram(buf.data(), static_cast<size_t>(n), ip, ntohs(from.sin_port));
            }
        }
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        Pump();
    }
}

void SipStack::Pump()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_osip)
        return;
    for (int round = 0; round < 2; ++round) {
        osip_ict_execute(m_osip);
        osip_ist_execute(m_osip);
        osip_nict_execute(m_osip);
        osip_nist_execute(m_osip);
        osip_timers_ict_execute(m_osip);
        osip_timers_ist_execute(m_osip);
        osip_timers_nict_execute(m_osip);
        osip_timers_nist_execute(m_osip);
    }
    ExpireClientTransactions();
    Retransmit2xx();
    for (osip_transaction_t* tr : m_garbage)
        osip_transaction_free(tr);
    m_garbage.clear();
}

int SipStack::SendText(const std::string& text, const std::string& host, int port)
{
    if (m_nSocket < 0 || text.empty() || host.empty())
        return -1;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port > 0 && port <= 65535 ? port : 5060));
    if (inet_pton(AF_INET, host.c_str(), &sa.sin_addr) != 1) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* res = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || !res)
            return -1;
        sa.sin_addr = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr;
        freeaddrinfo(res);
    }
    ssize_t n = ::sendto(m_nSocket, text.data(), text.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&sa),
                         sizeof sa);
    return n == static_cast<ssize_t>(text.size()) ? 0 : -1;
}

int SipStack::SendMessageTo(osip_message_t* msg)
{
    std::string host;
    int port = 0;
    if (!SipMessageFactory::NextHop(msg, host, port))
        return -1;
    return SendText(SipMessageFactory::ToText(msg), host, port);
}

std::string SipStack::LocalAddressFor(const std::string& host, int port)
{
    if (!m_strOutbound.empty())
        return m_strOutbound;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port > 0 && port <= 65535 ? port : 5060));
    std::string result = "127.0.0.1";
    if (inet_pton(AF_INET, host.c_str(), &sa.sin_addr) != 1)
        return result;
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return result;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0) {
        sockaddr_in local{};
        socklen_t len = sizeof local;
        char ip[INET_ADDRSTRLEN] = {};
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) == 0 &&
            inet_ntop(AF_INET, &local.sin_addr, ip, sizeof ip))
            result = ip;
    }
    ::close(fd);
    return result;
}

int SipStack::SendCallback(osip_transaction_t* tr, osip_message_t* msg, char* host, int port, int)
{
    SipStack* self = StackOf(tr);
    if (!self || !msg || !host)
        return -1;
    return self->SendText(SipMessageFactory::ToText(msg), host, port);
}

void SipStack::TransportErrorCallback(int, osip_transaction_t*, int) {}

void SipStack::KillCallback(int, osip_transaction_t* tr)
{
    SipStack* self = StackOf(tr);
    if (!self)
        return;
    auto it = self->m_trInfo.find(tr->transactionid);
    // A request that ends without a final answer (transport error, time-out
    // inside the state machine) is reported as a local 408.
    if (it != self->m_trInfo.end() && !it->second.finished && it->second.deadline != 0 && tr->orig_request) {
        osip_message_t* timeout = nullptr;
        if (SipMessageFactory::BuildResponse(&timeout, 408, tr->orig_request, std::string(), std::string()) ==
            0) {
            self->m_strSourceIp.clear();
            self->m_nSourcePort = 0;
            self->m_bLocalTimeout = true;
            if (tr->ctx_type == ICT)
                self->OnInviteAnswer(tr, it->second, timeout);
            else
                self->OnClientAnswer(tr, timeout);
            self->m_bLocalTimeout = false;
            osip_message_free(timeout);
        }
    }
    self->KillTransaction(tr);
}

void SipStack::KillTransaction(osip_transaction_t* tr)
{
    auto it = m_transactions.find(tr->transactionid);
    if (it == m_transactions.end() || it->second != tr)
        return;
    m_transactions.erase(it);
    m_trInfo.erase(tr->transactionid);
    osip_remove_transaction(m_osip, tr);
    m_garbage.push_back(tr);
}

void SipStack::MessageCallback(int type, osip_transaction_t* tr, osip_message_t* msg)
{
    SipStack* self = StackOf(tr);
    if (!self || !msg)
        return;
    auto it = self->m_trInfo.find(tr->transactionid);
    if (it == self->m_trInfo.end())
        return;
    switch (type) {
        case OSIP_ICT_STATUS_1XX_RECEIVED:
        case OSIP_ICT_STATUS_2XX_RECEIVED:
        case OSIP_ICT_STATUS_3XX_RECEIVED:
        case OSIP_ICT_STATUS_4XX_RECEIVED:
        case OSIP_ICT_STATUS_5XX_RECEIVED:
        case OSIP_ICT_STATUS_6XX_RECEIVED:
            self->OnInviteAnswer(tr, it->second, msg);
            break;
        case OSIP_ICT_STATUS_2XX_RECEIVED_AGAIN:
            self->OnStrayResponse(msg);
            break;
        case OSIP_NICT_STATUS_2XX_RECEIVED:
        case OSIP_NICT_STATUS_3XX_RECEIVED:
        case OSIP_NICT_STATUS_4XX_RECEIVED:
        case OSIP_NICT_STATUS_5XX_RECEIVED:
        case OSIP_NICT_STATUS_6XX_RECEIVED:
            self->OnClientAnswer(tr, msg);
            break;
        default:
            break;
    }
}

void SipStack::Emit(SipEventType type, int tid, int cid, int did, int rid, osip_message_t* request,
                    osip_message_t* response, bool fromPeer)
{
    auto e = std::make_unique<SipEvent>();
    e->type = type;
    e->tid = tid;
    e->cid = cid;
    e->did = did;
    e->rid = rid;
    if (request)
        osip_message_clone(request, &e->request);
    if (response)
        osip_message_clone(response, &e->response);
    if (fromPeer) {
        e->sourceIp = m_strSourceIp;
        e->sourcePort = m_nSourcePort;
    }
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        m_events.push_back(std::move(e));
    }
    m_eventCv.notify_one();
}

int SipStack::StartClientTransaction(osip_message_t* msg, TrInfo info)
{
    if (!m_osip || !msg) {
        if (msg)
            osip_message_free(msg);
        return -1;
    }
    osip_transaction_t* tr = nullptr;
    if (osip_transaction_init(&tr, IsMethod(msg, "INVITE") ? ICT : NICT, m_osip, msg) != 0 || !tr) {
        osip_message_free(msg);
        return -1;
    }
    const int tid = tr->transactionid;
    info.finished = false;
    info.deadline = NowMs() + m_nTimeoutMs;
    m_trInfo[tid] = info;
    m_transactions[tid] = tr;
    osip_transaction_add_event(tr, osip_new_outgoing_sipmessage(msg));
    Pump();
    return tid;
}

void SipStack::ExpireClientTransactions()
{
    const int64_t now = NowMs();
    std::vector<int> expired;
    for (auto& t : m_trInfo)
        if (t.second.deadline != 0 && !t.second.finished && now > t.second.deadline)
            expired.push_back(t.first);
    for (int tid : expired) {
        auto tr = m_transactions.find(tid);
        if (tr != m_transactions.end())
            KillCallback(0, tr->second);
    }
    // A request our user never answers goes after the same time, without an
    // answer, so that it holds nothing for ever.
    std::vector<osip_transaction_t*> unanswered;
    for (auto& t : m_transactions) {
        if (t.second->ctx_type != IST && t.second->ctx_type != NIST)
            continue;
        auto info = m_trInfo.find(t.first);
        if (info == m_trInfo.end() || info->second.finished)
            continue;
        if (info->second.answerBy == 0)
            info->second.answerBy = now + m_nTimeoutMs;
        else if (now > info->second.answerBy)
            unanswered.push_back(t.second);
    }
    for (osip_transaction_t* tr : unanswered) {
        const int cid = m_trInfo[tr->transactionid].cid;
        Call* c = FindCall(cid);
        if (c && !c->uac && !c->final && c->inviteTid == tr->transactionid)
            FreeCall(cid);
        KillTransaction(tr);
    }
}

void SipStack::OnInviteAnswer(osip_transaction_t* tr, TrInfo& info, osip_message_t* answer)
{
    const int tid = tr->transactionid;
    const int status = answer->status_code;
    Call* c = FindCall(info.cid);
    if (status < 200) {
        if (c) {
            c->provisional = true;
            if (c->cancelWanted && !c->cancelSent) {
                osip_message_t* cancel = nullptr;
                if (SipMessageFactory::BuildCancel(&cancel, c->invite) == 0) {
                    c->cancelSent = true;
                    TrInfo ci;
                    ci.cid = c->cid;
                    StartClientTransaction(cancel, ci);
                }
            }
        }
        Emit(status == 100 ? SipEventType::CallProceeding : SipEventType::CallRinging, tid, info.cid, 0, 0,
             tr->orig_request, answer, true);
        return;
    }
    if (info.finished)
        return;
    info.finished = true;
    if (c)
        c->final = true;
    if (status < 300) {
        if (c && !c->dialog) {
            osip_dialog_t* d = nullptr;
            if (osip_dialog_init_as_uac(&d, answer) == 0) {
                c->dialog = d;
                c->did = ++m_nNextDid;
            }
        }
        info.did = c ? c->did : 0;
        Emit(SipEventType::CallAnswered, tid, info.cid, info.did, 0, tr->orig_request, answer, true);
        if (c && c->cancelWanted && c->dialog) {
            // Answered after we gave the call up: acknowledge, then hang up.
            osip_message_t* ack = nullptr;
            if (CallBuildAck(c->did, &ack) == 0)
                CallSendAck(c->did, ack);
            CallTerminate(c->cid, c->did);
        }
        return;
    }
    SipEventType type = SipEventType::CallRequestFailure;
    if (m_bLocalTimeout)
        type = SipEventType::CallNoAnswer;
    else if (status < 400)
        type = SipEventType::CallRedirected;
    else if (status >= 600)
        type = SipEventType::CallGlobalFailure;
    else if (status >= 500)
        type = SipEventType::CallServerFailure;
    Emit(type, tid, info.cid, 0, 0, tr->orig_request, answer, !m_strSourceIp.empty());
    FreeCall(info.cid);
}

void SipStack::OnClientAnswer(osip_transaction_t* tr, osip_message_t* answer)
{
    auto it = m_trInfo.find(tr->transactionid);
    if (it == m_trInfo.end() || it->second.finished || answer->status_code < 200)
        return;
    TrInfo& info = it->second;
    osip_message_t* request = tr->orig_request;
    const int status = answer->status_code;
    const bool fromPeer = !m_strSourceIp.empty();
    info.finished = true;
    if (IsMethod(request, "REGISTER")) {
        if ((status == 401 || status == 407) && RetryWithCredentials(info, request, answer))
            return;
        Emit(status < 300 ? SipEventType::RegistrationSuccess : SipEventType::RegistrationFailure,
             tr->transactionid, 0, 0, info.rid, request, answer, fromPeer);
        return;
    }
    if (IsMethod(request, "CANCEL") || IsMethod(request, "ACK"))
        return;
    if (IsMethod(request, "SUBSCRIBE")) {
        if (status < 300) {
            Emit(SipEventType::SubscriptionAnswered, tr->transactionid, 0, 0, 0, request, answer, fromPeer);
            return;
        }
        Forget(m_outSubscriptions, SipMessageFactory::CallIdText(request),
               SipMessageFactory::FromTag(request));
    }
    if (info.did != 0) {
        Emit(status < 300 ? SipEventType::CallMessageAnswered : SipEventType::CallMessageFailure,
             tr->transactionid, info.cid, info.did, 0, request, answer, fromPeer);
        return;
    }
    SipEventType type = SipEventType::MessageAnswered;
    if (status >= 600)
        type = SipEventType::MessageGlobalFailure;
    else if (status >= 500)
        type = SipEventType::MessageServerFailure;
    else if (status >= 400)
        type = SipEventType::MessageRequestFailure;
    else if (status >= 300)
        type = SipEventType::MessageRedirected;
    Emit(type, tr->transactionid, 0, 0, 0, request, answer, fromPeer);
}

bool SipStack::RetryWithCredentials(TrInfo& info, osip_message_t* request, osip_message_t* answer)
{
    if (m_strAuthUser.empty() || osip_list_size(&request->authorizations) > 0 ||
        osip_list_size(&request->proxy_authorizations) > 0)
        return false;
    const bool proxy = answer->status_code == 407;
    osip_www_authenticate_t* challenge = nullptr;
    if (proxy)
        osip_message_get_proxy_authenticate(answer, 0, &challenge);
    else
        osip_message_get_www_authenticate(answer, 0, &challenge);
    if (!challenge)
        return false;
    if (!m_strAuthRealm.empty() && SipDigest::Unquote(challenge->realm) != m_strAuthRealm)
        return false;
    char* uri = nullptr;
    if (!request->req_uri || osip_uri_to_str(request->req_uri, &uri) != 0 || !uri)
        return false;
    const std::string value = SipDigest::Answer(challenge, request->sip_method, uri, m_strAuthUser,
                                                m_strAuthPassword, SipMessageFactory::RandomToken());
    osip_free(uri);
    if (value.empty())
        return false;
    osip_message_t* retry = nullptr;
    if (osip_message_clone(request, &retry) != 0 || !retry)
        return false;
    const int cseq = std::atoi(retry->cseq->number) + 1;
    osip_free(retry->cseq->number);
    retry->cseq->number = osip_strdup(std::to_string(cseq).c_str());
    osip_via_t* via = static_cast<osip_via_t*>(osip_list_get(&retry->vias, 0));
    osip_generic_param_t* branch = nullptr;
    if (via && osip_via_param_get_byname(via, const_cast<char*>("branch"), &branch) == 0 && branch) {
        osip_free(branch->gvalue);
        branch->gvalue = osip_strdup(("z9hG4bK" + SipMessageFactory::RandomToken()).c_str());
    }
    if (proxy)
        osip_message_set_proxy_authorization(retry, value.c_str());
    else
        osip_message_set_authorization(retry, value.c_str());
    TrInfo next;
    next.rid = info.rid;
    return StartClientTransaction(retry, next) > 0;
}

void SipStack::ReceiveDatagram(const char* data, size_t length, const std::string& ip, int port)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_osip || !data || length == 0 || length > 65535 || (!m_strTrusted.empty() && ip != m_strTrusted)) {
        ++m_nDropped;
        return;
    }
    osip_event_t* evt = osip_parse(data, length);
    if (!evt || !WellFormed(evt->sip)) {
        if (evt)
            osip_event_free(evt);
        ++m_nDropped;
        return;
    }
    m_strSourceIp = ip;
    m_nSourcePort = port;
    osip_message_t* msg = evt->sip;
    if (MSG_IS_REQUEST(msg)) {
        // Answers go back where the request came from.
        osip_via_t* via = static_cast<osip_via_t*>(osip_list_get(&msg->vias, 0));
        osip_via_set_received(via, osip_strdup(ip.c_str()));
        osip_generic_param_t* rport = nullptr;
        if (osip_via_param_get_byname(via, const_cast<char*>("rport"), &rport) == 0 && rport) {
            osip_free(rport->gvalue);
            rport->gvalue = osip_strdup(std::to_string(port).c_str());
        }
    }
    if (osip_find_transaction_and_add_event(m_osip, evt) != 0) {
        if (MSG_IS_RESPONSE(msg)) {
            OnStrayResponse(msg);
            osip_event_free(evt);
        } else if (IsMethod(msg, "ACK")) {
            OnAck(msg);
            osip_event_free(evt);
        } else {
            OnNewRequest(evt, ip, port);
        }
    }
    Pump();
    m_strSourceIp.clear();
    m_nSourcePort = 0;
}

void SipStack::OnStrayResponse(osip_message_t* answer)
{
    if (!answer->cseq || !answer->cseq->method || strcmp(answer->cseq->method, "INVITE") != 0 ||
        answer->status_code < 200 || answer->status_code >= 300)
        return;
    for (auto& c : m_calls)
        if (c.second->uac && c.second->dialog && c.second->ack &&
            osip_dialog_match_as_uac(c.second->dialog, answer) == 0)
            SendMessageTo(c.second->ack);
}

void SipStack::OnAck(osip_message_t* ack)
{
    Call* c = FindCallForRequest(ack);
    if (!c || c->uac)
        return;
    if (c->answer2xx) {
        osip_message_free(c->answer2xx);
        c->answer2xx = nullptr;
    }
    Emit(SipEventType::CallAck, 0, c->cid, c->did, 0, ack, nullptr, true);
}

void SipStack::OnNewRequest(osip_event_t* evt, const std::string& ip, int port)
{
    osip_message_t* req = evt->sip;
    osip_transaction_t* tr = osip_create_transaction(m_osip, evt);
    if (!tr) {
        osip_event_free(evt);
        ++m_nDropped;
        return;
    }
    osip_transaction_add_event(tr, evt);
    const int tid = tr->transactionid;
    m_transactions[tid] = tr;
    TrInfo info;
    if (IsMethod(req, "CANCEL")) {
        m_trInfo[tid] = info;
        OnCancel(req, tid);
        return;
    }
    Call* c = FindCallForRequest(req);
    if (IsMethod(req, "INVITE")) {
        SipEventType type = SipEventType::CallReinvite;
        if (!c) {
            if (!SipMessageFactory::ToTag(req).empty()) {
                m_trInfo[tid] = info;
                AnswerServerTransaction(tid, 481, nullptr, false);
                return;
            }
            c = new Call;
            c->uac = false;
            c->cid = ++m_nNextCid;
            c->localTag = SipMessageFactory::RandomToken();
            osip_message_clone(req, &c->invite);
            osip_message_t* model = nullptr;
            if (SipMessageFactory::BuildResponse(&model, 180, req, c->localTag, std::string()) == 0) {
                if (osip_dialog_init_as_uas(&c->dialog, req, model) == 0)
                    c->did = ++m_nNextDid;
                osip_message_free(model);
            }
            m_calls[c->cid] = c;
            type = SipEventType::CallInvite;
        }
        c->inviteTid = tid;
        c->peerIp = ip;
        c->peerPort = port;
        c->final = false;
        info.cid = c->cid;
        info.did = c->did;
        m_trInfo[tid] = info;
        osip_message_t* trying = nullptr;
        if (SipMessageFactory::BuildResponse(&trying, 100, req, std::string(), m_strUserAgent) == 0)
            osip_transaction_add_event(tr, osip_new_outgoing_sipmessage(trying));
        Emit(type, tid, c->cid, c->did, 0, req, nullptr, true);
        return;
    }
    if (c) {
        info.cid = c->cid;
        info.did = c->did;
        m_trInfo[tid] = info;
        if (IsMethod(req, "BYE"))
            c->closed = true;
        Emit(SipEventType::CallMessageNew, tid, c->cid, c->did, 0, req, nullptr, true);
        return;
    }
    m_trInfo[tid] = info;
    if (OnSubscriptionRequest(req, tid))
        return;
    if (!SipMessageFactory::ToTag(req).empty()) {
        // A request for a dialog we do not have.
        AnswerServerTransaction(tid, 481, nullptr, false);
        return;
    }
    Emit(SipEventType::MessageNew, tid, 0, 0, 0, req, nullptr, true);
}

bool SipStack::OnSubscriptionRequest(osip_message_t* req, int tid)
{
    const std::string callId = SipMessageFactory::CallIdText(req);
    const std::string toTag = SipMessageFactory::ToTag(req);
    if (IsMethod(req, "NOTIFY") && Holds(m_outSubscriptions, callId, toTag)) {
        Emit(SipEventType::SubscriptionNotify, tid, 0, 0, 0, req, nullptr, true);
        osip_header_t* state = nullptr;
        if (osip_message_header_get_byname(req, "subscription-state", 0, &state) >= 0 && state &&
            state->hvalue && strncasecmp(state->hvalue, "terminated", 10) == 0)
            Forget(m_outSubscriptions, callId, toTag);
        AnswerServerTransaction(tid, 200, nullptr, false);
        return true;
    }
    if (!IsMethod(req, "SUBSCRIBE"))
        return false;
    if (toTag.empty()) {
        Emit(SipEventType::InSubscriptionNew, tid, 0, 0, 0, req, nullptr, true);
        return true;
    }
    if (Holds(m_inSubscriptions, callId, toTag)) {
        Emit(SipEventType::SubscriptionUpdate, tid, 0, 0, 0, req, nullptr, true);
        return true;
    }
    return false;
}

bool SipStack::Holds(const std::deque<Subscription>& list, const std::string& callId, const std::string& tag)
{
    if (callId.empty() || tag.empty())
        return false;
    for (const Subscription& s : list)
        if (s.callId == callId && s.localTag == tag)
            return true;
    return false;
}

void SipStack::Remember(std::deque<Subscription>& list, const std::string& callId, const std::string& tag)
{
    // A peer that never ends its subscriptions holds only the newest.
    const size_t kMaxSubscriptions = 64;
    if (callId.empty() || tag.empty() || Holds(list, callId, tag))
        return;
    if (list.size() >= kMaxSubscriptions)
        list.pop_front();
    list.push_back({callId, tag});
}

void SipStack::Forget(std::deque<Subscription>& list, const std::string& callId, const std::string& tag)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Subscription& s) { return s.callId == callId && s.localTag == tag; }),
               list.end());
}

void SipStack::OnCancel(osip_message_t* cancel, int cancelTid)
{
    const std::string branch = SipMessageFactory::TopBranch(cancel);
    const std::string callId = SipMessageFactory::CallIdText(cancel);
    for (auto& entry : m_calls) {
        Call* c = entry.second;
        if (c->uac || c->final || !c->invite || SipMessageFactory::TopBranch(c->invite) != branch ||
            SipMessageFactory::CallIdText(c->invite) != callId)
            continue;
        if (cancelTid)
            AnswerServerTransaction(cancelTid, 200, nullptr, false);
        const int cid = c->cid;
        const int did = c->did;
        osip_message_t* invite = nullptr;
        osip_message_clone(c->invite, &invite);
        AnswerServerTransaction(c->inviteTid, 487, nullptr, true);
        Emit(SipEventType::CallCancelled, 0, cid, did, 0, invite, nullptr, true);
        if (invite)
            osip_message_free(invite);
        return;
    }
    if (cancelTid)
        AnswerServerTransaction(cancelTid, 481, nullptr, false);
}

void SipStack::Retransmit2xx()
{
    const int64_t now = NowMs();
    for (auto& entry : m_calls) {
        Call* c = entry.second;
        if (!c->answer2xx || now < c->nextRetransmit)
            continue;
        if (now >= c->giveUpAt) {
            osip_message_free(c->answer2xx);
            c->answer2xx = nullptr;
            continue;
        }
        SendText(SipMessageFactory::ToText(c->answer2xx), c->peerIp, c->peerPort);
        c->retransmitInterval = std::min(c->retransmitInterval * 2, 4000);
        c->nextRetransmit = now + c->retransmitInterval;
    }
}

SipStack::Call* SipStack::FindCall(int cid)
{
    auto it = m_calls.find(cid);
    return it == m_calls.end() ? nullptr : it->second;
}

SipStack::Call* SipStack::FindCallByDialog(int did)
{
    for (auto& c : m_calls)
        if (c.second->did == did && did != 0)
            return c.second;
    return nullptr;
}

SipStack::Call* SipStack::FindCallForRequest(osip_message_t* request)
{
    if (SipMessageFactory::ToTag(request).empty())
        return nullptr;
    for (auto& c : m_calls)
        if (c.second->dialog && osip_dialog_match_as_uas(c.second->dialog, request) == 0)
            return c.second;
    return nullptr;
}

void SipStack::FreeCall(int cid)
{
    auto it = m_calls.find(cid);
    if (it == m_calls.end())
        return;
    delete it->second;
    m_calls.erase(it);
}

}  // namespace sipua
