/*
 * Cuts a bare MPEG-4 Visual stream into configuration frames, single pictures and private audio
 * frames. IsFrameStart stores the matched code in m_nStartCode, and ParseHeader and Verify choose
 * their path by it, so it has to run first. A configuration frame leaves its record in m_config,
 * from which later pictures take size and frame rate. Video ends at the next sync code, whereas
 * audio ends by its stated length, which Verify then checks against the bytes that follow.
 */
#include "streamparser/CRawMPEG4Stream.h"

#include <cstring>
#include <new>

#include "streamparser/CFileParseBase.h"
#include "streamparser/CLogicData.h"
#include "streamparser/SPUtil.h"

namespace {

constexpr int kHeaderWindow = 100;
const int kRates[10] = {8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};

// Codes such as 0x120, 0x1B2 and 0x1B3 are absent, so layer headers, user data and time codes do
// not end a frame.
bool IsSync(uint32_t w)
{
    return w == 0x00000100 || w == 0x00000101 || w == 0x000001B0 || w == 0x000001B6 || w == 0x000001F0;
}

}  // namespace

CRawMPEG4Stream::CRawMPEG4Stream()
{
    // Pictures that arrive before any configuration frame copy zeros from here.
    std::memset(&m_config, 0, sizeof(m_config));
}

bool CRawMPEG4Stream::IsFrameStart(uint32_t window)
{
    if (IsSync(window)) {
        m_nStartCode = window;
        return true;
    }
    return false;
}

bool CRawMPEG4Stream::IsSyncCode(uint32_t window)
{
    return IsSync(window);
}

int CRawMPEG4Stream::FindSync(CLogicData* data, int from)
{
    const int size = data->GetSize();
    uint32_t window = 0xFFFFFFFFu;
    for (int k = from; k < size; ++k) {
        window = (window << 8) | data->GetByte(k);
        if (k >= from + 3 && IsSyncCode(window)) {
            return k - 3;
        }
    }
    return -1;
}

bool CRawMPEG4Stream::ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record)
{
    switch (m_nStartCode) {
        case 0x00000100:
        case 0x00000101:
        case 0x000001B0:
            return ParseConfigFrame(data, pos, record);
        case 0x000001B6:
            return ParseVopFrame(data, pos, record);
        case 0x000001F0:
            return ParseAudioHeader(data, pos, record);
        default:
            return false;
    }
}

// Each branch picks the rate out of one bit layout; if none fits, the record keeps its value. In
// the first, a 16-bit value is divided by a 15-bit one: b[4] = 0x0C, b[5] = 0x80 and b[7] = 0x40,
// the rest of both fields zero, give 25 / 1 = 25. A zero divisor changes nothing.
void SPReadVolFrameRate(const uint8_t* b, SP_FrameInfo* record, bool* fromVol)
{
    if (b[1] == 0xC8 && b[2] == 0x88) {
        uint32_t a = ((b[3] & 0x7Fu) << 9) | (static_cast<uint32_t>(b[4]) << 1) | (b[5] >> 7);
        uint32_t d = ((b[5] & 0x1Fu) << 10) | (static_cast<uint32_t>(b[6]) << 2) | (b[7] >> 6);
        if (d != 0) {
            record->nFrameRate = static_cast<int32_t>(a / d);
        }
        return;
    }
    if (b[0] != 0) {
        return;
    }
    if (b[1] == 0x86) {
        // b[4] = 0x64 with the higher bits zero gives 25. Anything above 30 is replaced by 25.
        int rate = ((b[2] & 3) << 14) | (b[3] << 6) | (b[4] >> 2);
        record->nFrameRate = rate > 30 ? 25 : rate;
    } else if (b[1] == 0xC8 && b[2] == 0x08 && b[3] == 0x80) {
        record->nFrameRate = ((b[4] & 0x0F) << 1) | (b[5] >> 7);
    } else if (b[1] == 0xCA) {
        // The rate is the top five bits, so 0xC8 gives 25. Setting fromVol makes ParseConfigFrame
        // ignore a rate found in user data.
        record->nFrameRate = b[5] >> 3;
        *fromVol = true;
    }
}

