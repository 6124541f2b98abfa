/*
 * Opens ALSA devices for playback and capture behind the audio sink and source interfaces. Both
 * open methods check the format, get a configured handle from OpenPcm and move it into an object
 * that closes it in its destructor. Write and Read take byte counts but work in whole frames, and
 * both try to recover the stream after an error.
 */
#include "audio/AlsaBackend.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "wbl/log/DPrintLog.h"

namespace zaudio {

namespace {

const char* kModule = "AUDIO";

// ALSA prints its diagnostics to standard error; they belong in the log.
void AlsaErrorToLog(const char* file, int line, const char* function, int err, const char* fmt, ...)
{
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    wbl::DPrintLog::instance().Log(file, line, function, kModule, wbl::DPrintLog::LEVEL_DEBUG,
                                   "alsa: %s (%d)", text, err);
}

void RouteAlsaErrors()
{
    // The handler is set for the whole process, so once is enough however many devices are opened.
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(AlsaErrorToLog); });
}

// Returns a handle the caller must close, or nullptr with nothing left open. Any sample size other
// than 8 bits is opened as 16-bit little-endian.
snd_pcm_t* OpenPcm(const std::string& device, snd_pcm_stream_t direction, const AudioFormat& format)
{
    RouteAlsaErrors();
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, device.c_str(), direction, 0) < 0) {
        return nullptr;
    }
    snd_pcm_format_t sampleFormat = format.nBitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    // The 1 lets ALSA resample if the device lacks the rate; 100000 is the latency in
    // microseconds, a tenth of a second.
    if (snd_pcm_set_params(pcm, sampleFormat, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(format.nChannels),
                           unsigned(format.nSampleRate), 1, 100000) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

class CAlsaSink : public IAudioSink {
public:
    CAlsaSink(snd_pcm_t* pcm, const AudioFormat& format) : m_pPcm(pcm), m_format(format) {}
    ~CAlsaSink() override
    {
        // Waits until the frames already written have played; closing alone would cut them off.
        snd_pcm_drain(m_pPcm);
        snd_pcm_close(m_pPcm);
    }
    int Write(const uint8_t* data, int bytes) override
    {
        // Bytes beyond the last whole frame are not written: 10 bytes with 4-byte frames make 2
        // frames, and the result is 8.
        snd_pcm_uframes_t frames = snd_pcm_uframes_t(bytes / m_format.BytesPerFrame());
        snd_pcm_uframes_t done = 0;
        while (done < frames) {
            snd_pcm_sframes_t n =
                snd_pcm_writei(m_pPcm, data + done * m_format.BytesPerFrame(), frames - done);
            if (n < 0) {
                // An underrun or a suspend is recovered once; anything else ends the write.
                if (snd_pcm_recover(m_pPcm, int(n), 1) < 0) {
                    return -1;
                }
                // done has not moved, so the same frames are offered again.
                continue;
            }
            done += snd_pcm_uframes_t(n);
        }
        return int(done) * m_format.BytesPerFrame();
    }

private:
    snd_pcm_t* m_pPcm;
    AudioFormat m_format;
};

class CAlsaSource : public IAudioSource {
public:
    CAlsaSource(snd_pcm_t* pcm, const AudioFormat& format) : m_pPcm(pcm), m_format(format) {}
    ~CAlsaSource() override { snd_pcm_close(m_pPcm); }
    int Read(uint8_t* data, int bytes) override
    {
        snd_pcm_uframes_t frames = snd_pcm_uframes_t(bytes / m_format.BytesPerFrame());
        // One read is capped at a fiftieth of a second, 960 frames at 48000 Hz, so a large buffer
        // does not hold the caller longer.
        snd_pcm_uframes_t period = snd_pcm_uframes_t(m_format.nSampleRate / 50);
        if (frames > period) {
            frames = period;
        }
        snd_pcm_sframes_t n = snd_pcm_readi(m_pPcm, data, frames);
        if (n < 0) {
            if (snd_pcm_recover(m_pPcm, int(n), 1) < 0) {
                return -1;
            }
            // The stream was recovered but nothing was read, so 0 means no data this time, not the
            // end.
            return 0;
        }
        return int(n) * m_format.BytesPerFrame();
    }

private:
    snd_pcm_t* m_pPcm;
    AudioFormat m_format;
};

}  // namespace

CAlsaBackend::CAlsaBackend(std::string device) : m_strDevice(std::move(device)) {}

std::unique_ptr<IAudioSink> CAlsaBackend::OpenSink(const AudioFormat& format)
{
    if (!format.IsValid()) {
        return nullptr;
    }
    snd_pcm_t* pcm = OpenPcm(m_strDevice, SND_PCM_STREAM_PLAYBACK, format);
    if (pcm == nullptr) {
        return nullptr;
    }
    return std::make_unique<CAlsaSink>(pcm, format);
}

std::unique_ptr<IAudioSource> CAlsaBackend::OpenSource(const AudioFormat& format)
{
    if (!format.IsValid()) {
        return nullptr;
    }
    snd_pcm_t* pcm = OpenPcm(m_strDevice, SND_PCM_STREAM_CAPTURE, format);
    if (pcm == nullptr) {
        return nullptr;
    }
    return std::make_unique<CAlsaSource>(pcm, format);
}

}  // namespace zaudio
