#pragma once

#include <cstddef>
#include <string>

namespace wbl {

// Base64 of RFC 4648 (alphabet A-Z a-z 0-9 + /, "=" padding).
class DBase64 {
public:
    static std::string Encode(const void* data, size_t length);
    static std::string Encode(const std::string& bytes) { return Encode(bytes.data(), bytes.size()); }
    // Decodes text into out and returns the number of bytes. Line breaks and
    // blanks are skipped; any other character outside the alphabet, a length
    // that is not a multiple of four or padding before the end gives -1 and
    // an empty out.
    static int Decode(const char* text, size_t length, std::string& out);
    static int Decode(const std::string& text, std::string& out)
    {
        return Decode(text.data(), text.size(), out);
    }
};

}  // namespace wbl
