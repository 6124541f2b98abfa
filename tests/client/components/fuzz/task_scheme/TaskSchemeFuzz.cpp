// Any text read as a task document; what we print must read back and print
// the same from the second print on (a read that fails part-way leaves a task
// whose windows are made only when its print is read).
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
        int n = 0;
        if (again.fromStream(first.c_str()) == 0 &&
            again.toStream(buffer.data(), static_cast<int>(buffer.size()), &n) == 0) {
            std::string second(buffer.data(), static_cast<size_t>(n));
            GXM::MonitorScheme third;
            if (third.fromStream(second.c_str()) != 0)
                __builtin_trap();
            if (third.toStream(buffer.data(), static_cast<int>(buffer.size()), &n) == 0 &&
                std::string(buffer.data(), static_cast<size_t>(n)) != second)
                __builtin_trap();
        }
    }
    return 0;
}
