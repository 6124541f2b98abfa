#include "client/media/RtpVideoUnpacker.h"

#include <cstring>

namespace GXM {

namespace {

constexpr uint8_t kStartCode[4] = {0, 0, 0, 1};

void AppendNal(std::vector<uint8_t>* out, const uint8_t* nal, int n)
{
    out->insert(out->end(), kStartCode, kStartCode + 4);
    out->insert(out->end(), nal, nal + n);
}

// A transport stream read in pieces of any size. A piece that starts on a sync
// byte is one when every 188th byte is one too (0x47 also heads an H.264
// parameter set, but a parameter set never fills a packet). A piece may also
// start inside a packet, when the first pieces of a stream arrived before its
// port was bound: then three sync bytes 188 apart from some offset in the
// first packet tell it, which an RTP payload matches by chance almost never.
bool SyncEvery188From(const uint8_t* p, int n, int first)
{
    for (int at = first; at < n; at += 188) {
        if (p[at] != 0x47) {
            return false;
        }
    }
    return true;
}

bool IsTransportStream(const uint8_t* p, int n)
{
    if (n < 188) {
        return false;
    }
    if (SyncEvery188From(p, n, 0)) {
        return true;
    }
    for (int first = 1; first < 188 && first + 2 * 188 < n; ++first) {
        if (SyncEvery188From(p, n, first)) {
            return true;
        }
    }
    return false;
}

}  // namespace

RtpVideoUnpacker::Kind RtpVideoUnpacker::Classify(const uint8_t* p, int n)
{
    if (p == nullptr || n < 2 || IsTransportStream(p, n) || (p[0] & 0x80) != 0) {
        return kOther;
    }
    // H.265: parameter sets, aggregation or fragmentation units of layer 0, temporal id 1. None of
    // these first bytes starts a usual H.264 unit.
    if (n >= 3 && p[1] == 0x01 &&
        (p[0] == 0x40 || p[0] == 0x42 || p[0] == 0x44 || p[0] == 0x60 || p[0] == 0x62)) {
        return kH265;
    }
    // H.264: a single unit, an aggregation packet, or the first fragment of a unit. The maker's own
    // frames ("Z", type 26), program and elementary streams (a zero byte) are none of these.
    const int type = p[0] & 0x1F;
    if ((type >= 1 && type <= 23) || type == 24) {
        return kH264;
    }
    if (type == 28 && n >= 3 && (p[1] & 0x80) != 0) {
        return kH264;
    }
    return kOther;
}

bool RtpVideoUnpacker::Unpack(const uint8_t* payload, int length, std::vector<uint8_t>* out)
{
    if (m_kind == kUndecided) {
        m_kind = Classify(payload, length);
    }
    if (m_kind == kOther || payload == nullptr || length <= 0) {
        return false;
    }
    out->clear();
    if (m_kind == kH264) {
        UnpackH264(payload, length, out);
    } else {
        UnpackH265(payload, length, out);
    }
    return true;
}

void RtpVideoUnpacker::UnpackH264(const uint8_t* p, int n, std::vector<uint8_t>* out)
{
    const int type = p[0] & 0x1F;
    if (type >= 1 && type <= 23) {
        m_bInFragment = false;
        AppendNal(out, p, n);
    } else if (type == 24) {
        // Aggregation: 16-bit sizes, each unit within the payload.
        m_bInFragment = false;
        int at = 1;
        while (at + 2 <= n) {
            const int size = (p[at] << 8) | p[at + 1];
            at += 2;
            if (size == 0 || at + size > n) {
                break;
            }
            AppendNal(out, p + at, size);
            at += size;
        }
    } else if (type == 28 && n >= 2) {
        const bool start = (p[1] & 0x80) != 0;
        const bool end = (p[1] & 0x40) != 0;
        if (start) {
            out->insert(out->end(), kStartCode, kStartCode + 4);
            out->push_back(uint8_t((p[0] & 0xE0) | (p[1] & 0x1F)));
            m_bInFragment = true;
        }
        // A fragment whose start was lost is no use to the decoder.
        if (m_bInFragment) {
            out->insert(out->end(), p + 2, p + n);
        }
        if (end) {
            m_bInFragment = false;
        }
    }
}

void RtpVideoUnpacker::UnpackH265(const uint8_t* p, int n, std::vector<uint8_t>* out)
{
    if (n < 3) {
        return;
    }
    const int type = (p[0] >> 1) & 0x3F;
    if (type < 48) {
        m_bInFragment = false;
        AppendNal(out, p, n);
    } else if (type == 48) {
        m_bInFragment = false;
        int at = 2;
        while (at + 2 <= n) {
            const int size = (p[at] << 8) | p[at + 1];
            at += 2;
            if (size == 0 || at + size > n) {
                break;
            }
            AppendNal(out, p + at, size);
            at += size;
        }
    } else if (type == 49) {
        const bool start = (p[2] & 0x80) != 0;
        const bool end = (p[2] & 0x40) != 0;
        if (start) {
            out->insert(out->end(), kStartCode, kStartCode + 4);
            out->push_back(uint8_t((p[0] & 0x81) | ((p[2] & 0x3F) << 1)));
            out->push_back(p[1]);
            m_bInFragment = true;
        }
        if (m_bInFragment) {
            out->insert(out->end(), p + 3, p + n);
        }
        if (end) {
            m_bInFragment = false;
        }
    }
}

}  // namespace GXM
