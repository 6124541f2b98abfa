#pragma once

// The group information records the CMS answers and pushes: the copy of a
// layout-A record shared by both.
#include <algorithm>
#include <cstddef>
#include <string>

namespace RWSdk {

constexpr size_t kGroupRecordA = 1880;

// A layout-A record as it is handed on: two of its integers are not.
inline std::string CopyGroupRecordA(const char* record)
{
    std::string copy(record, kGroupRecordA);
    std::fill(copy.begin() + 1860, copy.begin() + 1864, '\0');
    std::fill(copy.begin() + 1876, copy.begin() + 1880, '\0');
    return copy;
}

}  // namespace RWSdk
