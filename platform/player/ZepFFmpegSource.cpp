// The source over libavformat: elementary H.264, H.265 and MPEG-4 streams,
// MPEG program and transport streams and the standard containers, fed
// through the source buffer or read from a file.
#include <cstring>
#include <deque>
#include <string>

#include "ffmpeg/FFmpegLib.h"
#include "player/ZepSource.h"
#include "player/ZepSourceBuffer.h"
#include "wbl/log/DPrintLog.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace zep {

namespace {

constexpr int kIoBufferSize = 32768;
// What a fed stream may be: the elementary streams, program and transport
// streams and FLV. Probing all of libavformat's formats on a live stream would
// take noise for some audio format now and then.
const char* const kStreamFormats[] = {"h264", "hevc", "m4v", "mpegts", "mpeg", "flv"};
constexpr size_t kProbeWindow = 65536;
constexpr size_t kSkipOnNoMatch = 16384;
// How far a file is read ahead for the next packet of a stream (other streams' packets between).
constexpr size_t kLookAhead = 64;

const AVInputFormat* ProbeStreamFormat(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> padded(size + AVPROBE_PADDING_SIZE, 0);
    std::memcpy(padded.data(), data, size);
    AVProbeData probe{};
    probe.buf = padded.data();
    probe.buf_size = int(size);
    probe.filename = "";
    int score = 0;
    const AVInputFormat* best = zff::FF().av_probe_input_format3(&probe, 1, &score);
    if (best == nullptr || score <= AVPROBE_SCORE_RETRY) {
        return nullptr;
    }
    for (const char* name : kStreamFormats) {
        if (std::strcmp(best->name, name) == 0) {
            return best;
        }
    }
    return nullptr;
}

bool LooksLikeStreamStart(const uint8_t* p, int n)
{
    if (n >= 4 && p[0] == 0 && p[1] == 0 && (p[2] == 1 || (p[2] == 0 && p[3] == 1))) {
        return true;
    }
    if (n >= 1 && p[0] == 0x47) {
        return true;
    }
    std::vector<uint8_t> padded(size_t(n) + AVPROBE_PADDING_SIZE, 0);
    std::memcpy(padded.data(), p, size_t(n));
    AVProbeData probe{};
    probe.buf = padded.data();
    probe.buf_size = n;
    probe.filename = "";
    int score = 0;
    return zff::FF().av_probe_input_format2(&probe, 1, &score) != nullptr && score > AVPROBE_SCORE_RETRY;
}

class CFFmpegSource : public ISource {
public:
    explicit CFFmpegSource(const IInterrupt* interrupt) : m_pInterrupt(interrupt) {}
    ~CFFmpegSource() override
    {
        DropAhead();
        zff::FF().avformat_close_input(&m_pFormat);
        if (m_pIo != nullptr) {
            zff::FF().av_freep(&m_pIo->buffer);
            zff::FF().avio_context_free(&m_pIo);
        }
    }

    int OpenStream(CSourceBuffer* input, const uint8_t* header, int headerLength)
    {
        m_pInput = input;
        m_nBase = input->TotalRead();
        m_nConsumed = m_nBase;
        // A header that is the stream's own beginning (a program stream pack,
        // a container's file header) is read first; another maker's private
        // file header is not part of the stream and is left out.
        if (header != nullptr && headerLength > 0 && LooksLikeStreamStart(header, headerLength)) {
            m_prefix.assign(header, header + headerLength);
        }
        auto* buffer = static_cast<uint8_t*>(zff::FF().av_malloc(kIoBufferSize));
        m_pIo = zff::FF().avio_alloc_context(buffer, kIoBufferSize, 0, this, &CFFmpegSource::ReadInput,
                                             nullptr, nullptr);
        m_pFormat = zff::FF().avformat_alloc_context();
        if (m_pIo == nullptr || m_pFormat == nullptr) {
            return -1;
        }
        m_pFormat->pb = m_pIo;
        m_pFormat->flags |= AVFMT_FLAG_CUSTOM_IO;
        m_pFormat->interrupt_callback = {&CFFmpegSource::CheckInterrupt, this};
        const AVInputFormat* format = FindFormat();
        if (format == nullptr) {
            return -1;
        }
        AVDictionary* options = nullptr;
        // A live stream is played from its first frames: no long analysis.
        zff::FF().av_dict_set(&options, "probesize", "65536", 0);
        int r = zff::FF().avformat_open_input(&m_pFormat, nullptr, format, &options);
        zff::FF().av_dict_free(&options);
        if (r < 0) {
            return -1;
        }
        const char* name = m_pFormat->iformat->name;
        m_bElementary =
            std::strcmp(name, "h264") == 0 || std::strcmp(name, "hevc") == 0 || std::strcmp(name, "m4v") == 0;
        UpdateStreams();
        return 0;
    }

