/*
 * Splits a byte stream into video, audio and data frames, each opened by a four-byte start code.
 * IsFrameStart must accept a code before ParseHeader runs, because it stores the code by which
 * ParseHeader picks the frame parser. The parsers return false while too few bytes are buffered,
 * and Verify then checks that another sync code follows the frame. I-frames leave their picture
 * values in m_lastI, from which later P-frames are completed.
 */
#include "streamparser/CNewStream.h"

#include <cstring>
#include <new>

#include "streamparser/CFileParseBase.h"
#include "streamparser/CLogicData.h"
#include "streamparser/SPUtil.h"

namespace {

const int kNewStreamRates[10] = {8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};

bool IsStart(uint32_t w)
{
    return w == 0x000001F0 || w == 0x000001F1 || (w >= 0x000001FA && w <= 0x000001FD);
}

}  // namespace

CNewStream::CNewStream()
{
    // P-frames that arrive before any I-frame therefore get zeros for size, rate and time.
    std::memset(&m_lastI, 0, sizeof(m_lastI));
}

bool CNewStream::IsFrameStart(uint32_t window)
{
    if (IsStart(window)) {
        m_nStartCode = window;
        return true;
    }
    return false;
}

// Four 0xFF bytes count as a boundary after a frame, although they do not open one.
bool CNewStream::IsSyncCode(uint32_t window)
{
    return IsStart(window) || window == 0xFFFFFFFFu;
}

bool CNewStream::ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record)
{
    switch (m_nStartCode) {
        case 0x000001FB:
        case 0x000001FD:
            return ParseIFrame(data, pos, record);
        case 0x000001FA:
        case 0x000001FC:
            return ParsePFrame(data, pos, record);
        case 0x000001F0:
            return ParseAudio(data, pos, record);
        case 0x000001F1:
            return ParsePrivate(data, pos, record);
        default:
            return false;
    }
}

// True here means that the parser must return true as well, with the record marked as not
// delimited. Returning false would mean waiting for a length that the buffer can never hold.
bool CNewStream::Unusable(CLogicData* data, int64_t length, SP_FrameInfo* record)
{
    if (length > data->GetCapacity() || length > kSPMaxFrameLength) {
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
        return true;
    }
    return false;
}

bool CNewStream::ParseIFrame(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const uint8_t* h = data->GetPtr(pos, 16);
    if (h == nullptr) {
        return false;
    }
    // The length takes the low 24 bits; the top byte of the word is dropped.
    int length = static_cast<int>(SPReadLE32(h + 12) & 0xFFFFFF);
    if (Unusable(data, length, record)) {
        return true;
    }
    // 16 header bytes, the payload and the four bytes of the next sync code, which Verify reads.
    if (data->GetSize() - pos < length + 20) {
        return false;
    }
    const uint8_t* frame = data->GetPtr(pos, length + 16);
    // Codec detail is in bits 0-3, rate in 8-12, mode in 13-15, and width and height in units of
    // eight pixels in the top two bytes. For example, 0x48581900 gives 704 x 576 at rate 25, mode
    // 0.
    uint32_t v = SPReadLE32(frame + 4);
    record->nType = SP_FRAME_VIDEO;
    record->nSubType = SP_VIDEO_I;
    record->nStreamType = SP_STREAM_NEW;
    record->nPayloadLength = length;
    record->nFrameLength = length + 16;
    record->pFrame = frame;
    record->pPayload = frame + 16;
    record->nSequence = m_nVideoCounter++;
    record->nCodecDetail = static_cast<int32_t>(v & 0x0F);
    record->nFrameRate = static_cast<int32_t>((v >> 8) & 0x1F);
    record->nVideoMode = static_cast<int32_t>((v >> 13) & 0x07);
    record->nWidth = static_cast<int32_t>((v >> 16) & 0xFF) * 8;
    record->nHeight = static_cast<int32_t>((v >> 24) & 0xFF) * 8;
    bool standard = (record->nWidth == 704 || record->nWidth == 352) &&
                    (record->nHeight == 576 || record->nHeight == 480);
    // Mode 0 stands only for the sizes listed above; 640 x 480 with mode 0 becomes mode 2. The
    // codec rule below comes later and so overrides this one.
    if (record->nVideoMode == 0 && !standard) {
        record->nVideoMode = 2;
    }
    record->nEncodeType = m_nStartCode == 0x000001FD ? 4 : 1;
    if (record->nEncodeType == 4 && record->nCodecDetail == 2) {
        record->nVideoMode = 1;
    }
    SPUnpackTime(SPReadLE32(frame + 8), record);
    if (record->nYear >= 2050) {
        record->nYear -= 42;
    }
    if (record->nYear >= 2020) {
        record->nYear -= 16;
    }
    record->nTimeStamp = static_cast<int32_t>(SPRecordTimeToSeconds(record));
    // Copied last, so that P-frames inherit the final values. Frames rejected by Unusable have
    // returned earlier and leave m_lastI alone.
    m_lastI = *record;
    return true;
}

