// Any text read as a TV-wall configuration; what we print must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/components/TVWallCfgParser.h"

// Walks all walls and groups as well, so that the iterators run on whatever damaged input left
// behind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    GXM::TVWallCfgParser parser;
    // The result is ignored on purpose: a model filled by a failed read is printed and checked
    // too.
    parser.fromStream(text.c_str());
    for (auto wall = parser.FirstWall(); wall; wall = parser.NextWall()) {
        for (auto group = wall->FirstGroup(); group; group = wall->NextGroup())
            group->FirstScreen();
    }
    std::vector<char> buffer(1 << 20);
    int length = 0;
    // A failed print, or one that fills the buffer, is skipped, since a cut text could not be read
    // back.
    if (parser.toStream(buffer.data(), static_cast<int>(buffer.size()), &length) != 0 ||
        length >= static_cast<int>(buffer.size()))
        return 0;
    std::string first(buffer.data(), static_cast<size_t>(length));
    GXM::TVWallCfgParser again;
    if (again.fromStream(first.c_str()) != 0)
        __builtin_trap();
    int second = 0;
    again.toStream(buffer.data(), static_cast<int>(buffer.size()), &second);
    // Reading and printing again must give the same bytes.
    if (std::string(buffer.data(), static_cast<size_t>(second)) != first)
        __builtin_trap();
    return 0;
}
