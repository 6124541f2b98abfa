// Any text read as a task document; what we print must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/components/MonitorScheme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    GXM::MonitorScheme model;
    model.fromStream(text.c_str());
    std::vector<char> buffer(1 << 20);
    int length = 0;
    if (model.toStream(buffer.data(), static_cast<int>(buffer.size()), &length) == 0) {
        std::string first(buffer.data(), static_cast<size_t>(length));
        GXM::MonitorScheme again;
        if (again.fromStream(first.c_str()) == 0) {
            int second = 0;
            if (again.toStream(buffer.data(), static_cast<int>(buffer.size()), &second) == 0 &&
                std::string(buffer.data(), static_cast<size_t>(second)) != first)
                __builtin_trap();
        }
    }
    return 0;
}
