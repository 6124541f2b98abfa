// The operations of the stack that build and send requests and answers.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "sipua/SipMessageFactory.h"
#include "sipua/SipStack.h"
#include "sipua/SipStackCall.h"

namespace sipua {

namespace {

// Rejects text that could break out of the header it is written into: CR or LF would end the line
// and a double quote would end a quoted string. Null passes, which lets AddAuthenticationInfo take
// a null realm; it tests user for null itself.
bool SafeHeaderText(const char* text)
{
    if (!text)
        return true;
    for (const char* p = text; *p; ++p)
        if (*p == '\r' || *p == '\n' || *p == '"')
            return false;
    return true;
}

// The address of the route to the peer in place of the placeholder the
// builder used: on the top Via and, for a new Call-ID, its host.
void SetLocalAddress(osip_message_t* m, const std::string& local)
{
    osip_via_t* via = static_cast<osip_via_t*>(osip_list_get(&m->vias, 0));
    if (via) {
        osip_free(via->host);
        via->host = osip_strdup(local.c_str());
    }
    // Only the placeholder host is replaced. A request inside a dialog must keep the Call-ID of
    // that dialog, so a host that is already real stays untouched.
    if (m->call_id && m->call_id->host && strcmp(m->call_id->host, "0.0.0.0") == 0) {
        osip_free(m->call_id->host);
        m->call_id->host = osip_strdup(local.c_str());
    }
}

}  // namespace

int SipStack::ClearAuthenticationInfo()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // The characters are overwritten first because clear() only has to reset the length and may
    // leave the old password in the buffer.
    std::fill(m_strAuthPassword.begin(), m_strAuthPassword.end(), '\0');
    m_strAuthUser.clear();
    m_strAuthPassword.clear();
    m_strAuthRealm.clear();
    return 0;
}

// Holds a single set of credentials, so a second call replaces the first. The third-party style
// userId argument is ignored, and a null realm is stored as an empty string.
int SipStack::AddAuthenticationInfo(const char* user, const char*, const char* password, const char* realm)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!user || !*user || !password || !SafeHeaderText(user) || !SafeHeaderText(realm))
        return -1;
    m_strAuthUser = user;
    m_strAuthPassword = password;
    m_strAuthRealm = realm ? realm : "";
    return 0;
}

// Builds the REGISTER and records the registration under a new id, but sends nothing; the caller
// passes the message to RegisterSend with that id. An expires of 0 is accepted, which in SIP asks
// for the binding to be removed, while a negative value is refused.
int SipStack::RegisterBuildInitial(const char* from, const char* proxy, const char* contact, int expires,
                                   osip_message_t** out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    *out = nullptr;
    if (!m_osip || !from || !proxy || !contact || expires < 0)
        return -1;
    osip_message_t* m = nullptr;
    // The same address serves as To and From, since the user registers itself.
    if (SipMessageFactory::BuildRequest(&m, "REGISTER", from, from, nullptr, "0.0.0.0", m_nPort,
                                        m_strUserAgent) != 0)
        return -1;
    osip_uri_t* ruri = nullptr;
    osip_uri_init(&ruri);
    // Until the swap below, ruri belongs to this function and not to the message, so the failure
    // path has to free both.
    if (osip_uri_parse(ruri, proxy) != 0 || !ruri->host || osip_message_set_contact(m, contact) != 0 ||
        osip_message_set_expires(m, std::to_string(expires).c_str()) != 0) {
        osip_uri_free(ruri);
        osip_message_free(m);
        return -1;
    }
    // The request URI must name the registrar before NextHop runs, otherwise the local address
    // would be chosen for the route to the wrong host. From here the message owns ruri.
    osip_uri_free(m->req_uri);
    m->req_uri = ruri;
    std::string host;
    int port = 0;
    SipMessageFactory::NextHop(m, host, port);
    SetLocalAddress(m, LocalAddressFor(host, port));
    Registration r;
    r.from = from;
    r.proxy = proxy;
    r.contact = contact;
    r.expires = expires;
    r.callId = SipMessageFactory::CallIdText(m);
    r.fromTag = SipMessageFactory::FromTag(m);
    r.cseq = 1;
    const int rid = ++m_nNextRid;
    m_registrations[rid] = r;
    *out = m;
    return rid;
}

