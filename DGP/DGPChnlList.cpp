#include "DGP/DGPChnlList.h"

#include <iterator>

namespace DGP {

namespace {

bool KeyLess(const DGPIdStr& key, const char* id, size_t length)
{
    return CodeLess::Less(key.data(), key.size(), id, length);
}

}  // namespace

void DGPChnlList::reserve(size_t n)
{
    // No array yet: an empty one would break every search and walk.
    if (m_chunks.empty())
        m_nReserve = n < kChunk ? n : kChunk;
}

DGPChnlList::Pos DGPChnlList::LowerBound(const char* id, size_t length) const
{
    // The first array whose last id does not sort before id, then the place
    // in it.
    size_t low = 0, count = m_chunks.size();
    while (count > 0) {
        size_t half = count / 2;
        if (KeyLess(m_chunks[low + half].back().first, id, length)) {
            low += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    if (low == m_chunks.size())
        return Pos{low, 0};
    const Chunk& chunk = m_chunks[low];
    size_t at = 0;
    count = chunk.size();
    while (count > 0) {
        size_t half = count / 2;
        if (KeyLess(chunk[at + half].first, id, length)) {
            at += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return Pos{low, at};
}

bool DGPChnlList::IsEquivalentAt(const Pos& pos, const char* id, size_t length) const
{
    if (pos.chunk == m_chunks.size() || pos.index == m_chunks[pos.chunk].size())
        return false;
    const DGPIdStr& key = m_chunks[pos.chunk][pos.index].first;
    return !CodeLess::Less(id, length, key.data(), key.size());
}

DGPChnl* DGPChnlList::Find(const char* id, size_t length) const
{
    Pos pos = LowerBound(id, length);
    return IsEquivalentAt(pos, id, length) ? m_chunks[pos.chunk][pos.index].second.get() : nullptr;
}

DGPChnl* DGPChnlList::At(size_t n) const
{
    for (const Chunk& chunk : m_chunks) {
        if (n < chunk.size())
            return chunk[n].second.get();
        n -= chunk.size();
    }
    return nullptr;
}

bool DGPChnlList::SortsLast(const char* id, size_t length, const CodeParts& parts) const
{
    if (m_nSize == 0)
        return true;
    const DGPIdStr& last = m_chunks.back().back().first;
    if (!m_bLastKnown) {
        m_last.Parse(last.data(), last.size());
        m_bLastKnown = true;
    }
    return CodeParts::Less(last.data(), last.size(), m_last, id, length, parts);
}

void DGPChnlList::PushBack(Entry entry)
{
    Entry& last = NewLast();
    last = std::move(entry);
}

DGPChnlList::Entry& DGPChnlList::NewLast()
{
    if (m_chunks.empty()) {
        m_chunks.emplace_back();  // a small unit's array grows as it needs
        if (m_nReserve)
            m_chunks.back().reserve(m_nReserve);
    } else if (m_chunks.back().size() >= kChunk) {
        m_chunks.emplace_back();
        m_chunks.back().reserve(kChunk);
    }
    m_chunks.back().emplace_back();
    ++m_nSize;
    return m_chunks.back().back();
}

void DGPChnlList::Append(const char* id, size_t length, const CodeParts& parts, wbl::DRefPtr<DGPChnl> channel)
{
    // Made where it is kept: a load appends every channel here.
    Entry& entry = NewLast();
    entry.first.assign(id, length);
    entry.second = std::move(channel);
    m_last = parts;
    m_bLastKnown = true;
}

bool DGPChnlList::Insert(const char* id, size_t length, wbl::DRefPtr<DGPChnl> channel)
{
    Pos pos = LowerBound(id, length);
    if (IsEquivalentAt(pos, id, length))
        return false;
    Entry entry;
    entry.first.assign(id, length);
    entry.second = std::move(channel);
    m_bLastKnown = false;
    if (pos.chunk == m_chunks.size()) {
        PushBack(std::move(entry));
        return true;
    }
    Chunk& chunk = m_chunks[pos.chunk];
    chunk.insert(chunk.begin() + static_cast<std::ptrdiff_t>(pos.index), std::move(entry));
    ++m_nSize;
    if (chunk.size() > 2 * kChunk) {
        // Split in two, so that no insert moves more than one short array.
        Chunk upper(std::make_move_iterator(chunk.begin() + kChunk), std::make_move_iterator(chunk.end()));
        chunk.erase(chunk.begin() + kChunk, chunk.end());
        m_chunks.insert(m_chunks.begin() + static_cast<std::ptrdiff_t>(pos.chunk) + 1, std::move(upper));
    }
    return true;
}

bool DGPChnlList::Erase(const char* id, size_t length)
{
    Pos pos = LowerBound(id, length);
    if (!IsEquivalentAt(pos, id, length))
        return false;
    Chunk& chunk = m_chunks[pos.chunk];
    chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(pos.index));
    --m_nSize;
    if (chunk.empty())
        m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(pos.chunk));
    m_bLastKnown = false;
    return true;
}

}  // namespace DGP
