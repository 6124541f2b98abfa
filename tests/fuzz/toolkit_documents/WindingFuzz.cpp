// Any bytes read as a winding alarm document.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/data/ToolKit/XMLWinding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader parses in place.
    std::vector<char> text(data, data + size);
    RWSdkToolKit::XMLWinding doc;
    doc.LoadWindingBuffer(text.data(), text.size());
    return 0;
}
