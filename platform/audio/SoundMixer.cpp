/*
 * Mixes the open voices into one device stream on a thread that lives as long as there are voices.
 * Players write into a voice's ring buffer; Run takes 10 ms from every voice, sums, clips and
 * writes it to the sink, whose blocking sets the pace. The mixer's mutex guards the voice list,
 * volume and run flags, and each voice has its own for its ring. Run mixes and writes without the
 * mixer's mutex, so a slow device does not hold up the other methods.
 */
#include "audio/SoundMixer.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "audio/SilentBackend.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/thread/DThread.h"

namespace zaudio {

namespace {

// One mixing period: 480 frames, 10 ms.
constexpr int kPeriodFrames = CSoundMixer::kSampleRate / 100;
constexpr size_t kVoiceFrames = CSoundMixer::kSampleRate;

}  // namespace

CSoundVoice::CSoundVoice(bool exclusive)
    : m_bExclusive(exclusive), m_ring(kVoiceFrames * CSoundMixer::kChannels)
{
}

int CSoundVoice::Write(const int16_t* samples, int frames)
{
    if (samples == nullptr || frames <= 0) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t room = kVoiceFrames - m_nFrames;
    size_t n = std::min(room, size_t(frames));
    for (size_t i = 0; i < n; ++i) {
        // Free space begins after the frames already waiting: with the head at 47900 and 200
        // frames held, the first new one goes to slot 100.
        size_t slot = (m_nHead + m_nFrames + i) % kVoiceFrames;
        m_ring[slot * 2] = samples[i * 2];
        m_ring[slot * 2 + 1] = samples[i * 2 + 1];
    }
    m_nFrames += n;
    return int(n);
}

int CSoundVoice::BufferedFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_nFrames);
}

void CSoundVoice::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The head may stay where it is, since the ring can start at any slot.
    m_nFrames = 0;
}

// A null acc still uses up the frames, so a replaced exclusive voice drains at the same rate as
// one that is heard. A gain of 65536 leaves samples as they are; 32768 turns 1000 into 500.
int CSoundVoice::MixInto(int32_t* acc, int frames, int32_t gain)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t n = std::min(m_nFrames, size_t(frames));
    for (size_t i = 0; i < n; ++i) {
        size_t slot = (m_nHead + i) % kVoiceFrames;
        if (acc != nullptr) {
            acc[i * 2] += int32_t((int64_t(m_ring[slot * 2]) * gain) >> 16);
            acc[i * 2 + 1] += int32_t((int64_t(m_ring[slot * 2 + 1]) * gain) >> 16);
        }
    }
    m_nHead = (m_nHead + n) % kVoiceFrames;
    m_nFrames -= n;
    return int(n);
}

CSoundMixer& CSoundMixer::Instance()
{
    static CSoundMixer mixer;
    return mixer;
}

CSoundMixer::~CSoundMixer()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bQuit = true;
    m_cond.notify_all();
    // Run needs the mutex to see m_bQuit, so joining with it held would hang.
    lock.unlock();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

std::shared_ptr<CSoundVoice> CSoundMixer::OpenVoice(bool exclusive)
{
    auto voice = std::make_shared<CSoundVoice>(exclusive);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_voices.push_back(voice);
    if (exclusive) {
        m_exclusive = voice;
    }
    // Run clears m_bRunning under this mutex together with its last look at the voice list. A
    // voice added above is thus either seen by the running thread or gets a new one here.
    if (!m_bRunning) {
        // A mixer thread that ran out of voices has ended on its own; collect it first.
        if (m_thread.joinable()) {
            std::thread old = std::move(m_thread);
            lock.unlock();
            old.join();
            lock.lock();
        }
        // The mutex was free during the join, so another OpenVoice may have started the thread by
        // now.
        if (!m_bRunning) {
            m_bRunning = true;
            m_thread = std::thread([this] { Run(); });
        }
    }
    return voice;
}

