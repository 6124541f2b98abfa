#pragma once
// The parts of an AVI header list the AVI readers use, and the codec mapping they share.

#include <cstddef>
#include <cstdint>

struct SPAviStreamHeader {
    uint32_t handler = 0;
    uint32_t scale = 0;
    uint32_t rate = 0;
    uint32_t sampleSize = 0;
};

struct SPAviHeaders {
    uint32_t flags = 0;
    uint32_t width = 0;   // main header
    uint32_t height = 0;  // main header
    int32_t bitmapWidth = 0;
    int32_t bitmapHeight = 0;
    SPAviStreamHeader video;
    SPAviStreamHeader audio;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint16_t bitsPerSample = 0;
    int videoEncoding = 0;
    int audioEncoding = 7;
};

// Reads the main header from the 64 bytes of the avih chunk and the stream lists of the rest of the
// header list, then maps the codecs.
void SPReadAviHeaders(const uint8_t* avih, const uint8_t* streams, size_t streamBytes, SPAviHeaders* out);
