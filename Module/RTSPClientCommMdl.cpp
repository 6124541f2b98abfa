#include "Module/RTSPClientCommMdl.h"

#include <sys/socket.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

#include "RTP/CRTPSessStdTcp.h"
#include "RTSP/CRTSPPdu.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/CheckNetMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/RtstMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "wbl/net/DNetUtil.h"

namespace RWSdk {

namespace {

constexpr size_t kHostSize = 46;
// Transports of a stream: 0 RTP over UDP, 1 a TCP connection of its own,
// 2 interleaved on the RTSP connection.
constexpr int kTransportInterleaved = 2;

// Holds one reference on a request unit for the scope.
class UnitRef {
public:
    UnitRef() : m_p(new CRTSPRequestPdu()) { m_p->AddRef(); }
    ~UnitRef() { m_p->Release(); }
    UnitRef(const UnitRef&) = delete;
    UnitRef& operator=(const UnitRef&) = delete;
    CRTSPRequestPdu* get() const { return m_p; }
    CRTSPRequestPdu* operator->() const { return m_p; }

private:
    CRTSPRequestPdu* m_p;
};
constexpr size_t kUrlMax = 1023;
// A Session id goes back as the server gave it, never cut.
constexpr size_t kSessionMax = sizeof(HTTPCommon::m_szSession) - 1;
constexpr size_t kTransportMax = 127;

struct ReachableAddr {
    std::string host;
    int port;
};

std::mutex g_reachableMutex;
std::vector<ReachableAddr> g_reachable;

bool InCache(const std::string& host, int port)
{
    std::lock_guard<std::mutex> guard(g_reachableMutex);
    for (const ReachableAddr& a : g_reachable)
        if (a.host == host && a.port == port)
            return true;
    return false;
}

void AddToCache(const std::string& host, int port)
{
    std::lock_guard<std::mutex> guard(g_reachableMutex);
    for (const ReachableAddr& a : g_reachable)
        if (a.host == host && a.port == port)
            return;
    g_reachable.push_back({host, port});
}

void RemoveFromCache(const std::string& host, int port)
{
    std::lock_guard<std::mutex> guard(g_reachableMutex);
    for (auto it = g_reachable.begin(); it != g_reachable.end(); ++it) {
        if (it->host == host && it->port == port) {
            g_reachable.erase(it);
            return;
        }
    }
}

// Text from a server or a caller that goes into a request line or header:
// control characters and blanks would add lines or break the line.
bool SafeText(const std::string& text)
{
    for (unsigned char c : text)
        if (c <= ' ' || c == 0x7f)
            return false;
    return true;
}

int64_t NowSeconds()
{
    return static_cast<int64_t>(time(nullptr));
}

// "%04d%02d%02dT%02d%02d%02dZ" of the SDK's local time of seconds.
std::string ClockText(uint64_t seconds)
{
    int64_t value = static_cast<int64_t>(seconds);
    struct tm local {};
    if (RWSDKTime::LocalTime(&value, &local) != 0)
        return std::string();
    // Room for any int in each field, so nothing is ever cut.
    char text[80];
    snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", local.tm_year + 1900, local.tm_mon + 1,
             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::vector<std::string> SplitUrls(const std::string& list)
{
    std::vector<std::string> urls;
    size_t from = 0;
    while (urls.size() < static_cast<size_t>(CRTSPClientCommMdl::kAddrCount)) {
        size_t bar = list.find('|', from);
        std::string part = list.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        urls.push_back(part);
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    return urls;
}

// The value of Location in a 3xx answer: trimmed, and only an rtsp:// URL
// the next request can carry.
std::string RedirectTarget(const HTTPCommon& answer)
{
    std::string value = answer.m_szLocation;
    size_t start = value.find_first_not_of(" \t");
    if (start == std::string::npos)
        return std::string();
    value = value.substr(start);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.pop_back();
    if (value.compare(0, 7, "rtsp://") != 0 || !SafeText(value) || value.size() > kUrlMax)
        return std::string();
    return value;
}

}  // namespace

CRTSPClientCommMdl::CRTSPClientCommMdl(IRWSDKHost* host, int moduleId, int transport, bool oneConnPerStream,
                                       bool multicast)
    : RWSDKModule(RWSDK_MDL_RTSP, host),
      m_nModuleId(moduleId),
      m_nTransport(transport),
      m_bOneConn(oneConnPerStream),
      m_bMulticast(multicast),
      m_pClient(new CRTSPStdClient(this))
{
    m_pClient->GetTransport()->SetSocketBufferSize(kSocketReceiveBytes, TP_BUFFER_RECEIVE);
}

CRTSPClientCommMdl::~CRTSPClientCommMdl()
{
    Stop();
    RWSDKModule::Stop();
    std::unique_lock<wbl::DMutex> guard(m_mutex);
    m_connectDone.wait(guard, [this] { return !m_bConnecting; });
    if (m_pClient) {
        m_pClient->SetInterleavedSink(nullptr);
        m_pClient->Close();
        delete m_pClient;
        m_pClient = nullptr;
    }
}

void CRTSPClientCommMdl::ClearReachableCache()
{
    std::lock_guard<std::mutex> guard(g_reachableMutex);
    g_reachable.clear();
}

void CRTSPClientCommMdl::SetServerAddrs(const char* const hosts[kAddrCount], const int ports[kAddrCount])
{
    wbl::DMutexGuard guard(m_mutex);
    for (int i = 0; i < kAddrCount; ++i) {
        m_hosts[i].clear();
        m_ports[i] = 0;
        if (hosts && hosts[i]) {
            m_hosts[i] = hosts[i];
            if (m_hosts[i].size() > kHostSize - 1)
                m_hosts[i].resize(kHostSize - 1);
        }
        if (ports)
            m_ports[i] = ports[i];
    }
}

std::string CRTSPClientCommMdl::GetServerHost(int i) const
{
    return i >= 0 && i < kAddrCount ? m_hosts[i] : std::string();
}

int CRTSPClientCommMdl::GetServerPort(int i) const
{
    return i >= 0 && i < kAddrCount ? m_ports[i] : 0;
}

int CRTSPClientCommMdl::GetConnectedIndex()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_nConnectedIndex;
}

bool CRTSPClientCommMdl::IsConnected()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_bConnected;
}

int CRTSPClientCommMdl::GetSocketReceiveBuffer()
{
    wbl::DMutexGuard guard(m_mutex);
    const int fd = m_bConnected && m_pClient ? m_pClient->GetTransport()->GetSocket() : -1;
    int size = 0;
    socklen_t length = sizeof size;
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &length) != 0)
        return -1;
    return size;
}