int SipStack::RegisterSend(int rid, osip_message_t* msg)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!msg)
        return -1;
    // The message is taken even when the id is unknown, so it is freed here and the caller must
    // not touch it again.
    if (m_registrations.find(rid) == m_registrations.end()) {
        osip_message_free(msg);
        return -1;
    }
    TrInfo info;
    info.rid = rid;
    return StartClientTransaction(msg, info) > 0 ? 0 : -1;
}

int SipStack::RegisterRemove(int rid)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Drops only the local record; no REGISTER is sent to the peer.
    return m_registrations.erase(rid) ? 0 : -1;
}

int SipStack::CallBuildInitialInvite(osip_message_t** out, const char* to, const char* from,
                                     const char* route, const char* subject)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    *out = nullptr;
    osip_message_t* m = nullptr;
    if (!m_osip || SipMessageFactory::BuildRequest(&m, "INVITE", to, from, route, "0.0.0.0", m_nPort,
                                                   m_strUserAgent) != 0)
        return -1;
    std::string host;
    int port = 0;
    SipMessageFactory::NextHop(m, host, port);
    const std::string local = LocalAddressFor(host, port);
    SetLocalAddress(m, local);
    // The Contact tells the peer where to send later requests of the call. With user alice and
    // port 5060 it reads sip:alice@ followed by the local address and :5060; without a user the
    // part up to the @ is left out.
    const char* user = m->from->url->username;
    std::string contact = "<sip:";
    if (user && *user)
        contact += std::string(user) + "@";
    contact += local + ":" + std::to_string(m_nPort) + ">";
    if (osip_message_set_contact(m, contact.c_str()) != 0 ||
        (subject && *subject && osip_message_set_subject(m, subject) != 0)) {
        osip_message_free(m);
        return -1;
    }
    *out = m;
    return 0;
}

int SipStack::CallSendInitialInvite(osip_message_t* msg)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!msg || !IsMethod(msg, "INVITE")) {
        if (msg)
            osip_message_free(msg);
        return -1;
    }
    auto* c = new Call;
    c->cid = ++m_nNextCid;
    // The transaction takes msg, so the call keeps its own copy, from which CallBuildAck and the
    // CANCEL in CallTerminate are built later.
    osip_message_clone(msg, &c->invite);
    if (!c->invite) {
        delete c;
        osip_message_free(msg);
        return -1;
    }
    // The call is registered before the transaction starts, so that anything the start causes can
    // already find it by its id.
    m_calls[c->cid] = c;
    TrInfo info;
    info.cid = c->cid;
    const int cid = c->cid;
    const int tid = StartClientTransaction(msg, info);
    if (tid <= 0) {
        FreeCall(cid);
        return -1;
    }
    // The call is looked up again instead of using c, because it may have been freed while the
    // transaction was starting.
    if (Call* still = FindCall(cid))
        still->inviteTid = tid;
    return cid;
}

int SipStack::CallBuildAck(int did, osip_message_t** out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    *out = nullptr;
    Call* c = FindCallByDialog(did);
    // Only the side that placed the call acknowledges, and only once an answer has created a
    // dialog.
    if (!c || !c->uac || !c->dialog)
        return -1;
    std::string host;
    int port = 0;
    SipMessageFactory::NextHop(c->invite, host, port);
    return SipMessageFactory::BuildAck(out, c->dialog, c->invite, LocalAddressFor(host, port), m_nPort);
}

int SipStack::CallSendAck(int did, osip_message_t* ack)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Call* c = FindCallByDialog(did);
    if (!ack)
        return -1;
    if (!c) {
        osip_message_free(ack);
        return -1;
    }
    // The ACK goes straight to the socket without a transaction, as an ACK for a 2xx is never
    // answered. The call then owns it, even when sending failed, and frees the one it held before.
    const int result = SendMessageTo(ack);
    if (c->ack)
        osip_message_free(c->ack);
    c->ack = ack;
    return result;
}

