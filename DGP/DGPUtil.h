#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <cstring>

namespace DGP {

// Channel ids are "<device>$<unit type>$<unit index>$<channel index>", fields
// counted from the right; the device code itself may hold "$".

// The device part of a channel id into buffer (length in: its size; out, on a
// too small buffer: the size needed). False for fewer than two "$".
bool GetDevIdFromChnlId(char* buffer, const char* channelId, int& length);
bool GetDevIdFromChnlId(std::string& devCode, const char* channelId);

// The n-th "$" field from the right (1 channel index, 2 unit index, 3 unit
// type) read as atoi reads it; false when the id has fewer than n fields.
bool GetChnlIdField(int& value, const char* channelId, int n);
// The same as a value: -1 when the field is not right of a "$".
int GetChnlIdField(const char* channelId, int n);

// Device types: group * 65536 + (number - base of the group's range).
int32_t DevTypeToCode(int32_t devType);
int32_t CodeToDevType(const char* code);

int EncSubTypeFromText(const char* text);
int DecSubTypeFromText(const char* text);
int CameraTypeFromText(const char* text);
// Into a buffer of at least 56 bytes.
void CameraTypeToText(int cameraType, char* buffer, size_t size);
std::string CameraTypeToText(int cameraType);
int ManufacturerCode(const char* text);

// Base64 with "-" for 63. A text of a length that is not a multiple of four,
// or with a symbol outside the alphabet, decodes to nothing.
std::string Base64Encode(const std::string& bytes);
std::string Base64Decode(const std::string& text);

int CountNonDigits(const char* text);

// Rights in the document: base 2, reading stops at the first other character.
uint64_t ReadBase2(const char* text);
std::string WriteBase2(uint64_t value);

// The order of department members and unit channels: the leading run of
// code characters (shorter first, then bytewise), then the numbers after each
// "@", then the numbers after each "$". Codes equal up to the end of the one
// with fewer "$" fields are equivalent.
struct CodeLess {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return Less(a.data(), a.size(), b.data(), b.size());
    }
    // Both texts end in a zero byte after their size.
    static bool Less(const char* a, size_t na, const char* b, size_t nb);
};

// A code taken apart once for CodeLess: its leading run and the numbers after
// its "$" signs, so that comparing it again scans nothing. A code with an "@"
// after its run, or with more "$" than are kept, is compared by CodeLess.
struct CodeParts {
    static constexpr int kMaxNumbers = 8;

    // s ends in a zero byte after its n bytes.
    void Parse(const char* s, size_t n);
    // CodeLess(a, b) of the codes the parts were made of.
    static bool Less(const char* a, size_t na, const CodeParts& pa, const char* b, size_t nb,
                     const CodeParts& pb);

    uint32_t run = 0;
    bool simple = false;
    uint8_t count = 0;
    int32_t numbers[kMaxNumbers] = {};
};

// memcmp(a, b, length) == 0 in line, for the few bytes of attribute names
// and codes, where a call costs more than the comparison. Two words that
// overlap cover up to twice their size, so up to 16 bytes take one test of
// the length and no loop; never a byte past either.
inline bool SameBytes(const char* a, const char* b, size_t length)
{
    auto word64 = [](const char* p) {
        uint64_t w;
        memcpy(&w, p, sizeof w);
        return w;
    };
    auto word32 = [](const char* p) {
        uint32_t w;
        memcpy(&w, p, sizeof w);
        return w;
    };
    if (length >= 8) {
        for (; length > 16; a += 8, b += 8, length -= 8) {
            if (word64(a) != word64(b))
                return false;
        }
        return ((word64(a) ^ word64(b)) | (word64(a + length - 8) ^ word64(b + length - 8))) == 0;
    }
    if (length >= 4)
        return ((word32(a) ^ word32(b)) | (word32(a + length - 4) ^ word32(b + length - 4))) == 0;
    if (length == 0)
        return true;
    return a[0] == b[0] && a[length / 2] == b[length / 2] && a[length - 1] == b[length - 1];
}

// strcmp(a, b) == 0 inline, for the short attribute names of a channel.
inline bool SameName(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

}  // namespace DGP
