/*
 * Writes compressed packets into an AVI file without decoding or encoding them again. Start only
 * stores the path and resets the counters; the file is created inside Write, once a suitable first
 * packet has come and the sound format is known or no longer waited for. Until then packets are
 * kept as clones, then written in arrival order. Stop writes the trailer and closes the file. One
 * mutex guards the public calls, and the private helpers rely on their caller holding it.
 */
#include "player/ZepRecorder.h"

#include "ffmpeg/FFmpegLib.h"
#include "wbl/log/DPrintLog.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace zep {

CRecorder::~CRecorder()
{
    Stop();
}

// Refused while a recording is requested, even one that has failed: Stop must come first.
int CRecorder::Start(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (path.empty() || m_bRequested) {
        return -1;
    }
    m_strPath = path;
    m_bRequested = true;
    m_bFailed = false;
    m_nVideoFrames = 0;
    m_nAudioStart = AV_NOPTS_VALUE;
    m_nLastAudioDts = AV_NOPTS_VALUE;
    return 0;
}

// Returns 0 only if a file was opened and neither a packet nor the trailer failed. Stopping while
// packets are still being kept frees them and gives -1, since there is no file yet.
int CRecorder::Stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bRequested) {
        return -1;
    }
    m_bRequested = false;
    for (auto& pending : m_pending) {
        zff::FF().av_packet_free(&pending.first);
    }
    m_pending.clear();
    bool wrote = m_pOut != nullptr && !m_bFailed;
    if (m_pOut != nullptr) {
        if (zff::FF().av_write_trailer(m_pOut) < 0) {
            wrote = false;
        }
        CloseFile();
    }
    return wrote ? 0 : -1;
}

// Stays true after a write error, until Stop is called.
bool CRecorder::IsRecording() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bRequested;
}

void CRecorder::CloseFile()
{
    if (m_pOut == nullptr) {
        return;
    }
    // The output context does not close its I/O handle when freed, so the handle goes first.
    if (m_pOut->pb != nullptr && zff::FF().avio_closep(&m_pOut->pb) < 0) {
        m_bFailed = true;
    }
    zff::FF().avformat_free_context(m_pOut);
    m_pOut = nullptr;
    m_nVideoOut = -1;
    m_nAudioOut = -1;
}

// On failure the half-built context stays in m_pOut, and the caller must run CloseFile.
int CRecorder::OpenFile(const AVCodecContext* video, AVRational frameRate, const AVCodecContext* audio,
                        AVRational audioTimeBase)
{
    if (zff::FF().avformat_alloc_output_context2(&m_pOut, nullptr, "avi", m_strPath.c_str()) < 0 ||
        m_pOut == nullptr) {
        return -1;
    }
    if (video != nullptr) {
        AVStream* st = zff::FF().avformat_new_stream(m_pOut, nullptr);
        if (st == nullptr || zff::FF().avcodec_parameters_from_context(st->codecpar, video) < 0) {
            return -1;
        }
        // The AVI muxer has no tag of its own for H.265; "HEVC" is the one readers know.
        st->codecpar->codec_tag = video->codec_id == AV_CODEC_ID_HEVC ? MKTAG('H', 'E', 'V', 'C') : 0;
        // AVI counts frames: one tick of the stream's rate per picture.
        st->time_base = frameRate.num > 0 ? av_inv_q(frameRate) : AVRational{1, 25};
        st->avg_frame_rate = av_inv_q(st->time_base);
        m_nVideoOut = st->index;
    }
    if (audio != nullptr) {
        AVStream* st = zff::FF().avformat_new_stream(m_pOut, nullptr);
        if (st == nullptr || zff::FF().avcodec_parameters_from_context(st->codecpar, audio) < 0) {
            return -1;
        }
        st->codecpar->codec_tag = 0;
        st->time_base = audio->sample_rate > 0 ? AVRational{1, audio->sample_rate} : audioTimeBase;
        m_nAudioOut = st->index;
    }
    if (zff::FF().avio_open(&m_pOut->pb, m_strPath.c_str(), AVIO_FLAG_WRITE) < 0) {
        return -1;
    }
    if (zff::FF().avformat_write_header(m_pOut, nullptr) < 0) {
        return -1;
    }
    return 0;
}

