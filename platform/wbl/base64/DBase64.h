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

    // The peers' lenient decoding, bounded by the buffer it writes: length
    // bytes of text (a multiple of four, else 0 and nothing written), char62
    // and char63 the last two letters of the alphabet, "=" counting as 0 and
    // any other character outside the alphabet as its own 8-bit code. Writes
    // length / 4 * 3 bytes into out; -1 (nothing written) when capacity is
    // smaller. Returns the data bytes: length / 4 * 3, less one per "=" among
    // the last two characters.
    static int DecodeBounded(const char* text, size_t length, unsigned char* out, size_t capacity,
                             char char62 = '+', char char63 = '/');
};

}  // namespace wbl
