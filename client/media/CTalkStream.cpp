#include "client/media/CTalkStream.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKExtra_A.h"
#include "Src/IRWSDKTalk.h"
#include "Src/RWSDKMsgType.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "Src/msg/TalkMsg.h"
#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"
#include "client/media/CallbackInfo.h"
#include "client/media/ITalkStreamComponent.h"
#include "client/media/ITalkStreamListener.h"
#include "client/media/StreamWorkerSetup.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kTalkStreamLogModule = "media";

int64_t TalkNowMs()
{
    return RWSdk::RWSDKTime::GetCurrentTime();
}

}  // namespace

CTalkStream::CTalkStream() : m_queue(this, &CTalkStream::HandleMsg, 1, 1024)
{
    m_queue.SetThreadName("talkStream");
}

CTalkStream::~CTalkStream()
{
    DetachComponent();
}

int CTalkStream::Init(RWSdk::IRWSDKEntity* entity)
{
    {
        std::lock_guard<std::mutex> init(m_initMutex);
        if (m_bInited)
            return 0;
        m_bInited = true;  // once, also after a failed first call
    }
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO, "Enter Init");
    if (!entity) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "Init failed,reason: RWSDKInterface = NULL");
        return TalkStreamResult::kMissing;
    }
    auto* talk = dynamic_cast<RWSdk::IRWSDKTalk*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_TALK));
    if (!talk) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR, "Init failed,reason: funcmdl = NULL");
        return TalkStreamResult::kNoFacade;
    }
    m_pAudioUser.reset(new int(0));
    StreamWorkerSetup::Subscribe(talk, &CTalkStream::RWSDKCallback, this);
    m_pTalk = talk;
    m_pExtra = dynamic_cast<RWSdk::IRWSDKExtra_A*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_EXTRA_A));
    return StreamWorkerSetup::StartWorker(m_queue, m_timers, this, m_timerMutex, m_nTimerId, m_nCheckMs,
                                          kTalkStreamLogModule);
}

int CTalkStream::SetReGetStreamTime(int ms)
{
    return StreamWorkerSetup::SetPeriod(m_timers, m_timerMutex, m_nTimerId, m_nCheckMs, ms,
                                        kTalkStreamLogModule);
}

int CTalkStream::SetDefaultMediaTran(int protocol, int audioType, int bitsPerSample, int samplesPerSecond)
{
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO,
            "Enter SetDefaultMediaTran,protocoltype = %d,datatype = %d", protocol, audioType);
    if (protocol < 0 || protocol > 2) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetDefaultMediaTran failed,reason: "
                "protocoltype>=Media_Protocol_END||protocoltype<Media_Protocol_Auto ");
        return TalkStreamResult::kBadState;
    }
    std::lock_guard<std::mutex> lock(m_defaultsMutex);
    m_nProtocol = protocol;
    m_nAudioType = audioType;
    m_nBitsPerSample = bitsPerSample;
    m_nSamplesPerSecond = samplesPerSecond;
    return 0;
}

int CTalkStream::GetDefaultMediaTran(int* audioType, int* bitsPerSample, int* samplesPerSecond)
{
    std::lock_guard<std::mutex> lock(m_defaultsMutex);
    if (audioType)
        *audioType = m_nAudioType;
    if (bitsPerSample)
        *bitsPerSample = m_nBitsPerSample;
    if (samplesPerSecond)
        *samplesPerSecond = m_nSamplesPerSecond;
    return 0;
}

int CTalkStream::SetAutoAdjust(uint8_t flag)
{
    m_bAutoAdjust = flag;
    return 0;
}

int CTalkStream::GetAutoAdjust(uint8_t* flag)
{
    if (flag)
        *flag = m_bAutoAdjust;
    return 0;
}

int CTalkStream::SetTalkOrBroadCastModule(uint8_t flag)
{
    m_bTalkOrBroadcast = flag;
    return 0;
}

int CTalkStream::GetTalkOrBroadCastModule(uint8_t* flag)
{
    if (flag)
        *flag = m_bTalkOrBroadcast;
    return 0;
}

