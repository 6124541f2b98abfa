#pragma once

#include <cstdint>
#include <ctime>

#include "streamparser/SPTypes.h"

namespace GXM {

// The local time a parsed frame carries, in seconds; -1 when it is no time.
inline int64_t FrameLocalTime(const SP_FrameInfo& frame)
{
    std::tm t{};
    t.tm_year = frame.nYear - 1900;
    t.tm_mon = frame.nMonth - 1;
    t.tm_mday = frame.nDay;
    t.tm_hour = frame.nHour;
    t.tm_min = frame.nMinute;
    t.tm_sec = frame.nSecond;
    t.tm_isdst = -1;
    return int64_t(std::mktime(&t));
}

}  // namespace GXM
