#pragma once

#include <cstdint>

namespace zaudio {

// AMR-NB speech encoding (opencore-amr's 3GPP encoder): 160 samples of 8000 Hz
// 16-bit mono speech make one frame in the RFC 4867 storage format, a header
// byte (frame type << 3 | 0x04) followed by the speech bits.
class CAmrNbEncoder {
public:
    static constexpr int kFrameSamples = 160;
    // The longest storage frame (mode 7: 1 + 31 bytes).
    static constexpr int kMaxFrameBytes = 32;

    CAmrNbEncoder() = default;
    ~CAmrNbEncoder();
    CAmrNbEncoder(const CAmrNbEncoder&) = delete;
    CAmrNbEncoder& operator=(const CAmrNbEncoder&) = delete;

    // mode 0 (4.75 kbit/s) to 7 (12.2 kbit/s). 0; -1 for a mode or DTX value
    // out of range, -2 when the codec state cannot be made.
    int Open(int mode, int dtx);
    void Close();
    bool IsOpen() const { return m_pState != nullptr; }
    int Mode() const { return m_nMode; }

    // Encodes one frame into out; the bytes written, or -1 when the encoder is
    // not open, an argument is null or out is too small.
    int Encode(const int16_t* samples, uint8_t* out, int outSize);

    // The codec's homing frame: every sample 0x0008.
    static bool IsHomingFrame(const int16_t* samples);
    // Storage frame size of a frame type (the header byte's bits 6..3), header included; 0 when unknown.
    static int StorageFrameBytes(int frameType);

private:
    void* m_pState = nullptr;
    int m_nMode = 7;
};

}  // namespace zaudio
