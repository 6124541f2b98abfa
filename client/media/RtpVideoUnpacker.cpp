#include "client/media/RtpVideoUnpacker.h"

#include <strings.h>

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

bool FitsH264(const uint8_t* p, int n)
{
    if ((p[0] & 0x80) != 0) {
        return false;
    }
    const int type = p[0] & 0x1F;
    const bool reference = (p[0] & 0x60) != 0;
    switch (type) {
        case 1:
            return true;
        case 5:  // an IDR slice and the parameter sets are always referenced
        case 7:
        case 8:
            return reference;
        case 6:  // SEI, delimiters and fillers never are
        case 9:
        case 10:
        case 11:
        case 12:
            return !reference;
        case 24:
            return n >= 3;
        case 28: {
            if (n < 3 || (p[1] & 0x20) != 0 || (p[1] & 0xC0) == 0xC0) {
                return false;
            }
            const int inner = p[1] & 0x1F;
            return inner >= 1 && inner <= 23;
        }
        default:  // partitions, extensions and the interleaved forms: not what cameras send
            return false;
    }
}

bool IsH265Type(int type)
{
    return type <= 9 || (type >= 16 && type <= 21) || (type >= 32 && type <= 40) || type == 48 || type == 49;
}

bool FitsH265(const uint8_t* p, int n)
{
    // Base layer only, with a temporal id of at least 1 as every unit carries.
    if (n < 3 || (p[0] & 0x81) != 0 || (p[1] & 0xF8) != 0 || (p[1] & 0x07) == 0) {
        return false;
    }
    const int type = (p[0] >> 1) & 0x3F;
    if (!IsH265Type(type)) {
        return false;
    }
    if (type == 49) {
        return (p[2] & 0xC0) != 0xC0 && IsH265Type(p[2] & 0x3F) && (p[2] & 0x3F) < 48;
    }
    return true;
}

// A JPEG picture in RTP: an 8-byte main header (type-specific 0, fragment offset, type, Q, width and
// height in 8-pixel blocks) before the scan.
bool FitsJpeg(const uint8_t* p, int n)
{
    if (n <= 8) {
        return false;
    }
    const int type = p[4];
    return p[0] == 0 && (type == 0 || type == 1 || type == 64 || type == 65) && p[5] != 0 && p[6] != 0 &&
           p[7] != 0;
}

}  // namespace

RtpVideoUnpacker::Fit RtpVideoUnpacker::Classify(const uint8_t* p, int n)
{
    Fit fit;
    if (p == nullptr || n < 2) {
        return fit;
    }
    // Transport streams, start codes of program and elementary streams, the maker's frames.
    fit.bOther = IsTransportStream(p, n) || (n >= 3 && p[0] == 0 && p[1] == 0 && p[2] == 1) ||
                 (n >= 4 && std::memcmp(p, "ZRAV", 4) == 0);
    fit.bH264 = FitsH264(p, n);
    fit.bH265 = FitsH265(p, n);
    fit.bJpeg = FitsJpeg(p, n);
    return fit;
}

RtpVideoUnpacker::Kind RtpVideoUnpacker::KindOfEncoding(const char* name)
{
    if (name == nullptr) {
        return kUndecided;
    }
    if (strcasecmp(name, "H264") == 0) {
        return kH264;
    }
    if (strcasecmp(name, "H265") == 0 || strcasecmp(name, "HEVC") == 0) {
        return kH265;
    }
    if (strcasecmp(name, "JPEG") == 0) {
        return kJpeg;
    }
    if (strcasecmp(name, "MP2T") == 0 || strcasecmp(name, "MP2P") == 0 || strcasecmp(name, "PS") == 0) {
        return kOther;
    }
    return kUndecided;
}

void RtpVideoUnpacker::SetEncodingName(const char* name)
{
    const Kind kind = KindOfEncoding(name);
    if (kind == kUndecided) {
        return;
    }
    m_kind = kind;
    m_bFixed = true;
    m_bInFragment = false;
    m_bParamsSeen = false;
}

bool RtpVideoUnpacker::Fits(const uint8_t* p, int n) const
{
    const Fit fit = Classify(p, n);
    switch (m_kind) {
        case kH264:
            return fit.bH264;
        case kH265:
            return fit.bH265;
        case kJpeg:
            return fit.bJpeg;
        default:
            // Another stream's pieces fit a codec by chance, but never only one of them for long.
            return fit.bOther || fit.bH264 == fit.bH265;
    }
}

