#pragma once

#include <cstdint>

// The video encoder layer: H.264 pictures from planar 4:2:0 input, one
// encoded picture out for every picture in (no look-ahead, no B pictures), so
// that a caller can pack each result as one frame.

// Ten 32-bit values, in this order.
struct VENC_PARAM {
    int32_t nWidth;  // input picture
    int32_t nHeight;
    int32_t nOutWidth;  // encoded picture (the input is scaled when they differ)
    int32_t nOutHeight;
    int32_t nBitRate;       // bit/s
    int32_t nFrameRate;     // pictures per second
    int32_t nMaxFrameRate;  // not above this rate: the lower of the two is used
    int32_t nKeyInterval;   // pictures from one key picture to the next
    int32_t nQuality;       // 1 (coarsest allowed) to 100 (finest): caps the quantiser
    int32_t nConstantRate;  // 1: hold the bit rate (rate buffer of one second); 0: average only
};

// The input: planar Y, U, V of nWidth x nHeight, each plane without padding.
struct VENC_INPUT {
    const uint8_t* pPicture;
};

enum { VENC_FRAME_KEY = 0, VENC_FRAME_NONKEY = 1 };

// What one call produced; the bytes stay valid until the next call on the same handle.
struct VENC_OUTPUT {
    const uint8_t* pData;  // Annex B, parameter sets before every key picture
    int32_t nLength;
    int32_t nFrameType;  // VENC_FRAME_KEY or VENC_FRAME_NONKEY
};

using VENC_HANDLE = void*;

// A handle, or null when the values are out of range or no encoder can be opened.
VENC_HANDLE VENC_Open(const VENC_PARAM* param);
// 0 with *output filled (nLength may be 0 while the encoder holds a picture);
// -1 for a null argument or an unknown handle, -2 when encoding fails.
int VENC_Encode(VENC_HANDLE handle, const VENC_INPUT* input, VENC_OUTPUT* output);
// 0, or -1 for an unknown handle.
int VENC_Close(VENC_HANDLE handle);
