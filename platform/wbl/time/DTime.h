#pragma once

#include <cstdint>

namespace wbl {

class DTime {
public:
    // Milliseconds of a monotonic clock, wrapping at 2^32. Compare two ticks by
    // their unsigned difference, never by < or >.
    static uint32_t GetTick();
    // True when `now` has reached `deadline`, across a wrap.
    static bool TickReached(uint32_t now, uint32_t deadline) { return static_cast<int32_t>(now - deadline) >= 0; }
};

}  // namespace wbl