// Works in two phases over one loop: it first reads header fields, then sets `searching` and looks
// for the sync code that ends the frame. Sync codes met in the first phase do not end it, so a
// 0x1B0 header and the 0x100 behind it stay in one frame. The sequence number advances only once
// an end is found, so a failed attempt uses none up.
bool CRawMPEG4Stream::ParseConfigFrame(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const int size = data->GetSize();
    if (size - pos < kHeaderWindow) {
        return false;
    }
    record->nType = SP_FRAME_VIDEO;
    record->nSubType = SP_VIDEO_I;
    record->nEncodeType = 1;
    const uint8_t* head = data->GetPtr(pos, kHeaderWindow);
    // A header that cannot be parsed falls back to 352 x 288.
    if (head == nullptr || m_es.ParseFrameInfo(head, kHeaderWindow, record) != 0) {
        record->nWidth = 352;
        record->nHeight = 288;
    }
    bool fromVol = false;
    bool searching = false;
    int end = -1;
    uint32_t window = 0xFFFFFFFFu;
    for (int k = pos + 4; k < size; ++k) {
        window = (window << 8) | data->GetByte(k);
        if (searching) {
            if (k >= pos + 7 && IsSyncCode(window)) {
                end = k - 3;
                break;
            }
            if (k - pos > kSPMaxFrameLength) {
                end = k;
                break;
            }
            continue;
        }
        if (window == 0x00000120) {
            const uint8_t* b = data->GetPtr(k + 1, 11);
            if (b == nullptr) {
                return false;
            }
            SPReadVolFrameRate(b, record, &fromVol);
        } else if (window == 0x000001B2) {
            if (!fromVol) {
                const uint8_t* b = data->GetPtr(k + 1, 7);
                if (b == nullptr) {
                    return false;
                }
                int rate = b[6];
                // The rate is the seventh user data byte. Values up to 100 are kept, 255 means 1,
                // and the others become 25.
                record->nFrameRate = rate > 100 ? (rate == 255 ? 1 : 25) : rate;
                k += 7;
                window = 0xFFFFFFFFu;
            }
        } else if (window == 0x000001B3) {
            const uint8_t* b = data->GetPtr(k + 1, 3);
            if (b == nullptr) {
                return false;
            }
            // The time code holds 5 bits of hours, 6 of minutes, a marker bit and 6 of seconds.
            // Bytes 51 92 80 (hex) read as 10:12:10.
            record->nHour = b[0] >> 3;
            record->nMinute = ((b[0] & 7) << 3) | (b[1] >> 5);
            record->nSecond = ((b[1] & 0x0F) << 2) | (b[2] >> 6);
            k += 3;
            window = 0xFFFFFFFFu;
        } else if (window == 0x000001B6) {
            // The first picture belongs to the configuration frame, so the search for the end
            // starts only behind its start code.
            k += 2;
            window = 0xFFFFFFFFu;
            searching = true;
            continue;
        }
        // Without a picture in the first 100 bytes the search starts anyway, and the next
        // picture's start code then ends the frame.
        if (k + 1 - pos >= kHeaderWindow) {
            searching = true;
            window = 0xFFFFFFFFu;
        }
    }
    if (end < 0) {
        return false;
    }
    int length = end - pos;
    record->nSequence = m_nVideoCounter++;
    record->nPayloadLength = record->nFrameLength = length;
    record->nVideoMode = 2;
    record->nStreamType = SP_STREAM_RAW_MPEG4;
    record->pPayload = record->pFrame = data->GetPtr(pos, length);
    // Kept for ParseVopFrame, which finds no size or rate in its own data.
    m_config = *record;
    return true;
}

