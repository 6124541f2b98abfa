#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zaudio {

// Interleaved linear PCM: 8-bit unsigned or 16-bit signed little-endian samples.
struct AudioFormat {
    int nSampleRate = 8000;
    int nChannels = 1;
    int nBitsPerSample = 16;

    int BytesPerFrame() const { return nChannels * (nBitsPerSample / 8); }
    bool IsValid() const;
};

// A device output stream. Write takes every byte and returns once the device
// has room for them, so it paces its caller at the device's rate.
class IAudioSink {
public:
    virtual ~IAudioSink() = default;
    // Bytes taken (a whole number of frames), or a negative error.
    virtual int Write(const uint8_t* data, int bytes) = 0;
};

// A device capture stream. Read waits at most about one period (20 ms) and
// returns what arrived: 0 bytes is "nothing yet", a negative value the end of
// the stream or an error.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;
    virtual int Read(uint8_t* data, int bytes) = 0;
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual const char* Name() const = 0;
    // Null when the backend cannot play or capture in that format.
    virtual std::unique_ptr<IAudioSink> OpenSink(const AudioFormat& format) = 0;
    virtual std::unique_ptr<IAudioSource> OpenSource(const AudioFormat& format) = 0;
};

// The backend every sound output and capture of the process uses. Until one is
// set, the first use picks ALSA's default device and falls back per direction
// to the silent backend where ALSA has no device.
void SetAudioBackend(std::shared_ptr<IAudioBackend> backend);
std::shared_ptr<IAudioBackend> GetAudioBackend();

}  // namespace zaudio
