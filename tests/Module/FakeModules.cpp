#include "Module/FakeModules.h"

#include <cstring>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKMsgType.h"
#include "Src/SdkTestEnv.h"
#include "wbl/str/DStr.h"

using namespace RWSdk;

namespace rwsdktest {

IRWSDKModule* FakeModuleFactory::CreateModule(int kind, IRWSDKHost* host)
{
    switch (kind) {
        case RWSDK_MDL_CMS:
            return m_cms = new FakeCms(host);
        case RWSDK_MDL_TRANSIT:
            return m_transit = new FakeTransit(host);
        default:
            return GetDefaultModuleFactory().CreateModule(kind, host);
    }
}

namespace {
int CmsStatus(int status)
{
    return RWSDK_RET_CMS_STATUS_BASE + status;
}
}  // namespace

void SeenLog::Record(const RWSDKCBMessage* payload)
{
    std::lock_guard<std::mutex> lock(m_seenMutex);
    m_seen.push_back(SeenRequest{payload->m_nTypeId, payload->m_nSequence, CurrentThreadName()});
}

std::vector<SeenRequest> SeenLog::Seen()
{
    std::lock_guard<std::mutex> lock(m_seenMutex);
    return m_seen;
}

int SeenLog::CountOf(int typeId)
{
    std::lock_guard<std::mutex> lock(m_seenMutex);
    int n = 0;
    for (const auto& s : m_seen)
        n += s.typeId == typeId;
    return n;
}

FakeCms::FakeCms(IRWSDKHost* host) : CMSClientMdl(host) {}

FakeCms::~FakeCms()
{
    Stop();
}

bool FakeCms::Accept(RWSDKCBMessage* payload)
{
    return !m_refuseAll && CMSClientMdl::Accept(payload);
}

void FakeCms::OnTimer(int timerId)
{
    m_lastTimerId = timerId;
    ++m_timerCalls;
}

LoginMsg FakeCms::LastLogin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastLogin;
}

OpenVideoExMsg FakeCms::LastOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastOpen;
}

