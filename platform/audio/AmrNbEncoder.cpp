/*
 * Turns speech frames into AMR-NB storage frames by driving one opencore-amr encoder state. Open
 * makes the state, Encode feeds it 160 samples a call, and Close or the destructor frees it. The
 * codec state carries over between frames, so separate streams need separate objects.
 */
#include "audio/AmrNbEncoder.h"

#include <opencore-amrnb/interf_enc.h>

#include <cstring>

namespace zaudio {

CAmrNbEncoder::~CAmrNbEncoder()
{
    Close();
}

int CAmrNbEncoder::Open(int mode, int dtx)
{
    if (mode < 0 || mode > 7 || (dtx != 0 && dtx != 1)) {
        return -1;
    }
    // The old state goes first, so when the new one cannot be made the encoder is left closed.
    Close();
    m_pState = Encoder_Interface_init(dtx);
    if (m_pState == nullptr) {
        return -2;
    }
    m_nMode = mode;
    return 0;
}

void CAmrNbEncoder::Close()
{
    if (m_pState != nullptr) {
        Encoder_Interface_exit(m_pState);
        m_pState = nullptr;
    }
}

int CAmrNbEncoder::Encode(const int16_t* samples, uint8_t* out, int outSize)
{
    if (m_pState == nullptr || samples == nullptr || out == nullptr || outSize < kMaxFrameBytes) {
        return -1;
    }
    // The codec filters its input in place; the caller's samples stay as they are.
    int16_t frame[kFrameSamples];
    std::memcpy(frame, samples, sizeof frame);
    int n = Encoder_Interface_Encode(m_pState, static_cast<enum Mode>(m_nMode), frame, out, 0);
    return n > 0 && n <= kMaxFrameBytes ? n : -1;
}

bool CAmrNbEncoder::IsHomingFrame(const int16_t* samples)
{
    if (samples == nullptr) {
        return false;
    }
    for (int i = 0; i < kFrameSamples; ++i) {
        if (samples[i] != 0x0008) {
            return false;
        }
    }
    return true;
}

int CAmrNbEncoder::StorageFrameBytes(int frameType)
{
    // Indexed by frame type, header byte included: mode 7 gives 1 + 31 = 32, the silence
    // descriptor (8) 6, and no data (15) the header alone.
    static const int kBytes[16] = {13, 14, 16, 18, 20, 21, 27, 32, 6, 0, 0, 0, 0, 0, 0, 1};
    return frameType >= 0 && frameType < 16 ? kBytes[frameType] : 0;
}

}  // namespace zaudio
