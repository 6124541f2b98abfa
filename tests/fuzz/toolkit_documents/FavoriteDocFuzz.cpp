// Any text read as a favourites document (the server keeps the user's), then
// written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/data/ToolKit/XMLFavoriteDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    RWSdkToolKit::XMLFavoriteDoc doc;
    if (doc.LoadFromText(text.c_str()) != 0)
        return 0;
    std::string written;
    doc.SaveToString(written);
    RWSdkToolKit::XMLFavoriteDoc again;
    again.LoadFromText(written.c_str());
    return 0;
}
