#include "client/media/CRealStream.h"

#include <cstring>

#include "DGP/DGroupParser.h"
#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKReal.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "client/media/CallbackInfo.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRealStreamListener.h"
#include "client/media/StreamWatch.h"
#include "client/media/StreamWorkerSetup.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kLogModule = "media";

// A close asked by a caller; failed when the facade refused it.
class CloseRequest : public wbl::DMessage {
public:
    CloseRequest(int session, bool failed)
        : wbl::DMessage(CRealStream::kMsgClose), nSession(session), bFailed(failed)
    {
    }
    int nSession;
    bool bFailed;
};

int64_t Now()
{
    return RWSdk::RWSDKTime::GetCurrentTime();
}

bool Matches(int filter, int callbackState)
{
    return filter == -1 || filter == callbackState;
}

}  // namespace

CRealStream::CRealStream() : m_queue(this, &CRealStream::HandleMsg, 1, 1024)
{
    m_queue.SetThreadName("realStream");
}

CRealStream::~CRealStream()
{
    DetachComponent();
}

int CRealStream::Init(RWSdk::IRWSDKEntity* entity)
{
    std::lock_guard<std::mutex> init(m_initMutex);
    if (m_bInited)
        return 0;
    if (!entity) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "CRealStream Init failed,reason: RWSDKInterface = NULL");
        return RealStreamResult::kMissing;
    }
    auto* real = dynamic_cast<RWSdk::IRWSDKReal*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_REAL));
    if (!real) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "CRealStream Init failed,reason: funcmdl = NULL");
        return RealStreamResult::kNoFacade;
    }
    StreamWorkerSetup::Subscribe(real, &CRealStream::RWSDKCallback, this);
    m_pReal = real;
    auto* general = dynamic_cast<RWSdk::IRWSDKGeneral*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    if (general)
        StreamWorkerSetup::Subscribe(general, &CRealStream::RWSDKCallback, this);
    m_pGeneral = general;
    const int started = StreamWorkerSetup::StartWorker(m_queue, m_timers, this, m_timerMutex, m_nTimerId,
                                                       m_nReGetMs, kLogModule);
    if (started != 0)
        return started;
    {
        std::lock_guard<std::mutex> lock(m_timerMutex);
        m_nSilenceTimerId = m_timers.CreateTimer(this);
        if (m_nSilenceTimerId < 0 || m_timers.StartTimer(m_nSilenceTimerId, kSilenceCheckMs) != 0) {
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "Init failed,reason: the media watch timer");
            return RealStreamResult::kBadState;
        }
    }
    m_bInited = true;
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "CRealStream Init sucessful!");
    return 0;
}

int CRealStream::SetReGetStreamTime(int ms)
{
    return StreamWorkerSetup::SetPeriod(m_timers, m_timerMutex, m_nTimerId, m_nReGetMs, ms, kLogModule);
}

int CRealStream::SetFirstDataTimeOut(int ms)
{
    if (ms <= 0)
        return RealStreamResult::kBadState;
    m_nFirstDataMs = ms;
    return 0;
}

int CRealStream::SetNoMediaTimeOut(int ms)
{
    if (ms <= 0)
        return RealStreamResult::kBadState;
    m_nNoMediaMs = ms;
    return 0;
}

int CRealStream::EnableMultiCast(bool enable)
{
    std::lock_guard<std::mutex> lock(m_multicastMutex);
    m_bMultiCast = enable;
    return 0;
}

int CRealStream::SetDefaultMediaTran(int protocolType, int dataType)
{
    if (protocolType > 1 || protocolType < 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetDefaultMediaTran failed,reason: "
                "protocoltype>=Media_Protocol_END||protocoltype<Media_Protocol_Auto ");
        return RealStreamResult::kBadState;
    }
    if (dataType < 1 || dataType > 3) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetDefaultMediaTran failed,reason: datatype>=Media_Data_End||datatype<Media_Data_Video ");
        return RealStreamResult::kBadState;
    }
    m_nProtocolType = protocolType;
    m_nDataType = dataType;
    return 0;
}

