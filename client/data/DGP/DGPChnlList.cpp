#include "client/data/DGP/DGPChnlList.h"

namespace DGP {

size_t DGPChnlList::LowerBound(const char* id, size_t length) const
{
    size_t low = 0, count = m_entries.size();
    while (count > 0) {
        size_t half = count / 2;
        const DGPIdStr& key = m_entries[low + half].first;
        if (CodeLess::Less(key.data(), key.size(), id, length)) {
            low += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return low;
}

DGPChnl* DGPChnlList::Find(const char* id, size_t length) const
{
    size_t at = LowerBound(id, length);
    if (at == m_entries.size() || !Equivalent(m_entries[at], id, length))
        return nullptr;
    return m_entries[at].second.get();
}

bool DGPChnlList::SortsLast(const char* id, size_t length, const CodeParts& parts) const
{
    if (m_entries.empty())
        return true;
    const DGPIdStr& last = m_entries.back().first;
    if (!m_bLastKnown) {
        m_last.Parse(last.data(), last.size());
        m_bLastKnown = true;
    }
    return CodeParts::Less(last.data(), last.size(), m_last, id, length, parts);
}

void DGPChnlList::Append(const char* id, size_t length, const CodeParts& parts, wbl::DRefPtr<DGPChnl> channel)
{
    Entry entry;
    entry.first.assign(id, length);
    entry.second = std::move(channel);
    m_entries.push_back(std::move(entry));
    m_last = parts;
    m_bLastKnown = true;
}

bool DGPChnlList::Insert(const char* id, size_t length, wbl::DRefPtr<DGPChnl> channel)
{
    size_t at = LowerBound(id, length);
    if (at < m_entries.size() && Equivalent(m_entries[at], id, length))
        return false;
    Entry entry;
    entry.first.assign(id, length);
    entry.second = std::move(channel);
    if (at == m_entries.size())
        m_bLastKnown = false;
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    return true;
}

bool DGPChnlList::Erase(const char* id, size_t length)
{
    size_t at = LowerBound(id, length);
    if (at == m_entries.size() || !Equivalent(m_entries[at], id, length))
        return false;
    if (at + 1 == m_entries.size())
        m_bLastKnown = false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

}  // namespace DGP
