#pragma once

#include <cstdint>

// The stream packer: each request becomes one frame of the maker's own stream
// (ZRAV), laid out as the stream parser reads it: a 24-byte header with its
// sum, the items that name the codec, the rate and the size (key pictures) or
// the sound's format, the payload, and the "zrav" tail with the length.

using ZRS_HANDLE = void*;

enum { ZRS_KIND_PICTURE = 1, ZRS_KIND_AUDIO = 2 };

// One request. The packer fills pOut and nOutLength; the bytes stay valid
// until the next request on the same handle.
struct ZRS_PACK_REQUEST {
    int32_t nKind;  // ZRS_KIND_PICTURE or ZRS_KIND_AUDIO
    int32_t nKey;   // pictures: 1 a key picture
    int32_t nReserved0;
    int32_t nEncodeType;  // pictures: 4 (H.264); sound: 7 (8-bit) or 16 (16-bit)
    const uint8_t* pOut;
    int32_t nOutLength;
    const uint8_t* pIn;
    int32_t nInLength;
    int32_t nFrameNumber;
    int32_t nReserved1;
    uint8_t nFrameRate;  // pictures
    uint8_t nReserved2;
    uint16_t nWidth;  // pictures
    uint16_t nHeight;
    uint16_t nReserved3;
    uint8_t nBitsPerSample;  // sound: 8 or 16
    uint8_t nChannels;       // sound
    uint16_t time[6];        // pictures: year, month, day, hour, minute, second
    int32_t nSampleRate;     // sound: samples per second (0: 8000)
};

// (0, 8, &handle): a packer. 0, or -1 for a null handle pointer.
int ZRS_Create(int reserved, int version, ZRS_HANDLE* handle);
// 0 with the frame in pOut/nOutLength; -1 for a null or unknown handle, a
// null request, no input, an unknown kind or a sample rate the format has no code for.
int ZRS_Pack(ZRS_HANDLE handle, ZRS_PACK_REQUEST* request);
// 0, or -1 for an unknown handle.
int ZRS_Release(ZRS_HANDLE handle);
