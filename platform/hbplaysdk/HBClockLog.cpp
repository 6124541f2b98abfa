/*
 * Remembers the clocks of the latest 256 entries, so a picture can be given its calendar time once
 * decoded.
 */
#include "hbplaysdk/HBClockLog.h"

namespace hbsdk {

void CClockLog::Add(int64_t ms, const std::array<int32_t, 6>& clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.emplace_back(ms, clock);
    if (m_entries.size() > kKept) {
        m_entries.pop_front();
    }
}

bool CClockLog::Find(int64_t ms, std::array<int32_t, 6>* clock) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Newest first: if a stamp was added twice, the later clock wins.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->first == ms) {
            *clock = it->second;
            return true;
        }
    }
    return false;
}

}  // namespace hbsdk
