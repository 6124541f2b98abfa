// The elementary-stream parsers and the H.264 header parser over arbitrary bytes, cut into frames
// at the sizes the input's first bytes choose, with one parser of each kind for the whole input.
#include <cstddef>
#include <cstdint>

#include "streamparser/CH264ESParser.h"
#include "streamparser/CH265ESParser.h"
#include "streamparser/CMPEG4ESParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    size_t frame = 1 + (static_cast<size_t>(data[0]) << 4 | data[1]);
    data += 2;
    size -= 2;
    CH264ESParser h264;
    CH265ESParser h265;
    CMPEG4ESParser mpeg4;
    CESParser* parsers[] = {&h264, &h265, &mpeg4};
    for (size_t at = 0; at < size; at += frame) {
        int n = static_cast<int>(size - at < frame ? size - at : frame);
        for (CESParser* parser : parsers) {
            SP_FrameInfo info{};
            parser->ParseFrameInfo(data + at, n, &info);
            parser->GetFrameType(data + at, n);
        }
        DetectESCodec(data + at, static_cast<unsigned>(n));
    }
    return 0;
}
