#pragma once
// A RIFF WAVE stream whose data chunk is cut into fixed-size audio frames.

#include <cstdint>

#include "streamparser/ISPInterfaces.h"
#include "streamparser/SPFormat.h"

class CWavStream : public IStreamAnalzyer {
public:
    int Parse(CLogicData* data, IFrameCallBack* sink) override;
    int GetStreamType() const override { return SP_STREAM_WAV; }

private:
    bool m_bFormatRead = false;
    bool m_bDataFound = false;
    uint32_t m_nFmtSize = 0;
    uint16_t m_nFormatTag = 0;
    uint16_t m_nChannels = 0;
    uint32_t m_nSamplesPerSec = 0;
    uint32_t m_nAvgBytesPerSec = 0;
    uint16_t m_nBlockAlign = 0;
    uint16_t m_nBitsPerSample = 0;
    uint32_t m_nChunkSize = 4096;
    int m_nDataStart = 0;
    int64_t m_nDataSize = -1;
    int64_t m_nConsumed = 0;
    int m_nCounter = 0;
};

extern const SPFormat g_WavFormat;
