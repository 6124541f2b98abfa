#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "client/data/DGP/DGPChnl.h"
#include "client/data/DGP/DGPStr.h"
#include "client/data/DGP/DGPUtil.h"
#include "wbl/ref/DRefObj.h"

namespace DGP {

// A unit's channels in code order (CodeLess), each under the id it was filed
// with; an id equivalent to one filed already is not filed again. A sorted
// array: documents list a unit's channels in code order, so a load appends
// them one after the other, and the n-th channel is found at once.
class DGPChnlList {
public:
    struct Entry {
        DGPIdStr first;  // the id filed under
        wbl::DRefPtr<DGPChnl> second;
    };
    using const_iterator = std::vector<Entry>::const_iterator;

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    void reserve(size_t n) { m_entries.reserve(n); }
    void clear()
    {
        m_entries.clear();
        m_bLastKnown = false;
    }

    // The channel filed under an id equivalent to id, or null.
    DGPChnl* Find(const char* id, size_t length) const;
    DGPChnl* Find(const std::string& id) const { return Find(id.c_str(), id.size()); }
    DGPChnl* At(size_t n) const { return n < m_entries.size() ? m_entries[n].second.get() : nullptr; }
    // True when id sorts after every id filed (or none is): then it is not
    // there and Append files it. parts: id taken apart.
    bool SortsLast(const char* id, size_t length, const CodeParts& parts) const;
    // Files after the last; only after SortsLast said so for this id.
    void Append(const char* id, size_t length, const CodeParts& parts, wbl::DRefPtr<DGPChnl> channel);
    // Files the channel unless an equivalent id is there; false when it is.
    bool Insert(const char* id, size_t length, wbl::DRefPtr<DGPChnl> channel);
    bool Insert(const std::string& id, wbl::DRefPtr<DGPChnl> channel)
    {
        return Insert(id.c_str(), id.size(), std::move(channel));
    }
    // False when no equivalent id is filed.
    bool Erase(const char* id, size_t length);
    bool Erase(const std::string& id) { return Erase(id.c_str(), id.size()); }

private:
    // The first entry whose id does not sort before id.
    size_t LowerBound(const char* id, size_t length) const;
    bool Equivalent(const Entry& entry, const char* id, size_t length) const
    {
        return !CodeLess::Less(id, length, entry.first.data(), entry.first.size());
    }

    std::vector<Entry> m_entries;
    // The last id taken apart, kept while it stays the last.
    mutable CodeParts m_last;
    mutable bool m_bLastKnown = false;
};

}  // namespace DGP