bool CRTSPClientCommMdl::IsKeepAliveAwaited()
{
    return m_nKeepAliveCSeq.load() != 0;
}

int CRTSPClientCommMdl::Start()
{
    if (m_bStarted)
        return 0;
    RWSDKModule::Start();
    if (GetHost())
        m_nTimerId = GetHost()->StartTimer(this, kTickMs);
    m_bStarted = true;
    return 0;
}

int CRTSPClientCommMdl::Stop()
{
    if (!m_bStarted)
        return -1;
    m_bStarted = false;
    if (m_nTimerId >= 0 && GetHost())
        GetHost()->DestroyTimer(m_nTimerId);
    m_nTimerId = -1;
    RWSDKModule::Stop();
    return 0;
}

void CRTSPClientCommMdl::OnTimer(int)
{
    wbl::DRefPtr<RWSDKMessage> tick(new RWSDKMessage(RWSDK_CMD_CHECK_NET));
    if (tick->GetPayload())
        PostMsg(nullptr, tick.get(), this, true);
}

// The client and the session are called without m_mutex: both calls wait
// for a frame being handed on, whose listener may call back into the module.
int CRTSPClientCommMdl::LinkTcpSession(CRTPSessStdTcp* session)
{
    if (m_nTransport != kTransportInterleaved || m_bMulticast)
        return -1;
    m_pClient->SetInterleavedSink(session);
    if (session)
        session->SetSender(m_pClient, 0);
    wbl::DMutexGuard guard(m_mutex);
    m_pLinked = session;
    return 0;
}

