#include "audio/SilentBackend.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace zaudio {

namespace {

using Clock = std::chrono::steady_clock;

// Keeps a stream at its real rate: each call waits until the wall clock has
// caught up with the frames already passed.
class CRealTimePacer {
public:
    explicit CRealTimePacer(int sampleRate) : m_nRate(sampleRate) {}
    void Pass(int64_t frames)
    {
        if (m_nFrames == 0) {
            m_start = Clock::now();
        }
        m_nFrames += frames;
        std::this_thread::sleep_until(m_start + std::chrono::microseconds(m_nFrames * 1000000 / m_nRate));
    }

private:
    int m_nRate;
    int64_t m_nFrames = 0;
    Clock::time_point m_start;
};

class CSilentSink : public IAudioSink {
public:
    explicit CSilentSink(const AudioFormat& format) : m_format(format), m_pacer(format.nSampleRate) {}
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
    explicit CSilentSource(const AudioFormat& format) : m_format(format), m_pacer(format.nSampleRate) {}
    int Read(uint8_t* data, int bytes) override
    {
        int frames = bytes / m_format.BytesPerFrame();
        int period = m_format.nSampleRate / 50;
        if (frames > period) {
            frames = period;
        }
        int n = frames * m_format.BytesPerFrame();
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
    return std::make_unique<CSilentSink>(format);
}

std::unique_ptr<IAudioSource> CSilentBackend::OpenSource(const AudioFormat& format)
{
    if (!format.IsValid()) {
        return nullptr;
    }
    return std::make_unique<CSilentSource>(format);
}

}  // namespace zaudio
