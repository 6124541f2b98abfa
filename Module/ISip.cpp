/*
 * Translates between the program's SIP packets and one SIP stack shared by the whole process. Send
 * picks a builder by direction and method; a request is sent and then kept in m_pending under its
 * From tag. The heartbeat thread takes events from the stack, pairs answers with kept requests by
 * that tag, and hands the resulting packets to the sink. StackStart and Listen come first, then
 * SetSink and Start on each object. The stack's lock covers building and sending, m_mutex covers
 * the pending requests and the subscription tag, and where both are held the stack's lock is taken
 * first.
 */
#include "Module/ISip.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "Module/CSIPRegRequest.h"
#include "Module/CSIPRegResponse.h"
#include "Module/CSIPRequest.h"
#include "Module/CSIPResponse.h"
#include "sipua/SipMessageFactory.h"
#include "sipua/SipStack.h"
#include "wbl/log/DPrintLog.h"

namespace RWSdk {

namespace {

using sipua::SipEventType;
using sipua::SipMessageFactory;

const int kTransportUdp = 17;

// Shared by all ISip objects, as there is one stack for them.
std::atomic<bool> g_stackRunning{false};
// Server time minus local time; 0 until a registration answer brings a usable date. It is atomic
// because the heartbeat thread writes it while other threads may read it.
std::atomic<int64_t> g_clockOffsetMs{0};

// Holds the stack's lock for one or more calls into it.
class StackLock {
public:
    StackLock() { ISip::Stack().Lock(); }
    ~StackLock() { ISip::Stack().Unlock(); }
    // A copy would unlock the stack a second time.
    StackLock(const StackLock&) = delete;
    StackLock& operator=(const StackLock&) = delete;
};

std::string UserOf(osip_uri_t* uri)
{
    return uri && uri->username ? uri->username : "";
}

std::string HostOf(osip_uri_t* uri)
{
    if (!uri || !uri->host)
        return {};
    std::string host = uri->host;
    // The port stays joined to the host, as in "host:5060", so the text can go straight back into
    // a "sip:user@host" address. An empty port adds no colon.
    if (uri->port && *uri->port)
        host += std::string(":") + uri->port;
    return host;
}

std::string BodyOf(osip_message_t* m)
{
    osip_body_t* body = nullptr;
    if (!m || osip_message_get_body(m, 0, &body) != 0 || !body || !body->body)
        return {};
    // The explicit length keeps bodies that contain zero bytes whole. Only the first body part is
    // read.
    return std::string(body->body, body->length);
}

std::string HeaderOf(osip_message_t* m, const char* name)
{
    osip_header_t* h = nullptr;
    // The lookup returns the header's position in the list, so any value from 0 up is a hit and
    // only a negative one means it is absent.
    if (!m || osip_message_header_get_byname(m, name, 0, &h) < 0 || !h || !h->hvalue)
        return {};
    return h->hvalue;
}

void FillParties(CSIPPacket* p, osip_message_t* m)
{
    // Parts the message lacks leave the packet's fields as they were built.
    if (m->from && m->from->url) {
        CSIPPacket::CopyText(p->m_szFromUser, UserOf(m->from->url).c_str());
        CSIPPacket::CopyText(p->m_szFromHost, HostOf(m->from->url).c_str());
    }
    if (m->to && m->to->url) {
        CSIPPacket::CopyText(p->m_szToUser, UserOf(m->to->url).c_str());
        CSIPPacket::CopyText(p->m_szToHost, HostOf(m->to->url).c_str());
    }
    osip_content_type_t* ct = osip_message_get_content_type(m);
    if (ct && ct->type && ct->subtype) {
        const std::string text = std::string(ct->type) + "/" + ct->subtype;
        CSIPPacket::CopyText(p->m_szContentType, text.c_str());
    }
}

void FillSource(CSIPPacket* p, const sipua::SipEvent& e)
{
    // The source comes from the event, not from headers that the sender wrote.
    CSIPPacket::CopyText(p->m_szPeerIp, e.sourceIp.c_str());
    p->m_nPeerPort = e.sourcePort;
}

int ExpiresOf(osip_message_t* m)
{
    const std::string value = HeaderOf(m, "expires");
    // A missing header and an explicit 0 look the same to the caller. An expires parameter on a
    // contact is not looked at.
    return value.empty() ? 0 : std::atoi(value.c_str());
}

void SetBody(osip_message_t* m, const CSIPPacket* p)
{
    if (p->m_pBody && p->m_nBodySize > 0) {
        // The claimed size is held to the buffer: a packet that claims 500 bytes with a capacity
        // of 300 sends 300.
        const int size = p->m_nBodySize < p->GetCapacity() ? p->m_nBodySize : p->GetCapacity();
        osip_message_set_body(m, p->m_pBody, static_cast<size_t>(size));
    }
}

void SetContentType(osip_message_t* m, const CSIPPacket* p)
{
    if (p->m_szContentType[0])
        osip_message_set_content_type(m, p->m_szContentType);
}

template <class T>
T* NewWithBody(const std::string& body)
{
    // The packet is built with room for the body. It is returned as a bare pointer, which the
    // callers put into a DRefPtr at once.
    T* p = new T(static_cast<int>(body.size()));
    if (!body.empty()) {
        memcpy(p->m_pBody, body.data(), body.size());
        p->m_nBodySize = static_cast<int>(body.size());
    }
    return p;
}

}  // namespace

sipua::SipStack& ISip::Stack()
{
    // Built on first use; the language makes that step safe when several threads arrive together.
    static sipua::SipStack stack;
    return stack;
}

int ISip::StackStart()
{
    // The exchange lets one of several simultaneous callers through to Init, and the others get
    // -1. A failed Init clears the flag again, so a later call can retry.
    if (g_stackRunning.exchange(true))
        return -1;
    if (Stack().Init() != 0) {
        g_stackRunning = false;
        return -1;
    }
    return 0;
}

void ISip::StackEnd()
{
    // A second call finds the flag cleared and does nothing. The heartbeat threads are not stopped
    // here, so the ISip objects have to be stopped first.
    if (g_stackRunning.exchange(false))
        Stack().Quit();
}

bool ISip::StackRunning()
{
    return g_stackRunning.load();
}

int ISip::Listen(const char* address, int port)
{
    in_addr ip{};
    // Accepts one concrete IPv4 address in dotted form. Null, host names, IPv6 text and the
    // any-address are refused before the lock is taken.
    if (!address || inet_pton(AF_INET, address, &ip) != 1 || ip.s_addr == htonl(INADDR_ANY)) {
        WBL_LOG("RWSDK", wbl::DPrintLog::LEVEL_ERROR, "Listen refused, szIp[%s]", address ? address : "");
        return -1;
    }
    StackLock lock;
    const int result = Stack().Listen(kTransportUdp, address, port, 2, 0);
    if (result == 0) {
        Stack().SetUserAgent("DIZODerezo");
        WBL_LOG("RWSDK", wbl::DPrintLog::LEVEL_INFO, "Sip Listen ok, szIp[%s], nPort[%d], nTransport[%d]",
                address, port, kTransportUdp);
    } else {
        WBL_LOG("RWSDK", wbl::DPrintLog::LEVEL_ERROR, "Listen failed, szIp[%s], nPort[%d], nTransport[%d]",
                address, port, kTransportUdp);
    }
    return result;
}

void ISip::SetOutboundAddress(const char* address)
{
    // Null or empty text keeps the address set before.
    if (!address || !*address)
        return;
    char text[129];
    CSIPPacket::CopyText(text, address);
    StackLock lock;
    Stack().SetOutboundAddress(text);
}

int64_t ISip::ServerClockOffsetMs()
{
    // Adding this to the local time in milliseconds gives the server's time; it is positive when
    // the server is ahead.
    return g_clockOffsetMs.load();
}

ISip::ISip() = default;

ISip::~ISip()
{
    // The thread's function uses this object, so it has to be joined before the members go.
    Stop();
}

void ISip::SetSink(ISipEvent* sink, void* context)
{
    // Written without a lock while the heartbeat thread reads both, so they have to be set before
    // Start.
    m_pSink = sink;
    m_pContext = context;
}

int ISip::Start(const char* name)
{
    if (m_thread.IsStarted())
        return -1;
    // Cleared before the thread exists; after an earlier Stop the loop would otherwise end at
    // once.
    m_bStop = false;
    return m_thread.Start(
        [this] {
            while (!m_bStop)
                heartbeat();
        },
        name);
}

void ISip::Stop()
{
    // The loop looks at the flag between heartbeats, so the join waits for the current one,
    // including its call to the sink. The sink must therefore not call Stop: the thread would be
    // joining itself.
    m_bStop = true;
    if (m_thread.IsStarted())
        m_thread.Join();
    // Cleared after the join, when no heartbeat can still be taking entries. The requests dropped
    // here get no answer at the sink.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.clear();
}

size_t ISip::PendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

// Holds a reference until the answer arrives. There is one place per tag: a request kept under a
// tag already in use replaces the earlier one.
void ISip::Keep(const std::string& tag, CSIPPacket* packet)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending[tag] = wbl::DRefPtr<CSIPPacket>(packet);
}

