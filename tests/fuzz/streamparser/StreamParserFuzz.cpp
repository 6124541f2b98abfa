// Feeds one stream parser (or the signature probe, type 0) with the input cut into blocks whose sizes
// the input's first byte chooses, and drains every record, touching every byte it points at.
#include <cstddef>
#include <cstdint>

#include "streamparser/SPInterface.h"

#ifndef SP_FUZZ_STREAM_TYPE
#define SP_FUZZ_STREAM_TYPE 0
#endif

namespace {
volatile uint8_t g_sink;

void Touch(const uint8_t* p, int n)
{
    if (p == nullptr) {
        return;
    }
    uint8_t x = 0;
    for (int i = 0; i < n; ++i) {
        x ^= p[i];
    }
    g_sink = x;
}

void Drain(int h)
{
    SP_FrameInfo info;
    while (SP_GetOneFrame(h, &info) == 0) {
        Touch(info.pPayload, info.nPayloadLength);
        Touch(info.pFrame, info.nFrameLength);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    size_t block = 1 + data[0] * 37;
    ++data;
    --size;
    int h = SP_FUZZ_STREAM_TYPE == 0 ? SP_CreateStreamParser(1048576)
                                     : SP_CreateStreamParserEx(SP_FUZZ_STREAM_TYPE, 1048576);
    if (h == 0) {
        return 0;
    }
    for (size_t at = 0; at < size; at += block) {
        size_t n = size - at < block ? size - at : block;
        SP_ParseData(h, data + at, static_cast<int>(n));
        Drain(h);
    }
    SP_Flush(h);
    Drain(h);
    SP_Close(h);
    return 0;
}
