// The H.264 header parser's interface and its walk over the NAL units of one buffer.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "streamparser/H264Context.h"
#include "streamparser/H264Parser.h"
#include "wbl/log/DPrintLog.h"

namespace {

// Initial size, 2 MiB, of the buffer that unescaped units are copied into; ParseAccessUnit grows
// it when an input buffer is longer.
constexpr size_t kRbspStart = 0x200000;

void NullPointer(const char* file, int line)
{
    WBL_LOG("H264", wbl::DPrintLog::LEVEL_DEBUG, "%s:%d: Error: NULL Pointer", file, line);
}

// The first zero byte at or after `from` and before `limit`, or `limit`.
size_t NextZero(const uint8_t* p, size_t from, size_t limit)
{
    // Without this check a `from` past `limit` would wrap the unsigned length given to memchr.
    if (from >= limit) {
        return limit;
    }
    const void* zero = std::memchr(p + from, 0, limit - from);
    return zero != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - p) : limit;
}

// Header and payload of one NAL unit: the RBSP, its length and the input bytes the unit takes.
bool ParseNalUnit(H264StreamContext* c, const uint8_t* p, size_t n, const uint8_t** rbsp, size_t* rbspLength,
                  size_t* consumed)
{
    // The header byte 0x67, for example, gives nal_ref_idc 3 and nal_unit_type 7. The caller
    // guarantees at least one byte.
    c->nal_ref_idc = (p[0] >> 5) & 3;
    c->nal_unit_type = p[0] & 0x1F;
    int t = c->nal_unit_type;
    // A set forbidden bit is tolerated for types 1, 5 to 13 and 19, and fails the unit for the
    // rest.
    if ((p[0] & 0x80) && (t == 0 || (t >= 2 && t <= 4) || (t >= 14 && t <= 18) || t >= 20)) {
        H264Message(c, "forbidden_zero_bit (0) and  nal_unit_type(%d)\n\n", t);
        return false;
    }
    if (t == 5 && c->nal_ref_idc == 0) {
        H264Message(c, "IDR nal with nal_ref_idc(0)\n");
        return false;
    }
    // Capacity 0 is how ParseAccessUnit marks a failed realloc; going on could overrun the smaller
    // buffer that is still held.
    if (c->rbspCapacity == 0) {
        return false;
    }
    const uint8_t* payload = p + 1;
    size_t length = n - 1;
    size_t end = length;
    bool escaped = false;
    // Only a zero byte can start a delimiter or an escape: the bytes between are skipped a block at a time.
    for (size_t i = 0; i + 2 < length;) {
        i = NextZero(payload, i, length - 2);
        if (i + 2 >= length) {
            break;
        }
        // Two zeros followed by 0, 1 or 2 end the unit, while a following 3 is an escape byte.
        // With payload 42 00 00 03 01 00 00 01 the escape is noted at 1, the scan resumes at 4 and
        // the unit ends at 5, so 6 bytes are consumed with the header.
        if (payload[i + 1] == 0 && payload[i + 2] < 4) {
            if (payload[i + 2] == 3) {
                escaped = true;
                i += 3;
                continue;
            }
            end = i;
            break;
        }
        ++i;
    }
    *consumed = 1 + end;
    // Without escapes the RBSP is the caller's input itself, so it stays valid only as long as
    // that input does.
    if (!escaped) {
        *rbsp = payload;
        *rbspLength = end;
        return true;
    }
    size_t out = 0;
    // Bounds the search so that the two bytes after any zero found are still inside the unit. For
    // 42 00 00 03 01, end is 5 and limit 3, and the copy yields 42 00 00 01.
    const size_t limit = end >= 2 ? end - 2 : 0;
    for (size_t i = 0; i < end;) {
        // No escape starts in the last two bytes: with no zero before them the rest is copied whole.
        size_t next = i < limit ? NextZero(payload, i, limit) : end;
        if (next >= limit) {
            next = end;
        }
        const size_t run = next - i;
        std::memcpy(c->rbsp + out, payload + i, run);
        out += run;
        i += run;
        if (i >= end) {
            break;
        }
        if (payload[i + 1] == 0 && payload[i + 2] == 3) {
            c->rbsp[out++] = 0;
            c->rbsp[out++] = 0;
            i += 3;
        } else {
            // This zero starts no escape: it is copied as data, and the step of one keeps the loop
            // moving.
            c->rbsp[out++] = payload[i++];
        }
    }
    *rbsp = c->rbsp;
    *rbspLength = out;
    return true;
}

