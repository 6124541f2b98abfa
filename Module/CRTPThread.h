#pragma once

#include <chrono>
#include <thread>

#include "AX_API/ThreadBase.h"
#include "RTP/CRTPServerBase.h"

namespace RWSdk {

// One poll thread of media transit over an RTP poll server: a pass, and a
// 5 ms pause when the pass received nothing.
class CRTPThread : public ThreadBase {
public:
    static constexpr int kIdleMs = 5;

    explicit CRTPThread(CRTPServerBase* server) : m_server(server) {}
    ~CRTPThread() override { Stop(); }

    int32_t Run() override
    {
        if (!m_server)
            return -1;
        if (m_server->Poll() != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMs));
        return 0;
    }

private:
    CRTPServerBase* const m_server;
};

}  // namespace RWSdk