    int OpenFile(const char* path)
    {
        m_pFormat = zff::FF().avformat_alloc_context();
        if (m_pFormat == nullptr) {
            return -1;
        }
        m_pFormat->interrupt_callback = {&CFFmpegSource::CheckInterrupt, this};
        if (zff::FF().avformat_open_input(&m_pFormat, path, nullptr, nullptr) < 0) {
            return -1;
        }
        if (zff::FF().avformat_find_stream_info(m_pFormat, nullptr) < 0) {
            return -1;
        }
        m_bFile = true;
        UpdateStreams();
        return 0;
    }

    int ReadPacket(Packet* out) override
    {
        if (out->pPacket == nullptr) {
            out->pPacket = zff::FF().av_packet_alloc();
            if (out->pPacket == nullptr) {
                return -1;
            }
        }
        for (;;) {
            // A caller that dropped the last packet unread (a command came)
            // hands it back still holding its data: av_read_frame would lose it.
            zff::FF().av_packet_unref(out->pPacket);
            int r = m_bFile ? ReadFilePacket(out->pPacket) : zff::FF().av_read_frame(m_pFormat, out->pPacket);
            if (m_pIo != nullptr) {
                // An elementary stream's packets tile the input, so a packet's end
                // is exactly what has been used; containers count what was read.
                int64_t pos = r >= 0 && m_bElementary && out->pPacket->pos >= 0
                                  ? out->pPacket->pos + out->pPacket->size
                                  : zff::FF().avio_seek(m_pIo, 0, SEEK_CUR);
                pos -= int64_t(m_prefix.size());
                uint64_t consumed = m_nBase + (pos > 0 ? uint64_t(pos) : 0);
                if (consumed > m_nConsumed.load()) {
                    m_nConsumed.store(consumed);
                }
            }
            if (r == AVERROR_EOF || (r < 0 && m_pInput != nullptr && m_pInput->IsEnded())) {
                return kEnd;
            }
            if (r < 0) {
                return m_pInterrupt->IsInterrupted() ? kEnd : -1;
            }
            UpdateStreams();
            if (out->pPacket->stream_index < 0 || size_t(out->pPacket->stream_index) >= m_streams.size()) {
                zff::FF().av_packet_unref(out->pPacket);
                continue;
            }
            out->nStream = out->pPacket->stream_index;
            out->bHasClock = false;
            out->nDataType = 0;
            out->nInputStart = -1;
            if (m_pIo != nullptr && out->pPacket->pos >= int64_t(m_prefix.size())) {
                out->nInputStart = int64_t(m_nBase) + out->pPacket->pos - int64_t(m_prefix.size());
            }
            return kPacket;
        }
    }

    const std::vector<StreamInfo>& Streams() const override { return m_streams; }
    uint64_t ConsumedBytes() const override { return m_nConsumed.load(); }

    int64_t DurationMs() const override
    {
        if (!m_bFile || m_pFormat->duration == AV_NOPTS_VALUE) {
            return -1;
        }
        return m_pFormat->duration / 1000;
    }

    int64_t StartMs() const override
    {
        return m_pFormat->start_time == AV_NOPTS_VALUE ? 0 : m_pFormat->start_time / 1000;
    }

