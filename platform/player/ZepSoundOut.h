#pragma once

#include <memory>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

struct SwrContext;

namespace zaudio {
class CSoundVoice;
}

namespace zep {

// A player's sound: decoded audio resampled into one voice of the process's mixer.
class CSoundOut {
public:
    CSoundOut() = default;
    ~CSoundOut();
    CSoundOut(const CSoundOut&) = delete;
    CSoundOut& operator=(const CSoundOut&) = delete;

    // Exclusive sound replaces the sound of other exclusive players; shared sound mixes with all.
    void Open(bool exclusive);
    void Close();
    bool IsOpen() const { return m_pVoice != nullptr; }
    bool IsExclusive() const { return m_bExclusive; }
    // Queues the frame's samples; never waits.
    void Play(const AVFrame* frame);
    // Queues mono 16-bit samples at rate Hz; never waits.
    void PlayMono(const int16_t* samples, int count, int rate);
    void Clear();

private:
    std::shared_ptr<zaudio::CSoundVoice> m_pVoice;
    bool m_bExclusive = false;
    SwrContext* m_pSwr = nullptr;
    int m_nInRate = 0;
    int m_nInFormat = -1;
    int m_nInChannels = 0;
    std::vector<int16_t> m_samples;
};

}  // namespace zep