int CRTSPClientCommMdl::UnlinkTcpSession()
{
    if (m_nTransport != kTransportInterleaved || m_bMulticast)
        return -1;
    CRTPSessStdTcp* linked = nullptr;
    {
        wbl::DMutexGuard guard(m_mutex);
        linked = m_pLinked;
        m_pLinked = nullptr;
    }
    // The sink goes first, so that no frame reaches the session once its
    // sender is cleared.
    m_pClient->SetInterleavedSink(nullptr);
    if (linked)
        linked->SetSender(nullptr, 0);
    return 0;
}

int64_t CRTSPClientCommMdl::GetOversizedCount()
{
    return m_pClient->GetOversizedCount();
}

void CRTSPClientCommMdl::SetLastKeepAlive(int64_t seconds)
{
    wbl::DMutexGuard guard(m_mutex);
    m_nLastKeepAlive = seconds;
}

void CRTSPClientCommMdl::SetClock(Clock clock)
{
    wbl::DMutexGuard guard(m_mutex);
    m_clock = std::move(clock);
}

int CRTSPClientCommMdl::ConnectTo(const std::string& host, int port)
{
    if (host.empty() || port <= 0)
        return -1;
    m_pClient->SetTimeout(kConnectSeconds, 0);
    int32_t result = m_pClient->Connect(host.c_str(), port);
    m_pClient->SetTimeout(0, 0);
    return result < 0 ? -1 : 0;
}

int CRTSPClientCommMdl::CheckConnection()
{
    ConnectPlan plan;
    {
        std::unique_lock<wbl::DMutex> guard(m_mutex);
        // Both attempts would connect the one client; the second one takes
        // the first one's outcome, as it did when the lock covered the connect.
        m_connectDone.wait(guard, [this] { return !m_bConnecting; });
        if (m_bConnected)
            return 0;
        m_bConnecting = true;
        for (int i = 0; i < kAddrCount; ++i) {
            plan.hosts[i] = m_hosts[i];
            plan.ports[i] = m_ports[i];
        }
        plan.host = m_connectedHost;
        plan.port = m_nConnectedPort;
    }
    int result = Attempt(plan);
    {
        wbl::DMutexGuard guard(m_mutex);
        if (result == 0) {
            m_bConnected = true;
            m_connectedHost = plan.host;
            m_nConnectedPort = plan.port;
            if (plan.index >= 0)
                m_nConnectedIndex = plan.index;
            m_nLastKeepAlive = m_clock ? m_clock() : NowSeconds();
        }
        m_bConnecting = false;
    }
    m_connectDone.notify_all();
    return result;
}

