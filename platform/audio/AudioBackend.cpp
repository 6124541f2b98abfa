/*
 * Keeps the backend that the process shares behind a mutex, and makes a default one when a request
 * finds none set. The default asks ALSA for every stream it opens and turns to the silent backend
 * when ALSA returns null. Output and capture can therefore end on different backends.
 */
#include "audio/AudioBackend.h"

#include <mutex>

#include "audio/AlsaBackend.h"
#include "audio/SilentBackend.h"
#include "wbl/log/DPrintLog.h"

namespace zaudio {

namespace {

// ALSA where it has a device, silence where it has none, decided per stream.
class CDefaultBackend : public IAudioBackend {
public:
    const char* Name() const override { return "default"; }
    std::unique_ptr<IAudioSink> OpenSink(const AudioFormat& format) override
    {
        if (auto sink = m_alsa.OpenSink(format)) {
            return sink;
        }
        WBL_LOG("AUDIO", wbl::DPrintLog::LEVEL_INFO, "no sound output device; playing silently");
        return m_silent.OpenSink(format);
    }
    std::unique_ptr<IAudioSource> OpenSource(const AudioFormat& format) override
    {
        if (auto source = m_alsa.OpenSource(format)) {
            return source;
        }
        WBL_LOG("AUDIO", wbl::DPrintLog::LEVEL_INFO, "no sound capture device; capturing silence");
        return m_silent.OpenSource(format);
    }

private:
    CAlsaBackend m_alsa;
    CSilentBackend m_silent;
};

std::mutex g_backendMutex;
std::shared_ptr<IAudioBackend> g_backend;

}  // namespace

void SetAudioBackend(std::shared_ptr<IAudioBackend> backend)
{
    std::lock_guard<std::mutex> lock(g_backendMutex);
    // Setting null brings the default back at the next GetAudioBackend. Whoever still holds the
    // former backend keeps it alive through its shared_ptr.
    g_backend = std::move(backend);
}

std::shared_ptr<IAudioBackend> GetAudioBackend()
{
    std::lock_guard<std::mutex> lock(g_backendMutex);
    if (!g_backend) {
        g_backend = std::make_shared<CDefaultBackend>();
    }
    return g_backend;
}

}  // namespace zaudio
