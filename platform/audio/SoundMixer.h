#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/AudioBackend.h"

namespace zaudio {

class CSoundMixer;

// One player's sound: 48000 Hz stereo 16-bit samples waiting to be mixed.
class CSoundVoice {
public:
    explicit CSoundVoice(bool exclusive);
    // Frames taken; never waits. What does not fit in the one second the voice
    // holds is dropped, so a stalled device never holds up a decoder.
    int Write(const int16_t* samples, int frames);
    int BufferedFrames() const;
    void Clear();
    bool IsExclusive() const { return m_bExclusive; }

private:
    friend class CSoundMixer;
    // Mixes up to frames frames into acc at gain (16.16); returns the frames it had.
    int MixInto(int32_t* acc, int frames, int32_t gain);

    const bool m_bExclusive;
    mutable std::mutex m_mutex;
    std::vector<int16_t> m_ring;
    size_t m_nHead = 0;
    size_t m_nFrames = 0;
};

// The process's sound output: every open voice is mixed into one device
// stream. Shared voices are always heard; of the exclusive voices only the
// one opened last is, as one window's sound replaces another's. The volume is
// the application's own, applied to the mix.
class CSoundMixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    static CSoundMixer& Instance();
    ~CSoundMixer();

    std::shared_ptr<CSoundVoice> OpenVoice(bool exclusive);
    void CloseVoice(const std::shared_ptr<CSoundVoice>& voice);
    // False for an exclusive voice that a later one has replaced.
    bool IsAudible(const std::shared_ptr<CSoundVoice>& voice) const;
    int VoiceCount() const;
    // Waits until no voice is open and the device is closed; false on time-out.
    bool WaitStopped(int timeoutMs);

    // 0 (silent) to 65535 (full).
    void SetVolume(int volume);
    int GetVolume() const;

private:
    CSoundMixer() = default;
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<std::shared_ptr<CSoundVoice>> m_voices;
    std::weak_ptr<CSoundVoice> m_exclusive;
    int m_nVolume = 65535;
    bool m_bRunning = false;
    bool m_bQuit = false;
    std::thread m_thread;
};

}  // namespace zaudio
