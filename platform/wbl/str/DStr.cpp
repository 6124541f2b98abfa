#include "wbl/str/DStr.h"

#include "wbl/str/DDecimal.h"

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

int64_t DStr::asInt64(const char* text)
{
    return text ? DDecimal::Read(text, strlen(text)).ToI64() : 0;
}

int32_t DStr::atoi(const char* text)
{
    return text ? DDecimal::Read(text, strlen(text)).ToI32() : 0;
}

uint32_t DStr::atoul(const char* text)
{
    return text ? DDecimal::Read(text, strlen(text)).ToU32() : 0;
}

uint64_t DStr::atoull(const char* text)
{
    return text ? DDecimal::Read(text, strlen(text)).ToU64() : 0;
}

void DStr::wipe(void* buffer, size_t size)
{
    if (buffer && size > 0)
        explicit_bzero(buffer, size);
}

}  // namespace wbl
