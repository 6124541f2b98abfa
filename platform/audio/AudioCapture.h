#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/AudioBackend.h"

namespace zaudio {

using AudioCaptureFn = void (*)(const uint8_t* data, unsigned long length, void* user);

// Captures from the process's backend on a thread of its own and hands the
// callback blocks of exactly the frame length asked for.
class CAudioCapture {
public:
    // Largest block: a talk packet keeps 8 bytes of its 64 KiB for its header.
    static constexpr int kMaxFrameBytes = 65528;

    CAudioCapture() = default;
    ~CAudioCapture();
    CAudioCapture(const CAudioCapture&) = delete;
    CAudioCapture& operator=(const CAudioCapture&) = delete;

    // 0; -1 for a bad format, a frame length that is not whole samples or out
    // of range, a null callback or a capture already open; -2 when the
    // backend cannot capture in that format.
    int Open(const AudioFormat& format, int frameBytes, AudioCaptureFn callback, void* user);
    // Returns once no call of the callback runs.
    void Close();
    bool IsOpen() const { return m_thread.joinable(); }
    // True once the source has ended (a file backend's file ran out).
    bool IsEnded() const { return m_bEnded.load(); }

private:
    void Run();

    std::unique_ptr<IAudioSource> m_pSource;
    AudioFormat m_format;
    int m_nFrameBytes = 0;
    AudioCaptureFn m_fnCallback = nullptr;
    void* m_pUser = nullptr;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bEnded{false};
    std::thread m_thread;
};

}  // namespace zaudio
