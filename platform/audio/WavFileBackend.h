#pragma once

#include <mutex>
#include <string>

#include "audio/AudioBackend.h"

namespace zaudio {

// Captures from one WAV file and plays into another: the backend tests use
// where real audio must flow with no device. The capture file must be in the
// format asked for; the played file takes the sink's format and is complete
// once the sink closes. Real time paces both as a device would; otherwise
// capture runs as fast as it is read and playback as fast as it is written.
class CWavFileBackend : public IAudioBackend {
public:
    CWavFileBackend(std::string capturePath, std::string playbackPath, bool realTime);
    const char* Name() const override { return "wavfile"; }
    std::unique_ptr<IAudioSink> OpenSink(const AudioFormat& format) override;
    std::unique_ptr<IAudioSource> OpenSource(const AudioFormat& format) override;

private:
    std::string m_strCapture;
    std::string m_strPlayback;
    bool m_bRealTime;
};

}  // namespace zaudio