int CRealStream::CallOpen(RWSdk::IRWSDKReal* real, const ConnectFields& f)
{
    const char* camera = f.strCameraId.c_str();
    // The facade calls the watch, which notes the time and calls the caller's callback.
    void* key = StreamWatch::Add(f.pCallback, f.pUser);
    const RWSdk::fMediaDataCallBack watch = &StreamWatch::OnData;
    int session;
    if (f.nPreview) {
        if (f.bVariant)
            session = real->OpenVideoMulticastByDevice(camera, f.nStreamType, f.nDataType, f.nPreviewArg,
                                                       watch, key, kVariantCode);
        else
            session = real->OpenVideoByDevice(camera, f.nStreamType, f.nDataType, f.nProtocolType,
                                              f.nPreviewArg, watch, key, 0);
    } else if (f.bVariant) {
        session = real->OpenVideoMulticast(camera, f.nStreamType, f.nDataType, watch, key, kVariantCode);
    } else {
        session = real->OpenVideo(camera, f.nStreamType, f.nDataType, f.nProtocolType, watch, key, 0, "");
    }
    if (session < 0) {
        StreamWatch::Remove(key);
        return session;
    }
    std::lock_guard<std::mutex> lock(m_watchMutex);
    void*& kept = m_watches[session];
    if (kept != nullptr)
        StreamWatch::Remove(kept);
    kept = key;
    return session;
}

void* CRealStream::WatchOf(int session)
{
    std::lock_guard<std::mutex> lock(m_watchMutex);
    auto it = m_watches.find(session);
    return it == m_watches.end() ? nullptr : it->second;
}

void CRealStream::ForgetWatch(int session)
{
    std::lock_guard<std::mutex> lock(m_watchMutex);
    auto it = m_watches.find(session);
    if (it == m_watches.end())
        return;
    StreamWatch::Remove(it->second);
    m_watches.erase(it);
}

int CRealStream::Open(const char* cameraId, int streamType, int preview, int previewArg,
                      RWSdk::fMediaDataCallBack callback, void* user, int callbackState, bool variant)
{
    RWSdk::IRWSDKReal* real = m_pReal;
    if (!real) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "GetStream failed,reason: m_rwSDKRealInterface = NULL ");
        return RealStreamResult::kMissing;
    }
    if (!cameraId || !*cameraId || !callback) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "GetStream failed,reason: cameraid = NULL||strlen(cameraid) = 0||foo = NULL ");
        return RealStreamResult::kMissing;
    }
    wbl::DRefPtr<ConnectInfo> info(new ConnectInfo);
    info->nStreamType = streamType;
    info->nProtocolType = m_nProtocolType;
    info->nDataType = m_nDataType;
    info->nCallbackState = callbackState;
    info->strCameraId = cameraId;
    info->pCallback = callback;
    info->pUser = user;
    info->nPreview = preview;
    info->nPreviewArg = previewArg;
    info->bVariant = variant ? 1 : 0;
    int session = -1;
    {
        // Held until the 5001 message is queued, so the open's own result
        // and first-data notices come after it.
        std::lock_guard<std::mutex> open(m_openMutex);
        session = CallOpen(real, *info);
        if (session >= 0) {
            info->nSession = session;
            info->nRequestTime = NowMs();
            if (m_queue.PushMsg(info.get()) != 0)
                WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                        "GetStream: the worker queue refused session %d", session);
        }
    }
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_DEBUG, "Leave GetStream, return : sessionid = %d ", session);
    return session;
}

int CRealStream::GetStream(const char* cameraId, int streamType, RWSdk::fMediaDataCallBack callback,
                           void* user, int callbackState, bool variant)
{
    return Open(cameraId, streamType, 0, 0, callback, user, callbackState, variant);
}

int CRealStream::GetStreamPreview(const char* cameraId, int streamType, int previewArg,
                                  RWSdk::fMediaDataCallBack callback, void* user, int callbackState,
                                  bool variant)
{
    return Open(cameraId, streamType, 1, previewArg, callback, user, callbackState, variant);
}

int CRealStream::CloseStream(int session)
{
    RWSdk::IRWSDKReal* real = m_pReal;
    if (!real) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "CloseStream failed,reason: m_rwSDKRealInterface = NULL ");
        return RealStreamResult::kMissing;
    }
    if (session < 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "CloseStream failed,reason: sessionid < 0 ");
        return RealStreamResult::kBadState;
    }
    wbl::DRefPtr<CloseRequest> request(new CloseRequest(session, false));
    m_queue.PushMsg(request.get());
    int result = real->CloseVideo(session);
    if (result < 0) {
        // No close result will come: forget the stream now.
        wbl::DRefPtr<CloseRequest> failed(new CloseRequest(session, true));
        m_queue.PushMsg(failed.get());
        ForgetWatch(session);
    }
    return result;
}