// Removes what it finds, so one sent request is paired with at most one answer. An unknown tag
// gives an empty pointer.
wbl::DRefPtr<CSIPPacket> ISip::Take(const std::string& tag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_pending.find(tag);
    if (it == m_pending.end())
        return {};
    wbl::DRefPtr<CSIPPacket> p = it->second;
    m_pending.erase(it);
    return p;
}

// Requests go out as new messages or inside a call, responses as answers to a transaction. Null, a
// method without a case and a response that is not a CSIPResponse give -1; otherwise the result is
// that of the chosen method.
int ISip::Send(CSIPPacket* packet)
{
    if (!packet)
        return -1;
    if (packet->GetDirection() == CSIPPacket::DIRECTION_REQUEST) {
        switch (packet->m_nMethod) {
            case SIP_METHOD_REGISTER:
                // A packet of another class turns into null in the cast, and Register answers that
                // with -1.
                return Register(dynamic_cast<CSIPRegRequest*>(packet));
            case SIP_METHOD_INVITE:
                return Invite(packet);
            case SIP_METHOD_CALL_INFO:
                return SendCallInfo(packet);
            case SIP_METHOD_SUBSCRIBE:
            case SIP_METHOD_INFO:
            case SIP_METHOD_NOTIFY:
            case SIP_METHOD_MESSAGE:
            case SIP_METHOD_DO:
            case SIP_METHOD_CALL_MESSAGE:
                return SendOutOfCall(packet);
            case SIP_METHOD_BYE:
                // One termination ends the call: BYE after the answer, CANCEL before.
                // A CANCEL after the BYE would only draw an error for a call
                // that is already over, and its result would hide the BYE's.
                return Bye(packet);
            case SIP_METHOD_CANCEL:
                return Cancel(packet);
            default:
                return -1;
        }
    }
    auto* answer = dynamic_cast<CSIPResponse*>(packet);
    if (!answer)
        return -1;
    switch (packet->m_nMethod) {
        case SIP_METHOD_INVITE:
            return AnswerInvite(answer);
        case SIP_METHOD_CALL_INFO:
            return AnswerCallRequest(answer);
        case SIP_METHOD_SUBSCRIBE:
        case SIP_METHOD_INFO:
        case SIP_METHOD_NOTIFY:
        case SIP_METHOD_MESSAGE:
        case SIP_METHOD_DO:
            return Answer(answer);
        default:
            return -1;
    }
}

