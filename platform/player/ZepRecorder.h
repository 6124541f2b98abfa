#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

struct AVFormatContext;

namespace zep {

struct StreamInfo;

// Writes the demuxed packets of one video and one audio stream into an AVI
// file without decoding them again. The file starts at the first key frame;
// its header is written then, from the decoders' view of the streams.
class CRecorder {
public:
    CRecorder() = default;
    ~CRecorder();
    CRecorder(const CRecorder&) = delete;
    CRecorder& operator=(const CRecorder&) = delete;

    // Records into path from the next key frame on. 0; -1 when a recording runs or the path is empty.
    int Start(const std::string& path);
    // Completes the file. 0; -1 when nothing was recorded or the file could not be completed.
    int Stop();
    bool IsRecording() const;

    // Called on the decoding thread for every packet after it was decoded.
    // video/audio: the codec contexts that decoded the streams (null when
    // none); expectAudio: the stream has sound, so the file waits (a little)
    // for the sound's format before it begins.
    void Write(const AVPacket* packet, bool isVideo, const AVCodecContext* video, AVRational videoTimeBase,
               AVRational frameRate, const AVCodecContext* audio, AVRational audioTimeBase, bool expectAudio);

private:
    int OpenFile(const AVCodecContext* video, AVRational frameRate, const AVCodecContext* audio,
                 AVRational audioTimeBase);
    void CloseFile();
    void WritePacket(const AVPacket* packet, bool isVideo);

    mutable std::mutex m_mutex;
    std::string m_strPath;
    bool m_bRequested = false;
    bool m_bFailed = false;
    AVFormatContext* m_pOut = nullptr;
    int m_nVideoOut = -1;
    int m_nAudioOut = -1;
    AVRational m_videoInBase{1, 1000};
    AVRational m_audioInBase{1, 1000};
    int64_t m_nVideoFrames = 0;
    int64_t m_nAudioStart = AV_NOPTS_VALUE;
    int64_t m_nLastAudioDts = AV_NOPTS_VALUE;
    // Packets from the first key frame while the sound's format is not known yet.
    std::vector<std::pair<AVPacket*, bool>> m_pending;
};

}  // namespace zep
