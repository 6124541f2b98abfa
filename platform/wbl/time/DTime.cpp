#include "wbl/time/DTime.h"

#include <time.h>

namespace wbl {

int64_t DTime::GetTickMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

uint32_t DTime::GetTick()
{
    return static_cast<uint32_t>(GetTickMs());
}

void DTime::SetNow()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    m_nTime = static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace wbl
