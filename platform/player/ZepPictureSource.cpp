/*
 * Turns the bytes of a source buffer back into whole pictures, one packet per ReadPacket call.
 * Each picture lies behind the eight bytes of MakeHead, which give ReadPacket the packet size to
 * allocate and fill. Nothing is given out before the first key picture, which fixes the codec, the
 * frame rate and the single entry of the stream list. Progress within a head or picture lives in
 * members, so a call that stopped midway is continued by the next. Key pictures also refresh the
 * extradata through KeepParameterSets.
 */
#include "player/ZepPictureSource.h"

#include <cstring>

#include "ffmpeg/FFmpegLib.h"
#include "player/ZepSourceBuffer.h"

namespace zep {

namespace {

// Spaces the pictures 40 ms apart when the head carries no rate.
constexpr int kPictureDefaultRate = 25;

AVCodecID CodecIdOf(tZepCodec codec)
{
    switch (codec) {
        case ZEP_CODEC_H264:
            return AV_CODEC_ID_H264;
        case ZEP_CODEC_H265:
            return AV_CODEC_ID_HEVC;
        case ZEP_CODEC_MPEG4:
            return AV_CODEC_ID_MPEG4;
    }
    // Reached for a value outside the enum, which the cast from a head byte can produce;
    // IsKnownCodec relies on this result.
    return AV_CODEC_ID_NONE;
}

enum : uint8_t { kKeyFlag = 1 };

// Where the first start code at or after from begins (a leading zero
// included), and in *unit where the unit after it begins; size when none.
int NextStartCode(const uint8_t* p, int size, int from, int* unit)
{
    for (int i = from; i + 3 <= size; ++i) {
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
            *unit = i + 3;
            // For 00 00 00 01 67 searched from 0, the match is at 1, *unit is 4 and the result is
            // 0, as the extra zero belongs to the start code. The i > from test keeps the result
            // from falling before from.
            return i > from && p[i - 1] == 0 ? i - 1 : i;
        }
    }
    *unit = size;
    return size;
}

// H.264 has the unit type in the low five bits: 0x67 gives 7, 0x68 gives 8. H.265 has it in the
// six bits above the lowest: 0x40, 0x42 and 0x44 give 32, 33 and 34.
bool IsParameterSet(tZepCodec codec, uint8_t first)
{
    if (codec == ZEP_CODEC_H264) {
        const int type = first & 0x1F;
        return type == 7 || type == 8;
    }
    const int type = (first >> 1) & 0x3F;
    return type >= 32 && type <= 34;
}

}  // namespace

// Counting starts at the buffer's running total, so positions stay right when the buffer was read
// before.
CPictureSource::CPictureSource(CSourceBuffer* input, const IInterrupt* interrupt)
    : m_pInput(input), m_pInterrupt(interrupt), m_nConsumed(input->TotalRead())
{
}

CPictureSource::~CPictureSource()
{
    // The entry in m_streams points at m_pParams without owning it, so it must not be used after
    // this.
    zff::FF().av_packet_free(&m_pPending);
    zff::FF().avcodec_parameters_free(&m_pParams);
}

bool CPictureSource::IsKnownCodec(tZepCodec codec)
{
    return CodecIdOf(codec) != AV_CODEC_ID_NONE;
}

// Both numbers are little-endian: a key picture of 1000 bytes at 25 per second gives E8 03 00 00,
// the codec, 01, 19 00. A rate outside 1 to 65534 is written as 0, meaning unknown.
void CPictureSource::MakeHead(const ZepPictureInfo& info, uint32_t length, uint8_t head[kHeadBytes])
{
    head[0] = uint8_t(length);
    head[1] = uint8_t(length >> 8);
    head[2] = uint8_t(length >> 16);
    head[3] = uint8_t(length >> 24);
    head[4] = uint8_t(info.eCodec);
    head[5] = info.bKey ? kKeyFlag : 0;
    const uint32_t rate = info.nFrameRate > 0 && info.nFrameRate < 0xFFFF ? uint32_t(info.nFrameRate) : 0;
    head[6] = uint8_t(rate);
    head[7] = uint8_t(rate >> 8);
}

