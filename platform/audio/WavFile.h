#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "audio/AudioBackend.h"

namespace zaudio {

// Reads the PCM samples of a RIFF WAVE file (format tag 1, 8 or 16 bits).
class CWavReader {
public:
    CWavReader() = default;
    ~CWavReader();
    CWavReader(const CWavReader&) = delete;
    CWavReader& operator=(const CWavReader&) = delete;

    // 0, or -1 when the file cannot be read, -2 when it is not PCM WAVE.
    int Open(const std::string& path);
    const AudioFormat& Format() const { return m_format; }
    // Bytes read into data (whole frames), 0 at the end of the samples.
    int Read(uint8_t* data, int bytes);
    void Close();

private:
    FILE* m_pFile = nullptr;
    AudioFormat m_format;
    uint32_t m_nLeft = 0;
};

// Writes a RIFF WAVE file: samples go to "<path>.part", which Close completes
// and renames over path, so a cut run leaves no half-written file behind.
class CWavWriter {
public:
    CWavWriter() = default;
    ~CWavWriter();
    CWavWriter(const CWavWriter&) = delete;
    CWavWriter& operator=(const CWavWriter&) = delete;

    int Open(const std::string& path, const AudioFormat& format);
    int Write(const uint8_t* data, int bytes);
    // 0, or -1 when the file could not be completed.
    int Close();

private:
    FILE* m_pFile = nullptr;
    std::string m_strPath;
    AudioFormat m_format;
    uint64_t m_nBytes = 0;
    bool m_bFailed = false;
};

}  // namespace zaudio
