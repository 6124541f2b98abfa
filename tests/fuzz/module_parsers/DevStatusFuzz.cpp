// Any text read as a document of online states, then written back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Module/CPraserDevStatus.h"

// Parses the input and, if that succeeds with at least one record, writes the records back into a
// 64 KB buffer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    RWSdk::CPraserDevStatus parser;
    std::vector<RWSdk::DevStatusRecord> list;
    if (parser.ParseDevStatus(text.c_str(), list) != 0 || list.empty())
        return 0;
    std::vector<char> buffer(64 * 1024);
    int length = 0;
    parser.BuildDevStatus(length, list, buffer.data(), static_cast<int>(buffer.size()));
    // A non-empty list must report 1 to 65536 bytes written; any other length aborts the run.
    if (length < 1 || length > static_cast<int>(buffer.size()))
        __builtin_trap();
    return 0;
}
