#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

#include "wbl/doc/pugi.h"

namespace DGP {

// One attribute of an element, its name and value fetched once.
struct DGPAttr {
    const char* name;
    const char* value;
    wbl::pugi::xml_attribute attr;

    // The XML reader's integer conversion; a plain number of up to nine
    // digits, which it reads as it stands, is read here without a call.
    int AsInt() const
    {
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
        return attr.as_int();
    }
};

// An element's attributes in document order, walked once: a unit picks a
// channel's id and type from them and the channel reads the rest without a
// second walk of the element.
class DGPAttrList {
public:
    explicit DGPAttrList(wbl::pugi::xml_node element)
    {
        for (wbl::pugi::xml_attribute a = element.first_attribute();; a = a.next_attribute()) {
            const char* name = a.name();
            // A parsed attribute always has a name: the empty one is the end,
            // unless a built element carries an attribute without a name.
            if (!*name && !a)
                break;
            Push(name, a.value(), a);
        }
    }
    DGPAttrList(const DGPAttrList&) = delete;
    DGPAttrList& operator=(const DGPAttrList&) = delete;

    const DGPAttr* begin() const { return m_pData ? m_pData : Inline(); }
    const DGPAttr* end() const { return begin() + m_nSize; }
    size_t size() const { return m_nSize; }

private:
    static constexpr size_t kInline = 32;

    static_assert(std::is_trivially_copyable<DGPAttr>::value &&
                      std::is_trivially_destructible<DGPAttr>::value,
                  "the inline room is raw bytes");

    const DGPAttr* Inline() const { return reinterpret_cast<const DGPAttr*>(m_inline); }

    // Member by member: a whole copy of a just-made attribute stalls on its
    // stores.
    void Push(const char* name, const char* value, wbl::pugi::xml_attribute a)
    {
        if (m_nSize < kInline) {
            auto* slot = reinterpret_cast<DGPAttr*>(m_inline) + m_nSize;
            slot->name = name;
            slot->value = value;
            slot->attr = a;
            ++m_nSize;
            return;
        }
        if (m_more.empty())
            m_more.assign(Inline(), Inline() + kInline);
        m_more.push_back(DGPAttr{name, value, a});
        m_pData = m_more.data();
        ++m_nSize;
    }

    // Raw room: the attributes are copied in, never default-made.
    alignas(DGPAttr) unsigned char m_inline[kInline * sizeof(DGPAttr)];
    std::vector<DGPAttr> m_more;
    const DGPAttr* m_pData = nullptr;
    size_t m_nSize = 0;
};

}  // namespace DGP