int SipStack::CallBuildAnswer(int tid, int status, osip_message_t** out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    *out = nullptr;
    auto tr = m_transactions.find(tid);
    if (tr == m_transactions.end() || (tr->second->ctx_type != IST && tr->second->ctx_type != NIST) ||
        !tr->second->orig_request)
        return -1;
    osip_message_t* request = tr->second->orig_request;
    Call* c = FindCall(m_trInfo[tid].cid);
    // All answers to a call we received carry the one tag kept in the call, so a 180 and the
    // following 200 belong to the same dialog. Other requests get a fresh random token.
    const std::string tag = c && !c->uac ? c->localTag : SipMessageFactory::RandomToken();
    if (SipMessageFactory::BuildResponse(out, status, request, tag, m_strUserAgent) != 0)
        return -1;
    // A 2xx to an INVITE needs a Contact for the peer's ACK and later requests. Its host is the
    // one the peer used in the request URI, its port our listening port.
    if (IsMethod(request, "INVITE") && status >= 200 && status < 300) {
        const char* user = request->to->url->username;
        std::string contact = "<sip:";
        if (user && *user)
            contact += std::string(user) + "@";
        const char* host = request->req_uri->host;
        contact += std::string(host) + ":" + std::to_string(m_nPort) + ">";
        osip_message_set_contact(*out, contact.c_str());
    }
    return 0;
}

// Common path of CallSendAnswer, MessageSendAnswer and the declining branch of CallTerminate;
// callers hold the lock. Provisional answers may be sent repeatedly, but the first final one marks
// the transaction finished: after 180 and 200, a further 486 is freed and returns -1.
int SipStack::AnswerServerTransaction(int tid, int status, osip_message_t* answer, bool)
{
    auto tr = m_transactions.find(tid);
    // A transaction made for a request just received takes the request
    // first, so that it has one to answer.
    if (tr != m_transactions.end() && !tr->second->orig_request) {
        Pump();
        // Pump may remove transactions, so the iterator from before it cannot be reused.
        tr = m_transactions.find(tid);
    }
    auto info = m_trInfo.find(tid);
    if (tr == m_transactions.end() || info == m_trInfo.end() || info->second.finished ||
        (tr->second->ctx_type != IST && tr->second->ctx_type != NIST) || !tr->second->orig_request) {
        if (answer)
            osip_message_free(answer);
        return -1;
    }
    if (!answer && CallBuildAnswer(tid, status, &answer) != 0)
        return -1;
    // The code in the message wins over the argument: a 486 message passed with status 200 is
    // handled as a 486 throughout.
    status = answer->status_code;
    osip_message_t* request = tr->second->orig_request;
    if (status >= 200)
        info->second.finished = true;
    Call* c = FindCall(info->second.cid);
    if (c && IsMethod(request, "INVITE") && status >= 200) {
        c->final = true;
        if (status < 300) {
            if (c->answer2xx)
                osip_message_free(c->answer2xx);
            // The transaction will own answer, so the copy for repeating the 2xx until its ACK
            // arrives has to be made before it is handed over. The first repeat is due after 500
            // ms and the attempts end after 64 * 500 = 32000 ms.
            osip_message_clone(answer, &c->answer2xx);
            c->retransmitInterval = 500;
            c->nextRetransmit = NowMs() + 500;
            c->giveUpAt = NowMs() + 64 * 500;
        }
    }
    if (IsMethod(request, "SUBSCRIBE") && status >= 200) {
        // A subscription we take is refreshed under the tag of our answer; an
        // expiry of 0 or a refusal ends it.
        const std::string callId = SipMessageFactory::CallIdText(request);
        const std::string tag = SipMessageFactory::ToTag(answer);
        osip_header_t* expires = nullptr;
        // The Expires of the request decides, not that of the answer. A 202 to Expires 3600 is
        // remembered, a 202 to Expires 0 is forgotten, and a request without the header does not
        // count as ending.
        const bool ending = osip_message_get_expires(request, 0, &expires) >= 0 && expires &&
                            expires->hvalue && std::atoi(expires->hvalue) == 0;
        if (status < 300 && !ending)
            Remember(m_inSubscriptions, callId, tag);
        else
            Forget(m_inSubscriptions, callId, tag);
    }
    // Ownership of answer passes to the transaction here, so everything read from it must come
    // earlier. Pump below then runs the machine that sends it.
    osip_transaction_add_event(tr->second, osip_new_outgoing_sipmessage(answer));
    // A refused INVITE or an answered BYE ends the call. After a 2xx to an INVITE the call stays,
    // since it is now established.
    if (c && status >= 200 && ((IsMethod(request, "INVITE") && status >= 300) || IsMethod(request, "BYE")))
        FreeCall(c->cid);
    Pump();
    return 0;
}

int SipStack::CallSendAnswer(int tid, int status, osip_message_t* answer)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return AnswerServerTransaction(tid, status, answer, true);
}

