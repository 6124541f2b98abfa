/*
 * Reads the WAVE header once, finds the data chunk, then cuts its bytes into audio frames of
 * m_nChunkSize. Progress lives in members, so Parse can stop wherever bytes run out and go on with
 * the next block. Bytes not yet used are kept in the CLogicData, and m_nConsumed tells how much of
 * the data chunk has gone out.
 */
#include "streamparser/CWavStream.h"

#include <cstring>
#include <new>

#include "streamparser/CFileParseBase.h"
#include "streamparser/CLogicData.h"
#include "streamparser/SPUtil.h"

int CWavStream::Parse(CLogicData* data, IFrameCallBack* sink)
{
    if (data == nullptr || sink == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    const int size = data->GetSize();
    if (!m_bFormatRead) {
        // The offsets count from the start of the file, so the buffer must still begin there;
        // until 36 bytes are in, everything is kept.
        const uint8_t* f = data->GetPtr(16, 20);
        if (size < 36 || f == nullptr) {
            return data->KeepFrom(0);
        }
        m_nFmtSize = SPReadLE32(f);
        m_nFormatTag = SPReadLE16(f + 4);
        m_nChannels = SPReadLE16(f + 6);
        m_nSamplesPerSec = SPReadLE32(f + 8);
        m_nAvgBytesPerSec = SPReadLE32(f + 12);
        m_nBlockAlign = SPReadLE16(f + 16);
        m_nBitsPerSample = SPReadLE16(f + 18);
        // An IMA ADPCM block is the unit of its frames; a block align of 0 would never move on.
        if (m_nFormatTag == 0x11 && m_nBlockAlign > 0) {
            m_nChunkSize = m_nBlockAlign;
        }
        m_bFormatRead = true;
    }
    // Right for later calls, because each one keeps its data from the first byte not delivered.
    int pos = 0;
    if (!m_bDataFound) {
        int at = -1;
        uint32_t window = 0xFFFFFFFFu;
        for (int i = 0; i < size; ++i) {
            window = (window << 8) | data->GetByte(i);
            if (window == SPFourCC('d', 'a', 't', 'a')) {
                at = i - 3;
                break;
            }
        }
        // The id and its size field take 8 bytes. With the id at 36 the samples start at 44. If
        // either is incomplete, everything is kept and the search starts over next time.
        if (at < 0 || size - at < 8) {
            return data->KeepFrom(0);
        }
        const uint8_t* d = data->GetPtr(at + 4, 4);
        m_nDataSize = SPReadLE32(d);
        m_nDataStart = at + 8;
        m_bDataFound = true;
        pos = m_nDataStart;
    }
    while (pos < size) {
        int64_t left = m_nDataSize - m_nConsumed;
        // The last frame takes what is left: 1000 bytes in chunks of 320 give 320, 320, 320 and
        // 40.
        int64_t chunk = left < m_nChunkSize ? left : m_nChunkSize;
        // A chunk not fully here waits for more input, so no frame is split between two calls.
        if (chunk <= 0 || size - pos < chunk) {
            break;
        }
        int length = static_cast<int>(chunk);
        SP_FrameInfo record;
        std::memset(&record, 0, sizeof(record));
        record.nType = SP_FRAME_AUDIO;
        record.nStreamType = SP_STREAM_WAV;
        record.nEncodeType = m_nFormatTag == 1 ? 16 : m_nFormatTag == 0x11 ? 9 : 0;
        record.nChannels = m_nChannels;
        record.nSampleRate = static_cast<int32_t>(m_nSamplesPerSec);
        // Other widths, such as the 4 bits of IMA ADPCM, are reported as 16.
        record.nBitsPerSample = (m_nBitsPerSample == 8 || m_nBitsPerSample == 16) ? m_nBitsPerSample : 16;
        record.nPayloadLength = record.nFrameLength = length;
        record.pPayload = record.pFrame = data->GetPtr(pos, length);
        record.nSequence = ++m_nCounter;
        m_nConsumed += length;
        data->SetFramePos(pos, pos);
        sink->OnFrame(&record);
        pos += length;
    }
    if (pos >= size) {
        // Everything delivered: nothing to keep.
        data->KeepFrom(size);
        return SP_OK;
    }
    return data->KeepFrom(pos);
}

namespace {

// CFileParseBase does the file work; it gets a CWavStream, or null if the allocation fails.
class CWavFile : public CFileParseBase {
public:
    CWavFile() : CFileParseBase(new (std::nothrow) CWavStream()) {}
};

IStreamAnalzyer* MakeWavStream(int /*option*/)
{
    return new (std::nothrow) CWavStream();
}

IFileAnalzyer* MakeWavFile(int /*option*/)
{
    return new (std::nothrow) CWavFile();
}

}  // namespace

// The key stands at offset 8 of the file, yet Parse counts from offset 0, so the bytes before the
// match must stay in the buffer.
const SPFormat g_WavFormat = {"WAVE", SP_MATCH_KEY, SPFourCC('W', 'A', 'V', 'E'), MakeWavStream, MakeWavFile};
