#include "hbplaysdk/HBSource.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

#include "ffmpeg/FFmpegLib.h"
#include "player/ZepSourceBuffer.h"
#include "streamparser/SPInterface.h"
#include "streamparser/SPTypes.h"

namespace hbsdk {

namespace {

constexpr int kBlock = 16384;
constexpr int kParserBuffer = 4 << 20;
constexpr int kDefaultRate = 25;

// HB audio encodings and the decoders they map to; an encoding not listed stays silent.
struct AudioCodec {
    int nEncoding;
    AVCodecID eCodec;
    int nBytesPerSample;
};
constexpr AudioCodec kAudioCodecs[] = {
    {7, AV_CODEC_ID_PCM_ALAW, 1},
    {30, AV_CODEC_ID_PCM_MULAW, 1},
    {14, AV_CODEC_ID_PCM_S16LE, 2},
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

bool IsHbStart(const uint8_t* p, int n)
{
    return n >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 1 && (p[3] == 0xF2 || p[3] == 0xF0);
}

// The parser turns packet times into seconds with mktime, whose zone state the C library guards with a
// lock the thread checker cannot see; one parse at a time costs little (decoding is the work).
std::mutex g_parseMutex;

std::mutex g_logMutex;
std::map<const zep::IInterrupt*, std::shared_ptr<CClockLog>>& Logs()
{
    // Never destroyed: handles still open when the process ends may look here from their destructors.
    static auto* logs = new std::map<const zep::IInterrupt*, std::shared_ptr<CClockLog>>();
    return *logs;
}

std::shared_ptr<CClockLog> LogOf(const zep::IInterrupt* session)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    auto it = Logs().find(session);
    return it != Logs().end() ? it->second : nullptr;
}

const zep::SourceDescriptor* Descriptor();

}  // namespace

CHBSource::CHBSource() = default;

CHBSource::~CHBSource()
{
    if (m_nParser != 0) {
        SP_Close(m_nParser);
    }
    if (m_pFile != nullptr) {
        std::fclose(m_pFile);
    }
    for (AVCodecParameters*& p : m_params) {
        zff::FF().avcodec_parameters_free(&p);
    }
}

bool CHBSource::Init()
{
    m_nParser = SP_CreateStreamParserEx(SP_STREAM_HB, kParserBuffer);
    return m_nParser != 0;
}

void CHBSource::Register()
{
    static const int registered = zep::RegisterSource(Descriptor());
    (void)registered;
}

void CHBSource::AttachLog(const zep::IInterrupt* session, std::shared_ptr<CClockLog> log)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    Logs()[session] = std::move(log);
}

void CHBSource::DetachLog(const zep::IInterrupt* session)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    Logs().erase(session);
}

int CHBSource::ProbeStream(int, const uint8_t* head, int size)
{
    return IsHbStart(head, size) ? 100 : 0;
}

int CHBSource::ProbeFile(const char*, const uint8_t* head, int size)
{
    return IsHbStart(head, size) ? 100 : 0;
}

std::unique_ptr<zep::ISource> CHBSource::OpenStream(zep::CSourceBuffer* input, int, const uint8_t*, int,
                                                    const zep::IInterrupt* interrupt)
{
    std::unique_ptr<CHBSource> source(new CHBSource());
    if (!source->Init()) {
        return nullptr;
    }
    source->m_pInput = input;
    source->m_nConsumed = input->TotalRead();
    source->m_pLog = LogOf(interrupt);
    return source;
}

std::unique_ptr<zep::ISource> CHBSource::OpenFile(const char* path, const zep::IInterrupt* interrupt)
{
    std::unique_ptr<CHBSource> source(new CHBSource());
    if (!Scan(path, &source->m_scan) || !source->Init()) {
        return nullptr;
    }
    source->m_pFile = std::fopen(path, "rb");
    if (source->m_pFile == nullptr) {
        return nullptr;
    }
    source->m_bFile = true;
    source->m_pLog = LogOf(interrupt);
    return source;
}

bool CHBSource::Scan(const char* path, FileScan* scan)
{
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) {
        return false;
    }
    int parser = SP_CreateStreamParserEx(SP_STREAM_HB, kParserBuffer);
    if (parser == 0) {
        std::fclose(f);
        return false;
    }
    *scan = FileScan();
    std::vector<uint8_t> block(kBlock);
    bool first = true;
    bool hb = false;
    auto drain = [&] {
        SP_FrameInfo r;
        while (SP_GetOneFrame(parser, &r) == 0) {
            if (r.nType != SP_FRAME_VIDEO || r.nCheckResult != SP_CHECK_OK) {
                continue;
            }
            if (scan->nFrameRate <= 0) {
                scan->nFrameRate = r.nFrameRate > 0 ? r.nFrameRate : kDefaultRate;
            }
            if (r.nSubType == SP_VIDEO_I) {
                scan->keyMs.push_back(int64_t(scan->nVideoFrames) * 1000 / scan->nFrameRate);
            }
            ++scan->nVideoFrames;
        }
    };
    PacketTrack track;
    size_t n;
    while ((n = std::fread(block.data(), 1, block.size(), f)) > 0) {
        if (first) {
            hb = IsHbStart(block.data(), int(n));
            first = false;
            if (!hb) {
                break;
            }
        }
        track.Feed(block.data(), n);
        std::lock_guard<std::mutex> lock(g_parseMutex);
        SP_ParseData(parser, block.data(), int(n));
        drain();
    }
    if (hb) {
        std::vector<uint8_t> tail = track.Tail();
        std::lock_guard<std::mutex> lock(g_parseMutex);
        SP_ParseData(parser, tail.data(), int(tail.size()));
        drain();
    }
    SP_Close(parser);
    std::fclose(f);
    if (!hb || scan->nVideoFrames == 0) {
        return false;
    }
    scan->nDurationMs = int64_t(scan->nVideoFrames) * 1000 / scan->nFrameRate;
    return true;
}