// Finds each start code, checks the order of the units, unescapes one unit at a time and passes it
// to the matching header parser. A negative result aborts the walk; `stopped` is written only at
// the normal end or when an SPS is refused.
int ParseAccessUnit(H264StreamContext* c, const uint8_t* d, size_t n, size_t* stopped)
{
    // Unescaping never lengthens a unit, so capacity for the whole input is enough for any unit in
    // it. When realloc fails the old block remains owned by the context, and the next call tries
    // to grow it again.
    if (n > c->rbspCapacity) {
        auto* grown = static_cast<uint8_t*>(std::realloc(c->rbsp, n));
        if (grown == nullptr) {
            H264Message(c, "%s:%d: realloc fail\n", __FILE__, __LINE__);
            c->rbspCapacity = 0;
        } else {
            c->rbsp = grown;
            c->rbspCapacity = n;
        }
    }
    // Only these per-buffer counters restart; spsSinceOpen is kept, so slices may rely on an SPS
    // from an earlier buffer.
    c->sliceCount = 0;
    c->spsInBuffer = 0;
    bool vclSeen = false;
    bool idrSeen = false;
    size_t pos = 0;
    for (;;) {
        size_t k = pos;
        while (k + 2 < n) {
            k = NextZero(d, k, n - 2);
            if (k + 2 >= n || (d[k + 1] == 0 && d[k + 2] == 1)) {
                break;
            }
            // Moving one byte lets 00 00 00 01 match at its second zero.
            ++k;
        }
        if (k + 2 >= n) {
            break;
        }
        if (k + 3 < n) {
            int type = d[k + 3] & 0x1F;
            // Parameter sets and delimiters (7, 8, 9) are refused once a slice has been seen in
            // this buffer.
            if ((type == 7 || type == 8 || type == 9) && vclSeen) {
                H264Message(c, "nal_unit_type (%d) should precede the VCL NAL\n", type);
                return -16;
            }
            if (type == 1 || type == 2 || type == 5) {
                if (!vclSeen) {
                    vclSeen = true;
                } else if (k + 4 < n && (d[k + 4] & 0x80) && c->pictureStructure == 3) {
                    H264Message(c, "Unexpected more data in current frame\n");
                    return -15;
                }
            }
        }
        size_t p = k + 3;
        // Skips four-byte start codes that directly follow the one just found, so that the unit
        // begins at its header byte.
        while (p + 4 <= n && d[p] == 0 && d[p + 1] == 0 && d[p + 2] == 0 && d[p + 3] == 1) {
            p += 4;
        }
        // A start code with nothing behind it ends the walk; pos still marks the end of the last
        // unit parsed.
        if (p >= n) {
            break;
        }
        const uint8_t* rbsp = nullptr;
        size_t rbspLength = 0;
        size_t consumed = 0;
        if (!ParseNalUnit(c, d + p, n - p, &rbsp, &rbspLength, &consumed)) {
            H264Message(c, "Parse Nal fail\n");
            return -14;
        }
        if (c->nal_unit_type == 5) {
            idrSeen = true;
        } else if (c->nal_unit_type == 1 && idrSeen && c->pictureStructure == 3) {
            H264Message(c, "Frame containing both idr and non-idr\n");
            return -13;
        }
        if (rbspLength > 0 && rbsp[rbspLength - 1] == 0) {
            --rbspLength;
        }
        size_t bits = rbspLength * 8;
        // Drops the stop bit, the lowest one set in the last byte, and the zeros below it. Three
        // bytes ending in 0xA8 hold 24 bits; the stop bit is bit 3, so 4 are removed and 20
        // remain.
        if (rbspLength > 0) {
            uint8_t last = rbsp[rbspLength - 1];
            for (int b = 0; b < 8; ++b) {
                if (last & (1 << b)) {
                    bits -= static_cast<size_t>(b) + 1;
                    break;
                }
            }
        }
        // The reader may look into the shared RBSP buffer, which the next escaped unit overwrites,
        // so the header has to be parsed within this pass.
        c->bits = H264BitReader(rbsp, bits);
        pos = p + consumed;
        switch (c->nal_unit_type) {
            case 1:
            case 5: {
                if (!c->spsSinceOpen) {
                    return -7;
                }
                int rc = H264ParseSliceHeader(c);
                if (rc < 0) {
                    H264Message(c, "Parse slice header fail\n");
                    return rc;
                }
                break;
            }
            case 7: {
                int rc = H264ParseSps(c);
                // An SPS can parse without error and still not be valid. Its non-negative code
                // then ends the walk early but lets H264_Stream_Parse fill the result, which is
                // why `stopped` is set here.
                if (rc < 0 || !c->activeSps.valid) {
                    H264Message(c, "Parse sps fail\n");
                    *stopped = pos;
                    return rc;
                }
                c->spsInBuffer = 1;
                c->spsSinceOpen = 1;
                break;
            }
            case 8: {
                int rc = H264ParsePps(c);
                if (rc < 0) {
                    H264Message(c, "Parse pps fail\n");
                    return rc;
                }
                break;
            }
            // Other types have passed the checks above and need no header parsing.
            default:
                break;
        }
    }
    *stopped = pos;
    return 0;
}

}  // namespace