int CRealStream::AddListen(IRealStreamListener* listener, int callbackState)
{
    if (!listener) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "AddListen failed,reason: listener = NULL ");
        return RealStreamResult::kMissing;
    }
    wbl::DMutexGuard lock(m_listenerMutex);
    if (!m_listeners.emplace(listener, callbackState).second)
        return RealStreamResult::kMissing;
    return 0;
}

int CRealStream::DeleteListen(IRealStreamListener* listener)
{
    // Waits for a listener call in progress (the worker holds the lock).
    wbl::DMutexGuard lock(m_listenerMutex);
    if (!listener || m_listeners.erase(listener) == 0)
        return RealStreamResult::kMissing;
    return 0;
}

int CRealStream::RunStatus()
{
    if (!m_pReal) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "RunStatus:: m_rwSDKRealInterface is NULL");
        return RealStreamResult::kBadState;
    }
    if (!m_queue.IsRunning()) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "RunStatus:: thread is not running");
        return RealStreamResult::kBadState;
    }
    return 0;
}

int CRealStream::PauseVideo(int session)
{
    RWSdk::IRWSDKReal* real = m_pReal;
    if (!real)
        return RealStreamResult::kMissing;
    StreamWatch::SetPaused(WatchOf(session), true);
    return real->PauseVideo(session);
}

int CRealStream::ResumeVideo(int session)
{
    RWSdk::IRWSDKReal* real = m_pReal;
    if (!real)
        return RealStreamResult::kMissing;
    StreamWatch::SetPaused(WatchOf(session), false);
    return real->ResumeVideo(session);
}

int CRealStream::LockVideo(const char* cameraId, bool lock)
{
    RWSdk::IRWSDKReal* real = m_pReal;
    if (!real)
        return RealStreamResult::kMissing;
    if (!cameraId) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "LockVideo failed,reason: szCameraID is null");
        return RealStreamResult::kBadState;
    }
    return real->LockVideo(cameraId, lock ? 1 : 2);
}

int CRealStream::QueryHDDeviceInfo(const char* deviceId)
{
    RWSdk::IRWSDKGeneral* general = m_pGeneral;
    return deviceId && general ? general->QueryHDDeviceInfo(deviceId) : -1;
}

int CRealStream::QueryHDDeviceStatus(const char* deviceId)
{
    RWSdk::IRWSDKGeneral* general = m_pGeneral;
    return deviceId && general ? general->QueryHDDeviceStatus(deviceId) : -1;
}

int CRealStream::QueryHDPlatformFlow(const char* departmentId)
{
    RWSdk::IRWSDKGeneral* general = m_pGeneral;
    return departmentId && general ? general->QueryHDPlatformFlow(departmentId) : -1;
}

int CRealStream::DetachComponent()
{
    if (RWSdk::IRWSDKReal* real = m_pReal.exchange(nullptr))
        real->DelCallbackInfo(&CRealStream::RWSDKCallback, this);
    if (RWSdk::IRWSDKGeneral* general = m_pGeneral.exchange(nullptr))
        general->DelCallbackInfo(&CRealStream::RWSDKCallback, this);
    {
        std::lock_guard<std::mutex> lock(m_timerMutex);
        if (m_nTimerId >= 0)
            m_timers.DestroyTimer(m_nTimerId);
        m_nTimerId = -1;
        if (m_nSilenceTimerId >= 0)
            m_timers.DestroyTimer(m_nSilenceTimerId);
        m_nSilenceTimerId = -1;
    }
    m_queue.Stop();
    m_connects.clear();
    m_reconnects.clear();
    m_silentClosed.clear();
    {
        std::lock_guard<std::mutex> lock(m_watchMutex);
        for (const auto& w : m_watches)
            StreamWatch::Remove(w.second);
        m_watches.clear();
    }
    {
        wbl::DMutexGuard lock(m_listenerMutex);
        m_listeners.clear();
    }
    {
        std::lock_guard<std::mutex> init(m_initMutex);
        m_bInited = false;
    }
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "CRealStream::DetachComponent, this=%p",
            static_cast<void*>(this));
    return 0;
}

