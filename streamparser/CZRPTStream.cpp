/*
 * Cuts a stream into video frames behind a ZRPT code and audio frames behind 00 00 01 F0.
 * IsFrameStart notes which code matched; ParseHeader then picks the header layout by it, waits
 * until the payload and four more bytes are present, and fills the record. Verify tests those four
 * bytes for another sync code. Video frames that GetFrameType reports as 0 also have their MPEG-4
 * headers scanned for size, rate and time.
 */
#include "streamparser/CZRPTStream.h"

#include <cstring>
#include <new>

#include "streamparser/CFileParseBase.h"
#include "streamparser/CLogicData.h"
#include "streamparser/CRawMPEG4Stream.h"
#include "streamparser/SPUtil.h"

namespace {
constexpr uint32_t kVideo = SPFourCC('Z', 'R', 'P', 'T');
constexpr uint32_t kAudio = 0x000001F0;
const int kCZRPTStreamRates[10] = {8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};
}  // namespace

CZRPTStream::CZRPTStream()
{
    std::memset(&m_reference, 0, sizeof(m_reference));
}

bool CZRPTStream::IsFrameStart(uint32_t window)
{
    if (window == kVideo || window == kAudio) {
        m_nStartCode = window;
        return true;
    }
    return false;
}

bool CZRPTStream::IsSyncCode(uint32_t window)
{
    // Unlike IsFrameStart this leaves m_nStartCode alone, so looking at the next frame's code does
    // not disturb the current one. Four FF bytes also count as a valid end.
    return window == kVideo || window == kAudio || window == 0xFFFFFFFFu;
}

void CZRPTStream::ReadIFrameHeaders(const uint8_t* payload, int length, SP_FrameInfo* record)
{
    // At most the first 100 bytes are offered for the size; when that fails, 352x288 stands in.
    if (m_es.ParseFrameInfo(payload, length < 100 ? length : 100, record) != 0) {
        record->nWidth = 352;
        record->nHeight = 288;
    }
    bool fromVol = false;
    uint32_t window = 0xFFFFFFFFu;
    for (int k = 0; k < length; ++k) {
        window = (window << 8) | payload[k];
        if (window == 0x00000120 && k + 11 < length) {
            SPReadVolFrameRate(payload + k + 1, record, &fromVol);
        } else if (window == 0x000001B2 && !fromVol && k + 7 < length) {
            // k is at the last byte of the start code, so this is the seventh byte after it. 30
            // stays 30, 120 becomes 25 and 255 becomes 1.
            int rate = payload[k + 7];
            record->nFrameRate = rate > 100 ? (rate == 255 ? 1 : 25) : rate;
        } else if (window == 0x000001B3 && k + 3 < length) {
            // Five bits of hour, six of minute, a marker bit, six of second: 52 97 80 gives
            // 10:20:30.
            const uint8_t* b = payload + k + 1;
            record->nHour = b[0] >> 3;
            record->nMinute = ((b[0] & 7) << 3) | (b[1] >> 5);
            record->nSecond = ((b[1] & 0x0F) << 2) | (b[2] >> 6);
            record->nTimeStamp = static_cast<int32_t>(SPRecordTimeToSeconds(record));
        }
    }
}

bool CZRPTStream::ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const uint8_t* h = data->GetPtr(pos, 8);
    if (h == nullptr) {
        return false;
    }
    if (m_nStartCode == kVideo) {
        uint32_t length = SPReadLE32(h + 4);
        // An oversized length is flagged at once instead of waited for; true here means decided,
        // not well formed.
        if (length > static_cast<uint32_t>(kSPMaxFrameLength)) {
            record->nCheckResult = SP_CHECK_NOT_DELIMITED;
            return true;
        }
        int n = static_cast<int>(length);
        // Header, payload and the four bytes Verify reads: a payload of 100 needs 112 bytes. The
        // sequence counter moves after this test, so a retry does not count a frame twice.
        if (data->GetSize() - pos < n + 12) {
            return false;
        }
        const uint8_t* frame = data->GetPtr(pos, n + 8);
        record->nType = SP_FRAME_VIDEO;
        record->nEncodeType = 1;
        record->nStreamType = SP_STREAM_ZRPT;
        record->nVideoMode = 2;
        record->nFrameLength = n + 8;
        record->nPayloadLength = n;
        record->pFrame = frame;
        record->pPayload = frame + 8;
        if (m_es.GetFrameType(frame + 8, n) != 0) {
            record->nSubType = SP_VIDEO_P;
        } else {
            ReadIFrameHeaders(frame + 8, n, record);
        }
        SPApplyReference(record, &m_reference);
        record->nSequence = ++m_nVideoCounter;
        return true;
    }
    int n = SPReadLE16(h + 6);
    if (data->GetSize() - pos < n + 12) {
        return false;
    }
    const uint8_t* frame = data->GetPtr(pos, n + 8);
    record->nType = SP_FRAME_AUDIO;
    record->nStreamType = SP_STREAM_INNER_AUDIO;
    record->nFrameLength = n + 8;
    record->nPayloadLength = n;
    record->pFrame = frame;
    record->pPayload = frame + 8;
    record->nSequence = ++m_nAudioCounter;
    record->nEncodeType = frame[4];
    record->nSampleRate = frame[5] <= 9 ? kCZRPTStreamRates[frame[5]] : 0;
    record->nChannels = 1;
    record->nBitsPerSample = (frame[4] == 7 || frame[4] == 30) ? 8 : 16;
    return true;
}

void CZRPTStream::Verify(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const uint8_t* b = data->GetPtr(pos + record->nFrameLength, 4);
    if (b == nullptr || !IsSyncCode(SPReadBE32(b))) {
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
    }
}

namespace {

class CZRPTFile : public CFileParseBase {
public:
    CZRPTFile() : CFileParseBase(new (std::nothrow) CZRPTStream()) {}
};

IStreamAnalzyer* MakeZRPTStream(int /*option*/)
{
    return new (std::nothrow) CZRPTStream();
}

IFileAnalzyer* MakeZRPTFile(int /*option*/)
{
    return new (std::nothrow) CZRPTFile();
}

}  // namespace

const SPFormat g_ZRPTFormat = {"ZRPT", SP_MATCH_KEY, SPFourCC('Z', 'R', 'P', 'T'), MakeZRPTStream,
                               MakeZRPTFile};
