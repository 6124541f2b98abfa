#pragma once
// Feeding a stream analyzer and collecting what it gives back.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "streamparser/SPInterface.h"

struct CollectedFrame {
    SP_FrameInfo info;
    std::vector<uint8_t> payload;
    std::vector<uint8_t> frame;
};

inline void DrainFrames(int handle, std::vector<CollectedFrame>* out)
{
    SP_FrameInfo info;
    while (SP_GetOneFrame(handle, &info) == 0) {
        CollectedFrame f;
        f.info = info;
        if (info.pPayload != nullptr && info.nPayloadLength > 0) {
            f.payload.assign(info.pPayload, info.pPayload + info.nPayloadLength);
        }
        if (info.pFrame != nullptr && info.nFrameLength > 0) {
            f.frame.assign(info.pFrame, info.pFrame + info.nFrameLength);
        }
        f.info.pPayload = nullptr;
        f.info.pFrame = nullptr;
        out->push_back(f);
    }
}

// Feeds `bytes` in blocks of `block` bytes (the whole at once for 0) and collects every record.
inline std::vector<CollectedFrame> ParseInBlocks(const std::vector<uint8_t>& bytes, size_t block,
                                                 int streamType = 0, bool flush = false)
{
    std::vector<CollectedFrame> frames;
    int h = streamType == 0 ? SP_CreateStreamParser(1048576) : SP_CreateStreamParserEx(streamType, 1048576);
    if (h == 0) {
        return frames;
    }
    if (block == 0) {
        block = bytes.size();
    }
    // A first block of fewer than four bytes is lost by design, so the first block takes at least four.
    for (size_t at = 0, n = 0; at < bytes.size(); at += n) {
        n = std::min(at == 0 ? std::max<size_t>(block, 4) : block, bytes.size() - at);
        SP_ParseData(h, bytes.data() + at, static_cast<int>(n));
        DrainFrames(h, &frames);
    }
    if (flush) {
        SP_Flush(h);
        DrainFrames(h, &frames);
    }
    SP_Close(h);
    return frames;
}

inline std::vector<CollectedFrame> SoundFrames(const std::vector<CollectedFrame>& frames)
{
    std::vector<CollectedFrame> sound;
    for (const auto& f : frames) {
        if (f.info.nCheckResult == 0) {
            sound.push_back(f);
        }
    }
    return sound;
}
