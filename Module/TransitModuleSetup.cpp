// Media transit: the set-up steps that live video, playback, talk and shared
// URLs have in common (RTSP module, receiver, step messages, SETUP answer).
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/CMSTextHelpers.h"
#include "Module/CRTPCommUnit.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/ServerAddrs.h"
#include "Module/TransitModule.h"
#include "RTP/CRTPSessStdTcp.h"
#include "RTP/CRTPSession.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/QueryDevServerMsg.h"
#include "Src/msg/RtstMsg.h"

namespace RWSdk {

namespace {

// The entity's main organisation parser.
const int kOrgParser = 2;
// A device-server query whose answer only fills the server manager's cache,
// for the device servers (DMS).
const int32_t kQueryOnlyLearns = 1;
const int32_t kDmsServerType = 4;
// The camera type whose device server the server manager is to learn.
const int32_t kCameraTypeToLearn = 1;

// The value of one "key=value" parameter of a Transport text; empty when absent.
std::string TransportValue(const std::string& transport, const char* key)
{
    const std::string wanted = std::string(key) + "=";
    size_t from = 0;
    while (from <= transport.size()) {
        size_t end = transport.find(';', from);
        if (end == std::string::npos)
            end = transport.size();
        std::string part = transport.substr(from, end - from);
        const size_t lead = part.find_first_not_of(" \t");
        // Matching at the first non-blank character keeps a key such as "port" from being found
        // inside "server_port=".
        if (lead != std::string::npos && part.compare(lead, wanted.size(), wanted) == 0) {
            std::string value = part.substr(lead + wanted.size());
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
                value.pop_back();
            return value;
        }
        // After the last part, end equals the text's size, so from moves past it and the loop
        // stops.
        from = end + 1;
    }
    return std::string();
}

// The numeric form of a host (brackets of an IPv6 literal dropped), as
// datagram senders are compared; a name is resolved.
std::string NumericHost(std::string host)
{
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    // The buffer has the size of an IPv6 address, so it also holds the shorter IPv4 result; only
    // the success of the parse matters.
    unsigned char probe[sizeof(in6_addr)];
    if (host.empty() || inet_pton(AF_INET, host.c_str(), probe) == 1 ||
        inet_pton(AF_INET6, host.c_str(), probe) == 1)
        return host;
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    // A failed lookup hands back the name unchanged, so the caller gets no separate error. The
    // lookup blocks until the resolver answers.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return host;
    char text[INET6_ADDRSTRLEN] = {};
    if (found->ai_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
    else if (found->ai_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_addr, text, sizeof text);
    freeaddrinfo(found);
    // The text stays empty if the first result is of neither family or its conversion fails, and
    // the host is then returned as given.
    return text[0] ? std::string(text) : host;
}

}  // namespace

int TransitModule::StreamTransport(int requested) const
{
    // RTP over a TCP connection of its own is carried in the RTSP connection.
    return requested == RTP_TRANSPORT_TCP && m_bOneConnPerStream ? static_cast<int>(RTP_TRANSPORT_INTERLEAVED)
                                                                 : requested;
}

// Sets the server list and thread name before starting the module, then records its id in the
// session. NewStep copies that id into its messages, so this has to run before any step is built.
wbl::DRefPtr<CRTSPClientCommMdl> TransitModule::StartStreamRtsp(MediaSession& session,
                                                                const ServerAddrs& addrs, int transport,
                                                                bool multicast, const char* threadName)
{
    wbl::DRefPtr<CRTSPClientCommMdl> rtsp = AddRtspMdl(transport, m_bOneConnPerStream, multicast);
    // These pointers borrow from the strings in addrs and stay valid only while addrs is alive and
    // unchanged.
    const char* hosts[ServerAddrs::kMaxUrls];
    for (int i = 0; i < ServerAddrs::kMaxUrls; ++i)
        hosts[i] = addrs.hosts[i].c_str();
    rtsp->SetServerAddrs(hosts, addrs.ports);
    rtsp->SetThreadName(threadName);
    rtsp->Start();
    session.m_rtspMdlId = rtsp->GetModuleId();
    return rtsp;
}

// Creates the receiving side before SETUP is sent. localPort gets a port only for UDP and is 0 for
// the other transports; a negative value goes with the listen failure.
int TransitModule::PrepareReceiver(MediaSession& session, CRTSPClientCommMdl& rtsp, bool ipv6, int* localPort,
                                   int* lastPort)
{
    CRTPCommUnit* unit = session.GetRtpUnit();
    *localPort = 0;
    if (rtsp.IsMulticast())
        return unit->CreateMulticastSession();  // the group comes with the SETUP answer
    const int transport = rtsp.GetTransport();
    unit->CreateRtpSession(transport);
    if (transport == RTP_TRANSPORT_INTERLEAVED) {
        // The cast relies on CreateRtpSession having just made a CRTPSessStdTcp for the
        // interleaved transport. The link lets media arriving on the RTSP connection reach this
        // unit.
        rtsp.LinkTcpSession(static_cast<CRTPSessStdTcp*>(unit->GetRtpSession()));
    } else if (transport == RTP_TRANSPORT_UDP) {
        *localPort = CRTPCommUnit::ListenRtpPort(unit, ipv6, lastPort);
        if (*localPort < 0)
            return RWSDK_RET_RTP_LISTEN_FAILED;
    }
    return 0;
}

// Builds a step from the session's current state, so the URL, RTSP session and token must be up to
// date in the session before the call.
wbl::DRefPtr<RWSDKMessage> TransitModule::NewStep(const MediaSession& session, int stepNo)
{
    wbl::DRefPtr<RWSDKMessage> step(new RWSDKMessage(RWSDK_CMD_RTST));
    auto* p = step->Payload<RtstMsg>();
    // The sequence number is the key under which SendStep parks the caller's request. Without a
    // host, the session id serves instead.
    p->m_nSequence = GetHost() ? GetHost()->NewSequence() : session.GetSessionId();
    p->m_nStreamKind = session.GetMediaType();
    p->m_nRtspMdlId = session.m_rtspMdlId;
    p->m_nSessionId = session.GetSessionId();
    p->m_nStep = stepNo;
    p->m_strUrl = session.m_rtspUrl;
    p->m_strSession = session.m_rtspSession;
    p->m_nToken = session.m_token;
    return step;
}

// Parks the request under the step's sequence number and posts the step. On false the request has
// already been answered and the session closed, so the caller must not answer again.
bool TransitModule::SendStep(RWSDKMessage* request, RWSDKMessage* stepMsg, CRTSPClientCommMdl* rtsp,
                             MediaSession& session)
{
    const int stepSeq = stepMsg->GetPayload()->m_nSequence;
    // The request is parked before the post because the answer could otherwise arrive before there
    // is anything to match it with.
    PushWaitingMsg(stepSeq, request);
    if (PostMsg(this, stepMsg, rtsp, true) == 0)
        return true;
    // Nobody would answer: the stream goes and the caller hears it.
    wbl::DRefPtr<RWSDKMessage> waiting;
    // Taking the request back out keeps it from being answered a second time through the waiting
    // list.
    PopWaitingMsg(stepSeq, waiting);
    CloseSession(&session);
    ReturnMsg(request, RWSDK_RET_SENDDATA_FAILED);
    return false;
}

// Completes, from the SETUP answer, what PrepareReceiver began. The same transport choice must
// still hold, since each branch uses the receiver made for it there.
int TransitModule::ConnectReceiver(MediaSession& session, CRTSPClientCommMdl& rtsp, const RtstMsg& step)
{
    CRTPCommUnit* unit = session.GetRtpUnit();
    if (rtsp.IsMulticast()) {
        int port = 0;
        int second = 0;
        std::string group;
        if (ParseMulticastTransport(step.m_strTransport.c_str(), &port, &second, &group) < 0)
            return RWSDK_RET_PARSE_TRANSPORT_FAILED;
        MulticastSession* receiver = unit->GetMulticastSession();
        if (receiver) {
            // Datagrams count only from the sender the answer announces, or
            // else from the server the exchange ran with.
            std::string source = TransportValue(step.m_strTransport, "source");
            if (source.empty())
                source = rtsp.GetServerHost(rtsp.GetConnectedIndex());
            // The source is set before the group is opened, so the sender filter is in place when
            // the first datagrams can come in.
            receiver->SetSource(NumericHost(source));
        }
        // The conditions run in order: the unit is registered only once the receiver exists and
        // its group is open.
        if (!receiver || receiver->Open(group.c_str(), port) != 0 || RegisterRtp(unit) < 0) {
            RWSDK_LOG(RWSDK_LOG_ERROR,
                      "TransitModule::OnRealSetupResponse Multicast listen failed : "
                      "sessionId[%d],rtspMdlId[%d], MulticastPort[%d]",
                      session.GetSessionId(), session.m_rtspMdlId, port);
            return RWSDK_RET_RTP_LISTEN_FAILED;
        }
        return 0;
    }
    // Nothing to open here: the session was linked to the RTSP connection in PrepareReceiver.
    if (rtsp.GetTransport() == RTP_TRANSPORT_INTERLEAVED)
        return 0;
    int rtpPort = 0;
    int rtcpPort = 0;
    if (ParseServerPort(step.m_strTransport.c_str(), &rtpPort, &rtcpPort) != 0)
        return RWSDK_RET_PARSE_TRANSPORT_FAILED;
    // Several server hosts may be configured; the one that accepted the RTSP connection is the one
    // media is exchanged with.
    std::string host = rtsp.GetServerHost(rtsp.GetConnectedIndex());
    // An answer without a usable RTCP port falls back to the next port up: RTP on 5000 gives RTCP
    // on 5001.
    if (unit->Open(host.c_str(), rtpPort, rtcpPort > 0 ? rtcpPort : rtpPort + 1) < 0 || RegisterRtp(unit) < 0)
        return RWSDK_RET_RTP_CONNECT_FAILED;
    return 0;
}

// False covers two outcomes: a paused session, which stays open, and a failed post, after which
// SendStep has closed it. The request has been answered in both.
bool TransitModule::PlayAfterSetup(RWSDKMessage* request, RWSDKMessage* stepMsg, MediaSession& session,
                                   CRTSPClientCommMdl* rtsp)
{
    if (session.GetState() == MediaSession::STATE_PAUSED) {
        // No PLAY while paused; the caller still gets an answer.
        ReturnMsg(request, 0);
        return false;
    }
    // The SETUP message is reused for PLAY, so its sequence number stays the same and the request
    // is parked under that number again. The RTSP session is refreshed from the media session.
    auto* step = stepMsg->Payload<RtstMsg>();
    step->m_nStep = RtstMsg::STEP_PLAY;
    step->m_strSession = session.m_rtspSession;
    return SendStep(request, stepMsg, rtsp, session);
}

// False also stands for a missing host, a missing parser or a null code, so it does not prove that
// the code is unknown.
bool TransitModule::OrganisationKnows(const char* code, bool isDevice)
{
    DGP::DGroupParser* org = GetHost() ? GetHost()->GetGroupParser(kOrgParser) : nullptr;
    return org && code && org->IsExist(code, isDevice);
}

// Best effort: without a host, parser, module or matching channel record it returns quietly, and
// the result of the post is not checked.
void TransitModule::LearnDeviceServer(const char* channelId)
{
    IRWSDKHost* host = GetHost();
    DGP::DGroupParser* org = host ? host->GetGroupParser(kOrgParser) : nullptr;
    if (!org || !channelId)
        return;
    DGP::EncChannelInfo record;
    if (org->GetChannelInfo(channelId, record) != 0 || record.m_nCameraType != kCameraTypeToLearn)
        return;
    IRWSDKModule* cms = host->GetModule(RWSDK_MDL_CMS);
    IRWSDKModule* serverMgr = host->GetModule(RWSDK_MDL_SERVER_MGR);
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_QUERY_DEV_SERVER));
    auto* query = msg->Payload<QueryDevServerMsg>();
    if (!cms || !serverMgr || !query)
        return;
    std::string device;
    org->GetDevIdByChnlId(channelId, device);
    // snprintf bounds each copy to its field and always terminates it; a longer id is cut.
    snprintf(query->m_szChannelId, sizeof query->m_szChannelId, "%s", channelId);
    snprintf(query->m_szDeviceId, sizeof query->m_szDeviceId, "%s", device.c_str());
    query->m_nRecordOnly = kQueryOnlyLearns;
    query->m_nServerType = kDmsServerType;
    query->m_nSequence = host->NewSequence();
    query->m_nKind = RWSDK_MSG_KIND_REQUEST;
    // The server manager is given as the sender in place of this module, so that the answer goes
    // to the one whose cache it fills.
    PostMsg(serverMgr, msg.get(), cms, false);
}

}  // namespace RWSdk
