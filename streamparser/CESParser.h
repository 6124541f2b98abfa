#pragma once
// Reads picture size, frame rate and frame type out of one video frame's coded bytes.

#include <cstdint>

#include "streamparser/SPTypes.h"

class CESParser {
public:
    virtual ~CESParser() = default;
    // 0 on success, negative when nothing usable was found.
    virtual int ParseFrameInfo(const uint8_t* data, int length, SP_FrameInfo* info) = 0;
    // 0 I, 1 P, 2 B, -1 not found.
    virtual int GetFrameType(const uint8_t* data, int length) = 0;
    virtual int GetEncoding() const = 0;
};

// 0 MPEG-4 Visual, 1 H.264, 2 H.265, -1 none.
int DetectESCodec(const uint8_t* data, unsigned length);