int FakeCms::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    Record(payload);
    if (m_holdRequests) {
        PushWaitingMsg(payload->m_nSequence, msg);
        m_held.push_back(payload->m_nSequence);
        return 0;
    }
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_PRELOGIN:
        case RWSDK_CMD_LOGIN:
        case RWSDK_CMD_LOGIN_ENCRYPT: {
            LoginMsg* login = dynamic_cast<LoginMsg*>(payload);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lastLogin = *login;
            }
            int result = HandleLogin(login);
            if (result == 0)
                ReturnMsg(msg, 0);
            return result;
        }
        case RWSDK_CMD_LOGOUT:
            if (!IsLogined())
                return RWSDK_RET_ALREADY_LOGOUT;
            SetLogined(false);
            m_loggedUser.clear();
            ReturnMsg(msg, 0);
            return 0;
        case RWSDK_CMD_SET_SYNC_TIME:
        case RWSDK_CMD_SYNC_TIME_TO_CMS:
            ReturnMsg(msg, 0);
            return 0;
        case RWSDK_CMD_ASK_USER_AUTHORITY: {
            auto* p = dynamic_cast<AskForUserAuthorityMsg*>(payload);
            p->m_nVideoLimit = 16;
            p->m_nVideoLenLimit = 3600;
            p->m_nUserType = 1;
            ReturnMsg(msg, 0);
            return 0;
        }
        case RWSDK_CMD_ASK_SYSTEM_TIME:
            dynamic_cast<AskForSystemTimeMsg*>(payload)->m_nDbType = 2;
            ReturnMsg(msg, 0);
            return 0;
        case RWSDK_CMD_USER_CLIENT_CHANGE_PSW:
        case RWSDK_CMD_CHANGE_USER_PSW:
        case RWSDK_CMD_CHANGE_USER_PWD: {
            if (!IsLogined())
                return RWSDK_RET_ALREADY_LOGOUT;
            const char* oldPsw;
            const char* newPsw;
            if (auto* p = dynamic_cast<UserClientChangePswMsg*>(payload)) {
                oldPsw = p->m_szOldPsw;
                newPsw = p->m_szNewPsw;
            } else {
                auto* q = dynamic_cast<ChangeUserPswMsg*>(payload);
                oldPsw = q->m_szOldPsw;
                newPsw = q->m_szNewPsw;
            }
            if (m_passwords[m_loggedUser] != oldPsw)
                return CmsStatus(STATUS_BAD_PASSWORD);
            if (!*newPsw)
                return CmsStatus(STATUS_BAD_REQUEST);
            m_passwords[m_loggedUser] = newPsw;
            ReturnMsg(msg, 0);
            return 0;
        }
        case RWSDK_CMD_GET_SERVER_INFO: {
            if (!IsLogined())
                return RWSDK_RET_ALREADY_LOGOUT;
            auto* p = dynamic_cast<GetServerInfoMsg*>(payload);
            if (p->m_nServerType != 4)
                return CmsStatus(STATUS_NO_SERVER);
            wbl::DStr::strcpy_x(p->m_szServerIp, sizeof p->m_szServerIp, "127.0.0.2");
            p->m_nServerPort = 9100;
            ReturnMsg(msg, 0);
            return 0;
        }
        case RWSDK_CMD_GET_SERVER_SPM_CONFIG:
            dynamic_cast<GetServerSPMConfigMsg*>(payload)->m_strConfig = "<SPM/>";
            ReturnMsg(msg, 0);
            return 0;
        case RWSDK_CMD_OPEN_VIDEO:
        case RWSDK_CMD_OPEN_VIDEO_EX:
        case RWSDK_CMD_OPEN_VIDEO_MGW:
            return HandleOpen(msg);
        case RWSDK_CMD_GET_STREAM_URL: {
            auto* p = dynamic_cast<GetStreamUrlMsg*>(payload);
            wbl::DStr::sprintf_x(p->m_szUrl, sizeof p->m_szUrl, "rtsp://%s:554/url/%s", m_serverIp.c_str(),
                                 p->m_szCameraId);
            p->m_nCmsSession = 8000 + p->m_nSequence;
            ReturnMsg(msg, 0);
            return 0;
        }
        case RWSDK_CMD_LOCK_VIDEO: {
            auto* p = dynamic_cast<LockVideoMsg*>(payload);
            if (!*p->m_szCameraId)
                return CmsStatus(STATUS_BAD_REQUEST);
            ReturnMsg(msg, 0);
            return 0;
        }
        case RWSDK_CMD_VIDEO_RECORD: {
            auto* p = dynamic_cast<VideoRecordMsg*>(payload);
            if (!*p->m_szCameraId || (p->m_nRecordFlag != 0 && p->m_nRecordFlag != 1))
                return CmsStatus(STATUS_BAD_REQUEST);
            ReturnMsg(msg, 0);
            return 0;
        }
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
}

void FakeCms::AnswerHeld()
{
    wbl::DRefPtr<RWSDKMessage> notice(new RWSDKMessage(RWSDK_CMD_SYNC_TIME_TO_CMS));
    PostMsg(nullptr, notice.get(), this, false);
}

int FakeCms::DealWithOneMsg(RWSDKMessage*)
{
    m_holdRequests = false;
    std::vector<int> held;
    held.swap(m_held);
    for (int seq : held) {
        wbl::DRefPtr<RWSDKMessage> msg;
        if (PopWaitingMsg(seq, msg) != 0)
            continue;
        int result = DealWithOneRequest(msg.get());
        if (result != 0)
            ReturnMsg(msg.get(), result);
    }
    return 0;
}

