#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "wbl/thread/DThread.h"
#include "wbl/timer/DTimerHandler.h"

namespace wbl {

// Periodic timers on the monotonic clock, fired from one thread of the
// manager's own. The thread sleeps until the next expiry or a change.
class DTimerMgr {
public:
    DTimerMgr();
    ~DTimerMgr();
    DTimerMgr(const DTimerMgr&) = delete;
    DTimerMgr& operator=(const DTimerMgr&) = delete;

    // A new, stopped timer for the handler: its id (1 or more), or -1.
    int CreateTimer(DTimerHandler* handler);
    // (Re)starts the timer: it fires every periodMs, the first time periodMs
    // from now. -1 for an unknown timer or a period below 1.
    int StartTimer(int timerId, int periodMs);
    // Stops the timer without destroying it; -1 for an unknown timer.
    int PauseTimer(int timerId);
    // Removes the timer. When its handler runs on another thread at that
    // moment, waits for it to return. -1 for an unknown timer.
    int DestroyTimer(int timerId);

private:
    using Clock = std::chrono::steady_clock;
    struct Timer {
        std::shared_ptr<DTimerHandler::Link> link;
        bool running = false;
        std::chrono::milliseconds period{0};
        Clock::time_point due;
    };

    void Run();

    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<int, Timer> m_timers;
    int m_nNextId = 1;
    bool m_bQuit = false;
    DThread m_thread;
};

}  // namespace wbl
