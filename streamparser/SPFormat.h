#pragma once
// The descriptor each format file gives the signature registry.

#include <cstdint>

class IStreamAnalzyer;
class IFileAnalzyer;

enum SPMatch : int {
    SP_MATCH_KEY = 0,       // the window equals the key
    SP_MATCH_LOW_BYTE = 1,  // the window's top three bytes equal the key's (any version byte)
    SP_MATCH_TS_SYNC = 2,   // the key's top byte, repeated at three packet distances
};

struct SPFormat {
    const char* name;
    SPMatch match;
    uint32_t key;                                // the big-endian 32-bit window that selects the format
    IStreamAnalzyer* (*makeStream)(int option);  // null: the format has no stream parser
    IFileAnalzyer* (*makeFile)(int option);      // null: the format has no file reader
};

constexpr uint32_t SPFourCC(char a, char b, char c, char d)
{
    return (static_cast<uint32_t>(static_cast<uint8_t>(a)) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(d));
}
// The code of a four-letter text such as "LIST" (its first four characters).
constexpr uint32_t SPFourCC(const char* s)
{
    return SPFourCC(s[0], s[1], s[2], s[3]);
}