int CTalkStream::StartOne(RWSdk::IRWSDKTalk* talk, const TalkConnectFields& fields, int keptType)
{
    int audioType;
    int bits;
    int rate;
    int protocol;
    {
        std::lock_guard<std::mutex> lock(m_defaultsMutex);
        audioType = m_nAudioType;
        bits = m_nBitsPerSample;
        rate = m_nSamplesPerSecond;
        protocol = m_nProtocol;
    }
    // Held until the connection is queued, so its start result comes after it.
    std::lock_guard<std::mutex> start(m_startMutex);
    const int session = talk->StartTalk(fields.strCameraId.c_str(), fields.nTalkType, audioType, bits, rate,
                                        protocol, fields.pAudioCallback, fields.pUser, 0, 0);
    if (session >= 0) {
        wbl::DRefPtr<TalkConnectInfo> info(new TalkConnectInfo(fields));
        info->nSession = session;
        if (keptType >= 0)
            info->nTalkType = keptType;
        info->nProtocol = protocol;
        info->nAudioType = audioType;
        if (m_queue.PushMsg(info.get()) != 0)
            WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "StartTalk: the worker queue refused session %d", session);
    }
    return session;
}

int CTalkStream::StartTalk(const char* cameraId, int talkType, RWSdk::fMediaDataCallBack audioCallback,
                           void* user, int callbackState)
{
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO,
            "Enter StartTalk,cameraid = %s,streamtype = %d,callbackstate = %d", cameraId ? cameraId : "",
            talkType, callbackState);
    RWSdk::IRWSDKTalk* talk = m_pTalk;
    if (!talk) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "StartTalk failed,reason: m_rwSDKRealInterface = NULL ");
        return TalkStreamResult::kMissing;
    }
    if (!cameraId || !*cameraId || !audioCallback) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "StartTalk failed,reason: cameraid = NULL||strlen(cameraid) = 0||foo = NULL ");
        return TalkStreamResult::kMissing;
    }
    wbl::DMutexGuard conn(m_connMutex);
    if (m_nState != 0)
        return TalkStreamResult::kBadState;
    TalkConnectFields fields;
    fields.nTalkType = talkType;
    fields.nCallbackState = callbackState;
    fields.strCameraId = cameraId;
    fields.pAudioCallback = audioCallback;
    fields.pUser = user;
    fields.nStartTime = TalkNowMs();
    const int session = StartOne(talk, fields);
    if (session >= 0)
        m_nState = 1;
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO, "Leave StartTalk,return : sessionid = %d ",
            session);
    return session;
}

TalkConnectFields* CTalkStream::FindByCamera(const std::string& cameraId)
{
    for (auto& c : m_connections)
        if (c.second.strCameraId == cameraId)
            return &c.second;
    return nullptr;
}

int CTalkStream::StopTalk(const char* cameraId, int talkType)
{
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO, "Enter StopTalk,cameraid = %s",
            cameraId ? cameraId : "");
    RWSdk::IRWSDKTalk* talk = m_pTalk;
    if (!talk)
        return TalkStreamResult::kMissing;
    if (!cameraId)
        return TalkStreamResult::kMissing;
    wbl::DMutexGuard conn(m_connMutex);
    TalkConnectFields* found = FindByCamera(cameraId);
    if (!found || found->nSession < 0) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR, "StopTalk failed,reason: sessionid < 0 ");
        return TalkStreamResult::kBadState;
    }
    const int session = found->nSession;
    const int result = talk->StopTalk(cameraId, talkType, session);
    if (result < 0) {
        m_connections.erase(session);
        m_nState = 0;
    }
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO, "Leave StopTalk,return : nRes = %d", result);
    return session;
}

int CTalkStream::AddListen(ITalkStreamListener* listener, int callbackState)
{
    if (!listener)
        return TalkStreamResult::kMissing;
    wbl::DMutexGuard lock(m_listenerMutex);
    return m_listeners.emplace(listener, callbackState).second ? 0 : TalkStreamResult::kMissing;
}

int CTalkStream::DeleteListen(ITalkStreamListener* listener)
{
    wbl::DMutexGuard lock(m_listenerMutex);  // waits for a call in progress
    if (!listener || m_listeners.erase(listener) == 0)
        return TalkStreamResult::kMissing;
    return 0;
}

int CTalkStream::RunStatus()
{
    if (!m_pTalk) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "RunStatus:: m_rwSDKRealInterface is NULL");
        return TalkStreamResult::kBadState;
    }
    if (!m_queue.IsRunning()) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR, "RunStatus:: thread is not running");
        return TalkStreamResult::kBadState;
    }
    wbl::DMutexGuard conn(m_connMutex);
    return m_nState;
}

int CTalkStream::PauseTalk(int session)
{
    RWSdk::IRWSDKTalk* talk = m_pTalk;
    return talk ? talk->PauseTalk(session) : TalkStreamResult::kMissing;
}

