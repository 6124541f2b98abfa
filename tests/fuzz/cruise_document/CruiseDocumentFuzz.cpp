// Any text read as a cruise document, then written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/components/CCruiseConfig.h"

namespace {
// Whether the text is well-formed UTF-8 without control characters other
// than tab and line feed (what an XML reader takes back).
bool CleanUtf8(const char* s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        int extra = *p < 0x80             ? 0
                    : (*p & 0xE0) == 0xC0 ? 1
                    : (*p & 0xF0) == 0xE0 ? 2
                    : (*p & 0xF8) == 0xF0 ? 3
                                          : -1;
        if (extra < 0 || (*p < 0x20 && *p != '\t' && *p != '\n') || (extra == 1 && *p < 0xC2))
            return false;
        ++p;
        for (int i = 0; i < extra; ++i, ++p)
            if ((*p & 0xC0) != 0x80)
                return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    GXM::CCruiseConfig model;
    model.ParseText(text.c_str());
    std::vector<char> buffer(7168);
    int length = 0;
    if (model.ToText(buffer.data(), static_cast<int>(buffer.size()), length) == 0) {
        GXM::CCruiseConfig again;
        int ret = again.ParseText(buffer.data());
        if (ret != 0 && CleanUtf8(buffer.data()))
            __builtin_trap();  // what we write must read back
    }
    return 0;
}
