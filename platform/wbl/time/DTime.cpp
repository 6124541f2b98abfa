#include "wbl/time/DTime.h"

#include <time.h>

namespace wbl {

uint32_t DTime::GetTick()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void DTime::SetNow()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    m_nTime = static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace wbl
