#pragma once

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "audio/AudioBackend.h"

namespace zaudio {

// The clock a silent stream keeps its rate by: the time now, and a wait until a time.
struct PaceClock {
    using TimePoint = std::chrono::steady_clock::time_point;
    std::function<TimePoint()> now = [] { return std::chrono::steady_clock::now(); };
    std::function<void(TimePoint)> sleepUntil = [](TimePoint t) { std::this_thread::sleep_until(t); };
};

// Plays nothing and captures silence, both at the format's real rate, so that
// everything above behaves as with a device on a machine that has none.
class CSilentBackend : public IAudioBackend {
public:
    CSilentBackend() = default;
    explicit CSilentBackend(PaceClock clock) : m_clock(std::move(clock)) {}
    const char* Name() const override { return "silent"; }
    std::unique_ptr<IAudioSink> OpenSink(const AudioFormat& format) override;
    std::unique_ptr<IAudioSource> OpenSource(const AudioFormat& format) override;

private:
    PaceClock m_clock;
};

}  // namespace zaudio
