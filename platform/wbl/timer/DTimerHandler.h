#pragma once

#include <memory>
#include <mutex>

namespace wbl {

class DTimerMgr;

// Receives the expiries of the timers created for it. OnTimer runs on the
// timer manager's thread. Destroying a handler waits for a call of it that is
// running on that thread and stops all later ones.
class DTimerHandler {
public:
    DTimerHandler();
    virtual ~DTimerHandler();
    DTimerHandler(const DTimerHandler&) = delete;
    DTimerHandler& operator=(const DTimerHandler&) = delete;

    virtual void OnTimer(int timerId);

private:
    friend class DTimerMgr;
    // Shared with the manager's timer entries; its lock is held while OnTimer runs.
    struct Link {
        std::recursive_mutex mutex;
        DTimerHandler* handler;
    };
    std::shared_ptr<Link> m_link;
};

}  // namespace wbl