void CSoundMixer::CloseVoice(const std::shared_ptr<CSoundVoice>& voice)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Run may hold a copy of the list and mix this voice once more after it is closed. An
    // exclusive voice that this one had replaced does not become audible again.
    m_voices.erase(std::remove(m_voices.begin(), m_voices.end(), voice), m_voices.end());
    m_cond.notify_all();
}

bool CSoundMixer::IsAudible(const std::shared_ptr<CSoundVoice>& voice) const
{
    if (!voice) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return !voice->IsExclusive() || m_exclusive.lock() == voice;
}

int CSoundMixer::VoiceCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_voices.size());
}

void CSoundMixer::SetVolume(int volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nVolume = std::clamp(volume, 0, 65535);
}

int CSoundMixer::GetVolume() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nVolume;
}

void CSoundMixer::Run()
{
    wbl::DThread::SetCurrentName("zaudio-mixer");
    AudioFormat format;
    format.nSampleRate = kSampleRate;
    format.nChannels = kChannels;
    format.nBitsPerSample = 16;
    std::unique_ptr<IAudioSink> sink;
    std::vector<int32_t> acc(kPeriodFrames * kChannels);
    std::vector<int16_t> out(kPeriodFrames * kChannels);
    for (;;) {
        if (!sink) {
            sink = GetAudioBackend()->OpenSink(format);
            if (!sink) {
                // Mixing keeps its real pace without a device, so voices drain as they would.
                WBL_LOG("AUDIO", wbl::DPrintLog::LEVEL_ERROR,
                        "sound output cannot be opened; mixing silently");
                sink = CSilentBackend().OpenSink(format);
            }
        }
        std::vector<std::shared_ptr<CSoundVoice>> voices;
        std::shared_ptr<CSoundVoice> exclusive;
        int32_t gain;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_voices.empty() || m_bQuit) {
                // The device closes before the mixer says it stopped, so a
                // stopped mixer has let go of its output.
                lock.unlock();
                // Closing the device can take time, so it happens without the mutex. A voice may
                // be opened meanwhile, hence the second test; the loop then goes on and opens a
                // new sink.
                sink.reset();
                lock.lock();
                if (m_voices.empty() || m_bQuit) {
                    m_bRunning = false;
                    m_cond.notify_all();
                    return;
                }
                continue;
            }
            // The copies keep the voices alive while they are mixed without the mutex, even if
            // they are closed meanwhile.
            voices = m_voices;
            exclusive = m_exclusive.lock();
            // Stretches 65535 to exactly 65536, so that full volume changes no sample.
            gain = int32_t((int64_t(m_nVolume) * 65536) / 65535);
        }
        std::fill(acc.begin(), acc.end(), 0);
        for (auto& voice : voices) {
            bool audible = !voice->IsExclusive() || voice == exclusive;
            voice->MixInto(audible ? acc.data() : nullptr, kPeriodFrames, gain);
        }
        for (size_t i = 0; i < acc.size(); ++i) {
            // The sum is kept in 32 bits and clipped once at the end: 30000 + 10000 gives 32767
            // instead of wrapping round.
            out[i] = int16_t(std::clamp(acc[i], -32768, 32767));
        }
        if (sink->Write(reinterpret_cast<const uint8_t*>(out.data()), int(out.size() * sizeof(int16_t))) <
            0) {
            WBL_LOG("AUDIO", wbl::DPrintLog::LEVEL_ERROR, "sound output failed; mixing silently");
            // The silent sink stays until the voices run out; the next start of the thread tries
            // the device again. The period that failed is lost.
            sink = CSilentBackend().OpenSink(format);
        }
    }
}

bool CSoundMixer::WaitStopped(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // m_bRunning falls after the sink is gone, so true means the device is released too. A mixer
    // that has not been started returns true at once.
    return m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_bRunning; });
}

}  // namespace zaudio
