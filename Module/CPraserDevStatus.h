#pragma once

#include <cstdint>
#include <vector>

namespace RWSdk {

// One device's or channel's online state.
struct DevStatusRecord {
    char szId[256];
    int32_t nStatus;
};

// Reads and writes the document in which many online states travel at once:
// a root "DevStatus" with one "DevStatus" child per record ("devId",
// "status").
class CPraserDevStatus {
public:
    // Appends one record per child of the root: 0, -201 for text that is not
    // XML, -202 without a "DevStatus" root.
    int ParseDevStatus(const char* text, std::vector<DevStatusRecord>& list);
    // Writes the document into buffer (cut at capacity - 1 characters and
    // zero-terminated); length gets the characters written plus 1. -1 for an
    // empty list or no buffer.
    int BuildDevStatus(int& length, const std::vector<DevStatusRecord>& list, char* buffer, int capacity);
};

}  // namespace RWSdk