int SipStack::CallBuildRequest(int did, const char* method, osip_message_t** out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    *out = nullptr;
    Call* c = FindCallByDialog(did);
    if (!c || !c->dialog || !method || c->closed)
        return -1;
    // Built with the placeholder address because the next hop is only known from the finished
    // request; SetLocalAddress then fills in the real one.
    if (SipMessageFactory::BuildInDialog(out, c->dialog, method, "0.0.0.0", m_nPort, m_strUserAgent) != 0)
        return -1;
    std::string host;
    int port = 0;
    SipMessageFactory::NextHop(*out, host, port);
    SetLocalAddress(*out, LocalAddressFor(host, port));
    return 0;
}

int SipStack::CallSendRequest(int did, osip_message_t* msg)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Call* c = FindCallByDialog(did);
    if (!c) {
        if (msg)
            osip_message_free(msg);
        return -1;
    }
    TrInfo info;
    info.cid = c->cid;
    info.did = did;
    return StartClientTransaction(msg, info);
}

int SipStack::CallTerminate(int cid, int did)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // A positive cid takes precedence, and did is used only without one. The dialog id is the way
    // to name a call when its own id is not at hand.
    Call* c = cid > 0 ? FindCall(cid) : FindCallByDialog(did);
    if (!c)
        return -1;
    // Our own call without a final answer. Before any provisional answer only cancelWanted is set
    // and 0 returned; a repeated call also returns 0 and sends no second CANCEL.
    if (c->uac && !c->final) {
        // CANCEL goes once the peer has answered provisionally.
        if (c->cancelWanted)
            return 0;
        c->cancelWanted = true;
        if (c->provisional) {
            osip_message_t* cancel = nullptr;
            if (SipMessageFactory::BuildCancel(&cancel, c->invite) != 0)
                return -1;
            c->cancelSent = true;
            TrInfo info;
            info.cid = c->cid;
            StartClientTransaction(cancel, info);
        }
        return 0;
    }
    // An incoming call not yet answered is declined with 603 on its INVITE transaction, which also
    // frees the call.
    if (!c->uac && !c->final)
        return AnswerServerTransaction(c->inviteTid, 603, nullptr, true);
    if (!c->dialog || c->closed)
        return -1;
    osip_message_t* bye = nullptr;
    if (CallBuildRequest(c->did, "BYE", &bye) != 0)
        return -1;
    TrInfo info;
    info.cid = c->cid;
    info.did = c->did;
    // Marked closed only after the BYE is built, because CallBuildRequest refuses closed calls.
    c->closed = true;
    const int id = c->cid;
    const int tid = StartClientTransaction(bye, info);
    // The call is freed without waiting for the answer to the BYE, whether or not it could be
    // started. The id was copied earlier so that c is not read after the start.
    FreeCall(id);
    return tid > 0 ? 0 : -1;
}

int SipStack::MessageBuildRequest(osip_message_t** out, const char* method, const char* to, const char* from,
                                  const char* route)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    *out = nullptr;
    // INVITE, ACK and CANCEL are refused since they depend on the state of a call and have their
    // own operations.
    if (!m_osip || !method || IsMethod(nullptr, method) || strcmp(method, "INVITE") == 0 ||
        strcmp(method, "ACK") == 0 || strcmp(method, "CANCEL") == 0)
        return -1;
    if (SipMessageFactory::BuildRequest(out, method, to, from, route, "0.0.0.0", m_nPort, m_strUserAgent) !=
        0)
        return -1;
    std::string host;
    int port = 0;
    SipMessageFactory::NextHop(*out, host, port);
    SetLocalAddress(*out, LocalAddressFor(host, port));
    return 0;
}

int SipStack::MessageSendRequest(osip_message_t* msg)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Its NOTIFYs may come before its answer.
    if (IsMethod(msg, "SUBSCRIBE"))
        Remember(m_outSubscriptions, SipMessageFactory::CallIdText(msg), SipMessageFactory::FromTag(msg));
    // The default TrInfo has zero for its ids, and real ids start at 1, so the transaction is tied
    // to no call, dialog or registration.
    return StartClientTransaction(msg, TrInfo());
}

int SipStack::MessageBuildAnswer(int tid, int status, osip_message_t** out)
{
    // Takes no lock itself because CallBuildAnswer does.
    return CallBuildAnswer(tid, status, out);
}

int SipStack::MessageSendAnswer(int tid, int status, osip_message_t* answer)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return AnswerServerTransaction(tid, status, answer, false);
}

}  // namespace sipua
