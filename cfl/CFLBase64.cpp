#include "cfl/CFLBase64.h"

#include "wbl/base64/DBase64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";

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
    return wbl::DBase64::DecodeBounded(text, length, out, capacity, '+', '-');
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
