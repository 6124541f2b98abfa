#pragma once

#include <cstdint>
#include <vector>

namespace GXM {

// Streams that carry H.264 or H.265 straight in RTP (one NAL unit, a
// fragment of one, or several in one payload) reach the render as bare
// payloads, which neither the stream parser nor a decoder can cut. This turns
// each payload into Annex B bytes (start codes before the NAL units). The
// first payload tells the kind; payloads of any other stream (the maker's own
// frames, transport or program streams) are left alone.
class RtpVideoUnpacker {
public:
    enum Kind { kUndecided, kOther, kH264, kH265 };

    // The kind a stream's first payload shows.
    static Kind Classify(const uint8_t* payload, int length);

    Kind GetKind() const { return m_kind; }
    // Decides the kind at the first payload; true when the payload was
    // unpacked into out (replacing its contents), false when it is not of an
    // RTP video stream and goes on as it is.
    bool Unpack(const uint8_t* payload, int length, std::vector<uint8_t>* out);

private:
    void UnpackH264(const uint8_t* p, int n, std::vector<uint8_t>* out);
    void UnpackH265(const uint8_t* p, int n, std::vector<uint8_t>* out);

    Kind m_kind = kUndecided;
    bool m_bInFragment = false;  // a fragmented NAL unit has begun and not ended
};

}  // namespace GXM