int CRealStream::RWSDKCallback(int, RWSdk::RWSDKCBMessage* message, void* user)
{
    auto* self = static_cast<CRealStream*>(user);
    if (!self || !message)
        return 0;
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_DEBUG,
            "Enter RWSDKCallback,cbMsg->m_cmd =%d,m_retVal = %d,m_sequence = %d", message->m_nTypeId,
            message->m_nResult, message->m_nSequence);
    wbl::DRefPtr<CallbackInfo> copy = CallbackInfo::Copy(*message);
    if (message->m_nTypeId == RWSdk::RWSDK_CMD_OPEN_VIDEO ||
        message->m_nTypeId == RWSdk::RWSDK_CMD_VIDEO_FIRST_DATA) {
        // An open still between its facade call and its 5001 message goes first.
        std::lock_guard<std::mutex> open(self->m_openMutex);
    }
    self->m_queue.PushMsg(copy.get());
    return 0;
}

void CRealStream::OnTimer(int timerId)
{
    // Not under m_timerMutex: the timer manager calls here holding its own lock, which
    // DetachComponent takes under m_timerMutex.
    if (timerId == m_nSilenceTimerId.load()) {
        wbl::DRefPtr<wbl::DMessage> tick(new wbl::DMessage(kMsgSilenceTick));
        m_queue.PushMsg(tick.get());
        return;
    }
    wbl::DRefPtr<wbl::DMessage> reget(new wbl::DMessage(kMsgReGetTick));
    m_queue.PushMsg(reget.get());
    wbl::DRefPtr<wbl::DMessage> timeout(new wbl::DMessage(kMsgTimeOutTick));
    m_queue.PushMsg(timeout.get());
}

void CRealStream::HandleMsg(wbl::DMessage* msg)
{
    switch (msg->GetMsgType()) {
        case ConnectInfo::kMsgId: {
            auto* info = dynamic_cast<ConnectInfo*>(msg);
            if (info)
                m_connects[info->nSession] = ConnectInfo(static_cast<const ConnectFields&>(*info));
            return;
        }
        case kMsgClose: {
            auto* close = dynamic_cast<CloseRequest*>(msg);
            if (close)
                OnCloseRequest(close->nSession, close->bFailed);
            return;
        }
        case kMsgReGetTick:
            OnReGetTick();
            return;
        case kMsgTimeOutTick:
            OnTimeOutTick();
            return;
        case kMsgSilenceTick:
            OnSilenceTick();
            return;
        default:
            break;
    }
    auto* info = dynamic_cast<CallbackInfo*>(msg);
    if (info && info->Get())
        OnSdkMessage(*info->Get());
}

