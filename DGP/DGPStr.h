#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <string>

#include <cstring>

namespace DGP {

// A channel's text field in kSize bytes: up to kSize - 1 bytes live in the
// object, a longer text in one heap block of its exact size. Most channel
// texts are short or empty, so a channel with a dozen of them stays small.
// The length is kept, so a text may hold zero bytes.
template <size_t kSize>
class DGPBasicStr {
    using DGPStr = DGPBasicStr;

public:
    DGPBasicStr() { SetInlineSize(0); }
    DGPBasicStr(const char* s) { Init(s, s ? strlen(s) : 0); }       // NOLINT: reads as a string
    DGPBasicStr(const std::string& s) { Init(s.data(), s.size()); }  // NOLINT
    DGPBasicStr(const DGPStr& o) { Init(o.data(), o.size()); }
    DGPBasicStr(DGPStr&& o) noexcept
    {
        memcpy(m_raw, o.m_raw, sizeof m_raw);
        o.SetInlineSize(0);
    }
    ~DGPBasicStr() { Free(); }

    DGPStr& operator=(const DGPStr& o)
    {
        if (this == &o)
            return *this;
        return o.IsHeap() || IsHeap() ? Assign(o.data(), o.size()) : Copy(o);
    }
    DGPStr& operator=(DGPStr&& o) noexcept
    {
        if (this != &o) {
            Free();
            memcpy(m_raw, o.m_raw, sizeof m_raw);
            o.SetInlineSize(0);
        }
        return *this;
    }
    DGPStr& operator=(const char* s)
    {
        if (!s)
            return Assign("", 0);
        if (IsHeap())
            return Assign(s, strlen(s));
        // Most texts fit: copied as they are measured, with no call. A text
        // that does not fit (and so cannot lie in this object) goes to the heap.
        size_t n = 0;
        for (; n <= kInline && s[n]; ++n)
            m_raw[n] = s[n];
        if (n <= kInline) {
            SetInlineSize(n);
            return *this;
        }
        SetInlineSize(0);
        Init(s, strlen(s));
        return *this;
    }
    DGPStr& operator=(const std::string& s) { return Assign(s.data(), s.size()); }

    const char* c_str() const { return data(); }
    const char* data() const { return IsHeap() ? m_heap.p : m_raw; }
    char* data() { return IsHeap() ? m_heap.p : m_raw; }
    size_t size() const
    {
        return IsHeap() ? m_heap.size : kInline - static_cast<unsigned char>(m_raw[kInline]);
    }
    size_t length() const { return size(); }
    bool empty() const { return size() == 0; }
    void clear() { Assign("", 0); }
    DGPStr& assign(const char* s, size_t n)
    {
        // An inline text that stays inline: copied over, with no call.
        if (!IsHeap() && n <= kInline) {
            CopyIn(m_raw, s, n);
            SetInlineSize(n);
            return *this;
        }
        return Assign(s, n);
    }
    std::string str() const { return std::string(data(), size()); }
    operator std::string() const { return str(); }  // NOLINT: hands over like a string

    friend bool operator==(const DGPStr& a, const DGPStr& b)
    {
        return a.size() == b.size() && memcmp(a.data(), b.data(), a.size()) == 0;
    }
    friend bool operator==(const DGPStr& a, const char* b)
    {
        size_t n = b ? strlen(b) : 0;
        return a.size() == n && memcmp(a.data(), b ? b : "", n) == 0;
    }
    friend bool operator==(const char* a, const DGPStr& b) { return b == a; }
    friend bool operator==(const DGPStr& a, const std::string& b)
    {
        return a.size() == b.size() && memcmp(a.data(), b.data(), b.size()) == 0;
    }
    friend bool operator==(const std::string& a, const DGPStr& b) { return b == a; }
    template <class T>
    friend bool operator!=(const DGPStr& a, const T& b)
    {
        return !(a == b);
    }
    friend std::ostream& operator<<(std::ostream& os, const DGPStr& s)
    {
        return os.write(s.data(), s.size());
    }

private:
    static_assert(kSize >= 16 && kSize <= 128, "room for the heap form and a one-byte length");
    static constexpr size_t kInline = kSize - 1;
    static constexpr unsigned char kHeapTag = 0x80;

    // Inline: the last byte holds kInline minus the length, so a text of
    // kInline bytes ends on the zero that byte then is. On the heap it holds
    // the tag.
    struct Heap {
        char* p;
        uint32_t size;
    };
    union {
        char m_raw[kInline + 1];
        Heap m_heap;
    };

    bool IsHeap() const { return static_cast<unsigned char>(m_raw[kInline]) == kHeapTag; }
    void SetInlineSize(size_t n)
    {
        m_raw[n] = '\0';
        m_raw[kInline] = static_cast<char>(kInline - n);
    }
    // Like memmove for texts that fit: below 16 bytes every byte is read
    // before any is written, in a few moves and no call.
    static void CopyIn(char* d, const char* s, size_t n)
    {
        if (n >= 16) {
            memmove(d, s, n);
        } else if (n >= 8) {
            uint64_t a, b;
            memcpy(&a, s, 8);
            memcpy(&b, s + n - 8, 8);
            memcpy(d, &a, 8);
            memcpy(d + n - 8, &b, 8);
        } else if (n >= 4) {
            uint32_t a, b;
            memcpy(&a, s, 4);
            memcpy(&b, s + n - 4, 4);
            memcpy(d, &a, 4);
            memcpy(d + n - 4, &b, 4);
        } else if (n > 0) {
            const char a = s[0], b = s[n / 2], c = s[n - 1];
            d[0] = a;
            d[n / 2] = b;
            d[n - 1] = c;
        }
    }
    void Init(const char* s, size_t n)
    {
        if (n <= kInline) {
            CopyIn(m_raw, s, n);
            SetInlineSize(n);
            return;
        }
        if (n > UINT32_MAX)
            throw std::bad_alloc();
        char* p = static_cast<char*>(malloc(n + 1));
        if (!p)
            throw std::bad_alloc();
        memcpy(p, s, n);
        p[n] = '\0';
        m_heap.p = p;
        m_heap.size = static_cast<uint32_t>(n);
        m_raw[kInline] = static_cast<char>(kHeapTag);
    }
    void Free()
    {
        if (IsHeap())
            free(m_heap.p);
    }
    DGPStr& Copy(const DGPStr& o)
    {
        memcpy(m_raw, o.m_raw, sizeof m_raw);
        return *this;
    }
    // The new text is made before the old block is freed, so a text taken
    // from this object itself is read while it still lives.
    DGPStr& Assign(const char* s, size_t n)
    {
        DGPStr text;
        text.Init(s, n);
        return *this = std::move(text);
    }
};

// Most texts of a channel; its id and name, which are longer, have more room.
using DGPStr = DGPBasicStr<16>;
using DGPIdStr = DGPBasicStr<24>;
using DGPNameStr = DGPBasicStr<32>;

}  // namespace DGP