int CHBSource::SeekMs(int64_t ms)
{
    if (!m_bFile || m_scan.keyMs.empty()) {
        return -1;
    }
    int64_t key = m_scan.keyMs.front();
    for (int64_t k : m_scan.keyMs) {
        if (k <= ms) {
            key = k;
        }
    }
    // Pictures depend on those before them: read again from the start and drop what lies before the key.
    // A fresh parser: the old one would take the first packet for a gap after the last one.
    int parser = SP_CreateStreamParserEx(SP_STREAM_HB, kParserBuffer);
    if (parser == 0) {
        return -1;
    }
    SP_Close(m_nParser);
    m_nParser = parser;
    std::rewind(m_pFile);
    m_ready.clear();
    m_bEnded = false;
    m_nVideoFrames = 0;
    m_nAudioSamples = 0;
    m_nSkipBelowMs = key;
    m_track = PacketTrack();
    m_bTailFed = false;
    return 0;
}

int CHBSource::ReadPacket(zep::Packet* out)
{
    while (m_ready.empty()) {
        if (m_bEnded) {
            return kEnd;
        }
        if (!Fill() && !m_bEnded) {
            // A stream read given up (a stop, a reset): not the end of the input.
            return -1;
        }
    }
    std::unique_ptr<zep::Packet> p = std::move(m_ready.front());
    m_ready.pop_front();
    if (out->pPacket != nullptr) {
        zff::FF().av_packet_unref(out->pPacket);
        zff::FF().av_packet_move_ref(out->pPacket, p->pPacket);
    } else {
        out->pPacket = p->pPacket;
        p->pPacket = nullptr;
    }
    out->nStream = p->nStream;
    out->bHasClock = p->bHasClock;
    std::memcpy(out->clock, p->clock, sizeof out->clock);
    return kPacket;
}

bool CHBSource::Fill()
{
    uint8_t block[kBlock];
    size_t n = m_bFile ? std::fread(block, 1, sizeof block, m_pFile) : m_pInput->Read(block, sizeof block);
    if (n == 0 && m_bFile && !m_bTailFed) {
        m_bTailFed = true;
        std::vector<uint8_t> tail = m_track.Tail();
        Parse(tail.data(), tail.size());
        return true;
    }
    if (n == 0) {
        m_bEnded = m_bFile || m_pInput->IsEnded();
        return false;
    }
    m_nConsumed += n;
    m_track.Feed(block, n);
    Parse(block, n);
    return true;
}

void CHBSource::Parse(const uint8_t* data, size_t length)
{
    std::lock_guard<std::mutex> lock(g_parseMutex);
    SP_ParseData(m_nParser, data, int(length));
    SP_FrameInfo r;
    while (SP_GetOneFrame(m_nParser, &r) == 0) {
        if (r.nCheckResult == SP_CHECK_OK) {
            Take(r);
        }
    }
}

void CHBSource::PacketTrack::Feed(const uint8_t* data, size_t length)
{
    constexpr size_t kVideoHeader = 16;
    constexpr size_t kAudioHeader = 8;
    for (size_t i = 0; i < length; ++i) {
        if (nSkip > 0) {
            size_t skip = std::min(nSkip, length - i);
            nSkip -= skip;
            i += skip - 1;
            continue;
        }
        header.push_back(data[i]);
        if (header.size() == 4 && !IsHbStart(header.data(), 4)) {
            header.erase(header.begin());
            continue;
        }
        bool videoPacket = header.size() >= 4 && header[3] == 0xF2;
        if (videoPacket && header.size() == kVideoHeader) {
            nTime = uint32_t(header[8]) | uint32_t(header[9]) << 8 | uint32_t(header[10]) << 16 |
                    uint32_t(header[11]) << 24;
            std::memcpy(lastVideo, header.data(), kVideoHeader);
            bHaveVideo = true;
            nSkip = 1040 - kVideoHeader;
            header.clear();
        } else if (!videoPacket && header.size() == kAudioHeader) {
            nSkip = 16 - kAudioHeader + (size_t(header[6]) | size_t(header[7]) << 8);
            header.clear();
        }
    }
}

