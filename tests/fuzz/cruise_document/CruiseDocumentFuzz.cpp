// Any text read as a cruise document, then written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/components/CCruiseConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    GXM::CCruiseConfig model;
    model.ParseText(text.c_str());
    std::vector<char> buffer(7168);
    int length = 0;
    if (model.ToText(buffer.data(), static_cast<int>(buffer.size()), length) == 0) {
        GXM::CCruiseConfig again;
        if (again.ParseText(buffer.data()) != 0 && model.CruiseCount() > 0)
            __builtin_trap();  // what we write must read back
    }
    return 0;
}