void CRecorder::Write(const AVPacket* packet, bool isVideo, const AVCodecContext* video,
                      AVRational videoTimeBase, AVRational frameRate, const AVCodecContext* audio,
                      AVRational audioTimeBase, bool expectAudio)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bRequested || m_bFailed || packet == nullptr || packet->size <= 0) {
        return;
    }
    if (m_pOut == nullptr) {
        if (m_pending.empty()) {
            // The file begins with a picture that decodes alone, or with sound when there is no picture.
            bool canStart = isVideo
                                ? (packet->flags & AV_PKT_FLAG_KEY) && video != nullptr && video->width > 0
                                : video == nullptr && audio != nullptr;
            if (!canStart) {
                return;
            }
        }
        if (AVPacket* copy = zff::FF().av_packet_clone(packet)) {
            m_pending.emplace_back(copy, isVideo);
        }
        bool audioKnown = audio != nullptr && audio->sample_rate > 0;
        // About ten seconds of pictures is as long as the file waits for its sound.
        if (expectAudio && !audioKnown && m_pending.size() < 250) {
            return;
        }
        if (OpenFile(video, frameRate, audioKnown ? audio : nullptr, audioTimeBase) != 0) {
            WBL_LOG("ZEPPLAYER", wbl::DPrintLog::LEVEL_ERROR, "cannot record into %s", m_strPath.c_str());
            CloseFile();
            m_bFailed = true;
        } else {
            // Set before the kept packets are written, because WritePacket converts sound times
            // with them. Bases passed with later packets are ignored.
            m_videoInBase = videoTimeBase;
            m_audioInBase = audioTimeBase;
            for (auto& pending : m_pending) {
                WritePacket(pending.first, pending.second);
            }
        }
        for (auto& pending : m_pending) {
            zff::FF().av_packet_free(&pending.first);
        }
        m_pending.clear();
        return;
    }
    WritePacket(packet, isVideo);
}

void CRecorder::WritePacket(const AVPacket* packet, bool isVideo)
{
    int outIndex = isVideo ? m_nVideoOut : m_nAudioOut;
    if (outIndex < 0 || m_bFailed) {
        return;
    }
    // A clone is changed, so the caller's packet keeps its own times and stream index.
    AVPacket* out = zff::FF().av_packet_clone(packet);
    if (out == nullptr) {
        return;
    }
    out->stream_index = outIndex;
    out->pos = -1;
    AVStream* st = m_pOut->streams[outIndex];
    if (isVideo) {
        // Input times are ignored for pictures: at 25 frames a second the 50th gets 49, or 1.96 s,
        // whatever gaps the source had.
        out->dts = out->pts = m_nVideoFrames++;
        out->duration = 1;
    } else {
        int64_t ts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        if (ts == AV_NOPTS_VALUE) {
            ts = 0;
        }
        if (m_nAudioStart == AV_NOPTS_VALUE) {
            m_nAudioStart = ts;
        }
        // Sound starts at zero. With an input base of 1/1000 and an output base of 1/8000, a first
        // time of 5000 gives 0 and 5020 gives 160.
        int64_t dts = zff::FF().av_rescale_q(ts - m_nAudioStart, m_audioInBase, st->time_base);
        // The muxer needs rising times, so a repeated or backward one moves to one tick after the
        // last: a second 160 becomes 161.
        if (m_nLastAudioDts != AV_NOPTS_VALUE && dts <= m_nLastAudioDts) {
            dts = m_nLastAudioDts + 1;
        }
        m_nLastAudioDts = dts;
        out->dts = out->pts = dts;
        out->duration = zff::FF().av_rescale_q(packet->duration, m_audioInBase, st->time_base);
    }
    if (zff::FF().av_interleaved_write_frame(m_pOut, out) < 0) {
        m_bFailed = true;
    }
    // The muxer has already taken over the data reference, so this frees just the emptied packet.
    zff::FF().av_packet_free(&out);
}

}  // namespace zep
