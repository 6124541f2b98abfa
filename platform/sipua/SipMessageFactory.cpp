#include "sipua/SipMessageFactory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>

namespace sipua {

namespace {

std::string ViaText(const std::string& localIp, int localPort)
{
    return "SIP/2.0/UDP " + localIp + ":" + std::to_string(localPort) + ";rport;branch=z9hG4bK" +
           SipMessageFactory::RandomToken();
}

// Common part of every request: method, request URI, Via, Max-Forwards.
int StartRequest(osip_message_t** out, const char* method, osip_uri_t* ruri, const std::string& localIp,
                 int localPort)
{
    osip_message_t* m = nullptr;
    if (osip_message_init(&m) != 0)
        return -1;
    osip_message_set_method(m, osip_strdup(method));
    osip_message_set_version(m, osip_strdup("SIP/2.0"));
    osip_message_set_status_code(m, 0);
    osip_message_set_reason_phrase(m, nullptr);
    osip_message_set_uri(m, ruri);
    if (osip_message_set_via(m, ViaText(localIp, localPort).c_str()) != 0 ||
        osip_message_set_max_forwards(m, "70") != 0) {
        osip_message_free(m);
        return -1;
    }
    *out = m;
    return 0;
}

void SetUserAgent(osip_message_t* m, const std::string& userAgent)
{
    if (!userAgent.empty())
        osip_message_set_user_agent(m, userAgent.c_str());
}

std::string GenericParam(osip_list_t* params, const char* name)
{
    osip_generic_param_t* p = nullptr;
    if (osip_generic_param_get_byname(params, const_cast<char*>(name), &p) == 0 && p && p->gvalue)
        return p->gvalue;
    return {};
}

}  // namespace

std::string SipMessageFactory::RandomToken()
{
    static std::mutex mutex;
    static std::mt19937_64 engine{std::random_device{}()};
    std::lock_guard<std::mutex> lock(mutex);
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(engine()));
    return text;
}

int SipMessageFactory::BuildRequest(osip_message_t** out, const char* method, const char* to,
                                    const char* from, const char* route, const std::string& localIp,
                                    int localPort, const std::string& userAgent)
{
    *out = nullptr;
    if (!method || !*method || !to || !from)
        return -1;
    osip_to_t* toHeader = nullptr;
    osip_to_init(&toHeader);
    if (osip_to_parse(toHeader, to) != 0 || !toHeader->url || !toHeader->url->host) {
        osip_to_free(toHeader);
        return -1;
    }
    osip_uri_t* ruri = nullptr;
    osip_uri_clone(toHeader->url, &ruri);
    osip_to_free(toHeader);
    if (!ruri)
        return -1;
    osip_uri_param_freelist(&ruri->url_params);
    osip_uri_param_freelist(&ruri->url_headers);
    osip_message_t* m = nullptr;
    if (StartRequest(&m, method, ruri, localIp, localPort) != 0) {
        osip_uri_free(ruri);
        return -1;
    }
    const std::string callId = RandomToken() + "@" + localIp;
    const std::string cseq = std::string("1 ") + method;
    if (osip_message_set_to(m, to) != 0 || osip_message_set_from(m, from) != 0 ||
        osip_message_set_call_id(m, callId.c_str()) != 0 || osip_message_set_cseq(m, cseq.c_str()) != 0 ||
        (route && *route && osip_message_set_route(m, route) != 0)) {
        osip_message_free(m);
        return -1;
    }
    osip_from_t* f = osip_message_get_from(m);
    if (!f || !f->url) {
        osip_message_free(m);
        return -1;
    }
    if (FromTag(m).empty())
        osip_from_set_tag(f, osip_strdup(RandomToken().c_str()));
    SetUserAgent(m, userAgent);
    *out = m;
    return 0;
}

