#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "wbl/msg/DMessageQueueTpl.h"

namespace GXM {

// One encoded talk packet (8-byte audio header and payload).
using TalkDataCallBack = void (*)(const uint8_t* data, int length, void* user);

// A captured talk packet on its way to the talk data callback.
class TalkDataMsg : public wbl::DMessage {
public:
    enum { kMsgId = 1 };
    struct Sink;
    TalkDataMsg(std::shared_ptr<Sink> sink, TalkDataCallBack fn, void* user, const uint8_t* packet,
                int length)
        : wbl::DMessage(kMsgId),
          m_sink(std::move(sink)),
          m_fn(fn),
          m_pUser(user),
          m_packet(packet, packet + length)
    {
    }
    std::shared_ptr<Sink> m_sink;
    TalkDataCallBack m_fn;
    void* m_pUser;
    std::vector<uint8_t> m_packet;
};

// One open capture's way to its callback: closed, no packet of it reaches
// the callback any more, and a call running for it has returned.
struct TalkDataMsg::Sink {
    std::mutex mutex;
    bool bOpen = true;
};

// The talk data worker of the process: one thread and a queue of 1024
// packets, so that the capture thread never waits for a send. It runs while
// a capture is open.
class CTalkDataHandler {
public:
    enum { kQueueMessages = 1024 };
    static CTalkDataHandler& Instance();

    // Starts the worker for one more capture.
    std::shared_ptr<TalkDataMsg::Sink> OpenSink();
    // Ends the sink (waiting for a call of its callback that runs) and stops
    // the worker with the last capture; the sink is reset. Never on the worker.
    void CloseSink(std::shared_ptr<TalkDataMsg::Sink>& sink);
    // Queues a copy of the packet for fn; 0, or negative when it was dropped
    // (queue full, worker stopped).
    int Post(const std::shared_ptr<TalkDataMsg::Sink>& sink, TalkDataCallBack fn, void* user,
             const uint8_t* packet, int length);

private:
    CTalkDataHandler();
    void OnMessage(wbl::DMessage* msg);

    std::mutex m_openMutex;
    int m_nOpen = 0;
    wbl::DMessageQueueTpl<CTalkDataHandler> m_queue;
};

}  // namespace GXM