int CRTSPClientCommMdl::Attempt(ConnectPlan& plan)
{
    if (plan.port > 0)
        return ConnectTo(plan.host, plan.port);

    auto connected = [&plan](int i) {
        plan.host = plan.hosts[i];
        plan.port = plan.ports[i];
        plan.index = i;
        return 0;
    };
    for (int i = 0; i < kAddrCount; ++i) {
        if (plan.hosts[i].empty() || plan.ports[i] <= 0 || !InCache(plan.hosts[i], plan.ports[i]))
            continue;
        if (ConnectTo(plan.hosts[i], plan.ports[i]) == 0)
            return connected(i);
        RemoveFromCache(plan.hosts[i], plan.ports[i]);
    }

    int count = 0;
    while (count < kAddrCount && !plan.hosts[count].empty() && plan.ports[count] > 0)
        ++count;
    std::vector<wbl::RemoteAddrStat> candidates(static_cast<size_t>(count));
    std::string list;
    for (int i = 0; i < count; ++i) {
        snprintf(candidates[static_cast<size_t>(i)].szIp, sizeof candidates[0].szIp, "%s",
                 plan.hosts[i].c_str());
        candidates[static_cast<size_t>(i)].nPort = plan.ports[i];
        list += plan.hosts[i] + ":" + std::to_string(plan.ports[i]) + " ";
    }
    RWSDK_LOG(RWSDK_LOG_INFO, "CRTSPClientCommMdl::CheckConnection %s,time:%d", list.c_str(),
              static_cast<int>(NowSeconds()));
    if (count == 0)
        return -1;
    wbl::DNetUtil::CheckTcpConnect(candidates, kProbeMs);
    for (int i = 0; i < count; ++i) {
        if (!candidates[static_cast<size_t>(i)].bReachable)
            continue;
        RWSDK_LOG(RWSDK_LOG_INFO, "CRTSPClientCommMdl::ConnectServer %s:%d ,time:%d", plan.hosts[i].c_str(),
                  plan.ports[i], static_cast<int>(NowSeconds()));
        if (ConnectTo(plan.hosts[i], plan.ports[i]) == 0) {
            AddToCache(plan.hosts[i], plan.ports[i]);
            return connected(i);
        }
    }
    return -1;
}

