#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace DGP {

// An attribute value as a 32-bit integer, the way the XML library converts
// it: leading blanks, a sign, decimal or "0x" hexadecimal digits up to the
// first other character; out of range clamps to INT32_MIN or INT32_MAX.
int32_t XmlValueToInt(const char* value);

// One attribute of an element; name and value are zero-terminated (their
// lengths are those up to the zero) and live as long as the text or document
// they were read from.
struct DGPAttr {
    const char* name;
    const char* value;
    size_t nameLength;
    size_t valueLength;

    template <size_t N>
    bool Is(const char (&literal)[N]) const
    {
        return nameLength == N - 1 && !memcmp(name, literal, N - 1);
    }
    bool Is(const char* other, size_t length) const
    {
        return nameLength == length && !memcmp(name, other, length);
    }

    int AsInt() const
    {
        // A plain number of up to nine digits, read without a call.
        int v = 0;
        int n = 0;
        for (; n < 9; ++n) {
            const unsigned d = static_cast<unsigned char>(value[n]) - unsigned('0');
            if (d > 9)
                break;
            v = v * 10 + static_cast<int>(d);
        }
        if (n > 0 && value[n] == '\0')
            return v;
        return XmlValueToInt(value);
    }
};

// An element's attributes in document order. Find gives the first of a name,
// as a lookup in the document would.
class DGPAttrList {
public:
    DGPAttrList() = default;
    DGPAttrList(const DGPAttrList&) = delete;
    DGPAttrList& operator=(const DGPAttrList&) = delete;

    const DGPAttr* begin() const { return m_pData; }
    const DGPAttr* end() const { return m_pData + m_nSize; }
    size_t size() const { return m_nSize; }

    const DGPAttr* Find(const char* name) const
    {
        for (const DGPAttr& a : *this) {
            if (!strcmp(a.name, name))
                return &a;
        }
        return nullptr;
    }
    // The value of the first attribute of that name, or "" when none.
    const char* Value(const char* name) const
    {
        const DGPAttr* a = Find(name);
        return a ? a->value : "";
    }
    // Replaces the value of the first attribute of that name, if any.
    void Override(const char* name, const char* value)
    {
        for (size_t i = 0; i < m_nSize; ++i) {
            if (!strcmp(m_pData[i].name, name)) {
                m_pData[i].value = value;
                m_pData[i].valueLength = strlen(value);
                return;
            }
        }
    }

    void Clear() { m_nSize = 0; }
    void Push(const char* name, size_t nameLength, const char* value, size_t valueLength)
    {
        if (m_nSize == m_nCapacity)
            Grow();
        DGPAttr* slot = m_pData + m_nSize++;
        slot->name = name;
        slot->value = value;
        slot->nameLength = nameLength;
        slot->valueLength = valueLength;
    }

private:
    static constexpr size_t kInline = 32;

    static_assert(std::is_trivially_copyable<DGPAttr>::value &&
                      std::is_trivially_destructible<DGPAttr>::value,
                  "the inline room is raw bytes");

    void Grow()
    {
        std::unique_ptr<DGPAttr[]> bigger(new DGPAttr[m_nCapacity * 2]);
        memcpy(bigger.get(), m_pData, m_nSize * sizeof(DGPAttr));
        m_more = std::move(bigger);
        m_pData = m_more.get();
        m_nCapacity *= 2;
    }

    // Raw room: the attributes are copied in, never default-made.
    alignas(DGPAttr) unsigned char m_inline[kInline * sizeof(DGPAttr)];
    std::unique_ptr<DGPAttr[]> m_more;
    DGPAttr* m_pData = reinterpret_cast<DGPAttr*>(m_inline);
    size_t m_nSize = 0;
    size_t m_nCapacity = kInline;
};

}  // namespace DGP