bool CNewStream::ParsePFrame(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const uint8_t* h = data->GetPtr(pos, 8);
    if (h == nullptr) {
        return false;
    }
    int length = static_cast<int>(SPReadLE32(h + 4) & 0xFFFFFF);
    if (Unusable(data, length, record)) {
        return true;
    }
    // The P-frame header has eight bytes; the other four are again the next sync code.
    if (data->GetSize() - pos < length + 12) {
        return false;
    }
    const uint8_t* frame = data->GetPtr(pos, length + 8);
    record->nType = SP_FRAME_VIDEO;
    record->nSubType = SP_VIDEO_P;
    record->nStreamType = SP_STREAM_NEW;
    record->nPayloadLength = length;
    record->nFrameLength = length + 8;
    record->pFrame = frame;
    record->pPayload = frame + 8;
    record->nSequence = m_nVideoCounter++;
    // A P-frame header carries only a length, so the rest comes from the last I-frame. Fields are
    // copied singly because pointers, lengths and sequence number belong to this frame.
    record->nYear = m_lastI.nYear;
    record->nMonth = m_lastI.nMonth;
    record->nDay = m_lastI.nDay;
    record->nHour = m_lastI.nHour;
    record->nMinute = m_lastI.nMinute;
    record->nSecond = m_lastI.nSecond;
    record->nMillisecond = m_lastI.nMillisecond;
    record->nEncodeType = m_lastI.nEncodeType;
    record->nVideoMode = m_lastI.nVideoMode;
    record->nWidth = m_lastI.nWidth;
    record->nHeight = m_lastI.nHeight;
    record->nCodecDetail = m_lastI.nCodecDetail;
    record->nFrameRate = m_lastI.nFrameRate;
    return true;
}

bool CNewStream::ParseAudio(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const uint8_t* h = data->GetPtr(pos, 8);
    if (h == nullptr) {
        return false;
    }
    int length = SPReadLE16(h + 6);
    if (data->GetSize() - pos < length + 12) {
        return false;
    }
    const uint8_t* frame = data->GetPtr(pos, length + 8);
    record->nType = SP_FRAME_AUDIO;
    record->nStreamType = SP_STREAM_NEW;
    record->nPayloadLength = length;
    record->nFrameLength = length + 8;
    record->pFrame = frame;
    record->pPayload = frame + 8;
    record->nEncodeType = frame[4];
    // Byte 5 indexes the rate table, so 4 means 16000; values above 9 give a rate of 0.
    record->nSampleRate = frame[5] <= 9 ? kNewStreamRates[frame[5]] : 0;
    record->nSequence = m_nAudioCounter++;
    record->nChannels = 1;
    record->nBitsPerSample = (frame[4] == 7 || frame[4] == 30) ? 8 : 16;
    return true;
}

bool CNewStream::ParsePrivate(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const int size = data->GetSize();
    if (size - pos <= 16) {
        return false;
    }
    // Header lengths by kind, counted from the start code. Kinds with 0, and those above 7, keep
    // the whole frame as payload.
    static const int kHeaders[8] = {0, 12, 12, 0, 17, 16, 17, 12};
    uint8_t kind = data->GetByte(pos + 4);
    int header = kind < 8 ? kHeaders[kind] : 0;
    int end = -1;
    uint32_t window = 0xFFFFFFFFu;
    // These frames carry no length, so the next sync code ends them. The window starts as all
    // ones, itself a sync code, so matches count only once four real bytes are in, at pos + 7.
    // With pos 0 and the next code in bytes 40 to 43, k is 43 and the end 40.
    for (int k = pos + 4; k < size; ++k) {
        window = (window << 8) | data->GetByte(k);
        if (k >= pos + 7 && IsSyncCode(window)) {
            end = k - 3;
            break;
        }
    }
    if (end < 0) {
        // Without a sync code the frame waits for more bytes until the buffered part exceeds the
        // maximum, and is then cut at that length.
        if (size - pos <= kSPMaxFrameLength) {
            return false;
        }
        end = pos + kSPMaxFrameLength;
    }
    int length = end - pos;
    const uint8_t* frame = data->GetPtr(pos, length);
    record->nType = SP_FRAME_DATA;
    record->nStreamType = SP_STREAM_NEW;
    record->nSequence = m_nDataCounter++;
    record->nFrameLength = length;
    record->pFrame = frame;
    // A header longer than the frame leaves an empty payload.
    int headerLength = header <= length ? header : length;
    record->pPayload = frame + headerLength;
    record->nPayloadLength = length - headerLength;
    return true;
}

void CNewStream::Verify(CLogicData* data, int pos, SP_FrameInfo* record)
{
    // Too few bytes behind the frame count as not delimited, just like bytes that are no sync
    // code.
    const uint8_t* b = data->GetPtr(pos + record->nFrameLength, 4);
    if (b == nullptr || !IsSyncCode(SPReadBE32(b))) {
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
    }
}

namespace {

class CNewFile : public CFileParseBase {
public:
    CNewFile() : CFileParseBase(new (std::nothrow) CNewStream()) {}
};

IStreamAnalzyer* MakeNewStream(int /*option*/)
{
    return new (std::nothrow) CNewStream();
}

IFileAnalzyer* MakeNewFile(int /*option*/)
{
    return new (std::nothrow) CNewFile();
}

}  // namespace

// Only the four video start codes serve as keys; the audio and data codes have no entry. All
// entries share the same makers, since CNewStream tells the frame kinds apart itself.
const SPFormat g_NewFormats[4] = {
    {"New (P)", SP_MATCH_KEY, 0x000001FC, MakeNewStream, MakeNewFile},
    {"New (H.264 I)", SP_MATCH_KEY, 0x000001FD, MakeNewStream, MakeNewFile},
    {"New (P)", SP_MATCH_KEY, 0x000001FA, MakeNewStream, MakeNewFile},
    {"New (MPEG-4 I)", SP_MATCH_KEY, 0x000001FB, MakeNewStream, MakeNewFile},
};