// The result names the failed step: -18 for the credentials, -3 for building the message, -4 for
// sending it.
int ISip::Register(CSIPRegRequest* p)
{
    if (!p)
        return -1;
    StackLock lock;
    sipua::SipStack& stack = Stack();
    // Clearing first makes the new credentials replace the old ones instead of adding to them. A
    // packet without a user leaves the stack's credentials alone.
    if (p->m_szAuthUser[0]) {
        stack.ClearAuthenticationInfo();
        if (stack.AddAuthenticationInfo(p->m_szAuthUser, p->m_szAuthUser, p->m_szAuthPassword, nullptr) != 0)
            return -18;
    }
    // The former registration is removed before a new one is built. The id is reset at once, so a
    // failed build does not leave the removed one behind.
    if (m_nRegId > 0) {
        stack.RegisterRemove(m_nRegId);
        m_nRegId = -1;
    }
    const std::string from = std::string("sip:") + p->m_szFromUser + "@" + p->m_szFromHost;
    const std::string proxy = std::string("sip:") + p->m_szServerIp + ":" + std::to_string(p->m_nServerPort);
    // The contact tells the server where to reach this user. It is built from m_szPeerIp and
    // m_nPeerPort, while the server's own address is in m_szServerIp and m_nServerPort.
    const std::string contact = std::string("<sip:") + p->m_szFromUser + "@" + p->m_szPeerIp + ":" +
                                std::to_string(p->m_nPeerPort) + ">";
    osip_message_t* m = nullptr;
    const int rid =
        stack.RegisterBuildInitial(from.c_str(), proxy.c_str(), contact.c_str(), p->m_nRegExpires, &m);
    if (rid < 1)
        return -3;
    m_nRegId = rid;
    // Only the server we register with is heard from now on.
    stack.SetTrustedPeer(p->m_szServerIp);
    // The tag is read before the message goes to the stack, as m is not touched after that. The
    // request is kept only after a successful send, so a failure leaves nothing pending.
    const std::string tag = SipMessageFactory::FromTag(m);
    if (stack.RegisterSend(rid, m) != 0)
        return -4;
    Keep(tag, p);
    return 0;
}

