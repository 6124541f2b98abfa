#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/AudioBackend.h"
#include "tts/Speaker.h"

namespace ztts {

namespace {

// Bytes of a three-byte UTF-8 sequence in the common CJK block pick the Mandarin voice.
bool HasCjk(const std::string& strText)
{
    for (size_t i = 0; i + 2 < strText.size(); ++i) {
        const auto c = static_cast<unsigned char>(strText[i]);
        if (c >= 0xE4 && c <= 0xE9)
            return true;
    }
    return false;
}

struct SynthTarget {
    std::vector<int16_t>* pSamples;
    const std::atomic<uint64_t>* pGeneration;
    uint64_t nGeneration;
};

int OnSynth(short* pWav, int nSamples, espeak_EVENT* pEvents)
{
    auto* pTarget = pEvents ? static_cast<SynthTarget*>(pEvents->user_data) : nullptr;
    if (pTarget == nullptr)
        return 0;
    if (pTarget->pGeneration->load() != pTarget->nGeneration)
        return 1;
    if (pWav && nSamples > 0)
        pTarget->pSamples->insert(pTarget->pSamples->end(), pWav, pWav + nSamples);
    return 0;
}

// espeak-ng keeps its state in the process: it is set up once and kept, and
// only the worker thread of the one live speaker synthesises.
class CEspeakSpeaker : public ISpeaker {
public:
    explicit CEspeakSpeaker(int nSampleRate) : m_nSampleRate(nSampleRate)
    {
        m_worker = std::thread([this] { Run(); });
    }

    ~CEspeakSpeaker() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bQuit = true;
            ++m_nGeneration;
        }
        m_wake.notify_all();
        m_worker.join();
    }

    bool IsAvailable() override
    {
        std::shared_ptr<zaudio::IAudioBackend> backend = zaudio::GetAudioBackend();
        return backend && std::string(backend->Name()) != "silent";
    }

    void Speak(const std::string& strUtf8, bool bRepeat) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_strText = strUtf8;
            m_bRepeat = bRepeat;
            ++m_nGeneration;
        }
        m_wake.notify_all();
    }

private:
    void Run()
    {
        uint64_t nDone = 0;
        for (;;) {
            std::string strText;
            bool bRepeat = false;
            uint64_t nGeneration = 0;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_bQuit || m_nGeneration != nDone; });
                if (m_bQuit)
                    return;
                nDone = nGeneration = m_nGeneration;
                strText = m_strText;
                bRepeat = m_bRepeat;
            }
            if (!strText.empty())
                Say(strText, bRepeat, nGeneration);
        }
    }

    void Say(const std::string& strText, bool bRepeat, uint64_t nGeneration)
    {
        std::vector<int16_t> samples;
        espeak_SetVoiceByName(HasCjk(strText) ? "cmn" : "en");
        SynthTarget target{&samples, &m_nGeneration, nGeneration};
        espeak_Synth(strText.c_str(), strText.size() + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &target);
        if (samples.empty() || m_nGeneration.load() != nGeneration)
            return;
        zaudio::AudioFormat format;
        format.nSampleRate = m_nSampleRate;
        format.nChannels = 1;
        format.nBitsPerSample = 16;
        std::shared_ptr<zaudio::IAudioBackend> backend = zaudio::GetAudioBackend();
        std::unique_ptr<zaudio::IAudioSink> sink = backend ? backend->OpenSink(format) : nullptr;
        if (!sink)
            return;
        // Written in pieces of 20 ms so that a new text or a stop cuts in at once.
        const size_t nPiece = std::max(1, m_nSampleRate / 50);
        do {
            for (size_t at = 0; at < samples.size(); at += nPiece) {
                if (m_nGeneration.load() != nGeneration)
                    return;
                const size_t n = std::min(nPiece, samples.size() - at);
                if (sink->Write(reinterpret_cast<const uint8_t*>(samples.data() + at), int(n * 2)) < 0)
                    return;
            }
        } while (bRepeat && m_nGeneration.load() == nGeneration);
    }

    const int m_nSampleRate;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<uint64_t> m_nGeneration{0};
    std::string m_strText;
    bool m_bRepeat = false;
    bool m_bQuit = false;
    std::thread m_worker;
};

}  // namespace

std::shared_ptr<ISpeaker> MakeEspeakSpeaker()
{
    static std::mutex s_once;
    static std::weak_ptr<ISpeaker> s_made;
    std::lock_guard<std::mutex> lock(s_once);
    if (std::shared_ptr<ISpeaker> made = s_made.lock())
        return made;
    // Set up once: starting the engine again after it was terminated does not come back.
    static const int s_nRate = [] {
        const int nRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, 0);
        if (nRate <= 0 || espeak_SetVoiceByName("en") != EE_OK)
            return 0;
        espeak_SetSynthCallback(OnSynth);
        return nRate;
    }();
    const int nRate = s_nRate;
    if (nRate <= 0)
        return nullptr;
    std::shared_ptr<ISpeaker> speaker = std::make_shared<CEspeakSpeaker>(nRate);
    s_made = speaker;
    return speaker;
}

}  // namespace ztts