void CRealStream::OnSdkMessage(const RWSdk::RWSDKCBMessage& m)
{
    using namespace RWSdk;
    switch (m.m_nTypeId) {
        case RWSDK_CMD_OPEN_VIDEO:
            OnOpenResult(m);
            return;
        case RWSDK_CMD_VIDEO_FIRST_DATA:
            if (auto* p = dynamic_cast<const VideoReceiveFirstDataMsg*>(&m))
                OnFirstData(p->m_nSessionId, m.m_nResult);
            return;
        case RWSDK_CMD_VIDEO_RTSP_DISCONNECT:
            if (auto* p = dynamic_cast<const VideoRtspDisconnectMsg*>(&m))
                OnCut(p->m_nSessionId, m.m_nResult);
            return;
        case RWSDK_CMD_VIDEO_EXCEPTION:
            if (auto* p = dynamic_cast<const VideoExpctionMsg*>(&m)) {
                if (p->m_nForm != 0 && p->m_nForm != 1)
                    return;
                // The notice names its stream by sequence, else by camera.
                if (m_connects.count(m.m_nSequence)) {
                    OnCut(m.m_nSequence, m.m_nResult);
                } else if (p->m_szCameraId[0]) {
                    std::string camera(p->m_szCameraId, strnlen(p->m_szCameraId, sizeof p->m_szCameraId));
                    std::vector<int> cut;
                    for (const auto& c : m_connects)
                        if (c.second.strCameraId == camera)
                            cut.push_back(c.first);
                    for (int session : cut)
                        OnCut(session, m.m_nResult);
                }
            }
            return;
        case RWSDK_CMD_CLOSE_VIDEO:
            if (auto* p = dynamic_cast<const CloseVideoMsg*>(&m))
                OnCloseResult(p->m_nSessionId, m.m_nResult);
            return;
        case RWSDK_CMD_LOCK_VIDEO:
            if (auto* p = dynamic_cast<const LockVideoMsg*>(&m)) {
                const bool locked = p->m_nOperatorType == 1;
                Notify(-1, true, [&](IRealStreamListener* l, int) {
                    l->OnVideoLockResult(m.m_nResult, p->m_szCameraId, locked);
                });
            }
            return;
        case RWSDK_CMD_LOCK_VIDEO_NOTIFY:
            if (auto* p = dynamic_cast<const LockVideoNotifyMsg*>(&m)) {
                const bool locked = p->m_nLockState == 1;
                Notify(-1, true,
                       [&](IRealStreamListener* l, int) { l->OnVideoLockedNotify(p->m_szCameraId, locked); });
            }
            return;
        case RWSDK_CMD_HD_DEV_INFO:
            if (auto* p = dynamic_cast<const HDDevInfoMsg*>(&m)) {
                const std::string texts[7] = {p->m_szDeviceId, p->m_szText1, p->m_szText2, p->m_szText3,
                                              p->m_szText4,    p->m_szText5, p->m_szText6};
                Notify(-1, true, [&](IRealStreamListener* l, int) {
                    l->OnHDDevInfo(texts, m.m_nResult, m.m_nSequence);
                });
            }
            return;
        case RWSDK_CMD_HD_DEV_STATUS:
            if (auto* p = dynamic_cast<const HDDevStatusMsg*>(&m)) {
                const std::string texts[8] = {p->m_szDeviceId, p->m_szText1, p->m_szText2, p->m_szText3,
                                              p->m_szText4,    p->m_szText5, p->m_szText6, p->m_szText7};
                Notify(-1, true, [&](IRealStreamListener* l, int) {
                    l->OnHDDevStatus(texts, m.m_nResult, m.m_nSequence);
                });
            }
            return;
        case RWSDK_CMD_HD_PLATFORM_FLOW:
            if (auto* p = dynamic_cast<const HDPlatformFlowMsg*>(&m)) {
                const std::string texts[6] = {p->m_szOrgCode,  p->m_szFlow,     p->m_szTexts[0],
                                              p->m_szTexts[1], p->m_szTexts[2], p->m_szTexts[3]};
                Notify(-1, true, [&](IRealStreamListener* l, int) {
                    l->OnHDPlatformFlow(texts, m.m_nResult, m.m_nSequence);
                });
            }
            return;
        default:
            return;
    }
}

ReConnectInfo* CRealStream::FindReConnect(int session, bool byCurrent, bool byOld)
{
    auto keyed = m_reconnects.find(session);
    if (keyed != m_reconnects.end())
        return &keyed->second;
    for (auto& r : m_reconnects)
        if ((byCurrent && r.second.nSession == session) || (byOld && r.second.nOldSession == session))
            return &r.second;
    return nullptr;
}

void CRealStream::OnOpenResult(const RWSdk::RWSDKCBMessage& m)
{
    const int session = m.m_nSequence;
    const int result = m.m_nResult;
    for (auto it = m_reconnects.begin(); it != m_reconnects.end(); ++it) {
        ReConnectInfo& r = it->second;
        if (!r.bInProgress || r.nSession != session)
            continue;
        if (result != 0) {
            EndReopen(r);  // the next tick tries again
            return;
        }
        if (r.bClosing)
            return;  // its close is on the way
        const int state = r.nCallbackState;
        const int old = r.nOldSession;
        const bool first = r.bFirstData != 0;
        Notify(state, false,
               [&](IRealStreamListener* l, int) { l->OnReGetStreamResult(result, old, session, state); });
        m_connects[session] = ConnectInfo(static_cast<const ConnectFields&>(r));
        m_reconnects.erase(it);
        if (first)
            OnFirstData(session, 0);
        return;
    }
    auto c = m_connects.find(session);
    if (c == m_connects.end())
        return;
    const int state = c->second.nCallbackState;
    Notify(state, false, [&](IRealStreamListener* l, int) { l->OnGetStreamResult(result, session, state); });
    c = m_connects.find(session);  // a listener may have closed it meanwhile
    if (result != 0)
        ForgetWatch(session);
    // A stream being closed stays until its close answer, which reports the close; a failed
    // open answered before it would otherwise leave that answer nothing to report.
    if (result != 0 && c != m_connects.end() && !c->second.bClosing) {
        ReConnectInfo r(c->second);
        r.nRequestTime = 0;
        m_reconnects[session] = r;
        m_connects.erase(c);
    }
}

