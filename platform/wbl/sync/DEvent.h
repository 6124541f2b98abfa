#pragma once

#include <condition_variable>
#include <mutex>

namespace wbl {

// Signalled state with a timed wait. An auto-reset event lets one waiter
// through per Set; a manual-reset one stays signalled until Reset.
class DEvent {
public:
    explicit DEvent(bool manualReset = false, bool signaled = false)
        : m_bManual(manualReset), m_bSignaled(signaled)
    {
    }
    DEvent(const DEvent&) = delete;
    DEvent& operator=(const DEvent&) = delete;

    void Set();
    void Reset();
    // 0 when signalled, -1 when timeoutMs passed first; a negative timeout waits for ever.
    int Wait(int timeoutMs = -1);

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    const bool m_bManual;
    bool m_bSignaled;
};

}  // namespace wbl
