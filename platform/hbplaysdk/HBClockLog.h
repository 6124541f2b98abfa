#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>

namespace hbsdk {

// What the HB source learns of the stream that the SDK handle needs beside
// the decoded frames: the calendar time of each picture by its time stamp.
class CClockLog {
public:
    void Add(int64_t ms, const std::array<int32_t, 6>& clock);
    bool Find(int64_t ms, std::array<int32_t, 6>* clock) const;

private:
    static constexpr size_t kKept = 256;
    mutable std::mutex m_mutex;
    std::deque<std::pair<int64_t, std::array<int32_t, 6>>> m_entries;
};

}  // namespace hbsdk