    int SeekMs(int64_t ms) override
    {
        if (!m_bFile) {
            return -1;
        }
        DropAhead();
        int64_t target = (ms + StartMs()) * 1000;
        return zff::FF().av_seek_frame(m_pFormat, -1, target, AVSEEK_FLAG_BACKWARD) < 0 ? -1 : 0;
    }

private:
    // A file's next packet, as av_read_frame gives it. Where a picture's start
    // code ends one PES packet, libavcodec's parser gives the picture the
    // times of the PES packet it runs into, which are the next picture's: the
    // two come out with the same times. No two packets of a stream share a
    // decoding time, so the earlier one loses them and is timed from the one
    // before it, as the pictures whose PES packet carries no times are.
    int ReadFilePacket(AVPacket* packet)
    {
        if (!m_ahead.empty()) {
            zff::FF().av_packet_move_ref(packet, m_ahead.front());
            zff::FF().av_packet_free(&m_ahead.front());
            m_ahead.pop_front();
        } else if (m_nAheadResult < 0) {
            int r = m_nAheadResult;
            m_nAheadResult = 0;
            return r;
        } else {
            int r = zff::FF().av_read_frame(m_pFormat, packet);
            if (r < 0) {
                return r;
            }
        }
        bool timed = packet->pts != AV_NOPTS_VALUE || packet->dts != AV_NOPTS_VALUE;
        if (timed && IsDecoded(packet->stream_index)) {
            const AVPacket* next = NextOfStream(packet->stream_index);
            if (next != nullptr && next->pts == packet->pts && next->dts == packet->dts) {
                packet->pts = AV_NOPTS_VALUE;
                packet->dts = AV_NOPTS_VALUE;
            }
        }
        return 0;
    }

    bool IsDecoded(int stream) const
    {
        if (stream < 0 || unsigned(stream) >= m_pFormat->nb_streams) {
            return false;
        }
        AVMediaType type = m_pFormat->streams[stream]->codecpar->codec_type;
        return type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO;
    }

    // The next packet of the stream, read ahead where needed; null at the end
    // of the file or of the look-ahead.
    const AVPacket* NextOfStream(int stream)
    {
        for (const AVPacket* packet : m_ahead) {
            if (packet->stream_index == stream) {
                return packet;
            }
        }
        while (m_nAheadResult == 0 && m_ahead.size() < kLookAhead) {
            AVPacket* packet = zff::FF().av_packet_alloc();
            if (packet == nullptr) {
                return nullptr;
            }
            int r = zff::FF().av_read_frame(m_pFormat, packet);
            if (r < 0) {
                zff::FF().av_packet_free(&packet);
                // An interrupted read is tried again; the packets before an end or an error come first.
                if (!m_pInterrupt->IsInterrupted()) {
                    m_nAheadResult = r;
                }
                return nullptr;
            }
            m_ahead.push_back(packet);
            if (packet->stream_index == stream) {
                return packet;
            }
        }
        return nullptr;
    }

    void DropAhead()
    {
        for (AVPacket*& packet : m_ahead) {
            zff::FF().av_packet_free(&packet);
        }
        m_ahead.clear();
        m_nAheadResult = 0;
    }

    static int ReadInput(void* opaque, uint8_t* buf, int size)
    {
        auto* self = static_cast<CFFmpegSource*>(opaque);
        if (self->m_nPrefixRead < self->m_prefix.size()) {
            size_t n = std::min(size_t(size), self->m_prefix.size() - self->m_nPrefixRead);
            std::memcpy(buf, self->m_prefix.data() + self->m_nPrefixRead, n);
            self->m_nPrefixRead += n;
            return int(n);
        }
        size_t n = self->m_pInput->Read(buf, size_t(size));
        if (n == 0) {
            return self->m_pInput->IsEnded() ? AVERROR_EOF : AVERROR_EXIT;
        }
        return int(n);
    }

