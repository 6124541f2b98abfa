/*
 * Cuts captured PCM blocks of any length into codec frames and appends the encoded frames to the
 * caller's buffer. The context carries the codec state and the unfinished frame from one block to
 * the next, so one context serves one stream. It is made by amr_Enc_Init, opened by
 * amr_Enc_SetFormat before encoding, and freed by amr_Enc_DeInit.
 */
#include "client/media/AmrEncoder.h"

#include <cstring>
#include <memory>
#include <new>

#include "audio/AmrNbEncoder.h"

struct AmrEncContext {
    zaudio::CAmrNbEncoder encoder;  // the codec and DTX state
    int16_t frame[zaudio::CAmrNbEncoder::kFrameSamples] = {};
    int nFilled = 0;
    int nMode = 7;
    int nUsedMode = -1;  // the mode of the last frame
    int nTxType = -1;    // the frame type of the last frame (8 SID, 15 no data)
};

int amr_Enc_Init(AmrEncContext** context)
{
    if (!context)
        return -2;
    *context = new (std::nothrow) AmrEncContext;
    return *context ? 0 : -1;
}

int amr_Enc_SetFormat(AmrEncContext* context, const AmrEncFormat* format)
{
    if (!context || !format)
        return -2;
    if (format->nMode < 0 || format->nMode > 7)
        return -14;
    if (format->nDtx != 0 && format->nDtx != 1)
        return -6;
    if (context->encoder.Open(format->nMode, format->nDtx) != 0)
        return -6;  // Open leaves no state behind
    context->nMode = format->nMode;
    // Samples collected under the previous format are dropped, so the first frame holds only new
    // ones.
    context->nFilled = 0;
    return 0;
}

int amr_Enc_Encode(AmrEncContext* context, const AmrPcmBlock* block, uint8_t* out, int outSize,
                   int* outLength)
{
    // Cleared before the checks, so a refused block reports no output.
    if (outLength)
        *outLength = 0;
    if (!context || !block || !out || !outLength || !block->pSamples)
        return -2;
    if (block->nLength <= 0 || block->nLength % 2 != 0)
        return -3;
    if (block->nChannels != 1)
        return -9;
    if (block->nSampleRate != 8000)
        return -10;
    if (block->nBits != 16)
        return -12;
    if (block->nStep < 2)
        return -11;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(block->pSamples);
    // The bound keeps both bytes of a sample inside the block: 6 bytes with a step of 4 give
    // samples at 0 and 4. The step may be odd, hence memcpy rather than an int16_t read.
    for (int at = 0; at + 1 < block->nLength; at += block->nStep) {
        int16_t sample;
        std::memcpy(&sample, bytes + at, sizeof sample);
        context->frame[context->nFilled++] = sample;
        if (context->nFilled < zaudio::CAmrNbEncoder::kFrameSamples)
            continue;
        // Reset before encoding, so a failed frame is discarded and the next block starts a new
        // one.
        context->nFilled = 0;
        const bool homing = zaudio::CAmrNbEncoder::IsHomingFrame(context->frame);
        uint8_t encoded[zaudio::CAmrNbEncoder::kMaxFrameBytes];
        const int n = context->encoder.Encode(context->frame, encoded, int(sizeof encoded));
        // A frame that would not fit the output fails as the codec would: nothing is written past it.
        if (n <= 0 || *outLength + n > outSize)
            return -4;
        std::memcpy(out + *outLength, encoded, size_t(n));
        *outLength += n;
        context->nUsedMode = context->nMode;
        // The frame type sits in bits 3 to 6 of the header byte: 0x3C gives 7, a speech frame of
        // mode 7.
        context->nTxType = (encoded[0] >> 3) & 0x0F;
        // The homing frame is already in out and counted in outLength when -13 is returned.
        if (homing)
            return -13;
    }
    return 0;
}

int amr_Enc_DeInit(AmrEncContext** context)
{
    if (!context || !*context)
        return -2;
    delete *context;
    *context = nullptr;
    return 0;
}
