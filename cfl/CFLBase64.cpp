#include "cfl/CFLBase64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";

struct DecodeTable {
    uint8_t value[256];
    DecodeTable()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = static_cast<uint8_t>(c);
        for (int i = 0; i < 64; ++i)
            value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<uint8_t>(i);
        value[static_cast<unsigned char>('=')] = 0;
    }
};

const DecodeTable kDecode;

}  // namespace

std::string CFLBase64Encode(const void* bytes, size_t count)
{
    const unsigned char* in = static_cast<const unsigned char*>(bytes);
    std::string out;
    if (!in || count == 0)
        return out;
    out.resize((count + 2) / 3 * 4);
    char* p = &out[0];
    size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        uint32_t v = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8) | in[i + 2];
        *p++ = kAlphabet[(v >> 18) & 63];
        *p++ = kAlphabet[(v >> 12) & 63];
        *p++ = kAlphabet[(v >> 6) & 63];
        *p++ = kAlphabet[v & 63];
    }
    if (count - i == 1) {
        uint32_t v = uint32_t(in[i]) << 16;
        *p++ = kAlphabet[(v >> 18) & 63];
        *p++ = kAlphabet[(v >> 12) & 63];
        *p++ = '=';
        *p++ = '=';
    } else if (count - i == 2) {
        uint32_t v = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8);
        *p++ = kAlphabet[(v >> 18) & 63];
        *p++ = kAlphabet[(v >> 12) & 63];
        *p++ = kAlphabet[(v >> 6) & 63];
        *p++ = '=';
    }
    return out;
}

std::string CFLBase64EncodeString(const std::string& text)
{
    return CFLBase64Encode(text.data(), text.size());
}

int32_t CFLBase64Decode(const char* text, size_t length, unsigned char* out, size_t capacity)
{
    if (!text || length == 0 || length % 4 != 0)
        return 0;
    size_t bytes = length / 4 * 3;
    if (!out || capacity < bytes || bytes > INT32_MAX)
        return -1;
    const uint8_t* value = kDecode.value;
    for (size_t i = 0, o = 0; i < length; i += 4, o += 3) {
        // Values outside the alphabet keep all their 8 bits, as the peers do.
        uint32_t v = (uint32_t(value[static_cast<unsigned char>(text[i])]) << 18) +
                     (uint32_t(value[static_cast<unsigned char>(text[i + 1])]) << 12) +
                     (uint32_t(value[static_cast<unsigned char>(text[i + 2])]) << 6) +
                     value[static_cast<unsigned char>(text[i + 3])];
        out[o] = static_cast<unsigned char>(v >> 16);
        out[o + 1] = static_cast<unsigned char>(v >> 8);
        out[o + 2] = static_cast<unsigned char>(v);
    }
    if (text[length - 1] == '=') {
        --bytes;
        if (text[length - 2] == '=')
            --bytes;
    }
    return static_cast<int32_t>(bytes);
}

int32_t CFLBase64Decode(const std::string& text, unsigned char* out)
{
    return CFLBase64Decode(text.data(), text.size(), out, text.size() / 4 * 3);
}

std::string CFLBase64DecodeString(const std::string& text)
{
    std::string out(text.size() / 4 * 3, '\0');
    int32_t n =
        CFLBase64Decode(text.data(), text.size(), reinterpret_cast<unsigned char*>(&out[0]), out.size());
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}