int ISip::Invite(CSIPPacket* p)
{
    StackLock lock;
    const std::string to = std::string("sip:") + p->m_szToUser + "@" + p->m_szToHost;
    const std::string from = std::string("sip:") + p->m_szFromUser + "@" + p->m_szFromHost;
    // The route sends the request through the server while its target stays the called party; "lr"
    // asks for loose routing, which leaves the target address unchanged.
    const std::string route =
        std::string("<sip:") + p->m_szServerIp + ":" + std::to_string(p->m_nServerPort) + ";lr>";
    char subject[128];
    // Callee 1001, caller 2002 and sequence 7 give "1001:7,2002:7". Longer text is cut to 127
    // bytes.
    snprintf(subject, sizeof subject, "%s:%d,%s:%d", p->m_szToUser, p->m_nSequence, p->m_szFromUser,
             p->m_nSequence);
    osip_message_t* m = nullptr;
    if (Stack().CallBuildInitialInvite(&m, to.c_str(), from.c_str(), route.c_str(), subject) != 0)
        return -7;
    if (p->m_pBody && p->m_nBodySize > 0) {
        SetBody(m, p);
        SetContentType(m, p);
    }
    const std::string tag = SipMessageFactory::FromTag(m);
    if (Stack().CallSendInitialInvite(m) < 0)
        return -8;
    Keep(tag, p);
    return 0;
}

int ISip::SendCallInfo(CSIPPacket* p)
{
    StackLock lock;
    osip_message_t* m = nullptr;
    // The dialog id supplies the parties and the route, so none are built here. The call has to
    // have a dialog already.
    if (Stack().CallBuildRequest(p->m_nDid, "INFO", &m) != 0)
        return -10;
    SetBody(m, p);
    SetContentType(m, p);
    const std::string tag = SipMessageFactory::FromTag(m);
    if (Stack().CallSendRequest(p->m_nDid, m) < 0)
        return -8;
    Keep(tag, p);
    return 0;
}

int ISip::SendOutOfCall(CSIPPacket* p)
{
    StackLock lock;
    std::string from = std::string("sip:") + p->m_szFromUser + "@" + p->m_szFromHost;
    std::string to = std::string("sip:") + p->m_szToUser + "@" + p->m_szToHost;
    const std::string route =
        std::string("<sip:") + p->m_szServerIp + ":" + std::to_string(p->m_nServerPort) + ";lr>";
    std::string contact;
    if (p->m_nMethod == SIP_METHOD_NOTIFY) {
        // A NOTIFY has to fall into the subscription's dialog, which is known by both tags. The To
        // side gets the subscriber's tag from the packet, and the From side gets our own, which
        // AnswerMessage stored when it accepted the SUBSCRIBE.
        to += std::string(";tag=") + p->m_szSubscribeTag;
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_szSubscribeTag[0])
            from += std::string(";tag=") + m_szSubscribeTag;
    } else if (p->m_nMethod == SIP_METHOD_SUBSCRIBE) {
        // A SUBSCRIBE takes its target's domain from m_szToExtra; m_szToHost goes into the contact
        // instead.
        to = std::string("sip:") + p->m_szToUser + "@" + p->m_szToExtra;
        contact = std::string("<sip:") + p->m_szToHost + ">";
    }
    // Stands for both SIP_METHOD_MESSAGE and SIP_METHOD_CALL_MESSAGE, which have no case of their
    // own.
    const char* method = "MESSAGE";
    switch (p->m_nMethod) {
        case SIP_METHOD_SUBSCRIBE:
            method = "SUBSCRIBE";
            break;
        case SIP_METHOD_INFO:
            method = "INFO";
            break;
        case SIP_METHOD_NOTIFY:
            method = "NOTIFY";
            break;
        case SIP_METHOD_DO:
            method = "DO";
            break;
        default:
            break;
    }
    osip_message_t* m = nullptr;
    // A message within a call is built from its dialog, so the addresses and the route composed
    // above serve the other methods only.
    const int built = p->m_nMethod == SIP_METHOD_CALL_MESSAGE
                          ? Stack().CallBuildRequest(p->m_nDid, "MESSAGE", &m)
                          : Stack().MessageBuildRequest(&m, method, to.c_str(), from.c_str(), route.c_str());
    if (built != 0)
        return -16;
    SetBody(m, p);
    SetContentType(m, p);
    // The Call-ID is the third part of a dialog's identity. The one the stack made is freed and
    // its pointer cleared, then the subscription's own is set as "number@host". Without both parts
    // in the packet the generated one stays.
    if (p->m_nMethod == SIP_METHOD_NOTIFY && p->m_szCallIdNumber[0] && p->m_szCallIdHost[0]) {
        osip_message_set_header(m, "Subscription-State", "active;expires=80;retry-after=0");
        osip_message_set_header(m, "Event", "presence");
        osip_call_id_free(m->call_id);
        m->call_id = nullptr;
        const std::string callId = std::string(p->m_szCallIdNumber) + "@" + p->m_szCallIdHost;
        osip_message_set_call_id(m, callId.c_str());
    } else if (p->m_nMethod == SIP_METHOD_SUBSCRIBE) {
        osip_message_set_header(m, "Expires", "90");
        osip_message_set_header(m, "Event", "presence");
        osip_message_set_contact(m, contact.c_str());
    }
    const std::string tag = SipMessageFactory::FromTag(m);
    if (Stack().MessageSendRequest(m) < 0)
        return -8;
    Keep(tag, p);
    return 0;
}