int CTalkStream::ResumeTalk(int session)
{
    RWSdk::IRWSDKTalk* talk = m_pTalk;
    return talk ? talk->ResumeTalk(session) : TalkStreamResult::kMissing;
}

std::string CTalkStream::GetTalkCamID()
{
    wbl::DMutexGuard conn(m_connMutex);
    if (m_connections.size() == 1 && m_nState == 1)
        return m_connections.begin()->second.strCameraId;
    return std::string();
}

RWSdk::fMediaDataCallBack CTalkStream::GetSdkAudioCallback()
{
    return nullptr;  // the SDK sends talk audio through its own sender
}

void* CTalkStream::GetSdkAudioUser()
{
    return m_pAudioUser.get();
}

int CTalkStream::AddBroadCastCam(const char* cameraId, int talkType)
{
    if (!cameraId || !*cameraId)
        return -1;
    wbl::DMutexGuard conn(m_connMutex);
    if (m_nState != 0)
        return -1;
    wbl::DMutexGuard list(m_broadcastMutex);
    for (const BroadcastEntry& e : m_broadcast)
        if (e.strCameraId == cameraId)
            return 0;
    BroadcastEntry entry;
    entry.strCameraId = cameraId;
    entry.nTalkType = talkType;
    m_broadcast.push_back(entry);
    return 0;
}

int CTalkStream::DelBroadCastCam(const char* cameraId)
{
    wbl::DMutexGuard conn(m_connMutex);
    if (m_nState != 0)
        return -1;
    wbl::DMutexGuard list(m_broadcastMutex);
    for (auto it = m_broadcast.begin(); it != m_broadcast.end(); ++it) {
        if (cameraId && it->strCameraId == cameraId) {
            m_broadcast.erase(it);
            break;
        }
    }
    return 0;
}

int CTalkStream::ClearBroadCastCam()
{
    wbl::DMutexGuard conn(m_connMutex);
    if (m_nState != 0)
        return -1;
    wbl::DMutexGuard list(m_broadcastMutex);
    m_broadcast.clear();
    return 0;
}

int CTalkStream::StartBroadCast(RWSdk::fMediaDataCallBack audioCallback, void* user, int callbackState)
{
    wbl::DMutexGuard conn(m_connMutex);
    if (m_nState != 0)
        return TalkStreamResult::kBadState;
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO, "Enter StartBroadCast, callbackstate = %d",
            callbackState);
    RWSdk::IRWSDKTalk* talk = m_pTalk;
    if (!talk)
        return TalkStreamResult::kMissing;
    wbl::DMutexGuard list(m_broadcastMutex);
    m_nState = 2;
    for (BroadcastEntry& e : m_broadcast) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO,
                "Enter StartBroadCast, StartTalk ,strCamId = %s,nTalkType = %d,m_DefaultAudioType = "
                "%d,m_nBitsPerSam = "
                "%d,m_nSamPerSec = %d,m_DefaultMediaProtocol = %d",
                e.strCameraId.c_str(), e.nTalkType, m_nAudioType, m_nBitsPerSample, m_nSamplesPerSecond,
                m_nProtocol);
        TalkConnectFields fields;
        fields.nTalkType = e.nTalkType;
        fields.nCallbackState = callbackState;
        fields.strCameraId = e.strCameraId;
        fields.pAudioCallback = audioCallback;
        fields.pUser = user;
        const int session = StartOne(talk, fields);
        if (session >= 0)
            e.nSession = session;
    }
    return 0;
}

int CTalkStream::StopBroadCast()
{
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO, "Enter StopBroadCast");
    wbl::DMutexGuard conn(m_connMutex);
    if (m_nState != 2)
        return TalkStreamResult::kBadState;
    RWSdk::IRWSDKTalk* talk = m_pTalk;
    if (!talk)
        return TalkStreamResult::kMissing;
    wbl::DMutexGuard list(m_broadcastMutex);
    for (const BroadcastEntry& e : m_broadcast) {
        if (e.nSession < 0)
            continue;
        if (talk->StopTalk(e.strCameraId.c_str(), e.nTalkType, e.nSession) < 0)
            m_connections.erase(e.nSession);
    }
    m_broadcast.clear();
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO, "Leave StopBroadCast");
    m_nState = 0;
    return 0;
}

