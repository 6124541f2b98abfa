/*
 * Turns a moov box held in memory into a list of CMP4Track. SPParseMovieBox checks the movie
 * header and passes each accepted trak to ReadTrack, which finds timescale and kind and then has
 * ReadSampleTable collect the tables and codec setup. Children does the splitting into boxes at
 * every level and keeps each box within its parent. Boxes are views into the caller's buffer,
 * which must stay alive during the parse, while the tracks receive copies. The kind must be set
 * before the sample table is read, because several tables depend on it.
 */
#include "streamparser/CMP4Boxes.h"

#include "streamparser/SPFormat.h"
#include "streamparser/SPUtil.h"

namespace {

// A view that owns nothing. `size` includes the header, and Children guarantees header <= size, so
// size - header cannot wrap.
struct Box {
    const uint8_t* data;  // the box's first byte
    size_t size;
    size_t header;  // 8, or 16 with a 64-bit size
    uint32_t type;
};

// The child boxes of [p, p + n), each within the range.
std::vector<Box> Children(const uint8_t* p, size_t n)
{
    std::vector<Box> boxes;
    size_t at = 0;
    while (at + 8 <= n) {
        uint64_t size = SPReadBE32(p + at);
        size_t header = 8;
        if (size == 1) {
            if (at + 16 > n) {
                break;
            }
            size = SPReadBE64(p + at + 8);
            // Size 0 means that the box runs to the end of the range.
            header = 16;
        } else if (size == 0) {
            size = n - at;
        }
        // A size below the header's would not move the walk past it, and one beyond the range
        // would lead outside. Either ends the list, keeping the boxes before it.
        if (size < header || size > n - at) {
            break;
        }
        boxes.push_back({p + at, static_cast<size_t>(size), header, SPReadBE32(p + at + 4)});
        at += static_cast<size_t>(size);
    }
    return boxes;
}

// The first box of the type, as a pointer into `boxes`; that vector has to outlive it, which is
// why callers keep the list in a variable.
const Box* Find(const std::vector<Box>& boxes, uint32_t type)
{
    for (const Box& b : boxes) {
        if (b.type == type) {
            return &b;
        }
    }
    return nullptr;
}

// `skip` passes over fixed fields that stand before the children, such as the 8 bytes of version,
// flags and count in an stsd box.
std::vector<Box> Inside(const Box& b, size_t skip = 0)
{
    if (b.header + skip > b.size) {
        return {};
    }
    return Children(b.data + b.header + skip, b.size - b.header - skip);
}

// An expandable descriptor length of at most four bytes.
bool ReadDescriptorLength(const uint8_t* p, size_t n, size_t* at, uint32_t* length)
{
    *length = 0;
    // Each byte adds seven bits and its top bit announces another one: 81 00 is 128, and 80 80 80
    // 22 is 34. A fourth byte ends the number even with that bit set.
    for (int k = 0; k < 4; ++k) {
        if (*at >= n) {
            return false;
        }
        uint8_t b = p[(*at)++];
        *length = (*length << 7) | (b & 0x7F);
        if (!(b & 0x80)) {
            return true;
        }
    }
    return true;
}

// The decoder-specific information of an esds box.
void ReadEsds(const Box& esds, std::vector<uint8_t>* config)
{
    const uint8_t* p = esds.data + esds.header;
    size_t n = esds.size - esds.header;
    // Version and flags take the first four bytes. The nested descriptors follow: tag 3 with three
    // bytes of its own, tag 4 with thirteen, then tag 5, whose content is the wanted data. On an
    // early return config keeps its old content.
    size_t at = 4;
    uint32_t length = 0;
    if (at < n && p[at] == 3) {
        ++at;
        if (!ReadDescriptorLength(p, n, &at, &length) || (length & 0xFF) < 20) {
            return;
        }
        at += 3;
    } else {
        at = 7;
    }
    if (at >= n || p[at] != 4) {
        return;
    }
    ++at;
    if (!ReadDescriptorLength(p, n, &at, &length) || (length & 0xFF) <= 14) {
        return;
    }
    at += 13;
    if (at >= n || p[at] != 5) {
        return;
    }
    ++at;
    if (!ReadDescriptorLength(p, n, &at, &length) || length > n - at) {
        return;
    }
    config->assign(p + at, p + at + length);
}

// Keeps only the first SPS and the first PPS; the others are stepped over to find what follows.
// With one SPS of 10 bytes the PPS count is at 6 + 2 + 10 = 18. A record cut short keeps what was
// read up to there.
void ReadAvcC(const Box& avcc, CMP4Track* t)
{
    const uint8_t* p = avcc.data + avcc.header;
    size_t n = avcc.size - avcc.header;
    if (n < 7) {
        return;
    }
    size_t at = 6;
    int spsCount = p[5] & 0x1F;
    for (int k = 0; k < spsCount; ++k) {
        if (at + 2 > n) {
            return;
        }
        size_t length = SPReadBE16(p + at);
        if (at + 2 + length > n) {
            return;
        }
        if (k == 0) {
            t->sps.assign(p + at + 2, p + at + 2 + length);
        }
        at += 2 + length;
    }
    if (at >= n) {
        return;
    }
    int ppsCount = p[at++];
    for (int k = 0; k < ppsCount; ++k) {
        if (at + 2 > n) {
            return;
        }
        size_t length = SPReadBE16(p + at);
        if (at + 2 + length > n) {
            return;
        }
        if (k == 0) {
            t->pps.assign(p + at + 2, p + at + 2 + length);
        }
        at += 2 + length;
    }
}

void ReadStsd(const Box& stsd, CMP4Track* t)
{
    auto entries = Inside(stsd, 8);
    if (entries.empty()) {
        return;
    }
    // Only the first sample entry is used. Offsets below count from the start of its box, header
    // included: child boxes begin at 86 for video and at 36 for audio, hence the minimum sizes.
    const Box& e = entries[0];
    const uint8_t* p = e.data;
    if (t->kind == 0 && e.size >= 86) {
        if (e.type == SPFourCC('m', 'p', '4', 'v')) {
            t->codec = 1;
        } else if (e.type == SPFourCC('a', 'v', 'c', '1') || e.type == SPFourCC('a', 'v', 'c', '2')) {
            t->codec = 2;
        }
        t->width = SPReadBE16(p + 32);
        t->height = SPReadBE16(p + 34);
        auto inner = Children(p + 86, e.size - 86);
        if (const Box* avcc = Find(inner, SPFourCC('a', 'v', 'c', 'C'))) {
            ReadAvcC(*avcc, t);
        }
        if (const Box* esds = Find(inner, SPFourCC('e', 's', 'd', 's'))) {
            ReadEsds(*esds, &t->decoderConfig);
        }
    } else if (t->kind == 1 && e.size >= 36) {
        if (e.type == SPFourCC('m', 'p', '4', 'a')) {
            t->codec = 26;
        }
        t->channels = SPReadBE16(p + 24);
        t->sampleBits = SPReadBE16(p + 26);
        // The rate is 16.16 fixed point: 0xAC440000 >> 16 is 44100.
        t->sampleRate = static_cast<int>(SPReadBE32(p + 32) >> 16);
        auto inner = Children(p + 36, e.size - 36);
        if (const Box* esds = Find(inner, SPFourCC('e', 's', 'd', 's'))) {
            ReadEsds(*esds, &t->decoderConfig);
        }
    }
}

// The count at offset 4 of a full box's body and the room for `entry`-byte entries after offset 8.
uint32_t EntryCount(const Box& b, size_t entry, size_t first = 8)
{
    const uint8_t* p = b.data + b.header;
    size_t n = b.size - b.header;
    if (n < first) {
        return 0;
    }
    uint32_t count = SPReadBE32(p + 4);
    // The stored count is capped by what the box can hold: 1000 claimed entries of 8 bytes in a
    // 40-byte body give (40 - 8) / 8 = 4. The loops of the callers rely on this and do no checks
    // of their own.
    size_t room = (n - first) / entry;
    return count < room ? count : static_cast<uint32_t>(room);
}

// Takes the tables in whatever order they come and stores them as they are, without expanding them
// to single samples. Sound tracks leave stts and stss empty.
void ReadSampleTable(const Box& stbl, CMP4Track* t)
{
    for (const Box& b : Inside(stbl)) {
        const uint8_t* p = b.data + b.header;
        switch (b.type) {
            case SPFourCC('s', 't', 's', 'd'):
                ReadStsd(b, t);
                break;
            case SPFourCC('s', 't', 't', 's'):
                if (t->kind == 0) {
                    uint32_t count = EntryCount(b, 8);
                    for (uint32_t k = 0; k < count; ++k) {
                        t->stts.emplace_back(SPReadBE32(p + 8 + 8 * k), SPReadBE32(p + 12 + 8 * k));
                    }
                }
                break;
            case SPFourCC('s', 't', 's', 's'):
                if (t->kind == 0) {
                    // Set even for an empty table, since a missing stss means that every sample is
                    // a sync sample, while an empty one means that none is.
                    t->hasStss = true;
                    uint32_t count = EntryCount(b, 4);
                    for (uint32_t k = 0; k < count; ++k) {
                        t->stss.push_back(SPReadBE32(p + 8 + 4 * k));
                    }
                }
                break;
            case SPFourCC('s', 't', 's', 'c'): {
                uint32_t count = EntryCount(b, 12);
                for (uint32_t k = 0; k < count; ++k) {
                    // Of the 12 bytes only first chunk and samples per chunk are kept; the
                    // description index is dropped.
                    t->stsc.push_back({SPReadBE32(p + 8 + 12 * k), SPReadBE32(p + 12 + 12 * k)});
                }
                break;
            }
            case SPFourCC('s', 't', 's', 'z'): {
                if (b.size - b.header < 12) {
                    break;
                }
                t->constantSize = SPReadBE32(p + 4);
                // A nonzero constant size applies to all samples, and `sizes` stays empty; only
                // with zero does a list follow at offset 12.
                if (t->constantSize == 0) {
                    uint32_t count = SPReadBE32(p + 8);
                    size_t room = (b.size - b.header - 12) / 4;
                    count = count < room ? count : static_cast<uint32_t>(room);
                    for (uint32_t k = 0; k < count; ++k) {
                        t->sizes.push_back(SPReadBE32(p + 12 + 4 * k));
                    }
                }
                break;
            }
            case SPFourCC('s', 't', 'c', 'o'): {
                uint32_t count = EntryCount(b, 4);
                for (uint32_t k = 0; k < count; ++k) {
                    t->chunks.push_back(SPReadBE32(p + 8 + 4 * k));
                }
                break;
            }
            case SPFourCC('c', 'o', '6', '4'): {
                uint32_t count = EntryCount(b, 8);
                for (uint32_t k = 0; k < count; ++k) {
                    // 32-bit and 64-bit chunk offsets end up in the same list, so later code need
                    // not know which box was present.
                    t->chunks.push_back(SPReadBE64(p + 8 + 8 * k));
                }
                break;
            }
            default:
                break;
        }
    }
}

// An early return leaves the remaining fields at their defaults. SPParseMovieBox adds the track
// all the same, so places in the list follow the order of the trak boxes.
void ReadTrack(const Box& trak, CMP4Track* t)
{
    auto children = Inside(trak);
    const Box* mdia = Find(children, SPFourCC('m', 'd', 'i', 'a'));
    if (mdia == nullptr) {
        return;
    }
    auto media = Inside(*mdia);
    const Box* mdhd = Find(media, SPFourCC('m', 'd', 'h', 'd'));
    const Box* hdlr = Find(media, SPFourCC('h', 'd', 'l', 'r'));
    if (mdhd == nullptr || hdlr == nullptr || hdlr->size < hdlr->header + 12 ||
        mdhd->size < mdhd->header + 24) {
        return;
    }
    const uint8_t* h = mdhd->data + mdhd->header;
    // Version 1 has 8-byte times, which moves the timescale from 4 + 4 + 4 = 12 to 4 + 8 + 8 = 20.
    if (h[0] == 1) {
        if (mdhd->size >= mdhd->header + 36) {
            t->timescale = SPReadBE32(h + 20);
        }
    } else {
        t->timescale = SPReadBE32(h + 12);
    }
    uint32_t handler = SPReadBE32(hdlr->data + hdlr->header + 8);
    // 0 is video and 1 is sound; other handlers get -1 and their sample tables are not read.
    t->kind = handler == SPFourCC('v', 'i', 'd', 'e') ? 0 : handler == SPFourCC('s', 'o', 'u', 'n') ? 1 : -1;
    if (t->kind < 0) {
        return;
    }
    const Box* minf = Find(media, SPFourCC('m', 'i', 'n', 'f'));
    if (minf == nullptr) {
        return;
    }
    auto info = Inside(*minf);
    if (const Box* stbl = Find(info, SPFourCC('s', 't', 'b', 'l'))) {
        ReadSampleTable(*stbl, t);
    }
}

}  // namespace

