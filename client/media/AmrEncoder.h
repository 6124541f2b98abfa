#pragma once

#include <cstdint>

// The AMR-NB speech encoder of talk capture over the codec library: 16-bit
// mono PCM at 8000 Hz in, frames in the RFC 4867 storage format out. Results
// are 0 on success, negative on failure.

struct AmrEncContext;

struct AmrEncFormat {
    int nMode;  // 0 (4.75 kbit/s) to 7 (12.2 kbit/s)
    int nDtx;   // 0 or 1
};

// One captured block.
struct AmrPcmBlock {
    const int16_t* pSamples;
    int nSampleRate;
    int nLength;  // bytes
    int nBits;
    int nStep;  // bytes from one sample to the next
    int nChannels;
};

// -2 for a null out pointer, -1 when memory fails; a context with an empty frame buffer.
int amr_Enc_Init(AmrEncContext** context);
// -2 for null arguments, -14 for a mode outside 0..7, -6 for a DTX value
// other than 0 or 1 or when the codec state cannot be made.
int amr_Enc_SetFormat(AmrEncContext* context, const AmrEncFormat* format);
// Appends the frames the block completes to out (at most outSize bytes);
// samples short of a frame wait for the next block. -2 null arguments, -3 a
// length of 0 or less or odd, -9 not one channel, -10 not 8000 Hz, -12 not
// 16 bits, -11 a step below 2 bytes, -4 the codec failed on a frame (or the
// frame would not fit out), -13 after a frame that is the codec's homing
// frame (every sample 0x0008): the rest of the block is not encoded.
int amr_Enc_Encode(AmrEncContext* context, const AmrPcmBlock* block, uint8_t* out, int outSize,
                   int* outLength);
// -2 for null; frees the context and sets it to null; 0.
int amr_Enc_DeInit(AmrEncContext** context);
