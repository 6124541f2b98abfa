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
// A driven manager has no thread and no clock of its own: its time moves only
// by Advance, which fires what falls due on the caller's thread.
class DTimerMgr {
public:
    struct Driven {};

    DTimerMgr();
    explicit DTimerMgr(Driven);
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
    // A driven manager's time moves on by ms: every expiry up to then fires,
    // earliest first, before the call returns; how many fired. -1 on a
    // manager that keeps its own time, or for ms below 0.
    int Advance(int ms);

private:
    using Clock = std::chrono::steady_clock;
    struct Timer {
        std::shared_ptr<DTimerHandler::Link> link;
        bool running = false;
        std::chrono::milliseconds period{0};
        Clock::time_point due;
    };

    void Run();
    Clock::time_point Now() const { return m_bDriven ? m_now : Clock::now(); }
    // The running timer due first, or the end.
    std::map<int, Timer>::iterator NextDue();
    // Calls the handler of the due timer next (lock held on entry and on return).
    void Fire(std::unique_lock<std::mutex>& lock, std::map<int, Timer>::iterator next, Clock::time_point now);

    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<int, Timer> m_timers;
    int m_nNextId = 1;
    bool m_bQuit = false;
    const bool m_bDriven = false;
    Clock::time_point m_now;  // a driven manager's
    DThread m_thread;
};

}  // namespace wbl