bool CRawMPEG4Stream::ParseVopFrame(CLogicData* data, int pos, SP_FrameInfo* record)
{
    if (data->GetSize() - pos < kHeaderWindow) {
        return false;
    }
    record->nType = SP_FRAME_VIDEO;
    record->nEncodeType = 1;
    static const int kTypes[4] = {SP_VIDEO_I, SP_VIDEO_P, SP_VIDEO_B, SP_VIDEO_P};
    // The top two bits after the start code are the coding type. 0x56 gives 1, a P picture; type
    // 3, a sprite picture, is reported as P as well.
    record->nSubType = kTypes[data->GetByte(pos + 4) >> 6];
    int end = FindSync(data, pos + 4);
    if (end < 0) {
        // With no sync code in sight the picture is held back until the data exceed the maximum
        // frame length, and is then cut at that length.
        if (data->GetSize() - pos <= kSPMaxFrameLength) {
            return false;
        }
        end = pos + kSPMaxFrameLength;
    }
    int length = end - pos;
    record->nStreamType = SP_STREAM_RAW_MPEG4;
    record->nSequence = m_nVideoCounter++;
    record->nPayloadLength = record->nFrameLength = length;
    record->pPayload = record->pFrame = data->GetPtr(pos, length);
    record->nFrameRate = m_config.nFrameRate;
    record->nWidth = m_config.nWidth;
    record->nHeight = m_config.nHeight;
    record->nVideoMode = m_config.nVideoMode;
    record->nCodecDetail = m_config.nCodecDetail;
    return true;
}

bool CRawMPEG4Stream::ParseAudioHeader(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const int header = AudioHeaderSize();
    const uint8_t* h = data->GetPtr(pos, header);
    if (h == nullptr) {
        return false;
    }
    int length = SPReadLE16(h + 6);
    // Four bytes beyond the frame are required so that IsSyncAfter can read the next start code.
    // Length bytes 40 01 (hex) mean 320, so with an 8-byte header 332 bytes must be present.
    if (data->GetSize() - pos < header + length + 4) {
        return false;
    }
    const uint8_t* frame = data->GetPtr(pos, header + length);
    record->nType = SP_FRAME_AUDIO;
    record->nStreamType = SP_STREAM_INNER_AUDIO;
    record->nEncodeType = frame[4];
    // The index comes from the stream, so values beyond the table give a rate of 0.
    record->nSampleRate = frame[5] <= 9 ? kRates[frame[5]] : 0;
    record->nChannels = 1;
    record->nBitsPerSample = (frame[4] == 7 || frame[4] == 30) ? 8 : 16;
    record->nSequence = m_nAudioCounter++;
    record->nPayloadLength = length;
    record->nFrameLength = header + length;
    record->pFrame = frame;
    record->pPayload = frame + header;
    return true;
}

bool CRawMPEG4Stream::IsSyncAfter(CLogicData* data, int pos, int length)
{
    const uint8_t* b = data->GetPtr(pos + length, 4);
    return b != nullptr && IsSyncCode(SPReadBE32(b));
}

// Only audio is checked, because video frames were already cut at a sync code. On a mismatch the
// frame shrinks to its 4-byte start code, while nPayloadLength keeps the stated value.
void CRawMPEG4Stream::Verify(CLogicData* data, int pos, SP_FrameInfo* record)
{
    if (m_nStartCode == 0x000001F0 && !IsSyncAfter(data, pos, record->nFrameLength)) {
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
        record->nFrameLength = 4;
    }
}

namespace {

class CRawMPEG4File : public CFileParseBase {
public:
    CRawMPEG4File() : CFileParseBase(new (std::nothrow) CRawMPEG4Stream()) {}
};

IStreamAnalzyer* MakeRawMPEG4Stream(int /*option*/)
{
    return new (std::nothrow) CRawMPEG4Stream();
}

IFileAnalzyer* MakeRawMPEG4File(int /*option*/)
{
    return new (std::nothrow) CRawMPEG4File();
}

}  // namespace

const SPFormat g_RawMPEG4Format = {"raw MPEG-4", SP_MATCH_KEY, 0x000001B6, MakeRawMPEG4Stream,
                                   MakeRawMPEG4File};
