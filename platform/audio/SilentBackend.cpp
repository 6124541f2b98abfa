/*
 * Stands in for a sound device by discarding output and producing silence at the rate a real
 * device would. Each stream owns a pacer that counts the frames passed and waits on the clock
 * until that much time has gone by. The clock comes from the backend, so a caller can supply its
 * own.
 */
#include "audio/SilentBackend.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace zaudio {

namespace {

// Keeps a stream at its real rate: each call waits until the clock has
// caught up with the frames already passed.
class CRealTimePacer {
public:
    CRealTimePacer(int sampleRate, PaceClock clock) : m_nRate(sampleRate), m_clock(std::move(clock)) {}
    void Pass(int64_t frames)
    {
        // Time runs from the first frames passed, not from the opening of the stream, so a late
        // first call is not made up for.
        if (m_nFrames == 0) {
            m_start = m_clock.now();
        }
        m_nFrames += frames;
        // The deadline comes from the total count, so rounding does not add up: at 8000 Hz, 160
        // frames end at 20000 us and 320 at 40000. After a delay the deadlines lie in the past and
        // calls do not wait until the stream has caught up.
        m_clock.sleepUntil(m_start + std::chrono::microseconds(m_nFrames * 1000000 / m_nRate));
    }

private:
    int m_nRate;
    PaceClock m_clock;
    int64_t m_nFrames = 0;
    PaceClock::TimePoint m_start;
};

class CSilentSink : public IAudioSink {
public:
    CSilentSink(const AudioFormat& format, PaceClock clock)
        : m_format(format), m_pacer(format.nSampleRate, std::move(clock))
    {
    }
    int Write(const uint8_t*, int bytes) override
    {
        int frames = bytes / m_format.BytesPerFrame();
        m_pacer.Pass(frames);
        return frames * m_format.BytesPerFrame();
    }

private:
    AudioFormat m_format;
    CRealTimePacer m_pacer;
};

class CSilentSource : public IAudioSource {
public:
    CSilentSource(const AudioFormat& format, PaceClock clock)
        : m_format(format), m_pacer(format.nSampleRate, std::move(clock))
    {
    }
    int Read(uint8_t* data, int bytes) override
    {
        int frames = bytes / m_format.BytesPerFrame();
        // A fiftieth of a second caps one read at 20 ms: 160 frames at 8000 Hz, or 320 bytes in
        // 16-bit mono.
        int period = m_format.nSampleRate / 50;
        if (frames > period) {
            frames = period;
        }
        int n = frames * m_format.BytesPerFrame();
        // Unsigned 8-bit samples have their zero level at 0x80, signed 16-bit ones at 0.
        std::memset(data, m_format.nBitsPerSample == 8 ? 0x80 : 0, n);
        m_pacer.Pass(frames);
        return n;
    }

private:
    AudioFormat m_format;
    CRealTimePacer m_pacer;
};

}  // namespace

std::unique_ptr<IAudioSink> CSilentBackend::OpenSink(const AudioFormat& format)
{
    if (!format.IsValid()) {
        return nullptr;
    }
    return std::make_unique<CSilentSink>(format, m_clock);
}

std::unique_ptr<IAudioSource> CSilentBackend::OpenSource(const AudioFormat& format)
{
    if (!format.IsValid()) {
        return nullptr;
    }
    return std::make_unique<CSilentSource>(format, m_clock);
}

}  // namespace zaudio