void CRealStream::OnFirstData(int session, int result)
{
    auto c = m_connects.find(session);
    if (c == m_connects.end()) {
        // A reopened stream's media can beat its open answer; told once the answer is in.
        ReConnectInfo* r = FindReConnect(session, true, false);
        // The reopen stays timed until its answer.
        if (r && r->bInProgress && r->nSession == session)
            r->bFirstData = 1;
        return;
    }
    c->second.nRequestTime = 0;
    const int state = c->second.nCallbackState;
    Notify(state, false, [&](IRealStreamListener* l, int) { l->OnFirstStreamOccur(result, session, state); });
}

void CRealStream::OnCut(int session, int result)
{
    auto c = m_connects.find(session);
    if (c == m_connects.end()) {
        // A reopen whose connection went before its answer came has failed: the next tick tries again.
        ReConnectInfo* r = FindReConnect(session, true, false);
        if (r && r->bInProgress && !r->bClosing && r->nSession == session)
            EndReopen(*r);
        return;
    }
    if (c->second.bClosing)
        return;
    const int state = c->second.nCallbackState;
    ReConnectInfo r(c->second);
    m_connects.erase(c);
    m_reconnects[session] = r;
    // Whatever still comes on the ended session goes nowhere.
    ForgetWatch(session);
    Notify(state, false,
           [&](IRealStreamListener* l, int filter) { l->OnStreamRunState(result, session, filter); });
}

void CRealStream::OnCloseResult(int session, int result)
{
    ForgetWatch(session);
    if (m_silentClosed.erase(session) != 0)
        return;  // its stream is being reopened
    int reported = -1;
    int state = -1;
    auto c = m_connects.find(session);
    if (c != m_connects.end()) {
        reported = c->second.nSession;
        state = c->second.nCallbackState;
        m_connects.erase(c);
    } else {
        for (auto it = m_reconnects.begin(); it != m_reconnects.end(); ++it) {
            const ReConnectInfo& r = it->second;
            if (it->first == session || r.nSession == session || r.nOldSession == session) {
                reported = r.nOldSession;
                state = r.nCallbackState;
                m_reconnects.erase(it);
                break;
            }
        }
    }
    if (reported < 0)
        return;
    Notify(state, false,
           [&](IRealStreamListener* l, int filter) { l->OnCloseStreamResult(result, reported, filter); });
}

void CRealStream::OnCloseRequest(int session, bool failed)
{
    if (failed)
        m_silentClosed.erase(session);
    auto c = m_connects.find(session);
    if (c != m_connects.end()) {
        if (failed)
            m_connects.erase(c);
        else
            c->second.bClosing = true;
    }
    for (auto it = m_reconnects.begin(); it != m_reconnects.end();) {
        ReConnectInfo& r = it->second;
        const bool current = r.nSession == session;
        const bool old = r.nOldSession == session || it->first == session;
        if (!current && !old) {
            ++it;
            continue;
        }
        if (!r.bClosing && r.bInProgress && !current) {
            // The replacement being opened goes too.
            if (RWSdk::IRWSDKReal* real = m_pReal)
                real->CloseVideo(r.nSession);
        }
        r.bClosing = true;
        if (failed)
            it = m_reconnects.erase(it);
        else
            ++it;
    }
}

bool CRealStream::Reachable(const std::string& cameraId)
{
    RWSdk::IRWSDKGeneral* general = m_pGeneral;
    if (!general)
        return true;
    DGP::DGroupParser* parser = general->GetGroupParser();
    if (!parser)
        return true;
    DGP::DeviceInfo device;
    if (parser->IsExist(cameraId.c_str(), true))
        return parser->GetDeviceInfo(cameraId.c_str(), &device) == 0 && device.m_nStatus == 1;
    std::string devCode;
    if (parser->GetDevIdByChnlId(cameraId.c_str(), devCode) != 0)
        return false;
    if (parser->GetDeviceInfo(devCode.c_str(), &device) != 0 || device.m_nStatus != 1)
        return false;
    if (device.m_nDevType == 6) {
        int status = 0;
        if (parser->GetChannelStatus(cameraId.c_str(), &status) == 0 && status != 1)
            return false;
    }
    return true;
}