int CRTSPClientCommMdl::BuildRequest(const RtstMsg& step, int cseq, HTTPRequest* out)
{
    static const int kMethods[] = {0,
                                   HTTP_METHOD_OPTIONS,
                                   0,
                                   HTTP_METHOD_SETUP,
                                   HTTP_METHOD_PLAY,
                                   HTTP_METHOD_PAUSE,
                                   HTTP_METHOD_TEARDOWN,
                                   HTTP_METHOD_PLAY,
                                   HTTP_METHOD_PLAY,
                                   HTTP_METHOD_SETUP};
    if (!out || step.m_nStep < 1 || step.m_nStep > 9 || kMethods[step.m_nStep] == 0)
        return RWSDK_RET_RTSPMSG_INVALID_CMD;
    const int stepNo = step.m_nStep;
    out->m_nVersionType = HTTP_VERSION_RTSP;
    out->m_nMethod = kMethods[stepNo];
    snprintf(out->m_szCSeq, sizeof out->m_szCSeq, "%" PRIu32, static_cast<uint32_t>(cseq));

    std::vector<std::string> urls = SplitUrls(step.m_strUrl);
    int index = m_nConnectedIndex < 0 ? 0 : m_nConnectedIndex;
    std::string base = static_cast<size_t>(index) < urls.size() ? urls[static_cast<size_t>(index)] : "";
    if (!SafeText(base) || !SafeText(step.m_strSession) || !SafeText(step.m_strUrlSuffix) ||
        !SafeText(step.m_strDestAddr))
        return RWSDK_RET_RTSPMSG_INVALID_CMD;
    if (step.m_strSession.size() > kSessionMax)
        return RWSDK_RET_RTSPMSG_INVALID_CMD;
    snprintf(out->m_szSession, sizeof out->m_szSession, "%s", step.m_strSession.c_str());

    char token[16];
    snprintf(token, sizeof token, "%" PRIu32, step.m_nToken);
    std::string uri;
    if (stepNo == RtstMsg::STEP_SETUP_TRACK)
        uri = base + "?token=" + token + "&trackID=" + step.m_strUrlSuffix;
    else if (step.m_nToken != RtstMsg::NO_TOKEN)
        uri = base + "?token=" + token + (step.m_bExtended ? step.m_strUrlSuffix : "");
    else
        uri = base + (step.m_bExtended ? step.m_strUrlSuffix : "");
    // A URI that does not fit the request line is refused, never sent cut.
    if (uri.size() > kUrlMax)
        return RWSDK_RET_RTSPMSG_INVALID_CMD;
    snprintf(out->m_szRequestURI, sizeof out->m_szRequestURI, "%s", uri.c_str());

    if (stepNo == RtstMsg::STEP_SETUP || stepNo == RtstMsg::STEP_SETUP_TRACK) {
        char transport[kTransportMax + 1] = {};
        const int p = step.m_bExtended ? step.m_nDestPort : step.m_nLocalRtpPort;
        if (step.m_bExtended) {
            const char* forms[] = {nullptr, "RTP/AVP/UDP", "NONE/AVP/UDP", "RTP/AVP/SIP"};
            if (step.m_nDestTransport >= 1 && step.m_nDestTransport <= 3)
                snprintf(transport, sizeof transport, "%s;unicast;destination=%s;client_port=%d-%d",
                         forms[step.m_nDestTransport], step.m_strDestAddr.c_str(), p, p + 1);
        } else if (m_bMulticast) {
            snprintf(transport, sizeof transport, "%s",
                     atoi(step.m_strUrlSuffix.c_str()) == 901 ? "NONE/AVP/UDP;multicast"
                                                              : "RTP/AVP/UDP;multicast");
        } else if (p != 0) {
            snprintf(transport, sizeof transport, "RTP/AVP/UDP;unicast;client_port=%d-%d", p, p + 1);
        } else if (m_nTransport == kTransportInterleaved) {
            snprintf(transport, sizeof transport, "RTP/AVP/TCP; interleaved=0-1");
        } else {
            snprintf(transport, sizeof transport, "RTP/AVP/ZRXP;unicast");
        }
        std::string text =
            std::string(transport) + (step.m_nPlayMode == 1 ? ";playmode=playback" : ";playmode=download");
        if (text.size() > kTransportMax)
            return RWSDK_RET_RTSPMSG_INVALID_CMD;
        snprintf(out->m_szTransport, sizeof out->m_szTransport, "%s", text.c_str());
    } else if (stepNo == RtstMsg::STEP_PLAY && step.m_nStreamKind == 2) {
        const bool playback = step.m_nPlayMode == 1;
        if (step.m_bReverse) {
            if (playback)
                snprintf(out->m_szScale, sizeof out->m_szScale, "-%.3f", static_cast<double>(step.m_fSpeed));
            else
                snprintf(out->m_szScale, sizeof out->m_szScale, "-16.000");
        } else {
            if (playback)
                snprintf(out->m_szSpeed, sizeof out->m_szSpeed, "%.3f", static_cast<double>(step.m_fSpeed));
            else
                snprintf(out->m_szSpeed, sizeof out->m_szSpeed, "full");
        }
        if (step.m_nStart != 0 && step.m_nEnd != 0)
            snprintf(out->m_szRange, sizeof out->m_szRange, "clock=%s-%s", ClockText(step.m_nStart).c_str(),
                     ClockText(step.m_nEnd).c_str());
        else if (step.m_nStart == 0 && step.m_nEnd == 0)
            snprintf(out->m_szRange, sizeof out->m_szRange, "0");
    } else if (stepNo == RtstMsg::STEP_PLAY_FROM_OFFSET) {
        snprintf(out->m_szRange, sizeof out->m_szRange, "byte=%llu-",
                 static_cast<unsigned long long>(step.m_nStart));
    } else if (stepNo == RtstMsg::STEP_PLAY_RANGE) {
        snprintf(out->m_szRange, sizeof out->m_szRange, "clock=%s-%s", ClockText(step.m_nStart).c_str(),
                 ClockText(step.m_nEnd).c_str());
    }
    return 0;
}

int CRTSPClientCommMdl::DealWithOneRequest(RWSDKMessage* msg)
{
    RtstMsg* step = msg ? msg->Payload<RtstMsg>() : nullptr;
    if (!step)
        return RWSDK_RET_MSG_INVALID_CMD;
    if (CheckConnection() != 0)
        return RWSDK_RET_RTSP_CONNECT_FAILED;
    wbl::DMutexGuard guard(m_mutex);
    m_nSessionId = step->m_nSessionId;
    m_nStreamKind = step->m_nStreamKind;
    const int cseq = GetHost() ? GetHost()->NewSequence() : 1;
    UnitRef unit;
    int built = BuildRequest(*step, cseq, unit->GetRequest());
    if (built != 0)
        return built;
    int32_t sent = m_pClient->SendRequest(0, unit.get());
    if (sent < 0) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] CRTSPClientCommMdl::DealWithOneRequest: Send packet failed, statsu=%d",
                  step->m_nStep);
        return RWSDK_RET_SENDDATA_FAILED;
    }
    PushWaitingMsg(cseq, msg);
    return 0;
}

