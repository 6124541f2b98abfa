#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "DGP/DGPChnl.h"
#include "DGP/DGPStr.h"
#include "DGP/DGPUtil.h"
#include "wbl/ref/DRefObj.h"

namespace DGP {

// A unit's channels in code order (CodeLess), each under the id it was filed
// with; an id equivalent to one filed already is not filed again. Sorted
// arrays of at most a few hundred entries each: documents list a unit's
// channels in code order, so a load appends them one after the other, and a
// channel out of order moves no more than one array.
class DGPChnlList {
public:
    struct Entry {
        DGPIdStr first;  // the id filed under
        wbl::DRefPtr<DGPChnl> second;
    };
    using Chunk = std::vector<Entry>;

    class const_iterator {
    public:
        const Entry& operator*() const { return (*m_pChunks)[m_nChunk][m_nIndex]; }
        const Entry* operator->() const { return &**this; }
        const_iterator& operator++()
        {
            if (++m_nIndex == (*m_pChunks)[m_nChunk].size()) {
                ++m_nChunk;
                m_nIndex = 0;
            }
            return *this;
        }
        bool operator==(const const_iterator& o) const
        {
            return m_nChunk == o.m_nChunk && m_nIndex == o.m_nIndex;
        }
        bool operator!=(const const_iterator& o) const { return !(*this == o); }

    private:
        friend class DGPChnlList;
        const_iterator(const std::vector<Chunk>* chunks, size_t chunk) : m_pChunks(chunks), m_nChunk(chunk) {}
        const std::vector<Chunk>* m_pChunks;
        size_t m_nChunk;
        size_t m_nIndex = 0;
    };

    size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    const_iterator begin() const { return const_iterator(&m_chunks, 0); }
    const_iterator end() const { return const_iterator(&m_chunks, m_chunks.size()); }
    // Room for n channels (within one array), made when the list is empty
    // and its first channel is filed.
    void reserve(size_t n);
    void clear()
    {
        m_chunks.clear();
        m_nSize = 0;
        m_bLastKnown = false;
    }

    // The channel filed under an id equivalent to id, or null.
    DGPChnl* Find(const char* id, size_t length) const;
    DGPChnl* Find(const std::string& id) const { return Find(id.c_str(), id.size()); }
    DGPChnl* At(size_t n) const;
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
    // An array splits in two when an insert makes it longer than twice this.
    static constexpr size_t kChunk = 256;

    struct Pos {
        size_t chunk;
        size_t index;
    };
    // The first entry whose id does not sort before id; chunk == the number of
    // arrays when there is none.
    Pos LowerBound(const char* id, size_t length) const;
    bool IsEquivalentAt(const Pos& pos, const char* id, size_t length) const;
    void PushBack(Entry entry);
    // An empty entry after the last.
    Entry& NewLast();

    std::vector<Chunk> m_chunks;  // none empty
    size_t m_nSize = 0;
    size_t m_nReserve = 0;  // room the first array gets
    // The last id taken apart, kept while it stays the last.
    mutable CodeParts m_last;
    mutable bool m_bLastKnown = false;
};

}  // namespace DGP