// Each message replaces the previous one and is cut to the size of lastMessage. After a failed
// unit the caller's general text is what remains there; the specific one is only logged.
void H264Message(H264StreamContext* context, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(context->lastMessage, sizeof(context->lastMessage), format, args);
    va_end(args);
    WBL_LOG("H264", wbl::DPrintLog::LEVEL_DEBUG, "%s", context->lastMessage);
}

H264StreamContext* H264_Stream_Open()
{
    auto* c = new (std::nothrow) H264StreamContext();
    if (c != nullptr) {
        c->rbsp = static_cast<uint8_t*>(std::malloc(kRbspStart));
        c->rbspCapacity = kRbspStart;
    }
    // Covers both allocations: when only the buffer failed the context is deleted, and deleting
    // null does nothing.
    if (c == nullptr || c->rbsp == nullptr) {
        WBL_LOG("H264", wbl::DPrintLog::LEVEL_ERROR, "H264_Stream_Open: malloc fail");
        delete c;
        return nullptr;
    }
    return c;
}

// The result is written only after a walk that returned no negative code; otherwise the caller's
// structure stays untouched.
int H264_Stream_Parse(H264StreamContext* context, const H264InputRecord* input, H264FrameResult* result)
{
    if (context == nullptr || input == nullptr || result == nullptr || input->data == nullptr ||
        input->length < 0) {
        NullPointer(__FILE__, __LINE__);
        return -7;
    }
    // Cleared so that a message found afterwards belongs to this call; a call refused above keeps
    // the older text.
    context->lastMessage[0] = '\0';
    size_t stopped = 0;
    int rc = ParseAccessUnit(context, input->data, static_cast<size_t>(input->length), &stopped);
    if (rc < 0) {
        return rc;
    }
    std::memset(result, 0, sizeof(*result));
    result->width = context->croppedWidth;
    result->height = context->croppedHeight;
    // With noSps at 1 the sizes and rates in the result are those the context already held, not
    // ones read from this buffer.
    result->noSps = context->spsInBuffer ? 0 : 1;
    result->position = static_cast<int32_t>(stopped);
    result->frameRate = static_cast<int32_t>(context->frameRate);
    result->maxNumRefFrames = static_cast<int32_t>(context->activeSps.max_num_ref_frames);
    result->pictureStructure = context->pictureStructure;
    // A macroblock is 16 samples wide and high: 120 by 68 macroblocks give 1920 by 1088, before
    // cropping.
    result->codedWidth = 16 * context->widthInMbs;
    result->codedHeight = 16 * context->frameHeightInMbs;
    return 0;
}

int H264_Stream_Close(H264StreamContext* context)
{
    if (context == nullptr) {
        NullPointer(__FILE__, __LINE__);
        return -7;
    }
    // The buffer comes from malloc or realloc, so it is released with free, before the context
    // holding its pointer goes.
    std::free(context->rbsp);
    delete context;
    return 0;
}

// The text lives in the context: the next parse overwrites it and closing ends its life.
const char* H264_Stream_LastMessage(const H264StreamContext* context)
{
    return context != nullptr ? context->lastMessage : "";
}
