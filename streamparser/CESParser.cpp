/*
 * Tells codecs apart by the byte after a 00 00 01 start code; the first recognised one decides.
 */
#include "streamparser/CESParser.h"

int DetectESCodec(const uint8_t* data, unsigned length)
{
    if (data == nullptr || length < 4) {
        return -1;
    }
    for (unsigned i = 0; i + 4 <= length; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1) {
            continue;
        }
        uint8_t b = data[i + 3];
        if (b == 0xB0) {
            return 0;
        }
        if ((b & 0x1F) == 7 || (b & 0x1F) == 1) {
            return 1;
        }
        // 0x40 gets this far because its low five bits are 0, and (0x40 >> 1) & 0x3F is 32.
        int hevc = (b >> 1) & 0x3F;
        if (hevc == 32 || hevc == 33 || hevc == 34) {
            return 2;
        }
    }
    return -1;
}
