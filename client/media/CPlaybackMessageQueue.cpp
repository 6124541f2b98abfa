#include "client/media/CPlaybackMessageQueue.h"

#include "client/media/CPlayback.h"
#include "client/media/IPlaybackListener.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

CPlaybackMessageQueue::CPlaybackMessageQueue() : m_queue(this, &CPlaybackMessageQueue::Handle, 1, 1024)
{
    m_queue.SetThreadName("playbackQueue");
}

CPlaybackMessageQueue::~CPlaybackMessageQueue()
{
    Stop();
}

void CPlaybackMessageQueue::SetListen(CPlayback* component)
{
    WBL_LOG("media", wbl::DPrintLog::LEVEL_INFO, "SetListen:: set playback listen = %p",
            static_cast<void*>(component));
}

int CPlaybackMessageQueue::Start()
{
    return m_queue.Start();
}

bool CPlaybackMessageQueue::IsWorkerThread() const
{
    return m_queue.IsWorkerThread();
}

void CPlaybackMessageQueue::Stop()
{
    m_queue.Stop();
    wbl::DMutexGuard lock(m_mutex);
    m_streams.clear();
    m_listeners.clear();
}

void CPlaybackMessageQueue::AddStream(const PBConnectFields& entry)
{
    wbl::DMutexGuard lock(m_mutex);
    m_streams[entry.nSession] = entry;
}

int CPlaybackMessageQueue::SessionOf(int playbackId)
{
    wbl::DMutexGuard lock(m_mutex);
    for (const auto& s : m_streams)
        if (s.second.nPlaybackId == playbackId)
            return s.first;
    return -1;
}

int CPlaybackMessageQueue::PlaybackIdOf(int session)
{
    wbl::DMutexGuard lock(m_mutex);
    auto it = m_streams.find(session);
    return it == m_streams.end() ? -1 : it->second.nPlaybackId;
}

bool CPlaybackMessageQueue::Entry(int session, PBConnectFields* out)
{
    wbl::DMutexGuard lock(m_mutex);
    auto it = m_streams.find(session);
    if (it == m_streams.end())
        return false;
    *out = it->second;
    return true;
}

bool CPlaybackMessageQueue::HasPlaybackId(int playbackId)
{
    return SessionOf(playbackId) >= 0;
}

std::string CPlaybackMessageQueue::CameraOf(int session)
{
    wbl::DMutexGuard lock(m_mutex);
    auto it = m_streams.find(session);
    return it == m_streams.end() ? std::string() : it->second.strCameraId;
}

void CPlaybackMessageQueue::Handle(wbl::DMessage* msg)
{
    const int id = msg->GetMsgType();
    auto* connect = dynamic_cast<PBConnectInfo*>(msg);
    auto* callback = dynamic_cast<PBCallbackInfo*>(msg);
    auto* listener = dynamic_cast<PBListenersInfo*>(msg);
    switch (id) {
        case kPbAddListener:
            if (listener && listener->pListener)
                m_listeners.emplace(listener->pListener, listener->bAll);  // a present one keeps its flag
            if (listener)
                listener->done->set_value();
            return;
        case kPbDelListener:
            if (listener) {
                m_listeners.erase(listener->pListener);
                listener->done->set_value();
            }
            return;
        case kPbNextFile:
            if (!connect)
                return;
            {
                wbl::DMutexGuard lock(m_mutex);
                // A series step replaces the session it follows, so the
                // playback id names the session now playing.
                if (id == kPbNextFile && connect->nPrevSession != connect->nSession)
                    m_streams.erase(connect->nPrevSession);
                m_streams[connect->nSession] = static_cast<const PBConnectFields&>(*connect);
            }
            if (id == kPbNextFile)
                for (const auto& l : m_listeners)
                    l.first->OnCenterNextFilePlay(connect->nPlaybackId, connect->nSession, connect->nBegin,
                                                  connect->pOwner);
            return;
        case kPbStopAnswer:
            if (callback) {
                wbl::DMutexGuard lock(m_mutex);
                m_streams.erase(callback->nSession);
            }
            return;
        case kPbStreamState:
            if (callback)
                OnStreamState(*callback);
            return;
        case kPbDownloadDataOver:
            if (connect)
                for (const auto& l : m_listeners)
                    l.first->OnDownloadDataOver(connect->nSession, connect->nPlaybackId, l.first);
            return;
        case kPbDataOver:
            if (callback) {
                const int playbackId = PlaybackIdOf(callback->nSession);
                for (const auto& l : m_listeners)
                    l.first->OnPlaybackDataOver(playbackId, l.first);
                if (m_pComponent)
                    m_pComponent->OnPlayBackDataOver(callback->nSession, callback->nDataOverMode);
            }
            return;
        case kPbTagAnswer:
            if (callback)
                for (const auto& l : m_listeners)
                    l.first->OnRecordTagNotify(callback->nResult, callback->nTagValue1, callback->nTagValue2,
                                               callback->strTagText1.c_str(), callback->strTagText2.c_str(),
                                               callback->nSequence, l.first);
            return;
        case kPbJsonAnswer:
            if (callback)
                for (const auto& l : m_listeners)
                    l.first->OnGeneralJsonTransNotify(callback->nResult, callback->nSequence, l.first);
            return;
        case kPbOver:
            if (connect)
                for (const auto& l : m_listeners)
                    l.first->OnPlaybackOver(connect->nPlaybackId, connect->nSession, connect->nKind, l.first);
            return;
        default:
            return;  // 3, 12, 15 and unknown ids: nothing
    }
}

void CPlaybackMessageQueue::OnStreamState(const PBCallbackInfo& m)
{
    PBConnectFields entry;
    {
        wbl::DMutexGuard lock(m_mutex);
        auto it = m_streams.find(m.nSession);
        if (it == m_streams.end())
            return;
        entry = it->second;
        if (m.nResult != 0 && m_pComponent)
            m_pComponent->CloseStream(entry.nPlaybackId);
        WBL_LOG("media", wbl::DPrintLog::LEVEL_DEBUG, "OnStreamStatusNotify nRet = %d  cmd=%d  playbackID=%d",
                m.nResult, m.nType, entry.nPlaybackId);
    }
    for (const auto& l : m_listeners)
        if (l.second || l.first == entry.pOwner)
            l.first->OnStreamRunState(m.nResult, m.nType, entry.nPlaybackId, m.nSession, l.first);
}

}  // namespace GXM