// False when the buffer does not begin with a moov box or its mvhd is missing or too short;
// `tracks` is untouched then. Otherwise tracks are appended, and the result is true even if none
// was added.
bool SPParseMovieBox(const uint8_t* moov, size_t size, std::vector<CMP4Track>* tracks)
{
    auto top = Children(moov, size);
    if (top.empty() || top[0].type != SPFourCC('m', 'o', 'o', 'v')) {
        return false;
    }
    auto children = Inside(top[0]);
    const Box* mvhd = Find(children, SPFourCC('m', 'v', 'h', 'd'));
    if (mvhd == nullptr || mvhd->size < mvhd->header + 100) {
        return false;
    }
    const uint8_t* h = mvhd->data + mvhd->header;
    // The next track ID closes the header in either version.
    uint32_t nextTrack = SPReadBE32(h + mvhd->size - mvhd->header - 4);
    // A next track ID of 3 allows two tracks in the list, and 0 or 1 allows none. Entries the
    // caller already had in `tracks` count towards the limit.
    uint32_t limit = nextTrack > 1 ? nextTrack - 1 : 0;
    for (const Box& b : children) {
        if (b.type != SPFourCC('t', 'r', 'a', 'k') || tracks->size() >= limit) {
            continue;
        }
        CMP4Track t;
        ReadTrack(b, &t);
        tracks->push_back(std::move(t));
    }
    return true;
}
