/*
 * Reads picture size and frame rate from MPEG-4 Visual headers and tells header-led data from bare
 * pictures. ParseFrameInfo steps from start code to start code and hands a video object layer to
 * ParseVol, whose result decides whether the search ends or goes on. GetFrameType works on its
 * own, with a plain byte scan.
 */
#include "streamparser/CMPEG4ESParser.h"

#include "streamparser/Mpeg4BitReader.h"

namespace {

// The video object layer header; 0 when the size was found, 1 to go on searching, -1 to give up.
int ParseVol(Mpeg4BitReader& r, SP_FrameInfo* info)
{
    // Start code, random access flag and object type. Each field from here on must be consumed at
    // its exact width, since all later ones are found by position alone.
    r.Skip(32 + 1 + 8);
    int verid = 1;
    if (r.Read(1)) {
        verid = static_cast<int>(r.Read(4));
        r.Skip(3);
    }
    // Aspect ratio 15 means that an explicit ratio of two bytes follows.
    if (r.Read(4) == 15) {
        r.Skip(16);
    }
    if (r.Read(1)) {
        r.Skip(3);
        if (r.Read(1)) {
            r.Skip(79);
        }
    }
    uint32_t shape = r.Read(2);
    if (shape == 3 && verid != 1) {
        r.Skip(4);
    }
    r.Skip(1);
    uint32_t resolution = r.Read(16);
    // The increment is stored in as many bits as resolution - 1 needs, at least one: for 30000,
    // 29999 needs 15 bits. An increment of 1001 then gives 30000 / 1001 = 29, rounded down.
    int width = 1;
    if (resolution > 1) {
        uint32_t v = resolution - 1;
        width = 0;
        while (v != 0) {
            ++width;
            v >>= 1;
        }
    }
    r.Skip(1);
    if (r.Read(1)) {
        uint32_t increment = r.Read(width);
        info->nFrameRate = increment == 0 ? 25 : static_cast<int32_t>(resolution / increment);
    } else {
        info->nFrameRate = 25;
    }
    // Only a rectangular layer (0) yields a size. A binary-only one (2) carries none, so the
    // search goes on unless its scalability bit is set.
    switch (shape) {
        case 0:
            r.Skip(1);
            info->nWidth = static_cast<int32_t>(r.Read(13));
            r.Skip(1);
            info->nHeight = static_cast<int32_t>(r.Read(13));
            return 0;
        case 2:
            if (verid == 1) {
                r.Skip(1);
                return 1;
            }
            if (r.Read(1) == 1) {
                return -1;
            }
            r.Skip(1);
            return 1;
        default:
            return -1;
    }
}

}  // namespace

int CMPEG4ESParser::ParseFrameInfo(const uint8_t* data, int length, SP_FrameInfo* info)
{
    if (data == nullptr || info == nullptr || length <= 0) {
        return -1;
    }
    Mpeg4BitReader r(data, length);
    while (r.Consumed() < r.LengthBits()) {
        // The previous header may have ended inside a byte, while start codes begin on a byte
        // boundary.
        r.Align();
        uint32_t code = r.Peek(32);
        if (code == 0x000001B0) {
            r.Skip(40);
        } else if (code == 0x000001B1) {
            r.Skip(32);
        } else if (code == 0x000001B5) {
            r.Skip(32);
            if (r.Read(1)) {
                r.Skip(7);
            }
            // Only a visual object of type 1, video, is followed further.
            if (r.Peek(4) != 1) {
                return -1;
            }
            r.Skip(4);
            if (r.Read(1)) {
                r.Skip(4);
                if (r.Read(1)) {
                    r.Skip(24);
                }
            }
        } else if (code >= 0x00000100 && code <= 0x0000011F) {
            r.Skip(32);
        } else if (code >= 0x00000120 && code <= 0x0000012F) {
            int rc = ParseVol(r, info);
            if (rc <= 0) {
                return rc;
            }
        } else if (code == 0x000001B3) {
            r.Skip(32 + 18 + 2);
        } else if (code == 0x000001B6) {
            // A picture before any usable layer header ends the search without a size.
            return -1;
        } else if (code == 0x000001B2) {
            r.Skip(48);
        } else {
            r.Skip(32);
        }
    }
    return -1;
}

int CMPEG4ESParser::GetFrameType(const uint8_t* data, int length)
{
    // All ones cannot form part of a start code, so nothing matches before real bytes have filled
    // the window.
    uint32_t window = 0xFFFFFFFFu;
    for (int i = 0; data != nullptr && i < length; ++i) {
        window = (window << 8) | data[i];
        // Whichever comes first decides: an object or sequence header gives 0, a picture start
        // code 1. The picture's own coding type is not read.
        if (window == 0x00000100 || window == 0x00000101 || window == 0x000001B0) {
            return 0;
        }
        if (window == 0x000001B6) {
            return 1;
        }
    }
    return -1;
}
