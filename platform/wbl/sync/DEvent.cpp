#include "wbl/sync/DEvent.h"

#include <chrono>

namespace wbl {

void DEvent::Set()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bSignaled = true;
    }
    if (m_bManual)
        m_cond.notify_all();
    else
        m_cond.notify_one();
}

void DEvent::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bSignaled = false;
}

int DEvent::Wait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto ready = [this] { return m_bSignaled; };
    if (timeoutMs < 0)
        m_cond.wait(lock, ready);
    else if (!m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready))
        return -1;
    if (!m_bManual)
        m_bSignaled = false;
    return 0;
}

}  // namespace wbl
