#include "wbl/str/DStr.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

namespace wbl {

DStr& DStr::append(const char* data, size_t length)
{
    if (data)
        m_str.append(data, length);
    return *this;
}

DStr& DStr::operator+=(const DStr& other)
{
    m_str += other.m_str;
    return *this;
}

DStr& DStr::operator+=(const char* text)
{
    if (text)
        m_str += text;
    return *this;
}

DStr& DStr::operator+=(char c)
{
    m_str += c;
    return *this;
}

static int vappend(std::string& out, const char* fmt, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    char small[256];
    int n = vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0)
        return -1;
    if (static_cast<size_t>(n) < sizeof small) {
        out.append(small, static_cast<size_t>(n));
        return n;
    }
    size_t old = out.size();
    out.resize(old + static_cast<size_t>(n) + 1);
    vsnprintf(&out[old], static_cast<size_t>(n) + 1, fmt, args);
    out.resize(old + static_cast<size_t>(n));
    return n;
}

int DStr::format(const char* fmt, ...)
{
    m_str.clear();
    va_list args;
    va_start(args, fmt);
    vappend(m_str, fmt, args);
    va_end(args);
    return static_cast<int>(m_str.size());
}

int DStr::appendFormat(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    vappend(m_str, fmt, args);
    va_end(args);
    return static_cast<int>(m_str.size());
}

int DStr::vsprintf_x(char* dst, size_t cap, const char* fmt, va_list args)
{
    if (!dst || cap == 0 || !fmt)
        return -1;
    int n = vsnprintf(dst, cap, fmt, args);
    if (n < 0) {
        dst[0] = '\0';
        return -1;
    }
    return static_cast<size_t>(n) < cap ? n : static_cast<int>(cap - 1);
}

int DStr::sprintf_x(char* dst, size_t cap, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    int n = vsprintf_x(dst, cap, fmt, args);
    va_end(args);
    return n;
}

int DStr::strcpy_x(char* dst, size_t cap, const char* src)
{
    if (!dst || cap == 0)
        return 0;
    size_t n = src ? strnlen(src, cap - 1) : 0;
    if (n)
        memmove(dst, src, n);
    dst[n] = '\0';
    return static_cast<int>(n);
}

int DStr::strcat_x(char* dst, size_t cap, const char* src)
{
    if (!dst || cap == 0)
        return 0;
    size_t used = strnlen(dst, cap - 1);
    dst[used] = '\0';
    if (!src)
        return 0;
    size_t n = strnlen(src, cap - 1 - used);
    memmove(dst + used, src, n);
    dst[used + n] = '\0';
    return static_cast<int>(n);
}

namespace {

// Reads blanks, sign and digits; magnitude saturates at UINT64_MAX.
struct Parsed {
    bool negative = false;
    bool overflow = false;
    uint64_t magnitude = 0;
};

Parsed parseDecimal(const char* text)
{
    Parsed p;
    if (!text)
        return p;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    while (isspace(*s))
        ++s;
    if (*s == '+' || *s == '-') {
        p.negative = *s == '-';
        ++s;
    }
    for (; *s >= '0' && *s <= '9'; ++s) {
        unsigned digit = *s - '0';
        if (p.magnitude > (UINT64_MAX - digit) / 10) {
            p.overflow = true;
            p.magnitude = UINT64_MAX;
        } else if (!p.overflow) {
            p.magnitude = p.magnitude * 10 + digit;
        }
    }
    return p;
}

}  // namespace

int64_t DStr::asInt64(const char* text)
{
    Parsed p = parseDecimal(text);
    if (p.negative)
        return p.magnitude > static_cast<uint64_t>(INT64_MAX) ? INT64_MIN : -static_cast<int64_t>(p.magnitude);
    return p.magnitude > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(p.magnitude);
}

int32_t DStr::atoi(const char* text)
{
    int64_t v = asInt64(text);
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

uint32_t DStr::atoul(const char* text)
{
    Parsed p = parseDecimal(text);
    if (p.overflow || p.magnitude > UINT32_MAX)
        return UINT32_MAX;
    uint32_t v = static_cast<uint32_t>(p.magnitude);
    return p.negative ? static_cast<uint32_t>(0u - v) : v;
}

uint64_t DStr::atoull(const char* text)
{
    Parsed p = parseDecimal(text);
    if (p.overflow)
        return UINT64_MAX;
    return p.negative ? 0u - p.magnitude : p.magnitude;
}

void DStr::wipe(void* buffer, size_t size)
{
    if (buffer && size > 0)
        explicit_bzero(buffer, size);
}

}  // namespace wbl