int SipMessageFactory::BuildInDialog(osip_message_t** out, osip_dialog_t* d, const char* method,
                                     const std::string& localIp, int localPort, const std::string& userAgent)
{
    *out = nullptr;
    if (!d || !method || !d->remote_uri || !d->local_uri)
        return -1;
    osip_uri_t* ruri = nullptr;
    if (d->remote_contact_uri && d->remote_contact_uri->url)
        osip_uri_clone(d->remote_contact_uri->url, &ruri);
    else if (d->remote_uri->url)
        osip_uri_clone(d->remote_uri->url, &ruri);
    if (!ruri)
        return -1;
    osip_message_t* m = nullptr;
    if (StartRequest(&m, method, ruri, localIp, localPort) != 0) {
        osip_uri_free(ruri);
        return -1;
    }
    osip_to_t* to = nullptr;
    osip_from_t* from = nullptr;
    osip_to_clone(d->remote_uri, &to);
    osip_from_clone(d->local_uri, &from);
    if (!to || !from) {
        osip_to_free(to);
        osip_from_free(from);
        osip_message_free(m);
        return -1;
    }
    m->to = to;
    m->from = from;
    if (d->remote_tag && GenericParam(&to->gen_params, "tag").empty())
        osip_to_set_tag(to, osip_strdup(d->remote_tag));
    if (d->local_tag && GenericParam(&from->gen_params, "tag").empty())
        osip_from_set_tag(from, osip_strdup(d->local_tag));
    const std::string cseq = std::to_string(++d->local_cseq) + " " + method;
    osip_message_set_call_id(m, d->call_id);
    osip_message_set_cseq(m, cseq.c_str());
    for (int i = 0; i < osip_list_size(&d->route_set); ++i) {
        auto* r = static_cast<osip_route_t*>(osip_list_get(&d->route_set, i));
        osip_route_t* copy = nullptr;
        if (osip_route_clone(r, &copy) == 0)
            osip_list_add(&m->routes, copy, -1);
    }
    SetUserAgent(m, userAgent);
    *out = m;
    return 0;
}

int SipMessageFactory::BuildAck(osip_message_t** out, osip_dialog_t* d, osip_message_t* invite,
                                const std::string& localIp, int localPort)
{
    *out = nullptr;
    if (!invite || !invite->cseq || !invite->cseq->number)
        return -1;
    osip_message_t* m = nullptr;
    const int saved = d ? d->local_cseq : 0;
    if (BuildInDialog(&m, d, "ACK", localIp, localPort, std::string()) != 0)
        return -1;
    d->local_cseq = saved;
    osip_cseq_free(m->cseq);
    m->cseq = nullptr;
    osip_message_set_cseq(m, (std::string(invite->cseq->number) + " ACK").c_str());
    *out = m;
    return 0;
}

int SipMessageFactory::BuildCancel(osip_message_t** out, osip_message_t* invite)
{
    *out = nullptr;
    if (!invite || !invite->req_uri || !invite->cseq || !invite->cseq->number)
        return -1;
    osip_message_t* m = nullptr;
    if (osip_message_init(&m) != 0)
        return -1;
    osip_message_set_method(m, osip_strdup("CANCEL"));
    osip_message_set_version(m, osip_strdup("SIP/2.0"));
    osip_uri_t* ruri = nullptr;
    osip_uri_clone(invite->req_uri, &ruri);
    osip_message_set_uri(m, ruri);
    osip_to_clone(invite->to, &m->to);
    osip_from_clone(invite->from, &m->from);
    osip_call_id_clone(invite->call_id, &m->call_id);
    osip_message_set_cseq(m, (std::string(invite->cseq->number) + " CANCEL").c_str());
    osip_via_t* via = static_cast<osip_via_t*>(osip_list_get(&invite->vias, 0));
    osip_via_t* viaCopy = nullptr;
    if (via && osip_via_clone(via, &viaCopy) == 0)
        osip_list_add(&m->vias, viaCopy, -1);
    for (int i = 0; i < osip_list_size(&invite->routes); ++i) {
        osip_route_t* copy = nullptr;
        if (osip_route_clone(static_cast<osip_route_t*>(osip_list_get(&invite->routes, i)), &copy) == 0)
            osip_list_add(&m->routes, copy, -1);
    }
    osip_message_set_max_forwards(m, "70");
    if (!m->to || !m->from || !m->call_id || !viaCopy) {
        osip_message_free(m);
        return -1;
    }
    *out = m;
    return 0;
}

