/*
 * Turns the raw bytes of an AVI header list into one SPAviHeaders. The main header is read at
 * fixed offsets, then the stream lists are walked, and MapCodecs finally derives the encodings
 * from the handlers the walk stored, so it has to run last.
 */
#include "streamparser/SPAviHeaders.h"

#include "streamparser/SPFormat.h"
#include "streamparser/SPUtil.h"

namespace {

void MapCodecs(SPAviHeaders* h)
{
    // The handler codes exactly as stored, letter case included.
    static const char* const kMpeg4[] = {"XVID", "DIVX", "xvid", "divx", "FMP4", "N264"};
    static const char* const kH264[] = {"H264", "h264", "X264", "x264"};
    uint32_t v = h->video.handler;
    // The handler was read little-endian but SPFourCC puts the first letter on top: "H264" arrives
    // as 0x34363248 and becomes 0x48323634.
    uint32_t asRead = ((v & 0xFF) << 24) | (((v >> 8) & 0xFF) << 16) | (((v >> 16) & 0xFF) << 8) | (v >> 24);
    h->videoEncoding = 0;
    for (const char* code : kMpeg4) {
        if (asRead == SPFourCC(code)) {
            h->videoEncoding = 1;
        }
    }
    for (const char* code : kH264) {
        if (asRead == SPFourCC(code)) {
            h->videoEncoding = 2;
        }
    }
    if (asRead == SPFourCC("MJPG")) {
        h->videoEncoding = 3;
    }
    uint32_t a = h->audio.handler;
    // Values up to 0xFFFF are looked up as wave format tags; a handler without an encoding is then
    // tried as the text "G711".
    h->audioEncoding = a <= 0xFFFF ? SPWaveTagEncoding(static_cast<uint16_t>(a)) : 0;
    if (h->audioEncoding == 0) {
        char c[4] = {static_cast<char>(a), static_cast<char>(a >> 8), static_cast<char>(a >> 16),
                     static_cast<char>(a >> 24)};
        if ((c[0] == 'G' || c[0] == 'g') && c[1] == '7' && c[2] == '1' && c[3] == '1') {
            h->audioEncoding = 14;
        }
    }
}

}  // namespace

void SPReadAviHeaders(const uint8_t* avih, const uint8_t* s, size_t n, SPAviHeaders* out)
{
    out->flags = SPReadLE32(avih + 8 + 12);
    out->width = SPReadLE32(avih + 8 + 32);
    out->height = SPReadLE32(avih + 8 + 36);
    size_t at = 0;
    // 84 is the 12-byte list header, the 8-byte strh header, its 56 bytes and the 8-byte format
    // header; the further 16 cover the audio fields read below.
    while (at + 84 + 16 <= n && SPReadBE32(s + at) == SPFourCC("LIST") &&
           SPReadBE32(s + at + 12) == SPFourCC("strh")) {
        const uint8_t* strh = s + at + 20;
        uint32_t type = SPReadBE32(strh);
        SPAviStreamHeader h;
        h.handler = SPReadLE32(strh + 4);
        h.scale = SPReadLE32(strh + 20);
        h.rate = SPReadLE32(strh + 24);
        h.sampleSize = SPReadLE32(strh + 44);
        const uint8_t* fmt = s + at + 84;
        // A later stream of the same type replaces the earlier one.
        if (type == SPFourCC("vids")) {
            out->video = h;
            // The loop only guarantees 16 format bytes, so the 40-byte bitmap header needs its own
            // check.
            if (at + 84 + 40 <= n) {
                out->bitmapWidth = static_cast<int32_t>(SPReadLE32(fmt + 4));
                out->bitmapHeight = static_cast<int32_t>(SPReadLE32(fmt + 8));
            }
        } else if (type == SPFourCC("auds")) {
            out->audio = h;
            out->channels = SPReadLE16(fmt + 2);
            out->samplesPerSec = SPReadLE32(fmt + 4);
            out->bitsPerSample = SPReadLE16(fmt + 14);
        }
        size_t next = static_cast<size_t>(SPReadLE32(s + at + 4)) + 8;
        // Comparing with the bytes left keeps `at` within n, so `n - at` cannot wrap.
        if (next > n - at) {
            break;
        }
        at += next;
    }
    MapCodecs(out);
}
