// Any text read as a TV-wall scheme; what we print must read back and print
// the same from the second print on (a screen no element filled gains its one
// window on the first reading of its print).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/components/MonitorProjScheme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    GXM::MonitorProjScheme scheme;
    scheme.fromStream(text.c_str());
    std::vector<char> buffer(GXM::MonitorProjScheme::STREAM_CAPACITY);
    int length = 0;
    if (scheme.toStream(&length, buffer.data()) != 0 || length >= GXM::MonitorProjScheme::STREAM_CAPACITY)
        return 0;
    std::string first(buffer.data(), static_cast<size_t>(length));
    for (const char* d = scheme.FirstDecoder(); d; d = scheme.NextDecoder()) {
        int n = 0;
        scheme.toStreamOfDecoder(buffer.data(), &n, d);
    }
    GXM::MonitorProjScheme again;
    if (again.fromStream(first.c_str()) != 0)
        __builtin_trap();
    int n = 0;
    again.toStream(&n, buffer.data());
    std::string second(buffer.data(), static_cast<size_t>(n));
    GXM::MonitorProjScheme third;
    if (third.fromStream(second.c_str()) != 0)
        __builtin_trap();
    third.toStream(&n, buffer.data());
    if (std::string(buffer.data(), static_cast<size_t>(n)) != second)
        __builtin_trap();
    return 0;
}