int CTalkStream::StartDevToDevTalk(const char* talkDev, const char* localDev, int* localSession,
                                   int* talkSession, int callbackState)
{
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO,
            "Enter StartTalk,szTalkDev = %s,szLocalDev = %s,callbackstate = %d", talkDev ? talkDev : "",
            localDev ? localDev : "", callbackState);
    RWSdk::IRWSDKTalk* talk = m_pTalk;
    if (!talk || !talkDev || !localDev || !*talkDev || !*localDev) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "StartTalk failed,reason: NULL == szTalkDev || NULL == szLocalDev ||0 == strlen(szTalkDev) "
                "|| 0 == "
                "strlen(szLocalDev) ");
        return TalkStreamResult::kMissing;
    }
    wbl::DMutexGuard conn(m_connMutex);
    if (m_nState != 0)
        return TalkStreamResult::kBadState;
    TalkConnectFields fields;
    fields.nTalkType = kDevToDevTalk;
    fields.nCallbackState = callbackState;
    fields.strCameraId = talkDev;
    // Started as type 3, kept as type 1 (an RTSP cut stops them with that type).
    int first = StartOne(talk, fields, kDevToDevKeptType);
    if (talkSession)
        *talkSession = first;
    if (first < 0) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "Leave StartDevToDevTalk,return : nSrcsessionid = %d nDstSession", first);
        return first;
    }
    fields.strCameraId = localDev;
    int second = StartOne(talk, fields, kDevToDevKeptType);
    if (localSession)
        *localSession = second;
    if (second < 0) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "Leave StartDevToDevTalk,return : nSrcsessionid = %d nDstSession", second);
        return second;
    }
    m_nState = 1;
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO,
            "Leave StartDevToDevTalk,return : nSrcsessionid = %d nDstSession = %d", first, second);
    return 0;
}

int CTalkStream::StopDevToDevTalk(const char* talkDev, const char* localDev)
{
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO,
            "Enter StopDevToDevTalk,szTalkDev = %s szLocalDev = %s", talkDev ? talkDev : "",
            localDev ? localDev : "");
    RWSdk::IRWSDKTalk* talk = m_pTalk;
    if (!talk || !talkDev || !localDev)
        return TalkStreamResult::kMissing;
    wbl::DMutexGuard conn(m_connMutex);
    TalkConnectFields* remote = FindByCamera(talkDev);
    if (!remote || remote->nSession < 0) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "StopDevToDevTalk failed,reason: nTalkDevsessionid < 0 ");
        return TalkStreamResult::kBadState;
    }
    const int talkSession = remote->nSession;
    if (talk->StopTalk(talkDev, kDevToDevTalk, talkSession) < 0)
        m_connections.erase(talkSession);
    TalkConnectFields* local = FindByCamera(localDev);
    if (!local || local->nSession < 0) {
        WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "StopDevToDevTalk failed,reason: nLocalSession < 0 ");
        return TalkStreamResult::kBadState;
    }
    const int localSession = local->nSession;
    const int result = talk->StopTalk(localDev, kDevToDevTalk, localSession);
    if (result < 0) {
        m_connections.erase(localSession);
        m_nState = 0;
    }
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO, "Leave StopDevToDevTalk,return : nRes = %d",
            result);
    return talkSession;
}

int CTalkStream::SetClientComponent(IClientInitComponent* component)
{
    if (!component)
        return -1;
    m_pClient = component;
    return 0;
}

int CTalkStream::UploadTalklog(int result, int talkType, int audioType, int64_t startTime, int64_t endTime,
                               const char* cameraId, const char* message)
{
    RWSdk::IRWSDKExtra_A* extra = m_pExtra;
    IClientInitComponent* client = m_pClient;
    if (!extra || !client)
        return -1;
    ClientInfo info;
    InitClientInfo(info);
    client->GetClientInfo(&info);
    const int userId = info.m_nUserId;
    // Only the user id goes on: the password never leaves the log-in component.
    InitClientInfo(info);
    return extra->SaveTalkLog(userId, result, talkType, audioType, startTime, endTime,
                              cameraId ? cameraId : "", message ? message : "");
}

