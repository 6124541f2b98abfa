// Media transit: talk relaying, where audio one talk receives goes on to the
// other talks instead of to the caller.
#include "Module/RTSPClientCommMdl.h"
#include "Module/TransitModule.h"
#include "RTP/CRTPPacket.h"
#include "RTP/CRTPSession.h"
#include "Src/msg/NotifyMediaTalkMsg.h"

namespace RWSdk {

namespace {

// Packets queued for one session before the oldest is dropped: a queue drains
// only when other relay sessions receive.
constexpr size_t kRelayQueueLimit = 256;

}  // namespace

void TransitModule::SendPayload(CRTPCommUnit* unit, CRTPPacket* packet)
{
    // A null payload or a length of zero or less is skipped silently, so callers get no sign that
    // nothing was sent.
    int32_t length = 0;
    uint8_t* payload = packet->GetPayload(&length);
    if (payload && length > 0)
        SendOnUnit(unit, payload, length);
}

// The queue takes its own reference, so the caller keeps the one it came with. The first packet
// for a session creates its queue.
void TransitModule::QueueRelayPacket(int sessionId, CRTPPacket* packet)
{
    if (!packet)
        return;
    std::lock_guard<std::mutex> guard(m_relayQueueMutex);
    std::deque<CRTPPacket*>& queue = m_relayQueues[sessionId];
    packet->AddRef();
    queue.push_back(packet);
    // The check runs after the push, so the 257th packet evicts the first and the count settles
    // back at 256.
    if (queue.size() > kRelayQueueLimit) {
        queue.front()->Release();
        queue.pop_front();
    }
}

// The queue's reference passes to the caller, who must Release the packet. Null means there is no
// queue or it is empty.
CRTPPacket* TransitModule::PopRelayPacket(int sessionId)
{
    std::lock_guard<std::mutex> guard(m_relayQueueMutex);
    auto it = m_relayQueues.find(sessionId);
    if (it == m_relayQueues.end() || it->second.empty())
        return nullptr;
    CRTPPacket* packet = it->second.front();
    it->second.pop_front();
    return packet;
}

size_t TransitModule::RelayQueuedCount(int sessionId)
{
    std::lock_guard<std::mutex> guard(m_relayQueueMutex);
    auto it = m_relayQueues.find(sessionId);
    return it == m_relayQueues.end() ? 0 : it->second.size();
}

void TransitModule::DropRelayPackets(int sessionId)
{
    // Swapping the queue out lets the releases, which may destroy packets, run after the mutex is
    // free.
    std::deque<CRTPPacket*> dropped;
    {
        std::lock_guard<std::mutex> guard(m_relayQueueMutex);
        auto it = m_relayQueues.find(sessionId);
        if (it == m_relayQueues.end())
            return;
        dropped.swap(it->second);
        m_relayQueues.erase(it);
    }
    for (CRTPPacket* packet : dropped)
        packet->Release();
}

void TransitModule::PostRelayNotice(int sessionId)
{
    wbl::DRefPtr<RWSDKMessage> notice(new RWSDKMessage(RWSDK_CMD_NOTIFY_MEDIA_TALK));
    if (auto* p = notice->Payload<NotifyMediaTalkMsg>()) {
        p->m_nTalkSessionId = sessionId;
        PostMsg(nullptr, notice.get(), this, true);
    }
}

// Returns 0 even when no other talk could take the packet; -1 means only a null packet. In a
// group, a packet that is not from the speaker goes nowhere.
int TransitModule::RelayFromSession(CRTPPacket* packet, bool speaker, int sessionId, bool group)
{
    if (!packet)
        return -1;
    wbl::DMutexGuard guard(m_talkMutex);
    if (!group) {
        // One to one: the first other talk that can send.
        for (auto& s : m_talkSessions) {
            if (s.first != sessionId && s.second->GetRtpUnit()->GetRtpSession()) {
                SendPayload(s.second->GetRtpUnit(), packet);
                break;
            }
        }
        return 0;
    }
    if (speaker) {
        for (auto& s : m_talkSessions)
            if (s.first != sessionId && s.second->GetRtpUnit()->GetRtpSession())
                SendPayload(s.second->GetRtpUnit(), packet);
    }
    return 0;
}

int TransitModule::RelayTalkPacket(RWSDKMessage* msg)
{
    auto* notice = msg->Payload<NotifyMediaTalkMsg>();
    if (!notice)
        return -1;
    int found = 0;
    int foundRtspMdl = 0;
    {
        // Only ids are copied out under the lock, so no talk is referenced once it is released.
        wbl::DMutexGuard guard(m_talkMutex);
        for (auto& s : m_talkSessions) {
            TalkSession& talk = *s.second;
            // The notice's own session is passed over: a notice for talk 3 drains the queue of
            // another relay talk, say 5, and the packet then goes to every talk but 5, including
            // 3. A group talk qualifies only while it is the speaker.
            if (talk.m_relay && s.first != notice->m_nTalkSessionId && talk.GetRtpUnit()->GetRtpSession() &&
                (!talk.m_relayGroup || talk.m_relaySpeaker)) {
                found = s.first;
                foundRtspMdl = talk.m_rtspMdlId;
                break;
            }
        }
    }
    CRTPPacket* packet = PopRelayPacket(found);
    if (!packet)
        return -1;
    CRTSPClientCommMdl* rtsp = GetRtspMdl(foundRtspMdl);
    if (rtsp && rtsp->IsConnected()) {
        wbl::DMutexGuard guard(m_talkMutex);
        for (auto& s : m_talkSessions)
            if (s.first != found)
                SendPayload(s.second->GetRtpUnit(), packet);
    }
    // Ends the reference handed over by PopRelayPacket. This also runs when the RTSP module is
    // gone or not connected, so the packet is used up unsent.
    packet->Release();
    return 0;
}

}  // namespace RWSdk
