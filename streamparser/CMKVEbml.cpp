/*
 * Decodes EBML elements of Matroska headers held in memory: document type, track list, seek
 * entries and codec setup data. The low-level readers turn an ID or a size into a number and a
 * length, where length 0 means failure. Walk uses them to step through sibling elements, and the
 * structure readers nest Walk calls to reach deeper levels. Other helpers turn codec setup data
 * into H.264 parameter sets with start codes or into ADTS headers.
 */
#include "streamparser/CMKVEbml.h"

#include <cstring>
#include <new>

namespace {

// The place of the first set bit gives the field's length: 0x1A has it in the fourth place, so 4
// bytes. 0 means no marker within the allowed maximum.
int MarkerLength(uint8_t first, int maximum)
{
    for (int k = 0; k < maximum; ++k) {
        if (first & (0x80 >> k)) {
            return k + 1;
        }
    }
    return 0;
}

uint64_t BigEndian(const uint8_t* p, size_t n)
{
    uint64_t v = 0;
    // An empty field gives 0, and of a field longer than 8 bytes only the first 8 count.
    for (size_t k = 0; k < n && k < 8; ++k) {
        v = (v << 8) | p[k];
    }
    return v;
}

double ReadFloat(const uint8_t* p, size_t n)
{
    if (n == 4) {
        uint32_t bits = static_cast<uint32_t>(BigEndian(p, 4));
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    if (n == 8) {
        uint64_t bits = BigEndian(p, 8);
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    return 0;
}

// Walks the children of [p, p + n): calls visit(id, payload, size, offset of the element).
template <typename Visit>
void Walk(const uint8_t* p, size_t n, Visit visit)
{
    size_t at = 0;
    while (at < n) {
        int idLength = 0;
        uint32_t id = MKVReadElementId(p + at, n - at, &idLength);
        // A valid ID keeps its marker bit and so is never 0.
        if (id == 0) {
            return;
        }
        uint64_t size = 0;
        int sizeLength = MKVReadVint(p + at + idLength, n - at - static_cast<size_t>(idLength), &size);
        if (sizeLength == 0) {
            return;
        }
        // Both lengths were checked against the bytes left, so payload is at most n and n -
        // payload cannot wrap.
        size_t payload = at + static_cast<size_t>(idLength + sizeLength);
        // A child reaching past its parent ends the walk of that level.
        if (size > n - payload) {
            return;
        }
        visit(id, p + payload, static_cast<size_t>(size), at);
        // An element takes at least one byte of ID and one of size, so the walk moves on even over
        // an empty payload.
        at = payload + static_cast<size_t>(size);
    }
}

}  // namespace

uint32_t MKVReadElementId(const uint8_t* p, size_t n, int* length)
{
    *length = 0;
    if (p == nullptr || n == 0) {
        return 0;
    }
    int k = MarkerLength(p[0], 4);
    if (k == 0 || static_cast<size_t>(k) > n) {
        return 0;
    }
    *length = k;
    return static_cast<uint32_t>(BigEndian(p, static_cast<size_t>(k)));
}

int MKVReadVint(const uint8_t* p, size_t n, uint64_t* value)
{
    if (p == nullptr || n == 0) {
        return 0;
    }
    int k = MarkerLength(p[0], 8);
    if (k == 0 || static_cast<size_t>(k) > n) {
        return 0;
    }
    // Unlike an element ID, the value loses its marker bit: 0x40 0x02 has length 2 and value 2.
    uint64_t v = p[0] & (0xFF >> k);
    for (int i = 1; i < k; ++i) {
        v = (v << 8) | p[i];
    }
    *value = v;
    return k;
}

int MKVReadSignedVint(const uint8_t* p, size_t n, int64_t* value)
{
    uint64_t v = 0;
    int k = MKVReadVint(p, n, &v);
    if (k == 0) {
        return 0;
    }
    // The bias is the middle of the range: 63 for one byte, so 0x80 reads as -63, 0xBF as 0 and
    // 0xFE as 63.
    int64_t bias = (static_cast<int64_t>(1) << (7 * k - 1)) - 1;
    *value = static_cast<int64_t>(v) - bias;
    return k;
}

int MKVCodecCode(const uint8_t* id, size_t n)
{
    struct Entry {
        const char* name;
        int code;
        size_t compare;  // 0: over the CodecID's own length
    } kTable[] = {{"V_MPEG4/ISO/AVC", 4, 0}, {"V_MPEG4/ISO/ASP", 1, 0}, {"A_PCM/INT/LIT", 7, 0},
                  {"A_AAC", 26, 5},          {"A_MPEG/L3", 33, 9},      {"A_MS/ACM", 14, 8}};
    for (const Entry& e : kTable) {
        // Entries with a length of their own match on the beginning alone, so A_AAC/MPEG4/LC gives
        // 26 through its first 5 characters.
        size_t length = e.compare != 0 ? e.compare : n;
        size_t nameLength = std::strlen(e.name);
        bool match = true;
        // As a bounded string comparison: a zero byte in either string ends it, bytes past the
        // CodecID count as zero.
        for (size_t k = 0; k < length; ++k) {
            char c = k < n ? static_cast<char>(id[k]) : '\0';
            char d = k < nameLength ? e.name[k] : '\0';
            if (c != d) {
                match = false;
                break;
            }
            if (c == '\0') {
                break;
            }
        }
        if (match) {
            return e.code;
        }
    }
    return 0;
}

int MKVReadTrackEntries(const uint8_t* p, size_t n, std::vector<MKVTrackInfo>* tracks)
{
    int idLength = 0;
    if (MKVReadElementId(p, n, &idLength) != 0x1654AE6B) {
        return 3;
    }
    uint64_t size = 0;
    int sizeLength = MKVReadVint(p + idLength, n - static_cast<size_t>(idLength), &size);
    size_t body = static_cast<size_t>(idLength + sizeLength);
    // A missing or too large size is replaced by what the buffer holds: 500 declared with 300
    // present becomes 300, so the whole entries of a partly loaded list are still read.
    if (sizeLength == 0 || size > n - body) {
        size = n > body ? n - body : 0;
    }
    Walk(p + body, static_cast<size_t>(size), [&](uint32_t id, const uint8_t* e, size_t en, size_t) {
        if (id != 0xAE) {
            return;
        }
        MKVTrackInfo t;
        Walk(e, en, [&](uint32_t cid, const uint8_t* c, size_t cn, size_t) {
            switch (cid) {
                case 0x83:
                    if (cn > 0 && (c[0] == 1 || c[0] == 2)) {
                        t.kind = c[0];
                    }
                    break;
                case 0x86:
                    t.codec = static_cast<uint8_t>(MKVCodecCode(c, cn));
                    break;
                case 0xD7:
                    if (cn > 0) {
                        t.number = c[0];
                    }
                    break;
                case 0xE0:
                    t.kind = 1;
                    Walk(c, cn, [&](uint32_t vid, const uint8_t* v, size_t vn, size_t) {
                        if (vid == 0xB0) {
                            t.pixelWidth = static_cast<uint32_t>(BigEndian(v, vn));
                        } else if (vid == 0xBA) {
                            t.pixelHeight = static_cast<uint32_t>(BigEndian(v, vn));
                        }
                    });
                    break;
                case 0xE1:
                    t.kind = 2;
                    // Defaults for absent children; they must be set before the inner walk, which
                    // overwrites them.
                    t.sampleRate = 8000;
                    t.channels = 1;
                    Walk(c, cn, [&](uint32_t aid, const uint8_t* a, size_t an, size_t) {
                        if (aid == 0x9F) {
                            t.channels = static_cast<uint32_t>(BigEndian(a, an));
                        } else if (aid == 0xB5) {
                            double rate = ReadFloat(a, an);
                            t.sampleRate = rate > 96000 ? 8000 : rate;
                        } else if (aid == 0x6264) {
                            t.bitsPerSample = static_cast<uint32_t>(BigEndian(a, an));
                        }
                    });
                    break;
                case 0x63A2:
                    t.codecPrivateLength = static_cast<uint32_t>(cn);
                    // Counted from p, the first byte of the track list's ID, so the list's own
                    // position must be added to get a place in the file.
                    t.codecPrivateOffset = static_cast<uint64_t>(c - p);
                    break;
                default:
                    break;
            }
        });
        tracks->push_back(t);
    });
    return 0;
}

void MKVReadSeekEntries(const uint8_t* body, size_t n, std::vector<MKVSeekEntry>* entries)
{
    Walk(body, n, [&](uint32_t, const uint8_t* seek, size_t sn, size_t) {
        // Starts at 0 for each entry and is filled by the ID, which has to come before the
        // position it belongs to.
        uint32_t current = 0;
        Walk(seek, sn, [&](uint32_t id, const uint8_t* v, size_t vn, size_t) {
            // Longer payloads than the fields hold are cut to their last four bytes.
            size_t skip = vn > 4 ? vn - 4 : 0;
            if (id == 0x53AB) {
                current = static_cast<uint32_t>(BigEndian(v + skip, vn - skip));
            } else if (id == 0x53AC) {
                entries->push_back({current, static_cast<uint32_t>(BigEndian(v + skip, vn - skip))});
            }
        });
    });
}

std::vector<uint8_t> MKVAvcHeader(const uint8_t* p, size_t n)
{
    static const uint8_t kStart[4] = {0, 0, 0, 1};
    std::vector<uint8_t> header;
    if (n < 8) {
        return header;
    }
    // Only the first SPS and the first PPS are taken. With an SPS of 20 bytes at offset 8, the PPS
    // length is at 29 and its data at 31. If the input ends early, the result holds the SPS alone
    // or is empty.
    size_t l1 = (static_cast<size_t>(p[6]) << 8) | p[7];
    if (8 + l1 > n) {
        return header;
    }
    header.insert(header.end(), kStart, kStart + 4);
    header.insert(header.end(), p + 8, p + 8 + l1);
    if (11 + l1 > n) {
        return header;
    }
    size_t l2 = (static_cast<size_t>(p[9 + l1]) << 8) | p[10 + l1];
    if (11 + l1 + l2 > n) {
        return header;
    }
    header.insert(header.end(), kStart, kStart + 4);
    header.insert(header.end(), p + 11 + l1, p + 11 + l1 + l2);
    return header;
}

SPAacConfigBits MKVAacConfig(const uint8_t* p, size_t n)
{
    SPAacConfigBits c;
    if (n >= 2) {
        // Five bits of object type, four of frequency index and four of channels: 0x12 0x10 gives
        // 2, 4 and 2. Shorter input leaves the struct's defaults.
        c.objectType = p[0] >> 3;
        c.frequencyIndex = ((p[0] & 7) << 1) | (p[1] >> 7);
        c.channels = (p[1] >> 3) & 0x0F;
    }
    return c;
}

void MKVWriteAdts(const SPAacConfigBits& c, int frameSize, uint8_t* out)
{
    // The length counts the 7 header bytes and is spread over three bytes: a frame of 200 gives
    // 207, so 0 in out[3], 25 in out[4] and 7 in the top bits of out[5]. The field has 13 bits, so
    // frameSize may be at most 8184, and out needs room for 7 bytes.
    int length = frameSize + 7;
    int channels = c.channels & 7;
    out[0] = 0xFF;
    out[1] = 0xF1;
    out[2] = static_cast<uint8_t>((1 << 6) | ((c.frequencyIndex & 0x0F) << 2) | (channels >> 2));
    out[3] = static_cast<uint8_t>(((channels & 3) << 6) | ((length >> 11) & 3));
    out[4] = static_cast<uint8_t>(length >> 3);
    out[5] = static_cast<uint8_t>(((length & 7) << 5) | 0x1F);
    out[6] = 0xFC;
}

void CMKVEbmlHeader::ReadHeaderChildren(const uint8_t* body, uint64_t size)
{
    std::memset(m_szDocType, 0, sizeof(m_szDocType));
    if (!body)
        return;
    Walk(body, static_cast<size_t>(size), [&](uint32_t id, const uint8_t* e, size_t en, size_t) {
        if (id != 0x4282)
            return;
        std::memset(m_szDocType, 0, sizeof(m_szDocType));
        // At most one byte less than the array is copied, so a zero from the memset still ends the
        // text.
        std::memcpy(m_szDocType, e, en < sizeof(m_szDocType) - 1 ? en : sizeof(m_szDocType) - 1);
    });
}

int CMKVTrackObject::ReadTrackEntries(const uint8_t* p, size_t n)
{
    try {
        std::vector<MKVTrackInfo> tracks;
        int result = MKVReadTrackEntries(p, n, &tracks);
        // Swapped in only on success, so a failed read leaves the earlier list in place.
        if (result == 0)
            m_tracks.swap(tracks);
        return result;
    } catch (const std::bad_alloc&) {
        return 13;
    }
}