int CTalkStream::DetachComponent()
{
    if (RWSdk::IRWSDKTalk* talk = m_pTalk.exchange(nullptr))
        talk->DelCallbackInfo(&CTalkStream::RWSDKCallback, this);
    {
        std::lock_guard<std::mutex> lock(m_timerMutex);
        if (m_nTimerId >= 0)
            m_timers.DestroyTimer(m_nTimerId);
        m_nTimerId = -1;
    }
    m_queue.Stop();
    {
        wbl::DMutexGuard conn(m_connMutex);
        m_connections.clear();
        m_nState = 0;
    }
    {
        wbl::DMutexGuard lock(m_listenerMutex);
        m_listeners.clear();
    }
    {
        wbl::DMutexGuard list(m_broadcastMutex);
        m_broadcast.clear();
    }
    m_pExtra = nullptr;
    m_pClient = nullptr;
    m_pAudioUser.reset();
    std::lock_guard<std::mutex> init(m_initMutex);
    m_bInited = false;
    return 0;
}

int CTalkStream::RWSDKCallback(int, RWSdk::RWSDKCBMessage* message, void* user)
{
    auto* self = static_cast<CTalkStream*>(user);
    if (!self || !message)
        return 0;
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_DEBUG,
            "Enter RWSDKCallback,cbMsg->m_cmd =%d,m_retVal = %d,m_sequence = %d", message->m_nTypeId,
            message->m_nResult, message->m_nSequence);
    wbl::DRefPtr<CallbackInfo> copy = CallbackInfo::Copy(*message);
    if (message->m_nTypeId == RWSdk::RWSDK_CMD_START_TALK_EX) {
        std::lock_guard<std::mutex> start(self->m_startMutex);
    }
    self->m_queue.PushMsg(copy.get());
    return 0;
}

void CTalkStream::OnTimer(int)
{
    wbl::DRefPtr<wbl::DMessage> check(new wbl::DMessage(kMsgCheck));
    m_queue.PushMsg(check.get());
}

void CTalkStream::HandleMsg(wbl::DMessage* msg)
{
    switch (msg->GetMsgType()) {
        case TalkConnectInfo::kMsgId:
            if (auto* info = dynamic_cast<TalkConnectInfo*>(msg)) {
                wbl::DMutexGuard conn(m_connMutex);
                m_connections[info->nSession] = static_cast<const TalkConnectFields&>(*info);
            }
            return;
        case kMsgNothing:
            return;
        case kMsgCheck:
            OnCheck();
            return;
        default:
            break;
    }
    auto* info = dynamic_cast<CallbackInfo*>(msg);
    if (!info || !info->Get())
        return;
    const RWSdk::RWSDKCBMessage& m = *info->Get();
    switch (m.m_nTypeId) {
        case RWSdk::RWSDK_CMD_START_TALK_EX:
            OnStartTalkResult(m);
            return;
        case RWSdk::RWSDK_CMD_STOP_TALK_EX:
            OnStopTalkResult(m);
            return;
        case RWSdk::RWSDK_CMD_TALK_EXPCTION:
            OnTalkException(m);
            return;
        case RWSdk::RWSDK_CMD_VIDEO_RTSP_DISCONNECT:
            OnRTSPCutNotify(m);
            return;
        default:
            return;
    }
}

void CTalkStream::OnStartTalkResult(const RWSdk::RWSDKCBMessage& m)
{
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO,
            "Enter OnStartTalkResult,m_retVal =%d,m_cmd = %d,sessionId = %d", m.m_nResult, m.m_nTypeId,
            m.m_nSequence);
    const int session = m.m_nSequence;
    const int result = m.m_nResult;
    std::string camera;
    int state = -1;
    {
        wbl::DMutexGuard conn(m_connMutex);
        auto c = m_connections.find(session);
        if (c == m_connections.end())
            return;
        camera = c->second.strCameraId;
        state = c->second.nCallbackState;
        if (result != 0) {
            m_connections.erase(c);
            if (m_nState != 2)
                m_nState = 0;
        } else {
            c->second.bResult = 1;
        }
    }
    long audioType = 0;
    long bits = 0;
    long rate = 0;
    if (auto* p = dynamic_cast<const RWSdk::StartTalkMsg*>(&m)) {
        audioType = p->m_nAudioType;
        bits = p->m_nAudioBits;
        rate = p->m_nSampleRate;
    }
    Notify(state, [&](ITalkStreamListener* l, int) {
        l->OnStartTalkResult(result, camera.c_str(), session, audioType, bits, rate, state);
    });
}