int CRTSPClientCommMdl::DealWithOneMsg(RWSDKMessage*)
{
    Tick();
    ++m_nTicksDone;
    return 0;
}

void CRTSPClientCommMdl::Tick()
{
    {
        wbl::DMutexGuard guard(m_mutex);
        if (!m_pClient || !m_bConnected)
            return;
        if (m_nTransport == kTransportInterleaved && !m_bMulticast && !m_pLinked)
            return;
    }
    // While a step waits for its answer, the poll waits up to a tick for the
    // connection to be readable: the answer is taken when it comes, not at the
    // next tick, and the next step goes out at once.
    const bool awaited = HasWaitingMsgs();
    if (awaited)
        m_pClient->SetTimeout(0, kTickMs * 1000);
    m_pClient->Poll();
    if (awaited)
        m_pClient->SetTimeout(0, 0);
    const uint32_t cseq = static_cast<uint32_t>(GetHost() ? GetHost()->NewSequence() : 0);
    bool lost = false;
    std::string where;
    {
        wbl::DMutexGuard guard(m_mutex);
        if (!m_bConnected)
            return;
        const int64_t now = m_clock ? m_clock() : NowSeconds();
        if (m_nKeepAliveCSeq != 0) {
            if (now - m_nLastKeepAlive < kKeepAliveAnswerSeconds)
                return;
            m_nKeepAliveCSeq = 0;
            m_bConnected = false;
            lost = true;
            where = m_connectedHost + ":" + std::to_string(m_nConnectedPort);
        } else {
            if (now - m_nLastKeepAlive < kKeepAliveSeconds)
                return;
            m_nLastKeepAlive = now;
            m_nKeepAliveCSeq = cseq != 0 ? cseq : 1;
        }
    }
    if (lost) {
        // The server holds the connection and answers nothing: as good as closed.
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  "CRTSPClientCommMdl: keep-alive unanswered for %d s, connection to %s dropped",
                  kKeepAliveAnswerSeconds, where.c_str());
        m_pClient->Close();
        FailWaitingMsgs(RWSDK_RET_RTSP_CONNECT_FAILED);
        NotifyDisconnect();
        return;
    }
    UnitRef unit;
    HTTPRequest* request = unit->GetRequest();
    request->m_nVersionType = HTTP_VERSION_RTSP;
    request->m_nMethod = HTTP_METHOD_OPTIONS;
    snprintf(request->m_szRequestURI, sizeof request->m_szRequestURI, "*");
    snprintf(request->m_szCSeq, sizeof request->m_szCSeq, "%" PRIu32, cseq != 0 ? cseq : 1u);
    if (m_pClient->SendRequest(0, unit.get()) >= 0)
        ++m_nKeepAlives;
}

void CRTSPClientCommMdl::NotifyTransit(RWSDKCBMessage* payload, RWSDKMessage* msg)
{
    // The module id travels in the notice's sequence number.
    payload->m_nSequence = m_nModuleId;
    IRWSDKModule* transit = GetHost() ? GetHost()->GetModule(RWSDK_MDL_TRANSIT) : nullptr;
    if (!transit)
        transit = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    if (transit)
        PostMsg(nullptr, msg, transit, true);
}

int32_t CRTSPClientCommMdl::OnDisconnect(int32_t, int32_t)
{
    {
        wbl::DMutexGuard guard(m_mutex);
        m_bConnected = false;
        m_nKeepAliveCSeq = 0;
    }
    // Steps sent on the lost connection get no answer now: each ends failed.
    FailWaitingMsgs(RWSDK_RET_RTSP_CONNECT_FAILED);
    NotifyDisconnect();
    return 0;
}

