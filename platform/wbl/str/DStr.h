#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

namespace wbl {

// Byte string of the base library. Ordering and equality compare the bytes,
// so maps keyed by DStr sort the same way whatever the locale.
class DStr {
public:
    DStr() = default;
    DStr(const char* text) : m_str(text ? text : "") {}
    DStr(const char* data, size_t length) : m_str(data ? std::string(data, length) : std::string()) {}
    DStr(const std::string& text) : m_str(text) {}
    DStr(std::string&& text) : m_str(std::move(text)) {}

    const char* c_str() const { return m_str.c_str(); }
    const char* data() const { return m_str.data(); }
    size_t length() const { return m_str.size(); }
    size_t size() const { return m_str.size(); }
    bool empty() const { return m_str.empty(); }
    void clear() { m_str.clear(); }
    const std::string& str() const { return m_str; }
    std::string& str() { return m_str; }

    DStr& append(const char* data, size_t length);
    DStr& operator+=(const DStr& other);
    DStr& operator+=(const char* text);
    DStr& operator+=(char c);

    // printf into the string (replacing or appending); returns the new length.
    int format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    int appendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // Signed 64-bit decimal value of the text (see asInt64).
    int64_t toInt64() const { return asInt64(m_str.c_str()); }

    friend bool operator==(const DStr& a, const DStr& b) { return a.m_str == b.m_str; }
    friend bool operator!=(const DStr& a, const DStr& b) { return a.m_str != b.m_str; }
    friend bool operator<(const DStr& a, const DStr& b) { return a.m_str < b.m_str; }

    // Bounded text functions. A capacity counts the terminating zero; the
    // destination is always terminated when the capacity is at least 1, and
    // nothing is written past it. A missing source counts as empty text.

    // Formats into dst; returns the characters written (cut to cap - 1), or -1
    // when the format fails or there is no room at all.
    static int sprintf_x(char* dst, size_t cap, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    static int vsprintf_x(char* dst, size_t cap, const char* fmt, va_list args);
    // Copies src into dst; returns the characters copied.
    static int strcpy_x(char* dst, size_t cap, const char* src);
    // Appends src to the text in dst; returns the characters appended. A dst
    // with no terminating zero within cap - 1 bytes is terminated there first.
    static int strcat_x(char* dst, size_t cap, const char* src);
    // Clears a buffer that held a secret; never optimised away.
    static void wipe(void* buffer, size_t size);

    // Number readers with the results of a 32-bit C run-time's readers, which
    // the protocol peers expect: leading blanks skipped, an optional sign,
    // decimal digits up to the first other character, 0 when there are none.
    // asInt64 and atoi saturate at the limits of their type; atoul wraps a
    // negative value and saturates at 4294967295.
    static int64_t asInt64(const char* text);
    static int32_t atoi(const char* text);
    static uint32_t atoul(const char* text);
    static uint64_t atoull(const char* text);

private:
    std::string m_str;
};

}  // namespace wbl