int ISip::AnswerInvite(CSIPResponse* p)
{
    StackLock lock;
    sipua::SipStack& stack = Stack();
    osip_message_t* m = nullptr;
    if (p->m_bSuccess) {
        const int built = stack.CallBuildAnswer(p->m_nTid, 200, &m);
        if (built != 0) {
            // If the acceptance cannot be built, the caller still gets a final answer, a 400,
            // instead of being left ringing. The build error is what this method returns.
            stack.CallSendAnswer(p->m_nTid, 400, nullptr);
            return built;
        }
        SetBody(m, p);
        if (p->m_pBody && p->m_nBodySize > 0)
            SetContentType(m, p);
        return stack.CallSendAnswer(p->m_nTid, 200, m);
    }
    const int built = stack.CallBuildAnswer(p->m_nTid, p->m_nStatus, &m);
    if (built != 0)
        return built;
    SetBody(m, p);
    if (p->m_pBody && p->m_nBodySize > 0)
        SetContentType(m, p);
    // A refusal carries a contact of its own. Taking the element off the list does not free it, so
    // both steps are needed.
    osip_contact_t* first = static_cast<osip_contact_t*>(osip_list_get(&m->contacts, 0));
    if (first) {
        osip_list_remove(&m->contacts, 0);
        osip_contact_free(first);
    }
    // The new contact is the called user at m_szFromHost. Without a user in the To header the
    // answer goes out with no contact.
    if (m->to && m->to->url && m->to->url->username && *m->to->url->username) {
        const std::string contact = std::string("<sip:") + m->to->url->username + "@" + p->m_szFromHost + ">";
        osip_message_set_contact(m, contact.c_str());
    }
    return stack.CallSendAnswer(p->m_nTid, p->m_nStatus, m);
}

int ISip::AnswerCallRequest(CSIPResponse* p)
{
    StackLock lock;
    // m_bSuccess decides first: with it set the answer is 200 whatever m_nStatus holds.
    const int status = p->m_bSuccess ? 200 : p->m_nStatus;
    osip_message_t* m = nullptr;
    const int built = Stack().CallBuildAnswer(p->m_nTid, status, &m);
    if (built != 0)
        return built;
    if (p->m_pBody && p->m_nBodySize > 0) {
        SetBody(m, p);
        SetContentType(m, p);
    }
    return Stack().CallSendAnswer(p->m_nTid, status, m);
}

// Bye and Cancel both end here. Nothing is kept in m_pending for a termination.
int ISip::Terminate(int cid, int did)
{
    StackLock lock;
    return Stack().CallTerminate(cid, did);
}

int ISip::Bye(CSIPPacket* p)
{
    return Terminate(p->m_nCid, p->m_nDid);
}

int ISip::Cancel(CSIPPacket* p)
{
    return Terminate(p->m_nCid, p->m_nDid);
}

int ISip::Answer(CSIPResponse* p)
{
    return AnswerMessage(p);
}

int ISip::AnswerMessage(CSIPResponse* p)
{
    // Such a message belongs to a call's transaction, so it needs the stack's call answer, not the
    // one for messages outside a call.
    if (p->m_nMethod == SIP_METHOD_CALL_MESSAGE)
        return AnswerCallRequest(p);
    StackLock lock;
    const int status = p->m_bSuccess ? 200 : p->m_nStatus;
    osip_message_t* m = nullptr;
    const int built = Stack().MessageBuildAnswer(p->m_nTid, status, &m);
    if (built != 0)
        return built;
    if (p->m_nMethod == SIP_METHOD_SUBSCRIBE) {
        osip_message_set_header(m, "Expires", "80");
        // The To tag of this answer is our side of the subscription, and later NOTIFY requests put
        // it in their From header. One tag is held per object, so a newer subscription replaces
        // it.
        const std::string tag = SipMessageFactory::ToTag(m);
        std::lock_guard<std::mutex> guard(m_mutex);
        CSIPPacket::CopyText(m_szSubscribeTag, tag.c_str());
    }
    SetBody(m, p);
    SetContentType(m, p);
    return Stack().MessageSendAnswer(p->m_nTid, status, m);
}

