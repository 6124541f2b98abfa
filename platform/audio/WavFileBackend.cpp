/*
 * Lets WAV files stand in for an audio device by wrapping CWavWriter as a sink and CWavReader as a
 * source. OpenSink and OpenSource return null on any failure, otherwise an object that owns its
 * file and its own CPace. Each transfer is cut to whole frames, passed to the file, and then, in
 * real time mode, held back until those frames would have been played or captured.
 */
#include "audio/WavFileBackend.h"

#include <chrono>
#include <thread>

#include "audio/WavFile.h"

namespace zaudio {

namespace {

using Clock = std::chrono::steady_clock;

// Sleeps against a total counted from the first pass, not per call, so late wake-ups do not add
// up. At 8000 Hz, passes of 160 frames end 20 ms, 40 ms and 60 ms after the start.
class CPace {
public:
    CPace(bool on, int rate) : m_bOn(on), m_nRate(rate) {}
    void Pass(int64_t frames)
    {
        if (!m_bOn) {
            return;
        }
        if (m_nFrames == 0) {
            m_start = Clock::now();
        }
        m_nFrames += frames;
        std::this_thread::sleep_until(m_start + std::chrono::microseconds(m_nFrames * 1000000 / m_nRate));
    }

private:
    bool m_bOn;
    int m_nRate;
    int64_t m_nFrames = 0;
    Clock::time_point m_start;
};

class CWavSink : public IAudioSink {
public:
    CWavSink(const AudioFormat& format, bool realTime)
        : m_format(format), m_pace(realTime, format.nSampleRate)
    {
    }
    int Open(const std::string& path) { return m_writer.Open(path, m_format); }
    int Write(const uint8_t* data, int bytes) override
    {
        // The return value may be less than bytes: with 4-byte frames, 1003 bytes write 1000, and
        // the caller keeps the other 3.
        int n = bytes - bytes % m_format.BytesPerFrame();
        if (m_writer.Write(data, n) < 0) {
            return -1;
        }
        m_pace.Pass(n / m_format.BytesPerFrame());
        return n;
    }

private:
    AudioFormat m_format;
    CPace m_pace;
    CWavWriter m_writer;
};

class CWavSource : public IAudioSource {
public:
    CWavSource(const AudioFormat& format, bool realTime)
        : m_format(format), m_pace(realTime, format.nSampleRate)
    {
    }
    CWavReader& Reader() { return m_reader; }
    int Read(uint8_t* data, int bytes) override
    {
        // One read gives at most a fiftieth of a second, as a device period would: 44100 Hz,
        // 16-bit stereo gives 882 * 4 = 3528 bytes. The end of the file is reported as -1, not 0.
        int period = (m_format.nSampleRate / 50) * m_format.BytesPerFrame();
        int n = m_reader.Read(data, bytes < period ? bytes : period);
        if (n <= 0) {
            return -1;
        }
        m_pace.Pass(n / m_format.BytesPerFrame());
        return n;
    }

private:
    AudioFormat m_format;
    CPace m_pace;
    CWavReader m_reader;
};

}  // namespace

CWavFileBackend::CWavFileBackend(std::string capturePath, std::string playbackPath, bool realTime)
    : m_strCapture(std::move(capturePath)), m_strPlayback(std::move(playbackPath)), m_bRealTime(realTime)
{
}

std::unique_ptr<IAudioSink> CWavFileBackend::OpenSink(const AudioFormat& format)
{
    if (m_strPlayback.empty() || !format.IsValid()) {
        return nullptr;
    }
    auto sink = std::make_unique<CWavSink>(format, m_bRealTime);
    if (sink->Open(m_strPlayback) != 0) {
        return nullptr;
    }
    return sink;
}

std::unique_ptr<IAudioSource> CWavFileBackend::OpenSource(const AudioFormat& format)
{
    if (m_strCapture.empty() || !format.IsValid()) {
        return nullptr;
    }
    auto source = std::make_unique<CWavSource>(format, m_bRealTime);
    if (source->Reader().Open(m_strCapture) != 0) {
        return nullptr;
    }
    const AudioFormat& have = source->Reader().Format();
    // Samples are passed on unconverted, so all three values must match. Returning null here
    // destroys the source, which closes the file.
    if (have.nSampleRate != format.nSampleRate || have.nChannels != format.nChannels ||
        have.nBitsPerSample != format.nBitsPerSample) {
        return nullptr;
    }
    return source;
}

}  // namespace zaudio
