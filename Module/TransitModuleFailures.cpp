// Stream failures the CMS reports: a media server that failed ends every
// live and talk stream it served, a CMS media session that failed ends its
// stream, and a storage server that failed ends its playbacks. Each caller
// hears of its own stream by its session id.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Module/CRTPCommUnit.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/ServerAddrs.h"
#include "Module/TransitModule.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/RtstMsg.h"
#include "Src/msg/TalkMsg.h"

namespace RWSdk {

namespace {

// Takes the sessions of an RTSP module out of a map, under its mutex.
template <class Session>
std::vector<wbl::DRefPtr<Session>> TakeSessionsOf(wbl::DMutex& mutex,
                                                  std::map<int, wbl::DRefPtr<Session>>& sessions,
                                                  int moduleId)
{
    std::vector<wbl::DRefPtr<Session>> taken;
    wbl::DMutexGuard guard(mutex);
    for (auto it = sessions.begin(); it != sessions.end();) {
        if (it->second->m_rtspMdlId == moduleId) {
            taken.push_back(it->second);
            it = sessions.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

// A copy of a notice, for one caller.
template <class Notice>
wbl::DRefPtr<RWSDKMessage> CopyNotice(const Notice& notice, int typeId)
{
    wbl::DRefPtr<RWSDKMessage> copy(new RWSDKMessage(typeId));
    if (auto* p = copy->Payload<Notice>())
        *p = notice;
    else
        copy.reset();
    return copy;
}

}  // namespace

int TransitModule::HandleVideoException(RWSDKMessage* msg)
{
    auto* notice = msg->Payload<VideoExpctionMsg>();
    if (!notice)
        return -1;
    if (notice->m_nForm == 0)
        HandleMediaServerFailure(*notice);
    else if (notice->m_nForm == 1)
        HandleCmsSessionFailure(msg);
    return 0;
}

void TransitModule::HandleMediaServerFailure(const VideoExpctionMsg& notice)
{
    const std::string urls(notice.m_szText, strnlen(notice.m_szText, sizeof notice.m_szText));
    const ServerAddrs addrs = ServerAddrs::Parse(urls);
    if (addrs.hosts[0].empty())
        return;
    // A playback module on the same server is left to the storage-server
    // failure, which tells its callers; removed here they would hear nothing.
    std::set<int> playback;
    {
        wbl::DMutexGuard guard(m_pbMutex);
        for (auto& s : m_pbSessions)
            playback.insert(s.second->m_rtspMdlId);
    }
    while (wbl::DRefPtr<CRTSPClientCommMdl> rtsp = FindRtspMdl(addrs, playback)) {
        const int moduleId = rtsp->GetModuleId();
        rtsp->UnlinkTcpSession();
        // The sessions leave their maps first, and the callers hear of them
        // once the module is gone too, with no map locked.
        std::vector<wbl::DRefPtr<RWSDKMessage>> notices;
        auto ended = [&](MediaSession& session) {
            session.SetState(MediaSession::STATE_STOPPED);
            UnregisterRtp(session.GetRtpUnit());
            if (!session.m_rtspSession.empty())
                PostMsg(this, NewStep(session, RtstMsg::STEP_TEARDOWN).get(), rtsp.get(), true);
        };
        for (auto& session : TakeSessionsOf(m_realMutex, m_realSessions, moduleId)) {
            ended(*session);
            DropUrlStream(session->GetSessionId());
            wbl::DRefPtr<RWSDKMessage> copy = CopyNotice(notice, RWSDK_CMD_VIDEO_EXCEPTION);
            if (!copy)
                continue;
            auto* p = copy->Payload<VideoExpctionMsg>();
            p->m_nSequence = session->GetSessionId();
            snprintf(p->m_szCameraId, sizeof p->m_szCameraId, "%s", session->m_cameraId.c_str());
            notices.push_back(copy);
        }
        for (auto& session : TakeSessionsOf(m_talkMutex, m_talkSessions, moduleId)) {
            ended(*session);
            session->StopRelay();
            DropRelayPackets(session->GetSessionId());
            wbl::DRefPtr<RWSDKMessage> talk(new RWSDKMessage(RWSDK_CMD_TALK_EXPCTION));
            auto* p = talk->Payload<TalkExpctionMsg>();
            if (!p)
                continue;
            p->m_nSequence = session->GetSessionId();
            p->m_nSessionId = session->GetSessionId();
            p->m_nValue1 = 0;
            p->m_nValue2 = session->m_talkType;
            p->m_nTalkType = session->m_talkType;
            snprintf(p->m_szId, sizeof p->m_szId, "%s", session->m_cameraId.c_str());
            snprintf(p->m_szText, sizeof p->m_szText, "%s", urls.c_str());
            notices.push_back(talk);
        }
        DelRtspMdl(moduleId);
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule media server failed: rtspMdlId[%d]", moduleId);
        for (auto& n : notices)
            PushCallback(n.get());
    }
}

void TransitModule::HandleCmsSessionFailure(RWSDKMessage* msg)
{
    auto* notice = msg->Payload<VideoExpctionMsg>();
    wbl::DRefPtr<RealSession> found;
    {
        wbl::DMutexGuard guard(m_realMutex);
        for (auto& s : m_realSessions) {
            if (s.second->m_sessionForCMS == notice->m_nCode) {
                found = s.second;
                break;
            }
        }
    }
    if (!found)
        return;
    DropUrlStream(found->GetSessionId());
    CloseSession(found.get());
    notice->m_nSequence = found->GetSessionId();
    snprintf(notice->m_szCameraId, sizeof notice->m_szCameraId, "%s", found->m_cameraId.c_str());
    PushCallback(msg);
}

int TransitModule::HandleTalkException(RWSDKMessage* msg)
{
    auto* notice = msg->Payload<TalkExpctionMsg>();
    if (!notice)
        return -1;
    // The text is taken first: a talk notice goes on to the callers.
    SSExpctionMsg storage;
    memcpy(storage.m_szText, notice->m_szText, sizeof storage.m_szText);
    storage.m_szText[sizeof storage.m_szText - 1] = '\0';
    if (notice->m_nValue1 == 0) {
        // The live callers hear of it as a stream exception (106), not as a
        // copy of this talk notice: the live-stream component ends a stream
        // only on a 106, and a 406 would reach the talk component instead.
        VideoExpctionMsg failed;
        failed.m_nForm = 0;
        memcpy(failed.m_szText, notice->m_szText, sizeof failed.m_szText);
        failed.m_szText[sizeof failed.m_szText - 1] = '\0';
        HandleMediaServerFailure(failed);
    } else if (notice->m_nValue1 == 1) {
        HandleTalkStoppedByServer(msg);
    }
    HandleStorageServerFailure(storage);
    return 0;
}

void TransitModule::HandleStorageServerException(RWSDKMessage* msg)
{
    if (auto* notice = msg->Payload<SSExpctionMsg>())
        HandleStorageServerFailure(*notice);
}

void TransitModule::HandleStorageServerFailure(const SSExpctionMsg& failed)
{
    const SSExpctionMsg* notice = &failed;
    const ServerAddrs addrs =
        ServerAddrs::Parse(std::string(notice->m_szText, strnlen(notice->m_szText, sizeof notice->m_szText)));
    if (addrs.hosts[0].empty())
        return;
    while (wbl::DRefPtr<CRTSPClientCommMdl> rtsp = FindRtspMdl(addrs)) {
        const int moduleId = rtsp->GetModuleId();
        rtsp->Stop();
        std::vector<wbl::DRefPtr<RWSDKMessage>> notices;
        for (auto& session : TakeSessionsOf(m_pbMutex, m_pbSessions, moduleId)) {
            session->SetState(MediaSession::STATE_STOPPED);
            UnregisterRtp(session->GetRtpUnit());
            wbl::DRefPtr<RWSDKMessage> copy = CopyNotice(*notice, RWSDK_CMD_SS_EXPCTION);
            if (!copy)
                continue;
            auto* p = copy->Payload<SSExpctionMsg>();
            p->m_nSequence = session->GetSessionId();
            p->m_nSessionKind = session->GetMediaType();
            snprintf(p->m_szCameraId, sizeof p->m_szCameraId, "%s", session->m_cameraId.c_str());
            notices.push_back(copy);
        }
        DelRtspMdl(moduleId);
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule storage server failed: rtspMdlId[%d]", moduleId);
        for (auto& n : notices)
            PushCallback(n.get());
    }
}

}  // namespace RWSdk