void RtpVideoUnpacker::Vote(const uint8_t* p, int n)
{
    const Fit fit = Classify(p, n);
    const bool sameShape = fit.bJpeg && m_nJpeg > 0 && std::memcmp(m_jpegShape, p + 4, 1) == 0 &&
                           std::memcmp(m_jpegShape + 1, p + 6, 2) == 0;
    if (fit.bJpeg && (sameShape || !fit.bOther)) {
        m_nJpeg = sameShape ? m_nJpeg + 1 : 1;
        m_jpegShape[0] = p[4];
        m_jpegShape[1] = p[6];
        m_jpegShape[2] = p[7];
    } else if (fit.bOther) {
        m_kind = kOther;
        return;
    } else if (fit.bH264 && !fit.bH265) {
        ++m_nH264;
    } else if (fit.bH265 && !fit.bH264) {
        ++m_nH265;
    } else if (!fit.bH264 && !fit.bH265) {
        ++m_nNeither;
    }
    if (m_nJpeg >= kVotesToDecide) {
        m_kind = kJpeg;
    } else if (m_nNeither >= 2 || (m_nH264 > 0 && m_nH265 > 0 && m_nNeither > 0)) {
        m_kind = kOther;  // a codec's payloads always fit it
    } else if (m_nH264 >= kVotesToDecide && m_nH265 == 0) {
        m_kind = kH264;
    } else if (m_nH265 >= kVotesToDecide && m_nH264 == 0) {
        m_kind = kH265;
    } else if (int(m_held.size()) >= kMaxHeldPayloads || m_nHeldBytes >= size_t(kMaxHeldBytes)) {
        if (m_nH264 > m_nH265 && m_nH264 > m_nNeither) {
            m_kind = kH264;
        } else if (m_nH265 > m_nH264 && m_nH265 > m_nNeither) {
            m_kind = kH265;
        } else if (m_nNeither == 0 && m_nJpeg == 0) {
            m_kind = kH264;  // every payload fits both: the commoner one
        } else {
            m_kind = kOther;
        }
    }
}

RtpVideoUnpacker::Result RtpVideoUnpacker::Release(std::vector<uint8_t>* out)
{
    out->clear();
    Result result = kVideo;
    if (m_kind == kOther) {
        for (const std::vector<uint8_t>& held : m_held) {
            out->insert(out->end(), held.begin(), held.end());
        }
        result = kPassOn;
    } else if (m_kind == kJpeg) {
        result = kUnsupported;
    } else {
        for (const std::vector<uint8_t>& held : m_held) {
            UnpackOne(held.data(), int(held.size()), out);
        }
    }
    m_held.clear();
    m_nHeldBytes = 0;
    m_nH264 = m_nH265 = m_nJpeg = m_nNeither = 0;
    return result;
}

RtpVideoUnpacker::Result RtpVideoUnpacker::Unpack(const uint8_t* payload, int length,
                                                  std::vector<uint8_t>* out)
{
    out->clear();
    if (payload == nullptr || length <= 0) {
        return m_kind == kOther ? kPassOn : kHeld;
    }
    if (m_kind != kUndecided && !m_bFixed) {
        m_nMisfits = Fits(payload, length) ? 0 : m_nMisfits + 1;
        if (m_nMisfits >= kMisfitsToRecheck) {
            m_kind = kUndecided;
            m_nMisfits = 0;
            m_bInFragment = false;
            m_bParamsSeen = false;
        }
    }
    if (m_kind == kUndecided) {
        m_held.emplace_back(payload, payload + length);
        m_nHeldBytes += size_t(length);
        Vote(payload, length);
        return m_kind == kUndecided ? kHeld : Release(out);
    }
    switch (m_kind) {
        case kOther:
            return kPassOn;
        case kJpeg:
            return kUnsupported;
        default:
            UnpackOne(payload, length, out);
            return kVideo;
    }
}

void RtpVideoUnpacker::UnpackOne(const uint8_t* p, int n, std::vector<uint8_t>* out)
{
    if (m_kind == kH264) {
        UnpackH264(p, n, out);
    } else if (m_kind == kH265) {
        UnpackH265(p, n, out);
    }
}

bool RtpVideoUnpacker::Admit(int nalType)
{
    // Nothing before the first parameter set can be decoded, and a player probing the stream takes
    // slices without one for some other format.
    if (!m_bParamsSeen) {
        m_bParamsSeen = m_kind == kH264 ? nalType == 7 : (nalType == 32 || nalType == 33);
    }
    return m_bParamsSeen;
}

void RtpVideoUnpacker::UnpackH264(const uint8_t* p, int n, std::vector<uint8_t>* out)
{
    const int type = p[0] & 0x1F;
    if (type >= 1 && type <= 23) {
        m_bInFragment = false;
        if (Admit(type)) {
            AppendNal(out, p, n);
        }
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
            if (Admit(p[at] & 0x1F)) {
                AppendNal(out, p + at, size);
            }
            at += size;
        }
    } else if (type == 28 && n >= 2) {
        const bool start = (p[1] & 0x80) != 0;
        const bool end = (p[1] & 0x40) != 0;
        if (start) {
            m_bInFragment = Admit(p[1] & 0x1F);
            if (m_bInFragment) {
                out->insert(out->end(), kStartCode, kStartCode + 4);
                out->push_back(uint8_t((p[0] & 0xE0) | (p[1] & 0x1F)));
            }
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
        if (Admit(type)) {
            AppendNal(out, p, n);
        }
    } else if (type == 48) {
        m_bInFragment = false;
        int at = 2;
        while (at + 2 <= n) {
            const int size = (p[at] << 8) | p[at + 1];
            at += 2;
            if (size == 0 || at + size > n) {
                break;
            }
            if (Admit((p[at] >> 1) & 0x3F)) {
                AppendNal(out, p + at, size);
            }
            at += size;
        }
    } else if (type == 49) {
        const bool start = (p[2] & 0x80) != 0;
        const bool end = (p[2] & 0x40) != 0;
        if (start) {
            m_bInFragment = Admit(p[2] & 0x3F);
            if (m_bInFragment) {
                out->insert(out->end(), kStartCode, kStartCode + 4);
                out->push_back(uint8_t((p[0] & 0x81) | ((p[2] & 0x3F) << 1)));
                out->push_back(p[1]);
            }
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
