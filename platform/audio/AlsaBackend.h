#pragma once

#include <string>

#include "audio/AudioBackend.h"

namespace zaudio {

// Sound through an ALSA PCM device ("default" unless named).
class CAlsaBackend : public IAudioBackend {
public:
    explicit CAlsaBackend(std::string device = "default");
    const char* Name() const override { return "alsa"; }
    std::unique_ptr<IAudioSink> OpenSink(const AudioFormat& format) override;
    std::unique_ptr<IAudioSource> OpenSource(const AudioFormat& format) override;

private:
    std::string m_strDevice;
};

}  // namespace zaudio
