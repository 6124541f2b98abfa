// Any text read as a favourites document (the server keeps the user's), from
// text and from a file, then written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/data/ToolKit/XMLFavoriteDoc.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    RWSdkToolKit::XMLFavoriteDoc doc;
    const int loaded = doc.LoadFromText(text.c_str());
    // The file reader takes what the text reader takes (the text stops at a zero byte).
    RWSdkToolKit::XMLFavoriteDoc fromFile;
    const int read = fromFile.LoadFile(fuzzfile::AsFile(data, size).c_str());
    if (text.find('\0') == std::string::npos && read != loaded)
        __builtin_trap();
    if (loaded != 0)
        return 0;
    std::string written;
    doc.SaveToString(written);
    RWSdkToolKit::XMLFavoriteDoc again;
    again.LoadFromText(written.c_str());
    return 0;
}
