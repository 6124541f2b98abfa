#include "client/media/TalkDataHandler.h"

namespace GXM {

CTalkDataHandler& CTalkDataHandler::Instance()
{
    static CTalkDataHandler handler;
    return handler;
}

CTalkDataHandler::CTalkDataHandler() : m_queue(this, &CTalkDataHandler::OnMessage, 1, kQueueMessages)
{
    m_queue.SetThreadName("talkdata");
}

std::shared_ptr<TalkDataMsg::Sink> CTalkDataHandler::OpenSink()
{
    std::lock_guard<std::mutex> lock(m_openMutex);
    if (m_nOpen++ == 0) {
        m_queue.Start();
    }
    return std::make_shared<TalkDataMsg::Sink>();
}

void CTalkDataHandler::CloseSink(std::shared_ptr<TalkDataMsg::Sink>& sink)
{
    if (!sink) {
        return;
    }
    {
        std::lock_guard<std::mutex> closing(sink->mutex);
        sink->bOpen = false;
    }
    sink.reset();
    // Stopped with the last capture only: another talk still sending keeps its packets.
    std::lock_guard<std::mutex> lock(m_openMutex);
    if (m_nOpen > 0 && --m_nOpen == 0) {
        m_queue.Stop();
    }
}

int CTalkDataHandler::Post(const std::shared_ptr<TalkDataMsg::Sink>& sink, TalkDataCallBack fn, void* user,
                           const uint8_t* packet, int length)
{
    if (!sink || !fn || !packet || length <= 0) {
        return -1;
    }
    wbl::DRefPtr<TalkDataMsg> msg(new TalkDataMsg(sink, fn, user, packet, length));
    return m_queue.PushMsg(msg.get());
}

void CTalkDataHandler::OnMessage(wbl::DMessage* raw)
{
    auto* msg = dynamic_cast<TalkDataMsg*>(raw);
    if (!msg || msg->GetMsgType() != TalkDataMsg::kMsgId || !msg->m_sink) {
        return;
    }
    std::lock_guard<std::mutex> lock(msg->m_sink->mutex);
    if (msg->m_sink->bOpen) {
        msg->m_fn(msg->m_packet.data(), int(msg->m_packet.size()), msg->m_pUser);
    }
}

}  // namespace GXM
