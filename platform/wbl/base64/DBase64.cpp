#include "wbl/base64/DBase64.h"

#include <cstdint>

namespace wbl {

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}
}  // namespace

std::string DBase64::Encode(const void* data, size_t length)
{
    std::string out;
    if (!data)
        return out;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    out.reserve((length + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (length - i == 1) {
        uint32_t v = uint32_t(p[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (length - i == 2) {
        uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

int DBase64::Decode(const char* text, size_t length, std::string& out)
{
    out.clear();
    if (!text)
        return -1;
    std::string clean;
    clean.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t')
            continue;
        clean += c;
    }
    if (clean.size() % 4 != 0)
        return -1;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        bool last = i + 4 == clean.size();
        int pad = 0;
        if (last && clean[i + 3] == '=')
            pad = clean[i + 2] == '=' ? 2 : 1;
        int v[4];
        for (int k = 0; k < 4; ++k) {
            if (k >= 4 - pad) {
                v[k] = 0;
                continue;
            }
            v[k] = Value(clean[i + k]);
            if (v[k] < 0) {
                out.clear();
                return -1;
            }
        }
        uint32_t bits =
            (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        out += static_cast<char>((bits >> 16) & 0xff);
        if (pad < 2)
            out += static_cast<char>((bits >> 8) & 0xff);
        if (pad < 1)
            out += static_cast<char>(bits & 0xff);
    }
    return static_cast<int>(out.size());
}

int DBase64::DecodeBounded(const char* text, size_t length, unsigned char* out, size_t capacity, char char62,
                           char char63)
{
    if (!text || length == 0 || length % 4 != 0)
        return 0;
    size_t bytes = length / 4 * 3;
    if (!out || capacity < bytes || bytes > INT32_MAX)
        return -1;
    uint8_t value[256];
    for (int c = 0; c < 256; ++c) {
        int v = Value(static_cast<char>(c));
        value[c] = v >= 0 && v < 62 ? static_cast<uint8_t>(v) : static_cast<uint8_t>(c);
    }
    value[static_cast<unsigned char>(char62)] = 62;
    value[static_cast<unsigned char>(char63)] = 63;
    value[static_cast<unsigned char>('=')] = 0;
    for (size_t i = 0, o = 0; i < length; i += 4, o += 3) {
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
    return static_cast<int>(bytes);
}

}  // namespace wbl
