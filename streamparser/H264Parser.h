#pragma once
// The H.264 header parser: walks the NAL units of one buffer, keeps the parameter sets it sees,
// parses each slice header and checks that the buffer holds one well-formed access unit.

#include <cstdint>

struct H264StreamContext;

struct H264InputRecord {
    const uint8_t* data;
    int32_t length;
    int32_t reserved;
};

struct H264FrameResult {
    int32_t width;   // cropped
    int32_t height;  // cropped
    int32_t noSps;   // 1 when no valid SPS was parsed from this buffer
    int32_t position;
    int32_t frameRate;
    int32_t maxNumRefFrames;
    int32_t pictureStructure;  // 3 frame, 1 top field, 2 bottom field
    int32_t codedWidth;
    int32_t codedHeight;
    int32_t reserved[4];
};

H264StreamContext* H264_Stream_Open();
// 0 and the result filled, or a negative code with the result untouched.
int H264_Stream_Parse(H264StreamContext* context, const H264InputRecord* input, H264FrameResult* result);
int H264_Stream_Close(H264StreamContext* context);
// The text of the last message the parser gave for this context ("" when none).
const char* H264_Stream_LastMessage(const H264StreamContext* context);