    // Looks at the bytes waiting for a stream format; where none fits, the
    // oldest bytes are dropped and the next ones looked at.
    const AVInputFormat* FindFormat()
    {
        std::vector<uint8_t> head(m_prefix);
        size_t prefix = head.size();
        head.resize(prefix + kProbeWindow);
        while (!m_pInterrupt->IsInterrupted()) {
            size_t n = prefix + m_pInput->Peek(head.data() + prefix, kProbeWindow);
            if (const AVInputFormat* format = ProbeStreamFormat(head.data(), n)) {
                return format;
            }
            if (n < prefix + kProbeWindow) {
                if (m_pInput->IsEnded() || m_pInput->WaitFor(n - prefix + 1) <= n - prefix) {
                    return nullptr;
                }
                continue;
            }
            uint8_t skip[kSkipOnNoMatch];
            size_t dropped = m_pInput->Read(skip, sizeof skip);
            if (dropped == 0) {
                return nullptr;
            }
            // Dropped bytes are used up: they no longer wait, and the stream's positions start after them.
            m_nBase += dropped;
            m_nConsumed = m_nBase;
        }
        return nullptr;
    }

    static int CheckInterrupt(void* opaque)
    {
        return static_cast<CFFmpegSource*>(opaque)->m_pInterrupt->IsInterrupted() ? 1 : 0;
    }

    void UpdateStreams()
    {
        for (unsigned i = unsigned(m_streams.size()); i < m_pFormat->nb_streams; ++i) {
            AVStream* st = m_pFormat->streams[i];
            StreamInfo info;
            info.pParams = st->codecpar;
            info.timeBase = st->time_base;
            info.frameRate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
            switch (st->codecpar->codec_type) {
                case AVMEDIA_TYPE_VIDEO:
                    info.eMedia = EMedia::kVideo;
                    break;
                case AVMEDIA_TYPE_AUDIO:
                    info.eMedia = EMedia::kAudio;
                    break;
                default:
                    info.eMedia = EMedia::kData;
                    break;
            }
            m_streams.push_back(info);
        }
    }

    const IInterrupt* m_pInterrupt;
    CSourceBuffer* m_pInput = nullptr;
    std::vector<uint8_t> m_prefix;
    size_t m_nPrefixRead = 0;
    AVIOContext* m_pIo = nullptr;
    AVFormatContext* m_pFormat = nullptr;
    std::vector<StreamInfo> m_streams;
    // Positions in the source buffer's count of bytes read: where this source began, and what it has used.
    uint64_t m_nBase = 0;
    std::atomic<uint64_t> m_nConsumed{0};
    bool m_bFile = false;
    bool m_bElementary = false;
    // Files: packets read ahead, and what ended the reading ahead (0, or av_read_frame's error).
    std::deque<AVPacket*> m_ahead;
    int m_nAheadResult = 0;
};

int ProbeAnyStream(int, const uint8_t*, int)
{
    return 1;
}

std::unique_ptr<ISource> OpenFFmpegStream(CSourceBuffer* input, int, const uint8_t* header, int headerLength,
                                          const IInterrupt* interrupt)
{
    auto source = std::make_unique<CFFmpegSource>(interrupt);
    if (source->OpenStream(input, header, headerLength) != 0) {
        return nullptr;
    }
    return source;
}

int ProbeFFmpegFile(const char* path, const uint8_t* head, int size)
{
    std::vector<uint8_t> padded(size_t(size) + AVPROBE_PADDING_SIZE, 0);
    std::memcpy(padded.data(), head, size_t(size));
    AVProbeData probe{};
    probe.buf = padded.data();
    probe.buf_size = size;
    probe.filename = path;
    return zff::FF().av_probe_input_format(&probe, 1) != nullptr ? 1 : 0;
}

std::unique_ptr<ISource> OpenFFmpegFile(const char* path, const IInterrupt* interrupt)
{
    auto source = std::make_unique<CFFmpegSource>(interrupt);
    if (source->OpenFile(path) != 0) {
        WBL_LOG("ZEPPLAYER", wbl::DPrintLog::LEVEL_ERROR, "cannot open media file %s", path);
        return nullptr;
    }
    return source;
}

}  // namespace

const SourceDescriptor g_ffmpegSource = {"ffmpeg", ProbeAnyStream, OpenFFmpegStream, ProbeFFmpegFile,
                                         OpenFFmpegFile};

}  // namespace zep
