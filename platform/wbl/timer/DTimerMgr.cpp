#include "wbl/timer/DTimerMgr.h"

namespace wbl {

DTimerHandler::DTimerHandler() : m_link(std::make_shared<Link>())
{
    m_link->handler = this;
}

DTimerHandler::~DTimerHandler()
{
    std::lock_guard<std::recursive_mutex> lock(m_link->mutex);
    m_link->handler = nullptr;
}

void DTimerHandler::OnTimer(int) {}

DTimerMgr::DTimerMgr()
{
    m_thread.Start([this] { Run(); }, "timerMgr");
}

DTimerMgr::DTimerMgr(Driven) : m_bDriven(true) {}

DTimerMgr::~DTimerMgr()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuit = true;
    }
    m_cond.notify_all();
    m_thread.Join();
}

int DTimerMgr::CreateTimer(DTimerHandler* handler)
{
    if (!handler)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nNextId <= 0)
        return -1;
    int id = m_nNextId++;
    m_timers[id].link = handler->m_link;
    return id;
}

int DTimerMgr::StartTimer(int timerId, int periodMs)
{
    if (periodMs < 1)
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_timers.find(timerId);
        if (it == m_timers.end())
            return -1;
        it->second.running = true;
        it->second.period = std::chrono::milliseconds(periodMs);
        it->second.due = Now() + it->second.period;
    }
    m_cond.notify_all();
    return 0;
}

int DTimerMgr::PauseTimer(int timerId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_timers.find(timerId);
    if (it == m_timers.end())
        return -1;
    it->second.running = false;
    return 0;
}

int DTimerMgr::DestroyTimer(int timerId)
{
    std::shared_ptr<DTimerHandler::Link> link;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_timers.find(timerId);
        if (it == m_timers.end())
            return -1;
        link = std::move(it->second.link);
        m_timers.erase(it);
    }
    // The firing path checks the entry again under the handler's lock, so once
    // this lock has been taken no call of the timer is running or can start.
    // The lock is re-entrant, so a handler may destroy its own timer.
    std::lock_guard<std::recursive_mutex> wait(link->mutex);
    return 0;
}

int DTimerMgr::Advance(int ms)
{
    if (!m_bDriven || ms < 0)
        return -1;
    std::unique_lock<std::mutex> lock(m_mutex);
    const Clock::time_point until = m_now + std::chrono::milliseconds(ms);
    int fired = 0;
    for (auto next = NextDue(); next != m_timers.end() && next->second.due <= until; next = NextDue()) {
        m_now = next->second.due;
        Fire(lock, next, m_now);
        ++fired;
    }
    m_now = until;
    return fired;
}

std::map<int, DTimerMgr::Timer>::iterator DTimerMgr::NextDue()
{
    auto next = m_timers.end();
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
        if (it->second.running && (next == m_timers.end() || it->second.due < next->second.due))
            next = it;
    return next;
}

void DTimerMgr::Fire(std::unique_lock<std::mutex>& lock, std::map<int, Timer>::iterator next,
                     Clock::time_point now)
{
    int id = next->first;
    Timer& timer = next->second;
    timer.due += timer.period;
    if (timer.due <= now)  // fell behind: skip the missed expiries
        timer.due = now + timer.period;
    std::shared_ptr<DTimerHandler::Link> link = timer.link;
    lock.unlock();
    {
        std::lock_guard<std::recursive_mutex> handlerLock(link->mutex);
        bool live;
        {
            std::lock_guard<std::mutex> again(m_mutex);
            auto it = m_timers.find(id);
            live = it != m_timers.end() && it->second.running;
        }
        if (live && link->handler)
            link->handler->OnTimer(id);
    }
    lock.lock();
}

void DTimerMgr::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bQuit) {
        auto now = Clock::now();
        auto next = NextDue();
        if (next == m_timers.end()) {
            m_cond.wait(lock);
            continue;
        }
        if (next->second.due > now) {
            const Clock::time_point due = next->second.due;  // the entry may go while we wait
            m_cond.wait_until(lock, due);
            continue;
        }
        Fire(lock, next, now);
    }
}

}  // namespace wbl