void CTalkStream::OnStopTalkResult(const RWSdk::RWSDKCBMessage& m)
{
    auto* p = dynamic_cast<const RWSdk::StopTalkMsg*>(&m);
    const int session = p ? p->m_nSessionId : m.m_nSequence;
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO,
            "Enter OnStopTalkResult,m_retVal =%d,m_cmd = %d,sessionId = %d", m.m_nResult, m.m_nTypeId,
            session);
    std::string camera;
    int state = -1;
    {
        wbl::DMutexGuard conn(m_connMutex);
        auto c = m_connections.find(session);
        if (c == m_connections.end() || session < 0)
            return;
        camera = c->second.strCameraId;
        state = c->second.nCallbackState;
        m_connections.erase(c);
        if (m_nState == 1)
            m_nState = 0;
    }
    const int result = m.m_nResult;
    Notify(state,
           [&](ITalkStreamListener* l, int filter) { l->OnStopTalkResult(result, camera.c_str(), filter); });
}

void CTalkStream::OnTalkException(const RWSdk::RWSDKCBMessage& m)
{
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO, "Enter OnTalkException,m_retVal =%d,m_cmd = %d",
            m.m_nResult, m.m_nTypeId);
    auto* p = dynamic_cast<const RWSdk::TalkExpctionMsg*>(&m);
    if (!p)
        return;
    const bool one = p->m_nSessionId != 0;
    std::vector<TalkConnectFields> affected;
    {
        wbl::DMutexGuard conn(m_connMutex);
        for (auto it = m_connections.begin(); it != m_connections.end();) {
            // By the session id: both forms of the notice carry it there (a media-server
            // failure puts the talk type in the second value).
            if (one && it->first != p->m_nSessionId) {
                ++it;
                continue;
            }
            affected.push_back(it->second);
            it = m_connections.erase(it);
        }
        if (!affected.empty() && m_nState == 1)
            m_nState = 0;
    }
    const int result = m.m_nResult;
    for (const TalkConnectFields& c : affected) {
        Notify(c.nCallbackState, [&](ITalkStreamListener* l, int filter) {
            l->OnTalkException(result, c.nSession, c.strCameraId.c_str(), filter);
        });
    }
}

void CTalkStream::OnRTSPCutNotify(const RWSdk::RWSDKCBMessage& m)
{
    WBL_LOG(kTalkStreamLogModule, wbl::DPrintLog::LEVEL_INFO, "Enter OnRTSPCutNotify,m_retVal =%d,m_cmd = %d",
            m.m_nResult, m.m_nTypeId);
    auto* p = dynamic_cast<const RWSdk::VideoRtspDisconnectMsg*>(&m);
    if (!p)
        return;
    TalkConnectFields cut;
    {
        wbl::DMutexGuard conn(m_connMutex);
        auto c = m_connections.find(p->m_nSessionId);
        if (c == m_connections.end())
            return;
        cut = c->second;
        m_connections.erase(c);
        if (m_nState == 1)
            m_nState = 0;
    }
    if (RWSdk::IRWSDKTalk* talk = m_pTalk)
        talk->StopTalk(cut.strCameraId.c_str(), cut.nTalkType, cut.nSession);
    const int result = m.m_nResult;
    Notify(cut.nCallbackState, [&](ITalkStreamListener* l, int filter) {
        l->OnTalkException(result, cut.nSession, cut.strCameraId.c_str(), filter);
    });
}

void CTalkStream::OnCheck()
{
    TalkConnectFields expired;
    {
        wbl::DMutexGuard conn(m_connMutex);
        if (m_connections.empty() || m_nState != 1)
            return;
        const int64_t now = TalkNowMs();
        auto it = m_connections.begin();
        for (; it != m_connections.end(); ++it) {
            const TalkConnectFields& c = it->second;
            if (c.nStartTime != 0 && !c.bResult && now - c.nStartTime > kStartTimeOutMs)
                break;
        }
        if (it == m_connections.end())
            return;
        expired = it->second;
        if (RWSdk::IRWSDKTalk* talk = m_pTalk)
            talk->StopTalk(expired.strCameraId.c_str(), expired.nTalkType, expired.nSession);
        m_connections.erase(it);
        m_nState = 0;
    }
    Notify(expired.nCallbackState, [&](ITalkStreamListener* l, int) {
        l->OnTalkTimeOut(expired.nSession, expired.strCameraId.c_str(), expired.nCallbackState);
    });
}

void CTalkStream::Notify(int callbackState, const std::function<void(ITalkStreamListener*, int)>& fn)
{
    StreamWorkerSetup::CallListeners(
        m_listenerMutex, m_listeners, [&](int filter) { return filter == -1 || filter == callbackState; },
        fn);
}

}  // namespace GXM