int FakeCms::HandleLogin(LoginMsg* login)
{
    if (m_serverIp != login->m_szServerIp || m_serverPort != login->m_nPort)
        return RWSDK_RET_NET_CONNECT_FAILED;
    if (IsLogined())
        return RWSDK_RET_ALREADY_LOGIN;
    auto account = m_passwords.find(login->m_szUserName);
    if (account == m_passwords.end())
        return CmsStatus(STATUS_BAD_PASSWORD);
    switch (login->m_nTypeId) {
        case RWSDK_CMD_PRELOGIN:
            if (login->m_szPassword[0] != '\0')  // the first step goes without the password
                return CmsStatus(STATUS_BAD_REQUEST);
            return CmsStatus(m_digest ? STATUS_DIGEST_LOGIN : STATUS_PLAIN_LOGIN);
        case RWSDK_CMD_LOGIN:
            if (login->m_nLoginType != 1)
                return CmsStatus(STATUS_BAD_REQUEST);
            break;
        case RWSDK_CMD_LOGIN_ENCRYPT:
            if (!m_digest)
                return CmsStatus(STATUS_BAD_REQUEST);
            break;
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
    if (account->second != login->m_szPassword)
        return CmsStatus(STATUS_BAD_PASSWORD);

    login->m_nUserId = 7;
    login->m_nLevel = 3;
    login->m_bPlainCustomer = 1;
    wbl::DStr::strcpy_x(login->m_szClientVersion, sizeof login->m_szClientVersion, "2.1.0");
    wbl::DStr::strcpy_x(login->m_szPlatformVersion, sizeof login->m_szPlatformVersion, "5.0.0");
    login->m_bWhiteList = 1;
    login->m_nWebPort = 8080;
    m_loggedUser = login->m_szUserName;
    SetLocalIp("127.0.0.1");
    AddServerAddr("127.0.0.3");
    AddServerAddr("127.0.0.4");
    SetLogined(true);
    return 0;
}

int FakeCms::HandleOpen(RWSDKMessage* msg)
{
    auto* open = msg->Payload<OpenVideoMsg>();
    if (msg->m_route.size() != 2)  // callback module, then media transit
        return CmsStatus(STATUS_BAD_REQUEST);
    std::string camera = open->m_szCameraId;
    std::string device;
    int channel;
    if (open->m_bByDevice) {
        device = camera;
        channel = open->m_nChannelIndex;
    } else {
        // Device code before the third "$" from the end, channel after the last.
        size_t last = camera.rfind('$');
        size_t second =
            last == std::string::npos || last == 0 ? std::string::npos : camera.rfind('$', last - 1);
        size_t third =
            second == std::string::npos || second == 0 ? std::string::npos : camera.rfind('$', second - 1);
        if (third == std::string::npos)
            return CmsStatus(STATUS_BAD_REQUEST);
        device = camera.substr(0, third);
        channel = atoi(camera.c_str() + last + 1);
    }
    if (device.empty() || (open->m_nStreamType != 0 && open->m_nStreamType != 1))
        return CmsStatus(STATUS_BAD_REQUEST);
    std::string url = "rtsp://" + m_serverIp + ":554/live/" + device + "$" + std::to_string(channel);
    if (auto* ex = dynamic_cast<OpenVideoExMsg*>(open)) {
        ex->m_strUrl = url;
        ex->m_nCmsSession = 7000 + open->m_nSequence;
        ex->m_nToken = 4242;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastOpen = *ex;
    } else if (auto* fwd = dynamic_cast<OpenVideoExMsgEx*>(open)) {
        if (fwd->m_strDestAddr.empty() || !fwd->m_bForward)
            return CmsStatus(STATUS_BAD_REQUEST);
        fwd->m_strUrl = url;
        fwd->m_nCmsSession = 7000 + open->m_nSequence;
    }
    ReturnMsg(msg, 0);
    return 0;
}

const unsigned char FakeTransit::kFrame[8] = {0x00, 0x00, 0x00, 0x01, 0x67, 0x42, 0x00, 0x1f};

FakeTransit::FakeTransit(IRWSDKHost* host) : TransitModule(host) {}

FakeTransit::~FakeTransit()
{
    Stop();
}

int FakeTransit::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    Record(payload);
    const int seq = payload->m_nSequence;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_OPEN_VIDEO:
        case RWSDK_CMD_OPEN_VIDEO_EX:
        case RWSDK_CMD_OPEN_VIDEO_MGW: {
            auto* open = msg->Payload<OpenVideoMsg>();
            if (!open->m_nNoCheck && !open->m_bByDevice) {
                int check = GetHost()->GetChannelInfo(open->m_szCameraId, 1, true);
                if (check != 0)
                    return check;
            }
            wbl::DRefPtr<RealSession> session(new RealSession(seq));
            session->SetDataCallback(open->m_pDataCallback, open->m_pUserData);
            session->m_cameraId = open->m_szCameraId;
            session->SetRealMode(open->m_nStreamType);
            AddRealSession(session.get());
            open->m_nSessionId = seq;
            if (PostMsg(this, msg, GetHost()->GetModule(RWSDK_MDL_CMS), false) != 0) {
                DelRealSession(0, seq);
                return RWSDK_RET_SENDDATA_FAILED;
            }
            return 0;
        }
        case RWSDK_CMD_CLOSE_VIDEO: {
            auto* p = msg->Payload<CloseVideoMsg>();
            if (DelRealSession(0, p->m_nSessionId) != 0)
                return RWSDK_RET_UNKNOWN_SESSION;
            ReturnMsg(msg, 0);
            return 0;
        }
        case RWSDK_CMD_PAUSE_VIDEO:
        case RWSDK_CMD_RESUME_VIDEO: {
            int sessionId = payload->m_nTypeId == RWSDK_CMD_PAUSE_VIDEO
                                ? msg->Payload<PauseVideoMsg>()->m_nSessionId
                                : msg->Payload<ResumeVideoMsg>()->m_nSessionId;
            if (!GetRealSession(sessionId))
                return RWSDK_RET_UNKNOWN_SESSION;
            ReturnMsg(msg, 0);
            return 0;
        }
        case RWSDK_CMD_GET_STREAM_URL:
            return PostMsg(this, msg, GetHost()->GetModule(RWSDK_MDL_CMS), false) == 0
                       ? 0
                       : RWSDK_RET_SENDDATA_FAILED;
        case RWSDK_CMD_CLOSE_STREAM_URL:
            ReturnMsg(msg, 0);
            return 0;
        case RWSDK_CMD_GET_EXTERNAL_STREAM_URL: {
            auto* p = msg->Payload<GetExternalStreamUrlMsg>();
            std::string camera = p->m_szCameraId;
            size_t dollar = camera.find('$');
            if (dollar == std::string::npos)
                return -1;
            std::string device = camera.substr(0, dollar);
            std::string channel = camera.substr(camera.rfind('$') + 1);
            wbl::DStr::sprintf_x(p->m_szUrl, sizeof p->m_szUrl,
                                 "rtsp://%s:%d/kva/monitor/param?cameraid=%s%%24%s&substream=%d&trackID=%d",
                                 "127.0.0.1", 554, device.c_str(), channel.c_str(), p->m_nSubStream,
                                 p->m_nTrackId);
            ReturnMsg(msg, 0);
            return 0;
        }
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
}

int FakeTransit::DealWithOneResponse(RWSDKMessage* msg)
{
    struct Count {
        std::atomic<int>& n;
        ~Count() { ++n; }
    } count{m_responses};
    RWSDKCBMessage* payload = msg->GetPayload();
    const int seq = payload->m_nSequence;
    const int result = payload->m_nResult;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_OPEN_VIDEO:
        case RWSDK_CMD_OPEN_VIDEO_EX:
        case RWSDK_CMD_OPEN_VIDEO_MGW: {
            wbl::DRefPtr<RealSession> session = GetRealSession(seq);
            if (result != 0) {
                DelRealSession(0, seq);
                ReturnMsg(msg, result);
                return 0;
            }
            if (!session || session->GetState() == MediaSession::STATE_STOPPED) {
                DelRealSession(0, seq);  // closed while the URL was asked for: a late answer
                return 0;
            }
            ReturnMsg(msg, 0);
            session->onMulticastData(seq, kFrame, sizeof kFrame);
            return 0;
        }
        default:
            ReturnMsg(msg, result);
            return 0;
    }
}

}  // namespace rwsdktest
