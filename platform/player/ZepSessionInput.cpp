// The fed input's side of a session: input refused and not sent again, the
// gaps it leaves and the key frame decoding waits for after one, and the
// picture size a fed stream's parameter sets give before its decoder opens.
#include "ffmpeg/FFmpegLib.h"
#include "player/ZepPictureSource.h"
#include "player/ZepSession.h"

namespace zep {

bool CSession::TakeFeed(EFeed feed)
{
    EFeed unknown = EFeed::kUnknown;
    return m_eFeed.compare_exchange_strong(unknown, feed) || unknown == feed;
}

void CSession::NoteLost(int length)
{
    std::lock_guard<std::mutex> lock(m_gapMutex);
    const uint64_t at = m_pInput->TotalWritten();
    if (!m_bGapPending) {
        m_nGapFirst = at;
    }
    m_nGapLast = at;
    m_bGapPending = true;
    ++m_gaps.nLostBlocks;
    m_gaps.nLostBytes += uint64_t(length);
}

bool CSession::Input(const uint8_t* data, int length, bool lossy)
{
    if (m_bFile || !m_pInput || data == nullptr || length <= 0 || !TakeFeed(EFeed::kBytes)) {
        return false;
    }
    if (m_pInput->Write(data, size_t(length))) {
        return true;
    }
    if (lossy) {
        NoteLost(length);
    }
    return false;
}

bool CSession::InputPicture(const uint8_t* data, int length, const ZepPictureInfo& info, bool lossy)
{
    if (m_bFile || !m_pInput || data == nullptr || length <= 0 ||
        !CPictureSource::IsKnownCodec(info.eCodec) || !TakeFeed(EFeed::kPictures)) {
        return false;
    }
    uint8_t head[CPictureSource::kHeadBytes];
    CPictureSource::MakeHead(info, uint32_t(length), head);
    if (m_pInput->Write(head, sizeof head, data, size_t(length))) {
        return true;
    }
    if (lossy) {
        NoteLost(length);
    }
    return false;
}

ZepInputGaps CSession::InputGaps() const
{
    std::lock_guard<std::mutex> lock(m_gapMutex);
    return m_gaps;
}

bool CSession::SizeFromParameterSets(const AVCodecParameters& params, const AVPacket& packet, int* width,
                                     int* height)
{
    if (m_pSizeParser == nullptr) {
        m_pSizeParser = zff::FF().av_parser_init(params.codec_id);
        const AVCodec* codec = zff::FF().avcodec_find_decoder(params.codec_id);
        m_pSizeParserCtx = codec != nullptr ? zff::FF().avcodec_alloc_context3(codec) : nullptr;
        if (m_pSizeParser == nullptr || m_pSizeParserCtx == nullptr ||
            zff::FF().avcodec_parameters_to_context(m_pSizeParserCtx, &params) < 0) {
            zff::FF().av_parser_close(m_pSizeParser);
            m_pSizeParser = nullptr;
            zff::FF().avcodec_free_context(&m_pSizeParserCtx);
            return false;
        }
        m_pSizeParser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
    }
    const uint8_t* data = packet.data;
    int left = packet.size;
    while (left > 0) {
        uint8_t* out = nullptr;
        int outSize = 0;
        const int used = zff::FF().av_parser_parse2(m_pSizeParser, m_pSizeParserCtx, &out, &outSize, data,
                                                    left, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        if (used <= 0) {
            break;
        }
        data += used;
        left -= used;
    }
    // Parsers tell the size in their own context or in the codec's.
    const int w = m_pSizeParser->width > 0 ? m_pSizeParser->width : m_pSizeParserCtx->width;
    const int h = m_pSizeParser->height > 0 ? m_pSizeParser->height : m_pSizeParserCtx->height;
    if (w <= 0 || h <= 0) {
        return false;
    }
    *width = w;
    *height = h;
    return true;
}

void CSession::DecodeHeldPackets(Decoder& decoder)
{
    std::deque<AVPacket*> held;
    held.swap(m_heldPackets);
    for (AVPacket* p : held) {
        Decode(decoder, p, nullptr);
        zff::FF().av_packet_free(&p);
    }
}

bool CSession::WaitsForKeyFrame(const Packet& packet, bool video)
{
    bool drain = false;
    bool skip = false;
    bool flush = false;
    if (m_bGapPending.load()) {
        std::lock_guard<std::mutex> lock(m_gapMutex);
        if (m_bGapPending && m_pSource->ConsumedBytes() > m_nGapFirst) {
            // The packet holds bytes from after the first refusal: the gap is here.
            m_bGapPending = false;
            m_nKeyFrom = m_nGapLast;
            if (!m_bWaitingKey || m_bSkippingToGap) {
                ++m_gaps.nGaps;
            }
            drain = !m_bWaitingKey;
            m_bWaitingKey = true;
            m_bSkippingToGap = false;
        } else if (m_bGapPending && m_bLive) {
            // A full source buffer holds seconds of a live view behind: it is
            // skipped undecoded up to the gap rather than shown late.
            skip = true;
            flush = !m_bSkippingToGap;
            m_bSkippingToGap = true;
            m_bWaitingKey = true;
            if (video) {
                ++m_gaps.nSkippedPictures;
            }
        }
    }
    if (skip) {
        if (flush && m_video.pCtx != nullptr) {
            zff::FF().avcodec_flush_buffers(m_video.pCtx);
        }
        return true;
    }
    if (drain) {
        // The pictures before the gap are whole: they come out, and the
        // decoder keeps no reference to them.
        Decode(m_video, nullptr, nullptr);
    }
    if (!m_bWaitingKey || !video) {
        return false;
    }
    // A key packet that began before the last refusal lost part of itself.
    const bool key = (packet.pPacket->flags & AV_PKT_FLAG_KEY) != 0;
    if (key && (packet.nInputStart < 0 || uint64_t(packet.nInputStart) >= m_nKeyFrom)) {
        m_bWaitingKey = false;
        return false;
    }
    std::lock_guard<std::mutex> lock(m_gapMutex);
    ++m_gaps.nDroppedPictures;
    return true;
}

}  // namespace zep