int SipMessageFactory::BuildResponse(osip_message_t** out, int status, osip_message_t* request,
                                     const std::string& toTag, const std::string& userAgent)
{
    *out = nullptr;
    if (!request || !MSG_IS_REQUEST(request) || status < 100 || status > 699 || !request->to ||
        !request->from || !request->call_id || !request->cseq)
        return -1;
    osip_message_t* m = nullptr;
    if (osip_message_init(&m) != 0)
        return -1;
    osip_message_set_version(m, osip_strdup("SIP/2.0"));
    osip_message_set_status_code(m, status);
    const char* reason = osip_message_get_reason(status);
    osip_message_set_reason_phrase(m, osip_strdup(reason ? reason : "Unknown"));
    osip_to_clone(request->to, &m->to);
    osip_from_clone(request->from, &m->from);
    osip_call_id_clone(request->call_id, &m->call_id);
    osip_cseq_clone(request->cseq, &m->cseq);
    for (int i = 0; i < osip_list_size(&request->vias); ++i) {
        osip_via_t* copy = nullptr;
        if (osip_via_clone(static_cast<osip_via_t*>(osip_list_get(&request->vias, i)), &copy) == 0)
            osip_list_add(&m->vias, copy, -1);
    }
    if (!m->to || !m->from || !m->call_id || !m->cseq || osip_list_size(&m->vias) == 0) {
        osip_message_free(m);
        return -1;
    }
    if (status > 100 && !toTag.empty() && GenericParam(&m->to->gen_params, "tag").empty())
        osip_to_set_tag(m->to, osip_strdup(toTag.c_str()));
    SetUserAgent(m, userAgent);
    *out = m;
    return 0;
}

bool SipMessageFactory::NextHop(osip_message_t* request, std::string& host, int& port)
{
    osip_uri_t* uri = nullptr;
    osip_route_t* route = static_cast<osip_route_t*>(osip_list_get(&request->routes, 0));
    if (route && route->url && route->url->host)
        uri = route->url;
    else
        uri = request->req_uri;
    if (!uri || !uri->host || !*uri->host)
        return false;
    host = uri->host;
    port = uri->port ? std::atoi(uri->port) : 5060;
    if (port <= 0 || port > 65535)
        port = 5060;
    return true;
}

std::string SipMessageFactory::ToText(osip_message_t* msg)
{
    char* text = nullptr;
    size_t length = 0;
    if (!msg || osip_message_to_str(msg, &text, &length) != 0 || !text)
        return {};
    std::string result(text, length);
    osip_free(text);
    return result;
}

std::string SipMessageFactory::FromTag(osip_message_t* msg)
{
    return msg && msg->from ? GenericParam(&msg->from->gen_params, "tag") : std::string();
}

std::string SipMessageFactory::ToTag(osip_message_t* msg)
{
    return msg && msg->to ? GenericParam(&msg->to->gen_params, "tag") : std::string();
}

std::string SipMessageFactory::CallIdText(osip_message_t* msg)
{
    if (!msg || !msg->call_id || !msg->call_id->number)
        return {};
    std::string text = msg->call_id->number;
    if (msg->call_id->host)
        text += std::string("@") + msg->call_id->host;
    return text;
}

std::string SipMessageFactory::TopBranch(osip_message_t* msg)
{
    osip_via_t* via = msg ? static_cast<osip_via_t*>(osip_list_get(&msg->vias, 0)) : nullptr;
    return via ? GenericParam(&via->via_params, "branch") : std::string();
}

}  // namespace sipua