int ISip::AnswerRegister(CSIPResponse* p)
{
    auto* reg = dynamic_cast<CSIPRegResponse*>(p);
    if (!reg)
        return -1;
    StackLock lock;
    osip_message_t* m = nullptr;
    const int built = Stack().MessageBuildAnswer(p->m_nTid, p->m_nStatus, &m);
    if (built != 0)
        return built;
    // A 401 needs the challenge so the client can try again with credentials. A 200 returns the
    // contact with the granted time, for example "<sip:u@h>;expires=3600", and the date when there
    // is one.
    if (p->m_nStatus == 401 && reg->m_szWwwAuthenticate[0])
        osip_message_set_www_authenticate(m, reg->m_szWwwAuthenticate);
    if (p->m_nStatus == 200) {
        const std::string contact =
            std::string(reg->m_szContact) + ";expires=" + std::to_string(reg->m_nExpires);
        osip_message_set_contact(m, contact.c_str());
        if (reg->m_szDate[0])
            osip_message_set_header(m, "Date", reg->m_szDate);
    }
    return Stack().MessageSendAnswer(p->m_nTid, p->m_nStatus, m);
}

int ISip::heartbeat()
{
    // Takes at most one event for each call. The wait is limited, so the thread's loop gets to see
    // the stop flag even when nothing arrives.
    sipua::SipEventPtr e = Stack().WaitEvent(0, 200);
    if (!e)
        return 0;
    switch (e->type) {
        case SipEventType::RegistrationSuccess:
        case SipEventType::RegistrationFailure:
            DeliverRegistration(*e);
            break;
        case SipEventType::CallInvite:
        case SipEventType::CallReinvite:
            DeliverRequest(*e, SIP_METHOD_INVITE);
            break;
        case SipEventType::CallCancelled:
        case SipEventType::CallClosed:
        case SipEventType::CallReleased:
        case SipEventType::CallRedirected:
        case SipEventType::CallMessageAnswered:
        case SipEventType::MessageAnswered:
        case SipEventType::SubscriptionAnswered:
            DeliverAnswer(*e, true);
            break;
        case SipEventType::CallAnswered: {
            // Acknowledge before the owner hears of the answer, so a hang-up it sends at once follows the
            // ACK.
            {
                // The inner block releases the stack's lock before the sink runs, since the sink
                // may answer with a Send that takes the same lock. If no ACK can be built, the
                // answer is still delivered.
                StackLock lock;
                osip_message_t* ack = nullptr;
                if (Stack().CallBuildAck(e->did, &ack) == 0)
                    Stack().CallSendAck(e->did, ack);
            }
            DeliverAnswer(*e, true);
            break;
        }
        case SipEventType::CallRequestFailure:
        case SipEventType::CallServerFailure:
        case SipEventType::CallGlobalFailure:
        case SipEventType::MessageRedirected:
        case SipEventType::MessageRequestFailure:
        case SipEventType::MessageServerFailure:
        case SipEventType::MessageGlobalFailure:
            DeliverAnswer(*e, false);
            break;
        case SipEventType::CallNoAnswer:
            // A failure, not a success: the call was never taken, and its
            // owner must not go on to open media for it.
            DeliverAnswer(*e, false);
            break;
        case SipEventType::InSubscriptionNew:
        case SipEventType::SubscriptionUpdate:
            WBL_LOG("RWSDK", wbl::DPrintLog::LEVEL_INFO, "订阅请求");
            DeliverRequest(*e, SIP_METHOD_SUBSCRIBE);
            break;
        case SipEventType::SubscriptionNotify:
            DeliverRequest(*e, SIP_METHOD_CALL_NOTIFY);
            break;
        case SipEventType::CallMessageNew: {
            const char* method = e->request ? e->request->sip_method : nullptr;
            if (!method)
                break;
            // A BYE is answered with 200 here, so its owner is told but has nothing to send. An
            // INFO gets no answer at this point; its owner sends one, which goes through
            // AnswerCallRequest.
            if (strcmp(method, "BYE") == 0) {
                {
                    StackLock lock;
                    Stack().CallSendAnswer(e->tid, 200, nullptr);
                }
                DeliverRequest(*e, SIP_METHOD_BYE);
            } else if (strcmp(method, "CANCEL") == 0) {
                DeliverRequest(*e, SIP_METHOD_CANCEL);
            } else if (strcmp(method, "INFO") == 0) {
                DeliverRequest(*e, SIP_METHOD_CALL_INFO);
            } else if (strcmp(method, "NOTIFY") == 0) {
                DeliverRequest(*e, SIP_METHOD_CALL_NOTIFY);
            } else {
                // Other methods inside a call, MESSAGE among them, reach the sink under this one
                // type.
                DeliverRequest(*e, SIP_METHOD_CALL_OTHER);
            }
            break;
        }
        case SipEventType::MessageNew: {
            const char* method = e->request ? e->request->sip_method : nullptr;
            if (!method)
                break;
            // Outside a call, a method that is not named here is delivered as a registration
            // request; REGISTER itself takes that way.
            if (strcmp(method, "INFO") == 0)
                DeliverRequest(*e, SIP_METHOD_INFO);
            else if (strcmp(method, "NOTIFY") == 0)
                DeliverRequest(*e, SIP_METHOD_NOTIFY);
            else if (strcmp(method, "MESSAGE") == 0)
                DeliverRequest(*e, SIP_METHOD_MESSAGE);
            else if (strcmp(method, "DO") == 0)
                DeliverRequest(*e, SIP_METHOD_DO);
            else if (strcmp(method, "SUBSCRIBE") == 0)
                DeliverRequest(*e, SIP_METHOD_SUBSCRIBE);
            else
                DeliverRegistrationRequest(*e);
            break;
        }
        default:
            break;
    }
    return 0;
}

