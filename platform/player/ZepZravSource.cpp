/*
 * Turns the bytes of a source buffer into packets of plain video and sound. ReadPacket hands out
 * queued packets and calls Fill when the queue is empty; Fill feeds one block to the stream parser
 * and passes each frame that checks out to Take. A frame with a known codec becomes one packet
 * directly, while video without one goes through TakeUnnamed and CutPictures to Queue, where an
 * FFmpeg parser finds the picture borders. Both ways create their stream through StreamFor on
 * first need and count time from the pictures or samples so far.
 */
#include "player/ZepZravSource.h"

#include <array>
#include <cstring>

#include "ffmpeg/FFmpegLib.h"
#include "player/ZepSourceBuffer.h"
#include "streamparser/SPInterface.h"
#include "streamparser/SPTypes.h"

namespace zep {

namespace {

constexpr int kBlock = 16384;
constexpr int kParserBuffer = 4 << 20;
constexpr int kDefaultRate = 25;

bool IsZravHead(const uint8_t* p, int n)
{
    // A head is 24 bytes long, the last being the sum of the 23 before it modulo 256. The four
    // letters alone add up to 323, so with 19 zero bytes after them the last byte must be 67.
    if (n < 24 || std::memcmp(p, "ZRAV", 4) != 0) {
        return false;
    }
    uint8_t sum = 0;
    for (int k = 0; k < 23; ++k) {
        sum = uint8_t(sum + p[k]);
    }
    return sum == p[23];
}

AVCodecID VideoCodec(int encoding)
{
    switch (encoding) {
        case 1:
            return AV_CODEC_ID_MPEG4;
        case 4:
            return AV_CODEC_ID_H264;
        case 12:
            return AV_CODEC_ID_HEVC;
        default:
            return AV_CODEC_ID_NONE;
    }
}

// Sound codes of the stream and their decoders; a code not listed stays silent.
struct AudioCodec {
    int nEncoding;
    AVCodecID eCodec;
    int nBytesPerSample;
};
constexpr AudioCodec kAudioCodecs[] = {
    {7, AV_CODEC_ID_PCM_U8, 1},
    {14, AV_CODEC_ID_PCM_ALAW, 1},
    {16, AV_CODEC_ID_PCM_S16LE, 2},
    {30, AV_CODEC_ID_PCM_MULAW, 1},
};

const AudioCodec* FindAudioCodec(int encoding)
{
    for (const AudioCodec& c : kAudioCodecs) {
        if (c.nEncoding == encoding) {
            return &c;
        }
    }
    return nullptr;
}

// The codec of an elementary stream whose parameter set starts the bytes.
AVCodecID CodecOfPayload(const uint8_t* p, int n)
{
    // The first match decides. The bound keeps p[i + 4] readable, and a four-byte start code is
    // found too, at its second zero.
    for (int i = 0; i + 4 < n; ++i) {
        if (p[i] != 0 || p[i + 1] != 0 || p[i + 2] != 1) {
            continue;
        }
        const uint8_t nal = p[i + 3];
        // The low five bits are the H.264 unit type, 7 being a sequence parameter set; the top bit
        // must be 0 in a valid unit. 0x67 passes: 0x67 & 0x1F is 7.
        if ((nal & 0x1F) == 7 && (nal & 0x80) == 0) {
            return AV_CODEC_ID_H264;
        }
        // A video parameter set: type 32, layer 0, temporal id 1 (an H.264 slice can start with 0x40 too).
        if (nal == 0x40 && p[i + 4] == 0x01) {
            return AV_CODEC_ID_HEVC;
        }
        if (nal == 0xB0) {  // visual object sequence
            return AV_CODEC_ID_MPEG4;
        }
    }
    return AV_CODEC_ID_NONE;
}

// The reverse of VideoCodec, so that a codec found in the payload can pass through StreamFor as a
// stream code: HEVC becomes 12 here and HEVC again there.
int EncodingOf(AVCodecID codec)
{
    switch (codec) {
        case AV_CODEC_ID_MPEG4:
            return 1;
        case AV_CODEC_ID_H264:
            return 4;
        case AV_CODEC_ID_HEVC:
            return 12;
        default:
            return 0;
    }
}

}  // namespace

CZravSource::~CZravSource()
{
    zff::FF().av_parser_close(m_pCutter);
    zff::FF().avcodec_free_context(&m_pCutterCtx);
    if (m_nParser != 0) {
        SP_Close(m_nParser);
    }
    // The entries of m_streams point to these parameters, so they are valid only as long as the
    // source lives.
    for (AVCodecParameters*& p : m_params) {
        zff::FF().avcodec_parameters_free(&p);
    }
}

int CZravSource::ProbeStream(int, const uint8_t* head, int size)
{
    return IsZravHead(head, size) ? 100 : 0;
}

std::unique_ptr<ISource> CZravSource::OpenStream(CSourceBuffer* input, int, const uint8_t*, int,
                                                 const IInterrupt*)
{
    std::unique_ptr<CZravSource> source(new CZravSource());
    int parser = SP_CreateStreamParserEx(SP_STREAM_ZRAV, kParserBuffer);
    // m_nParser is still 0 here, so the destructor does not close a parser that was never opened.
    if (parser <= 0) {
        return nullptr;
    }
    source->m_nParser = parser;
    source->m_pInput = input;
    // Starting from the buffer's own count makes ConsumedBytes a position in the whole input,
    // including what was read before this source was opened.
    source->m_nConsumed = input->TotalRead();
    source->m_nBlockStart = source->m_nConsumed;
    return source;
}

int CZravSource::ReadPacket(Packet* out)
{
    while (m_ready.empty()) {
        if (m_bEnded) {
            return kEnd;
        }
        // Fill may succeed without queueing a packet, as when a block holds only part of a frame,
        // so the loop goes on. Without bytes and without the end, the read was interrupted, and
        // the caller gets -1 instead of kEnd.
        if (!Fill() && !m_bEnded) {
            return -1;
        }
    }
    std::unique_ptr<Packet> p = std::move(m_ready.front());
    m_ready.pop_front();
    if (out->pPacket != nullptr) {
        zff::FF().av_packet_unref(out->pPacket);
        zff::FF().av_packet_move_ref(out->pPacket, p->pPacket);
    } else {
        out->pPacket = p->pPacket;
        // The packet now belongs to out; clearing the pointer leaves it with one owner.
        p->pPacket = nullptr;
    }
    out->nStream = p->nStream;
    out->bHasClock = p->bHasClock;
    std::memcpy(out->clock, p->clock, sizeof out->clock);
    out->nDataType = 0;
    out->nInputStart = -1;
    return kPacket;
}

bool CZravSource::Fill()
{
    uint8_t block[kBlock];
    size_t n = m_pInput->Read(block, sizeof block);
    if (n == 0) {
        // Read returns 0 for an interrupt as well as for the end of input, and only IsEnded tells
        // them apart.
        m_bEnded = m_pInput->IsEnded();
        if (m_bEnded && m_pCutter != nullptr && !m_bFlushed) {
            // The parser lets go of the last picture only when told the stream has ended.
            m_bFlushed = true;
            CutPictures(nullptr, 0, true);
            // If the flush queued pictures, the end is put off until they have been handed out.
            // The next Fill finds m_bFlushed set and then reports the end.
            m_bEnded = m_ready.empty();
            return true;
        }
        return false;
    }
    // After two full blocks m_nBlockStart is 16384 and m_nConsumed 32768; ConsumedBytes reports
    // the first until the queue is empty, then the second.
    m_nBlockStart = m_nConsumed;
    m_nConsumed += n;
    SP_ParseData(m_nParser, block, int(n));
    SP_FrameInfo r;
    // The record is cleared before each call, so no field of the previous frame carries over into
    // the next.
    while (std::memset(&r, 0, sizeof r), SP_GetOneFrame(m_nParser, &r) == 0) {
        if (r.nCheckResult == SP_CHECK_OK) {
            Take(r);
        }
    }
    return true;
}

int CZravSource::StreamFor(bool video, const SP_FrameInfo& r)
{
    // A reference to the member, set only at the very end: if the allocation fails it stays -1 and
    // a later frame tries again. Indexes follow the order of arrival, so sound that comes first
    // gets 0 and video 1.
    int& index = video ? m_nVideo : m_nAudio;
    if (index >= 0) {
        return index;
    }
    AVCodecParameters* params = zff::FF().avcodec_parameters_alloc();
    if (params == nullptr) {
        return -1;
    }
    StreamInfo info;
    if (video) {
        params->codec_type = AVMEDIA_TYPE_VIDEO;
        params->codec_id = VideoCodec(r.nEncodeType);
        params->width = r.nWidth;
        params->height = r.nHeight;
        info.eMedia = EMedia::kVideo;
        info.frameRate = AVRational{m_nFrameRate, 1};
        m_nVideoEncoding = r.nEncodeType;
    } else {
        // Not checked for null: Take has already turned away sound codes that are not in the
        // table.
        const AudioCodec* codec = FindAudioCodec(r.nEncodeType);
        params->codec_type = AVMEDIA_TYPE_AUDIO;
        params->codec_id = codec->eCodec;
        params->sample_rate = r.nSampleRate;
        params->bits_per_coded_sample = codec->nBytesPerSample * 8;
        zff::FF().av_channel_layout_default(&params->ch_layout, 1);
        info.eMedia = EMedia::kAudio;
        m_nAudioEncoding = r.nEncodeType;
        m_nAudioSampleRate = r.nSampleRate;
        m_nAudioBytesPerSample = codec->nBytesPerSample;
    }
    info.pParams = params;
    // Packet times are in milliseconds, and this time base has to match them.
    info.timeBase = AVRational{1, 1000};
    m_params.push_back(params);
    m_streams.push_back(info);
    index = int(m_streams.size()) - 1;
    return index;
}

void CZravSource::Take(const SP_FrameInfo& r)
{
    const bool video = r.nType == SP_FRAME_VIDEO && r.nSubType != SP_VIDEO_OTHER;
    if (!video && r.nType != SP_FRAME_AUDIO) {
        return;
    }
    if (r.pPayload == nullptr || r.nPayloadLength <= 0) {
        return;
    }
    // Once the cutter exists, all video goes through it, even frames that name a codec, because
    // the cutter may still hold the start of a picture.
    if (video && (m_pCutter != nullptr || (m_nVideo < 0 && VideoCodec(r.nEncodeType) == AV_CODEC_ID_NONE))) {
        TakeUnnamed(r);
        return;
    }
    int64_t ms;
    if (video) {
        // The stream keeps its first codec; pictures of another one would only confuse the decoder.
        if ((m_nVideo >= 0 && r.nEncodeType != m_nVideoEncoding) ||
            (m_nVideo < 0 && r.nSubType != SP_VIDEO_I)) {
            // Before the first key picture nothing is counted, so that picture gets time 0.
            return;
        }
        // The rate is fixed by the first picture. Were it to change from 25 to 50 later, picture
        // 100 would fall at 2000 ms instead of 4000, behind pictures already sent.
        if (m_nFrameRate <= 0) {
            m_nFrameRate = r.nFrameRate > 0 ? r.nFrameRate : kDefaultRate;
        }
        // Computed from the running count, so rounding does not add up: at 30 pictures a second
        // the times are 0, 33, 66 and 100 ms.
        ms = m_nVideoFrames++ * 1000 / m_nFrameRate;
    } else {
        const AudioCodec* codec = FindAudioCodec(r.nEncodeType);
        // A positive sample rate keeps the division below valid, and a known codec is what
        // StreamFor relies on.
        if (codec == nullptr || r.nSampleRate <= 0 || (m_nAudio >= 0 && r.nEncodeType != m_nAudioEncoding)) {
            return;
        }
        ms = m_nAudioSamples * 1000 / r.nSampleRate;
        // Time advances by samples, not bytes: 640 bytes of 16-bit sound are 320 samples, or 40 ms
        // at 8000 Hz.
        m_nAudioSamples += r.nPayloadLength / codec->nBytesPerSample;
    }
    const int stream = StreamFor(video, r);
    if (stream < 0) {
        return;
    }
    auto p = std::make_unique<Packet>();
    p->pPacket = zff::FF().av_packet_alloc();
    if (p->pPacket == nullptr || zff::FF().av_new_packet(p->pPacket, r.nPayloadLength) < 0) {
        return;
    }
    std::memcpy(p->pPacket->data, r.pPayload, size_t(r.nPayloadLength));
    p->pPacket->pts = ms;
    p->pPacket->dts = ms;
    // Each sound packet decodes alone, so all of them carry the key flag.
    if (!video || r.nSubType == SP_VIDEO_I) {
        p->pPacket->flags |= AV_PKT_FLAG_KEY;
    }
    p->nStream = stream;
    if (r.nYear > 0) {
        const int32_t clock[6] = {r.nYear, r.nMonth, r.nDay, r.nHour, r.nMinute, r.nSecond};
        p->bHasClock = true;
        std::memcpy(p->clock, clock, sizeof p->clock);
    }
    m_ready.push_back(std::move(p));
}

void CZravSource::TakeUnnamed(const SP_FrameInfo& r)
{
    if (m_pCutter == nullptr) {
        const AVCodecID codec = CodecOfPayload(r.pPayload, r.nPayloadLength);
        if (codec == AV_CODEC_ID_NONE) {
            return;  // nothing to start from yet
        }
        m_pCutter = zff::FF().av_parser_init(codec);
        const AVCodec* decoder = zff::FF().avcodec_find_decoder(codec);
        m_pCutterCtx = decoder != nullptr ? zff::FF().avcodec_alloc_context3(decoder) : nullptr;
        // Either half may have failed. Both are put back to null, so the next payload with a
        // parameter set starts afresh.
        if (m_pCutter == nullptr || m_pCutterCtx == nullptr) {
            zff::FF().av_parser_close(m_pCutter);
            m_pCutter = nullptr;
            zff::FF().avcodec_free_context(&m_pCutterCtx);
            return;
        }
        m_nVideoEncoding = EncodingOf(codec);
        m_nFrameRate = r.nFrameRate > 0 ? r.nFrameRate : kDefaultRate;
    }
    // Kept for the pictures cut from here on: a payload need not end where a picture does, so
    // Queue stamps each picture with the latest clock known. A frame without a year leaves the
    // previous clock in place.
    if (r.nYear > 0) {
        m_nYear = r.nYear;
        m_clock = {r.nYear, r.nMonth, r.nDay, r.nHour, r.nMinute, r.nSecond};
    }
    CutPictures(r.pPayload, r.nPayloadLength, false);
}

void CZravSource::CutPictures(const uint8_t* data, int length, bool flush)
{
    // One payload may finish several pictures or none; the parser keeps an unfinished one for the
    // next call. When flushing there is no input, and the loop runs until the parser gives nothing
    // more.
    while (length > 0 || flush) {
        uint8_t* picture = nullptr;
        int size = 0;
        const int used = zff::FF().av_parser_parse2(m_pCutter, m_pCutterCtx, &picture, &size, data, length,
                                                    AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        if (used < 0) {
            return;
        }
        data += used;
        length -= used;
        if (size > 0) {
            // FFmpeg leaves key_frame at -1 when a parser cannot tell, and such a picture does not
            // count as a key picture.
            Queue(picture, size, m_pCutter->key_frame == 1);
        }
        if (flush && size == 0) {
            return;
        }
    }
}

void CZravSource::Queue(const uint8_t* data, int length, bool key)
{
    if (m_nVideo < 0) {
        // Parsers tell the size in their own context or in the codec's.
        const int width = m_pCutter->width > 0 ? m_pCutter->width : m_pCutterCtx->width;
        const int height = m_pCutter->height > 0 ? m_pCutter->height : m_pCutterCtx->height;
        if (!key || width <= 0 || height <= 0) {
            return;  // the decoder starts at a picture that decodes alone
        }
        // StreamFor takes a frame record, so one is made up with the three fields it reads for
        // video.
        SP_FrameInfo r;
        std::memset(&r, 0, sizeof r);
        r.nEncodeType = m_nVideoEncoding;
        r.nWidth = width;
        r.nHeight = height;
        if (StreamFor(true, r) < 0) {
            return;
        }
    }
    auto p = std::make_unique<Packet>();
    p->pPacket = zff::FF().av_packet_alloc();
    if (p->pPacket == nullptr || zff::FF().av_new_packet(p->pPacket, length) < 0) {
        return;
    }
    std::memcpy(p->pPacket->data, data, size_t(length));
    p->pPacket->pts = p->pPacket->dts = m_nVideoFrames++ * 1000 / m_nFrameRate;
    if (key) {
        p->pPacket->flags |= AV_PKT_FLAG_KEY;
    }
    p->nStream = m_nVideo;
    if (m_nYear > 0) {
        p->bHasClock = true;
        std::memcpy(p->clock, m_clock.data(), sizeof p->clock);
    }
    m_ready.push_back(std::move(p));
}

const SourceDescriptor g_zravSource = {"zrav", &CZravSource::ProbeStream, &CZravSource::OpenStream, nullptr,
                                       nullptr};

}  // namespace zep