void CRTSPClientCommMdl::NotifyDisconnect()
{
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_VIDEO_RTSP_DISCONNECT));
    auto* notice = msg->Payload<VideoRtspDisconnectMsg>();
    if (!notice)
        return;
    notice->m_nSessionId = m_nSessionId;
    notice->m_nSessionKind = m_nStreamKind;
    NotifyTransit(notice, msg.get());
}

int32_t CRTSPClientCommMdl::OnSetParameter(int32_t, int32_t, CRTSPPdu*)
{
    if (m_bDataOverSent)
        return 0;
    m_bDataOverSent = true;
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_DATA_OVER));
    auto* notice = msg->Payload<DataOverMsg>();
    if (!notice)
        return 0;
    notice->m_nSessionId = m_nSessionId;
    notice->m_nKind = RWSDK_MSG_KIND_NOTIFY;
    NotifyTransit(notice, msg.get());
    return 0;
}

bool CRTSPClientCommMdl::TakeKeepAliveAnswer(int32_t cseq)
{
    uint32_t keepAlive = static_cast<uint32_t>(cseq);
    return keepAlive != 0 && m_nKeepAliveCSeq.compare_exchange_strong(keepAlive, 0);
}

int32_t CRTSPClientCommMdl::OnMessage(int32_t, int32_t, CRTSPPdu* unit)
{
    if (!unit || unit->GetMessageKind() != HTTP_MESSAGE_RESPONSE)
        return 0;
    auto* answer = static_cast<HTTPResponse*>(unit->GetMessage());
    int cseq = atoi(answer->m_szCSeq);
    // Whatever its status, an answer to the keep-alive shows a server that serves.
    if (TakeKeepAliveAnswer(cseq))
        return 0;
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (PopWaitingMsg(cseq, waiting) != 0 || !waiting)
        return -1;
    RtstMsg* step = waiting->Payload<RtstMsg>();
    if (!step)
        return -1;
    step->m_nRtspMdlId = m_nModuleId;
    const int status = answer->m_nStatusCode;
    if (status >= 200 && status <= 299) {
        if (step->m_nStep == RtstMsg::STEP_OPTIONS) {
            step->m_strRange = answer->m_szRange;
        } else if (step->m_nStep == RtstMsg::STEP_SETUP) {
            step->m_strSession = answer->m_szSession;
            step->m_strTransport = answer->m_szTransport;
        }
        ReturnMsg(waiting.get(), 0);
    } else if (status >= 300 && status <= 399 && step->m_nStep == RtstMsg::STEP_SETUP_TRACK) {
        std::string target = RedirectTarget(*answer);
        if (target.empty()) {
            RWSDK_LOG(RWSDK_LOG_ERROR, "CRTSPClientCommMdl: redirect %d without a usable Location", status);
            ReturnMsg(waiting.get(), kStatusBase + status);
        } else {
            step->m_strUrl = target;
            ReturnMsg(waiting.get(), 0);
        }
    } else {
        ReturnMsg(waiting.get(), kStatusBase + status);
    }
    return 0;
}

int32_t CRTSPClientCommMdl::OnRefusedAnswer(int32_t, int32_t, int32_t cseq)
{
    // Any answer to the keep-alive shows a server that serves.
    if (TakeKeepAliveAnswer(cseq))
        return 0;
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (PopWaitingMsg(cseq, waiting) != 0 || !waiting)
        return -1;
    RWSDK_LOG(RWSDK_LOG_ERROR, "CRTSPClientCommMdl: the answer to CSeq %d was refused unread", cseq);
    if (RtstMsg* step = waiting->Payload<RtstMsg>())
        step->m_nRtspMdlId = m_nModuleId;
    ReturnMsg(waiting.get(), RWSDK_RET_RTSP_RET_ERROR);
    return 0;
}

}  // namespace RWSdk
