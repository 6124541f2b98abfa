#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

namespace GXM {

// Whether stored local times keep the clock's summer hour: the DST switch of
// the settings, set by the program when it reads the switch. Off: the times
// of pictures and recordings are local standard time all year, the scale the
// pages read them back in.
inline std::atomic<bool> g_bLocalTimeDstKept{false};

inline void SetLocalTimeDstKept(bool bKept)
{
    g_bLocalTimeDstKept = bKept;
}

// Seconds since 1970 as they are stored for a moment given in true seconds.
inline int64_t LocalStandardSeconds(int64_t nSeconds)
{
    if (g_bLocalTimeDstKept)
        return nSeconds;
    const std::time_t t = static_cast<std::time_t>(nSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr)
        return nSeconds;
    return nSeconds + (local.tm_isdst > 0 ? 3600 : 0);
}

}  // namespace GXM