std::vector<uint8_t> CHBSource::PacketTrack::Tail() const
{
    std::vector<uint8_t> tail;
    if (bHaveVideo) {
        tail.assign(lastVideo, lastVideo + 16);
        uint32_t sequence = (uint32_t(tail[12]) | uint32_t(tail[13]) << 8 | uint32_t(tail[14]) << 16 |
                             uint32_t(tail[15]) << 24) +
                            1;
        for (int k = 0; k < 4; ++k) {
            tail[size_t(12 + k)] = uint8_t(sequence >> (8 * k));
        }
        // A picture start code and nothing after it: never a picture of its own.
        const uint8_t vop[4] = {0, 0, 1, 0xB6};
        tail.insert(tail.end(), vop, vop + 4);
        tail.resize(1040, 0);
    }
    tail.insert(tail.end(), 4, 0xFF);
    return tail;
}

int CHBSource::StreamFor(bool video, const SP_FrameInfo& r)
{
    int& index = video ? m_nVideo : m_nAudio;
    if (index >= 0) {
        return index;
    }
    AVCodecParameters* params = zff::FF().avcodec_parameters_alloc();
    if (params == nullptr) {
        return -1;
    }
    zep::StreamInfo info;
    if (video) {
        params->codec_type = AVMEDIA_TYPE_VIDEO;
        params->codec_id = AV_CODEC_ID_MPEG4;
        params->width = r.nWidth;
        params->height = r.nHeight;
        info.eMedia = zep::EMedia::kVideo;
        info.frameRate = AVRational{r.nFrameRate > 0 ? r.nFrameRate : kDefaultRate, 1};
    } else {
        const AudioCodec* codec = FindAudioCodec(r.nEncodeType);
        params->codec_type = AVMEDIA_TYPE_AUDIO;
        params->codec_id = codec->eCodec;
        params->sample_rate = r.nSampleRate;
        zff::FF().av_channel_layout_default(&params->ch_layout, 1);
        info.eMedia = zep::EMedia::kAudio;
        m_nAudioEncoding = r.nEncodeType;
    }
    info.pParams = params;
    info.timeBase = AVRational{1, 1000};
    m_params.push_back(params);
    m_streams.push_back(info);
    index = int(m_streams.size()) - 1;
    return index;
}

void CHBSource::Take(const SP_FrameInfo& r)
{
    bool video = r.nType == SP_FRAME_VIDEO;
    if (!video && r.nType != SP_FRAME_AUDIO) {
        return;
    }
    const AudioCodec* codec = video ? nullptr : FindAudioCodec(r.nEncodeType);
    if (!video &&
        (codec == nullptr || r.nSampleRate <= 0 || (m_nAudio >= 0 && r.nEncodeType != m_nAudioEncoding))) {
        return;
    }
    const uint8_t* data = video ? r.pFrame : r.pPayload;
    int length = video ? r.nFrameLength : r.nPayloadLength;
    if (data == nullptr || length <= 0) {
        return;
    }
    int64_t ms;
    if (video) {
        int rate = m_nVideo >= 0 ? m_streams[size_t(m_nVideo)].frameRate.num
                                 : (r.nFrameRate > 0 ? r.nFrameRate : kDefaultRate);
        ms = m_nVideoFrames++ * 1000 / rate;
    } else {
        ms = m_nAudioSamples * 1000 / r.nSampleRate;
        m_nAudioSamples += length / codec->nBytesPerSample;
    }
    if (m_nSkipBelowMs >= 0 && ms < m_nSkipBelowMs) {
        return;
    }
    int stream = StreamFor(video, r);
    if (stream < 0) {
        return;
    }
    auto p = std::make_unique<zep::Packet>();
    p->pPacket = zff::FF().av_packet_alloc();
    if (p->pPacket == nullptr || zff::FF().av_new_packet(p->pPacket, length) < 0) {
        return;
    }
    std::memcpy(p->pPacket->data, data, size_t(length));
    p->pPacket->pts = ms;
    p->pPacket->dts = ms;
    if (!video || r.nSubType == SP_VIDEO_I) {
        p->pPacket->flags |= AV_PKT_FLAG_KEY;
    }
    p->nStream = stream;
    std::tm tm{};
    std::time_t t = std::time_t(m_track.nTime);
    if (video && m_track.nTime != 0 && gmtime_r(&t, &tm) != nullptr) {
        std::array<int32_t, 6> clock = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                                        tm.tm_hour,        tm.tm_min,     tm.tm_sec};
        p->bHasClock = true;
        std::memcpy(p->clock, clock.data(), sizeof p->clock);
        if (m_pLog) {
            m_pLog->Add(ms, clock);
        }
    }
    m_ready.push_back(std::move(p));
}

namespace {

const zep::SourceDescriptor* Descriptor()
{
    static const zep::SourceDescriptor descriptor = {"hb", &CHBSource::ProbeStream, &CHBSource::OpenStream,
                                                     &CHBSource::ProbeFile, &CHBSource::OpenFile};
    return &descriptor;
}

}  // namespace

}  // namespace hbsdk
