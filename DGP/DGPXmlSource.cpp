#include "DGP/DGPXmlSource.h"

namespace DGP {

DGPDomSource::DGPDomSource(const wbl::pugi::xml_document& doc)
{
    m_path.resize(1);
    m_path[0].node = doc;
    Slot(0);
}

DGPDomSource::DGPDomSource(wbl::pugi::xml_node element)
{
    m_path.resize(1);
    Slot(0);
    Enter(1, element);
}

void DGPDomSource::Enter(int level, wbl::pugi::xml_node node)
{
    const size_t n = static_cast<size_t>(level);
    if (m_path.size() <= n)
        m_path.resize(n + 1);
    m_path[n].node = node;
    m_path[n].child = wbl::pugi::xml_node();
    m_path[n].started = false;
    DGPAttrList& attrs = Slot(level);
    attrs.Clear();
    for (wbl::pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char* name = a.name();
        const char* value = a.value();
        attrs.Push(name, strlen(name), value, strlen(value));
    }
    m_pName = node.name();
    m_nNameLength = strlen(m_pName);
    m_nLevel = level;
}

bool DGPDomSource::NextChild(int level)
{
    const size_t n = static_cast<size_t>(level);
    if (level < 0 || n >= m_path.size())
        return false;
    Level& at = m_path[n];
    wbl::pugi::xml_node c = at.started ? at.child.next_sibling() : at.node.first_child();
    at.started = true;
    while (c && c.type() != wbl::pugi::node_element)
        c = c.next_sibling();
    at.child = c;
    if (!c)
        return false;
    Enter(level + 1, c);
    return true;
}

}  // namespace DGP

namespace DGP {

int32_t XmlValueToInt(const char* value)
{
    if (!value)
        return 0;
    const char* s = value;
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r')
        ++s;
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+')
        ++s;
    uint64_t result = 0;
    bool overflow = false;
    if (s[0] == '0' && (s[1] | ' ') == 'x') {
        s += 2;
        while (*s == '0')
            ++s;
        size_t digits = 0;
        for (;; ++s, ++digits) {
            const unsigned d = static_cast<unsigned>(*s - '0');
            const unsigned h = static_cast<unsigned>((*s | ' ') - 'a');
            if (d < 10)
                result = (result * 16 + d) & 0xFFFFFFFFu;
            else if (h < 6)
                result = (result * 16 + h + 10) & 0xFFFFFFFFu;
            else
                break;
        }
        overflow = digits > 8;
    } else {
        while (*s == '0')
            ++s;
        size_t digits = 0;
        for (; static_cast<unsigned>(*s - '0') < 10; ++s, ++digits) {
            if (digits < 11)
                result = result * 10 + static_cast<unsigned>(*s - '0');
        }
        overflow = digits > 10 || result > 0xFFFFFFFFu;
    }
    if (negative)
        return overflow || result > 0x80000000u ? INT32_MIN
                                                : static_cast<int32_t>(0 - static_cast<uint32_t>(result));
    return overflow || result > 0x7FFFFFFFu ? INT32_MAX : static_cast<int32_t>(result);
}

}  // namespace DGP