void CPictureSource::KeepParameterSets(const uint8_t* p, int size)
{
    std::vector<uint8_t> sets;
    if (m_eCodec == ZEP_CODEC_MPEG4) {
        // The headers before the first picture's own start code (00 00 01 B6).
        for (int i = 0; i + 4 <= size; ++i) {
            if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1 && p[i + 3] == 0xB6) {
                sets.assign(p, p + i);
                break;
            }
        }
    } else {
        int unit = 0;
        NextStartCode(p, size, 0, &unit);
        while (unit < size) {
            int next = 0;
            // In 00 00 00 01 67 AA 00 00 00 01 68 the first unit is at 4 and end is 6, so 67 AA is
            // copied behind a four-byte start code, whatever length its own had.
            const int end = NextStartCode(p, size, unit, &next);
            if (IsParameterSet(m_eCodec, p[unit])) {
                static const uint8_t kStart[] = {0, 0, 0, 1};
                sets.insert(sets.end(), kStart, kStart + 4);
                sets.insert(sets.end(), p + unit, p + end);
            }
            unit = next;
        }
    }
    // A key picture without sets, or with the same ones, leaves the extradata alone.
    if (sets.empty() || (size_t(m_pParams->extradata_size) == sets.size() &&
                         std::memcmp(m_pParams->extradata, sets.data(), sets.size()) == 0)) {
        return;
    }
    // FFmpeg's allocator is needed because avcodec_parameters_free releases this block; its
    // decoders may read past the end, hence the zeroed padding.
    auto* extradata = static_cast<uint8_t*>(zff::FF().av_malloc(sets.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (extradata == nullptr) {
        return;
    }
    std::memcpy(extradata, sets.data(), sets.size());
    std::memset(extradata + sets.size(), 0, AV_INPUT_BUFFER_PADDING_SIZE);
    zff::FF().av_freep(&m_pParams->extradata);
    m_pParams->extradata = extradata;
    m_pParams->extradata_size = int(sets.size());
}

int CPictureSource::ReadPacket(Packet* out)
{
    for (;;) {
        if (!m_bInPicture) {
            // A read cut short by an interrupt goes on where it stopped.
            while (m_nHeadRead < kHeadBytes) {
                const size_t got = m_pInput->Read(m_head + m_nHeadRead, kHeadBytes - m_nHeadRead);
                if (got == 0) {
                    return m_pInput->IsEnded() || m_pInterrupt->IsInterrupted() ? kEnd : -1;
                }
                m_nHeadRead += got;
            }
            const uint32_t length = uint32_t(m_head[0]) | uint32_t(m_head[1]) << 8 |
                                    uint32_t(m_head[2]) << 16 | uint32_t(m_head[3]) << 24;
            // Written by the session itself, whole: a head that is not one can only be a fault.
            if (length == 0 || length > m_pInput->Capacity() || length > uint32_t(INT32_MAX) ||
                !IsKnownCodec(tZepCodec(m_head[4]))) {
                return -1;
            }
            // A picture skipped further down leaves its packet here.
            zff::FF().av_packet_free(&m_pPending);
            m_pPending = zff::FF().av_packet_alloc();
            if (m_pPending == nullptr || zff::FF().av_new_packet(m_pPending, int(length)) < 0) {
                return -1;
            }
            // m_nConsumed moves on only when the picture is complete, so until then it stays at
            // the start of its head.
            m_nPictureStart = m_nConsumed;
            m_nPendingRead = 0;
            m_bInPicture = true;
        }
        while (m_nPendingRead < size_t(m_pPending->size)) {
            const size_t got =
                m_pInput->Read(m_pPending->data + m_nPendingRead, size_t(m_pPending->size) - m_nPendingRead);
            if (got == 0) {
                return m_pInput->IsEnded() || m_pInterrupt->IsInterrupted() ? kEnd : -1;
            }
            m_nPendingRead += got;
        }
        // Cleared before the checks below, so that a skipped picture is followed by the next head.
        m_bInPicture = false;
        m_nHeadRead = 0;
        m_nConsumed = m_nPictureStart + kHeadBytes + uint64_t(m_pPending->size);
        const tZepCodec codec = tZepCodec(m_head[4]);
        const bool key = (m_head[5] & kKeyFlag) != 0;
        const int rate = int(m_head[6]) | int(m_head[7]) << 8;
        if (m_pParams == nullptr) {
            // The decoder starts at a picture that decodes alone.
            if (!key) {
                continue;
            }
            m_pParams = zff::FF().avcodec_parameters_alloc();
            if (m_pParams == nullptr) {
                return -1;
            }
            m_pParams->codec_type = AVMEDIA_TYPE_VIDEO;
            m_pParams->codec_id = CodecIdOf(codec);
            m_eCodec = codec;
            m_nFrameRate = rate;
            StreamInfo info;
            info.eMedia = EMedia::kVideo;
            info.pParams = m_pParams;
            info.timeBase = AVRational{1, 1000};
            info.frameRate = AVRational{rate, 1};
            m_streams.push_back(info);
        }
        if (codec != m_eCodec) {
            continue;  // the stream keeps its first codec
        }
        if (key) {
            KeepParameterSets(m_pPending->data, m_pPending->size);
        }
        const int step = m_nFrameRate > 0 ? m_nFrameRate : kPictureDefaultRate;
        if (out->pPacket != nullptr) {
            zff::FF().av_packet_free(&out->pPacket);
        }
        // The packet now belongs to the caller; a later call with the same Packet frees it first.
        out->pPacket = m_pPending;
        m_pPending = nullptr;
        // Pictures come in decoding order, one frame's time apart: that is their decoding time. A
        // stream with B pictures shows them in another order, so no showing time is made up; the
        // decoder times each picture it gives out by the decoding times, as a raw stream's were.
        out->pPacket->pts = AV_NOPTS_VALUE;
        // Counted from the number of pictures given out, so rounding does not add up: at 30 per
        // second the times are 0, 33, 66, 100. Skipped pictures take no time.
        out->pPacket->dts = m_nPictures++ * 1000 / step;
        if (key) {
            out->pPacket->flags |= AV_PKT_FLAG_KEY;
        }
        out->pPacket->pos = int64_t(m_nPictureStart);
        out->nStream = 0;
        out->bHasClock = false;
        out->nDataType = 0;
        out->nInputStart = int64_t(m_nPictureStart);
        return kPacket;
    }
}

}  // namespace zep
