/*
 * Implements a message collector that test threads can wait on, and timers for the host:
 * DispatchMsg queues what arrives and wakes Take, which removes the first match.
 */
#include "Module/ScsTestHost.h"

#include <chrono>

namespace rwsdktest {

void CollectingModule::DispatchMsg(wbl::DMessage* raw)
{
    auto* msg = dynamic_cast<RWSdk::RWSDKMessage*>(raw);
    if (!msg)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.emplace_back(msg);
    m_cv.notify_all();
}

wbl::DRefPtr<RWSdk::RWSDKMessage> CollectingModule::Take(
    const std::function<bool(RWSdk::RWSDKMessage&)>& match, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Each wake-up scans from the front again, and match runs under the lock, so it must not
        // call back into Take or Count.
        for (auto it = m_messages.begin(); it != m_messages.end(); ++it) {
            if (match(**it)) {
                wbl::DRefPtr<RWSdk::RWSDKMessage> found = *it;
                m_messages.erase(it);
                return found;
            }
        }
        if (m_cv.wait_until(lock, deadline) == std::cv_status::timeout)
            return {};
    }
}

size_t CollectingModule::Count()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.size();
}

int ScsTestHost::StartTimer(wbl::DTimerHandler* handler, int periodMs)
{
    const int id = m_timers.CreateTimer(handler);
    // A refused create and a refused start both end in -1.
    if (id < 0 || m_timers.StartTimer(id, periodMs) != 0)
        return -1;
    return id;
}

}  // namespace rwsdktest
