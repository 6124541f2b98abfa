// Any text read as a link configuration, written back and read again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/components/AlarmConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GXM::AlarmConfigData config;
    config.Read(reinterpret_cast<const char*>(data), size);
    std::vector<char> buffer(256);
    size_t length = 0;
    if (config.Write(buffer.data(), buffer.size(), length) != 0) {
        buffer.assign(length + 1, 0);
        if (config.Write(buffer.data(), buffer.size(), length) != 0)
            __builtin_trap();  // the reported length always fits
    }
    GXM::AlarmConfigData again;
    if (again.Read(buffer.data(), length) != 0)
        __builtin_trap();  // what we write reads back
    return 0;
}