void ISip::Deliver(CSIPPacket* packet)
{
    // The reference keeps the packet alive through the sink's call, even if the sink lets go of
    // its own. The sink runs on the heartbeat thread, so no further event is handled until it
    // returns.
    wbl::DRefPtr<CSIPPacket> hold(packet);
    if (m_pSink)
        m_pSink->OnSipPacket(packet, m_pContext);
}

void ISip::DeliverAnswer(sipua::SipEvent& e, bool success)
{
    if (!e.request || !e.request->from)
        return;
    // The From tag is the same in a request and its answer, which makes it the key. An answer
    // whose request is not pending is dropped, so a repeated one does not reach the sink twice.
    wbl::DRefPtr<CSIPPacket> sent = Take(SipMessageFactory::FromTag(e.request));
    if (!sent || !e.response)
        return;
    CSIPResponse* p = NewWithBody<CSIPResponse>(BodyOf(e.response));
    wbl::DRefPtr<CSIPPacket> hold(p);
    p->m_nTid = e.tid;
    p->m_nCid = e.cid;
    p->m_nDid = e.did;
    FillSource(p, e);
    // Method, context and sequence come from the sent request, so the owner can tell which of its
    // requests this answers. The success flag follows the kind of event, and the status comes from
    // the response.
    p->m_nMethod = sent->m_nMethod;
    p->m_nContext = sent->m_nContext;
    p->m_nSequence = sent->m_nSequence;
    p->m_bSuccess = success;
    FillParties(p, e.response);
    p->m_nStatus = e.response->status_code;
    CSIPPacket::CopyText(p->m_szReason, e.response->reason_phrase);
    Deliver(p);
}

void ISip::DeliverRegistration(sipua::SipEvent& e)
{
    if (!e.request || !e.request->from)
        return;
    wbl::DRefPtr<CSIPPacket> sent = Take(SipMessageFactory::FromTag(e.request));
    if (!sent || !e.response)
        return;
    auto* p = new CSIPRegResponse;
    wbl::DRefPtr<CSIPPacket> hold(p);
    p->m_nTid = e.tid;
    p->m_nCid = e.cid;
    p->m_nDid = e.did;
    FillSource(p, e);
    p->m_nMethod = SIP_METHOD_REGISTER;
    p->m_nContext = sent->m_nContext;
    p->m_nSequence = sent->m_nSequence;
    p->m_nRegId = e.rid;
    p->m_nStatus = e.response->status_code;
    // Success is judged by the status, not by the event type: 200 alone counts.
    p->m_bSuccess = p->m_nStatus == 200;
    CSIPPacket::CopyText(p->m_szReason, e.response->reason_phrase);
    FillParties(p, e.response);
    // The challenge is kept as text for whoever sends the next REGISTER with credentials. The text
    // is allocated by the library and has to be given back with osip_free once copied.
    if (p->m_nStatus == 401) {
        osip_www_authenticate_t* challenge = nullptr;
        char* text = nullptr;
        if (osip_message_get_www_authenticate(e.response, 0, &challenge) == 0 && challenge &&
            osip_www_authenticate_to_str(challenge, &text) == 0 && text) {
            CSIPPacket::CopyText(p->m_szWwwAuthenticate, text);
            osip_free(text);
        }
    }
    p->m_nExpires = ExpiresOf(e.response);
    const std::string date = HeaderOf(e.response, "date");
    CSIPPacket::CopyText(p->m_szDate, date.c_str());
    Deliver(p);
    // The sink hears of the registration before the clock offset changes. Any status that carries
    // a date is used, not just 200.
    if (!date.empty())
        ApplyDate(date.c_str());
}

