#pragma once

#include <cstdint>

namespace GXM {

// A period of one day: begin and end second of the day (0 to 86399) and the task it runs.
struct TimeSection {
    int32_t nBegin = 0;
    int32_t nEnd = 0;
    int32_t nTaskId = 0;
    bool IsEmpty() const { return nBegin == 0 && nEnd == 0; }
};

}  // namespace GXM
