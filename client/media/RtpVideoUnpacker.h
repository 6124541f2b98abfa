#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace GXM {

// Streams that carry H.264 or H.265 straight in RTP (one NAL unit, a
// fragment of one, or several in one payload) reach the render as bare
// payloads, which neither the stream parser nor a decoder can cut. This turns
// each payload into Annex B bytes (start codes before the NAL units), from
// the first parameter set on.
// Payloads of any other stream (the maker's own frames, transport or program
// streams) go on as they are. JPEG pictures in RTP are recognised so that the
// caller can say it cannot show them.
//
// The kind is never read off one payload: a stream may be joined anywhere
// (in the middle of a fragmented unit, after lost packets), and a single
// H.265 slice or SEI unit reads as an H.264 one. Payloads are held until a few
// of them agree, then passed on in order; a stream whose payloads stop
// fitting the kind taken is looked at again.
class RtpVideoUnpacker {
public:
    enum Kind { kUndecided, kOther, kH264, kH265, kJpeg };
    enum Result {
        kHeld,    // kept until the kind is known; nothing to pass on yet
        kVideo,   // out holds Annex B bytes (possibly none)
        kPassOn,  // goes on unchanged: out holds the held payloads and this one, or is empty for this one
                  // alone
        kUnsupported,  // a stream the player cannot show; dropped
    };
    enum {
        kVotesToDecide = 3,
        kMaxHeldPayloads = 64,
        kMaxHeldBytes = 262144,
        kMisfitsToRecheck = 32,
    };

    // What one payload could be, judged alone.
    struct Fit {
        bool bOther = false;  // a transport or program stream, or the maker's frames
        bool bH264 = false;
        bool bH265 = false;
        bool bJpeg = false;
    };
    static Fit Classify(const uint8_t* payload, int length);
    // The kind an SDP encoding name gives ("H264", "H265", "MP2T", "JPEG"); kUndecided when it tells nothing.
    static Kind KindOfEncoding(const char* encodingName);

    Kind GetKind() const { return m_kind; }
    // Takes the kind from the stream's description; payloads are then not judged.
    void SetEncodingName(const char* encodingName);
    Result Unpack(const uint8_t* payload, int length, std::vector<uint8_t>* out);

private:
    void Vote(const uint8_t* p, int n);
    Result Release(std::vector<uint8_t>* out);
    void UnpackOne(const uint8_t* p, int n, std::vector<uint8_t>* out);
    void UnpackH264(const uint8_t* p, int n, std::vector<uint8_t>* out);
    void UnpackH265(const uint8_t* p, int n, std::vector<uint8_t>* out);
    bool Fits(const uint8_t* p, int n) const;
    bool Admit(int nalType);

    Kind m_kind = kUndecided;
    bool m_bFixed = false;       // taken from the description
    bool m_bInFragment = false;  // a fragmented NAL unit has begun and not ended
    bool m_bParamsSeen = false;  // a sequence (or H.265 video) parameter set has gone out
    int m_nH264 = 0;             // payloads that fit only H.264, only H.265, JPEG, nothing
    int m_nH265 = 0;
    int m_nJpeg = 0;
    int m_nNeither = 0;
    uint8_t m_jpegShape[3] = {0, 0, 0};  // type, width and height of the last JPEG payload
    int m_nMisfits = 0;                  // payloads in a row that do not fit the kind taken
    std::vector<std::vector<uint8_t>> m_held;
    size_t m_nHeldBytes = 0;
};

}  // namespace GXM
