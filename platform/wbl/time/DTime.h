#pragma once

#include <cstdint>

namespace wbl {

class DTime {
public:
    // A calendar time in milliseconds since 1970 (UTC); 0 after construction.
    DTime() = default;
    explicit DTime(int64_t ms) : m_nTime(ms) {}
    void SetNow();
    void SetTime(int64_t ms) { m_nTime = ms; }
    int64_t MakeTime() const { return m_nTime; }

    // Milliseconds of the monotonic clock (std::chrono::steady_clock's), not wrapping.
    static int64_t GetTickMs();
    // Milliseconds of a monotonic clock, wrapping at 2^32. Compare two ticks by
    // their unsigned difference, never by < or >.
    static uint32_t GetTick();
    // True when `now` has reached `deadline`, across a wrap.
    static bool TickReached(uint32_t now, uint32_t deadline)
    {
        return static_cast<int32_t>(now - deadline) >= 0;
    }

private:
    int64_t m_nTime = 0;
};

}  // namespace wbl