void ISip::DeliverRequest(sipua::SipEvent& e, int type)
{
    if (!e.request)
        return;
    CSIPRequest* p = NewWithBody<CSIPRequest>(BodyOf(e.request));
    wbl::DRefPtr<CSIPPacket> hold(p);
    p->m_nTid = e.tid;
    p->m_nCid = e.cid;
    p->m_nDid = e.did;
    FillSource(p, e);
    // A later NOTIFY has to repeat the Call-ID and the subscriber's tag, and SendOutOfCall reads
    // them from these packet fields.
    if (type == SIP_METHOD_SUBSCRIBE && e.request->call_id) {
        CSIPPacket::CopyText(p->m_szCallIdNumber, e.request->call_id->number);
        CSIPPacket::CopyText(p->m_szCallIdHost, e.request->call_id->host);
        CSIPPacket::CopyText(p->m_szSubscribeTag, SipMessageFactory::FromTag(e.request).c_str());
    }
    p->m_nMethod = type;
    FillParties(p, e.request);
    p->m_nExpires = ExpiresOf(e.request);
    Deliver(p);
}

void ISip::DeliverRegistrationRequest(sipua::SipEvent& e)
{
    if (!e.request)
        return;
    CSIPRegRequest* p = NewWithBody<CSIPRegRequest>(BodyOf(e.request));
    wbl::DRefPtr<CSIPPacket> hold(p);
    p->m_nTid = e.tid;
    p->m_nCid = e.cid;
    p->m_nDid = e.did;
    FillSource(p, e);
    p->m_nMethod = SIP_METHOD_REGISTER;
    FillParties(p, e.request);
    osip_authorization_t* auth = nullptr;
    char* text = nullptr;
    // The header is turned back into one line of text for the receiver to check. As above, the
    // library's copy has to be freed.
    if (osip_message_get_authorization(e.request, 0, &auth) == 0 && auth &&
        osip_authorization_to_str(auth, &text) == 0 && text) {
        CSIPPacket::CopyText(p->m_szAuthorization, text);
        osip_free(text);
    }
    osip_contact_t* contact = nullptr;
    if (osip_message_get_contact(e.request, 0, &contact) >= 0 && contact && contact->url) {
        osip_uri_t* u = contact->url;
        const std::string host = u->host ? u->host : "";
        const std::string port = u->port ? u->port : "";
        const std::string scheme = u->scheme ? u->scheme : "";
        const std::string user = u->username ? u->username : "";
        // Host h, port 5062 and user u give "h:5062" here and "<sip:u@h>" below; the second form
        // leaves the port out.
        CSIPPacket::CopyText(p->m_szContactHost, (host + ":" + port).c_str());
        CSIPPacket::CopyText(p->m_szContactUri, ("<" + scheme + ":" + user + "@" + host + ">").c_str());
    }
    p->m_nRegExpires = ExpiresOf(e.request);
    Deliver(p);
}

bool ISip::ParseDate(const char* text, struct tm& out)
{
    // Expects "YYYY-MM-DDThh:mm:ss" by position. The last digit read is at offset 18, so 19
    // characters are enough. The separators are not compared, and whatever follows, such as
    // milliseconds, is ignored.
    if (!text || strlen(text) < 19)
        return false;
    // Takes digits only, so signs and spaces fail: "07" goes from 0 to 7, while "+7" is refused.
    auto number = [&](int at, int width, int& value) {
        value = 0;
        for (int i = 0; i < width; ++i) {
            const char c = text[at + i];
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        return true;
    };
    int year, month, day, hour, minute, second;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day) || !number(11, 2, hour) ||
        !number(14, 2, minute) || !number(17, 2, second))
        return false;
    // Hours, minutes and seconds need no lower limit, as digits cannot make a negative number. 60
    // admits a leap second. The day is not compared with the month's length; mktime carries 31
    // April over to 1 May.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 60)
        return false;
    out = {};
    // struct tm counts years from 1900 and months from 0. The -1 leaves it to mktime to find out
    // whether summer time applies.
    out.tm_year = year - 1900;
    out.tm_mon = month - 1;
    out.tm_mday = day;
    out.tm_hour = hour;
    out.tm_min = minute;
    out.tm_sec = second;
    out.tm_isdst = -1;
    return true;
}

void ISip::ApplyDate(const char* text)
{
    struct tm t;
    if (!ParseDate(text, t))
        return;
    // mktime reads the fields as local time, so the offset is right when the server writes its
    // dates in this machine's time zone.
    const time_t server = mktime(&t);
    if (server == static_cast<time_t>(-1))
        return;
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // A server time of 1000 s against a local 998500 ms gives 1500. The date has whole seconds,
    // and the answer's travel time is part of the result, so the offset is approximate.
    g_clockOffsetMs = static_cast<int64_t>(server) * 1000 - now;
    WBL_LOG("RWSDK", wbl::DPrintLog::LEVEL_INFO, "[WSDK] ISip server clock offset %lld ms",
            static_cast<long long>(g_clockOffsetMs.load()));
}

}  // namespace RWSdk
