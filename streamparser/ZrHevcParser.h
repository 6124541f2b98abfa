#pragma once
// Our H.265 frame parser: picture size from the sequence parameter set, frame type from the first
// slice header of the frame.

#include <cstdint>

struct HevcParserInput {
    int32_t length;
    const uint8_t* data;
};

struct HevcParserOutput {
    int32_t width;
    int32_t height;
    int32_t frameType;  // 0 B, 1 P, 2 I
    int32_t frameRate;
};

void* HevcParserOpen();
// 0 when a slice was found, -1 otherwise.
int HevcParserOneFrame(void* handle, const HevcParserInput* input, HevcParserOutput* output);
void HevcParserClose(void* handle);