void CRealStream::OnReGetTick()
{
    RWSdk::IRWSDKReal* real = m_pReal;
    if (!real)
        return;
    for (auto& item : m_reconnects) {
        ReConnectInfo& r = item.second;
        if (r.bInProgress || r.bClosing || !Reachable(r.strCameraId))
            continue;
        const int old = r.nSession;
        ConnectFields fields = r;
        fields.nDataType = m_nDataType;
        fields.nProtocolType = m_nProtocolType;
        const int session = CallOpen(real, fields);
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "OnHandleReGetStream, OpenVideo : sessionid = %d ",
                session);
        if (session < 0)
            continue;
        r.nDataType = fields.nDataType;
        r.nProtocolType = fields.nProtocolType;
        r.nOldSession = old;
        r.nSession = session;
        r.bInProgress = 1;
        r.nRequestTime = NowMs();
        const int state = r.nCallbackState;
        Notify(state, false,
               [&](IRealStreamListener* l, int) { l->OnReGetStreamResult(-1, old, session, state); });
    }
}

void CRealStream::EndReopen(ReConnectInfo& r)
{
    ForgetWatch(r.nSession);
    r.bInProgress = 0;
    r.bFirstData = 0;
    r.nRequestTime = 0;
}

int64_t CRealStream::NowMs()
{
    std::lock_guard<std::mutex> lock(m_clockMutex);
    return m_clock ? m_clock() : Now();
}

void CRealStream::SetClock(std::function<int64_t()> nowMs)
{
    std::lock_guard<std::mutex> lock(m_clockMutex);
    m_clock = std::move(nowMs);
}

void CRealStream::OnTimeOutTick()
{
    const int64_t now = NowMs();
    // A reopen unanswered for the first-data time is given up; its session is closed without a
    // report, and the next tick opens the stream again.
    RWSdk::IRWSDKReal* real = m_pReal;
    for (auto& item : m_reconnects) {
        ReConnectInfo& r = item.second;
        if (!r.bInProgress || r.bClosing || r.nRequestTime == 0 || now - r.nRequestTime < m_nFirstDataMs)
            continue;
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "OnTimeOutTick: reopen of session %d unanswered",
                r.nSession);
        if (real && real->CloseVideo(r.nSession) >= 0)
            m_silentClosed.insert(r.nSession);
        EndReopen(r);
    }
    std::vector<std::pair<int, int>> expired;
    for (auto& c : m_connects) {
        ConnectInfo& info = c.second;
        if (info.bClosing || info.nRequestTime == 0 || now - info.nRequestTime < m_nFirstDataMs)
            continue;
        info.nRequestTime = 0;  // reported once
        expired.emplace_back(c.first, info.nCallbackState);
    }
    for (const auto& e : expired) {
        const int session = e.first;
        const int state = e.second;
        Notify(state, false, [&](IRealStreamListener* l, int) { l->OnStreamTimeOut(session, state); });
        CloseStream(session);
    }
    ++m_nTimeOutChecks;
}

void CRealStream::OnSilenceTick()
{
    std::vector<int> silent;
    for (const auto& c : m_connects) {
        const ConnectInfo& info = c.second;
        // Before its first data a stream is timed by the first-data time-out.
        if (info.bClosing || info.nRequestTime != 0)
            continue;
        if (StreamWatch::SilentFor(WatchOf(c.first)) >= m_nNoMediaMs)
            silent.push_back(c.first);
    }
    RWSdk::IRWSDKReal* real = m_pReal;
    for (int session : silent) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "OnSilenceTick: no media on session %d for %d ms",
                session, int(m_nNoMediaMs));
        // The silent session is closed (the server and the platform let it go) and reopened as a cut one.
        if (real && real->CloseVideo(session) >= 0)
            m_silentClosed.insert(session);
        OnCut(session, RealStreamResult::kNoMedia);
    }
    ++m_nSilenceChecks;
}

void CRealStream::Notify(int callbackState, bool every,
                         const std::function<void(IRealStreamListener*, int)>& fn)
{
    StreamWorkerSetup::CallListeners(
        m_listenerMutex, m_listeners, [&](int filter) { return every || Matches(filter, callbackState); },
        fn);
}

}  // namespace GXM
