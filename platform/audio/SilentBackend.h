#pragma once

#include "audio/AudioBackend.h"

namespace zaudio {

// Plays nothing and captures silence, both at the format's real rate, so that
// everything above behaves as with a device on a machine that has none.
class CSilentBackend : public IAudioBackend {
public:
    const char* Name() const override { return "silent"; }
    std::unique_ptr<IAudioSink> OpenSink(const AudioFormat& format) override;
    std::unique_ptr<IAudioSource> OpenSource(const AudioFormat& format) override;
};

}  // namespace zaudio
