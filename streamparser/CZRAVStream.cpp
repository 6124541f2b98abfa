#include "streamparser/CZRAVStream.h"

#include <cstring>
#include <new>

#include "streamparser/CLogicData.h"
#include "streamparser/CZRAVFile.h"
#include "streamparser/SPUtil.h"

namespace {

constexpr uint32_t kHead = SPFourCC('Z', 'R', 'A', 'V');
constexpr uint32_t kTail = SPFourCC('z', 'r', 'a', 'v');
constexpr int kHeaderSize = 24;
constexpr int kTrailerSize = 8;
constexpr int kLeastBytes = 48;
constexpr int kObjectHeader = 12;

int VideoMode(uint8_t code)
{
    switch (code) {
        case 0:
            return 2;
        case 1:
            return 1;
        case 2:
            return 0;
        default:
            return 2;
    }
}

void ApplyCodec(uint8_t code, SP_FrameInfo* record)
{
    switch (code) {
        case 1:
            record->nEncodeType = 1;
            record->nCodecDetail = 0;
            break;
        case 2:
            record->nEncodeType = 2;
            record->nCodecDetail = 2;
            break;
        case 5:
            record->nEncodeType = 3;
            record->nCodecDetail = 5;
            break;
        case 8:
            record->nEncodeType = 4;
            record->nCodecDetail = 1;
            break;
        case 11:
            record->nEncodeType = 11;
            break;
        case 12:
            record->nEncodeType = 12;
            break;
        default:
            record->nEncodeType = 0;
            record->nCodecDetail = 15;
            break;
    }
}

void ApplyFrameType(uint8_t type, uint8_t sub, SP_FrameInfo* record)
{
    static const int kDataKinds[14] = {15, 0, 0, 0, 0, 7, 0, 0, 13, 12, 10, 9, 12, 14};
    switch (type) {
        case 0xFD:
            record->nType = SP_FRAME_VIDEO;
            record->nSubType = SP_VIDEO_I;
            break;
        case 0xFC:
            record->nType = SP_FRAME_VIDEO;
            record->nSubType = SP_VIDEO_P;
            break;
        case 0xFE:
            record->nType = SP_FRAME_VIDEO;
            record->nSubType = SP_VIDEO_B;
            break;
        case 0xFB:
            record->nType = SP_FRAME_VIDEO;
            record->nSubType = SP_VIDEO_OTHER;
            break;
        case 0xF0:
            record->nType = SP_FRAME_AUDIO;
            record->nSubType = 0;
            break;
        case 0xF1:
            record->nType = SP_FRAME_DATA;
            record->nSubType = sub <= 13 ? kDataKinds[sub] : 0;
            break;
        case 0x55:
            record->nType = SP_FRAME_DATA;
            record->nSubType = sub == 0 ? 256 : sub;
            break;
        default:
            record->nType = SP_FRAME_UNKNOWN;
            record->nSubType = 0;
            break;
    }
}

int ItemSize(uint8_t tag)
{
    switch (tag) {
        case 0x80:
        case 0x81:
        case 0x83:
        case 0x84:
        case 0x85:
        case 0x89:
        case 0x94:
        case 0x96:
            return 4;
        case 0x82:
        case 0x88:
        case 0x8A:
        case 0x91:
        case 0x92:
        case 0x93:
        case 0x95:
        case 0x99:
        case 0x9A:
        case 0x9B:
            return 8;
        default:
            return 0;
    }
}

}  // namespace

CZRAVStream::CZRAVStream()
{
    std::memset(&m_reference, 0, sizeof(m_reference));
}

bool CZRAVStream::IsFrameStart(uint32_t window)
{
    if (window == kHead || window == kTail) {
        m_nStartCode = window;
        return true;
    }
    return false;
}

bool CZRAVStream::IsSyncCode(uint32_t window)
{
    return window == kHead || window == kTail;
}

int CZRAVStream::SetLengthToSync(int pos, uint32_t window, int endPos, SP_FrameInfo* record)
{
    record->nFrameLength = window == kTail ? endPos - pos + 5 : endPos - pos - 3;
    return record->nFrameLength;
}

bool CZRAVStream::FindFrameEnd(CLogicData* /*data*/, int /*pos*/, SP_FrameInfo* /*record*/)
{
    return true;
}

void CZRAVStream::ApplyItems(const uint8_t* area, int length, SP_FrameInfo* record)
{
    static const int kRates[10] = {8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};
    int j = 0;
    while (j < length) {
        const uint8_t* it = area + j;
        int size = ItemSize(it[0]);
        if (size == 0) {
            ++j;
            continue;
        }
        // An item that runs past the area is not read.
        if (size > length - j) {
            break;
        }
        switch (it[0]) {
            case 0x80:
                record->nWidth = it[2] * 8;
                record->nHeight = it[3] * 8;
                record->nVideoMode = VideoMode(it[1]);
                break;
            case 0x81:
                record->nFrameRate = it[3];
                ApplyCodec(it[2], record);
                break;
            case 0x82:
                record->nVideoMode = VideoMode(it[1]);
                record->nWidth = SPReadLE16(it + 4);
                record->nHeight = SPReadLE16(it + 6);
                break;
            case 0x83:
                record->nChannels = it[1];
                record->nEncodeType = it[2] == 10 ? 22 : it[2];
                record->nBitsPerSample = (it[2] == 7 || it[2] == 30) ? 8 : 16;
                record->nSampleRate = it[3] <= 9 ? kRates[it[3]] : 0;
                break;
            case 0x85:
                std::memcpy(record->nExt85, it + 1, 3);
                break;
            case 0x88:
                m_items.payloadSum = true;
                m_items.payloadSumValue = SPReadLE32(it + 1);
                m_items.payloadSumAlgorithm = it[7];
                break;
            case 0x89:
                record->nExt132 = it[1] > 2 ? 0 : it[1] + 1;
                m_items.lengthItem = true;
                break;
            case 0x8A:
                ApplyCodec(it[2], record);
                record->nExt144 = SPReadLE16(it + 4);
                record->nExt146 = SPReadLE16(it + 6);
                break;
            case 0x91:
                std::memcpy(record->nExt91, it + 1, 3);
                break;
            case 0x92:
                record->nCarriedKind = SPReadLE16(it + 2);
                record->nCarriedHeaderLength = SPReadLE16(it + 4);
                break;
            case 0x93:
                record->nExtPresent = 1;
                for (int k = 0; k < 4; ++k) {
                    record->nExtValues[k] = it[1 + k];
                }
                break;
            case 0x94:
                std::memcpy(record->nExt94, it + 1, 2);
                m_items.extended = true;
                break;
            case 0x95:
                record->nExt132 = it[1] > 2 ? 0 : it[1] + 1;
                record->nExt136 = static_cast<int32_t>(SPReadLE32(it + 4));
                break;
            case 0x96:
                std::memcpy(record->nExt96, it + 1, 2);
                break;
            case 0x99: {
                int table = it[2] * it[3] * 16;
                record->nExt99Count[0] = it[2];
                record->nExt99Count[1] = it[3];
                record->nExt99Value[0] = SPReadLE16(it + 4);
                record->nExt99Value[1] = SPReadLE16(it + 6);
                record->nExt99TableOffset = static_cast<uint16_t>(j + 32);
                record->nExt99TableLength = static_cast<uint16_t>(table);
                size += table;
                break;
            }
            case 0x9A:
                record->nExt9A = it[1];
                for (int k = 0; k < 3; ++k) {
                    record->nExt9AValues[k] = SPReadLE16(it + 2 + 2 * k);
                }
                break;
            case 0x9B:
                std::memcpy(record->nExt9B, it + 1, 4);
                break;
            default:
                break;
        }
        j += size;
    }
    if (record->nType == SP_FRAME_VIDEO && (record->nEncodeType == 1 || record->nEncodeType == 2)) {
        record->nVideoMode = 2;
    }
}

bool CZRAVStream::ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record)
{
    if (m_nStartCode == kTail) {
        record->nCheckResult = SP_CHECK_STRAY_TAIL;
        record->nFrameLength = 4;
        return true;
    }
    if (data->GetSize() - pos < kLeastBytes) {
        return false;
    }
    const uint8_t* header = data->GetPtr(pos, kHeaderSize);
    int32_t length = header != nullptr ? static_cast<int32_t>(SPReadLE32(header + 12)) : 0;
    int extLength = header != nullptr ? header[22] : 0;
    // The stated length is trusted only once the header's own sum holds, and never beyond the cap
    // or below what the header and tail take.
    if (header == nullptr || length <= 0 || length > kSPMaxFrameLength ||
        length < kHeaderSize + extLength + kTrailerSize) {
        record->nFrameLength = 4;
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
        return true;
    }
    uint8_t sum = 0;
    for (int k = 0; k < 23; ++k) {
        sum = static_cast<uint8_t>(sum + header[k]);
    }
    if (sum != header[23]) {
        ApplyFrameType(header[4], header[5], record);
        record->nStreamType = SP_STREAM_ZRAV;
        record->pFrame = record->pPayload = header;
        record->nFrameLength = 4;
        record->nCheckResult = SP_CHECK_HEADER_SUM;
        return true;
    }
    if (data->GetSize() - pos < length) {
        return false;
    }
    const uint8_t* frame = data->GetPtr(pos, length);
    if (frame == nullptr) {
        record->nFrameLength = 4;
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
        return true;
    }
    ApplyFrameType(frame[4], frame[5], record);
    m_items = Items();
    ApplyItems(frame + kHeaderSize, extLength, record);

    record->nStreamType = m_items.extended ? SP_STREAM_ZRAV_EXT : SP_STREAM_ZRAV;
    record->nFrameLength = length;
    record->pFrame = frame;
    record->pPayload = frame + kHeaderSize + extLength;
    record->nPayloadLength = length - extLength - kHeaderSize - kTrailerSize;
    record->nSequence = static_cast<int32_t>(SPReadLE32(frame + 8));
    record->nTimeStamp = SPReadLE16(frame + 20);
    SPUnpackTime(SPReadLE32(frame + 16), record);

    if (record->nType == SP_FRAME_VIDEO) {
        if (record->nSubType == SP_VIDEO_I) {
            m_reference = *record;
        } else if (record->nSubType == SP_VIDEO_P || record->nSubType == SP_VIDEO_B) {
            record->nEncodeType = m_reference.nEncodeType;
            record->nVideoMode = m_reference.nVideoMode;
            record->nWidth = m_reference.nWidth;
            record->nHeight = m_reference.nHeight;
            record->nCodecDetail = m_reference.nCodecDetail;
            record->nFrameRate = m_reference.nFrameRate;
            record->nExt144 = m_reference.nExt144;
            record->nExt146 = m_reference.nExt146;
        }
    }
    if (m_items.lengthItem) {
        record->nExt136 = record->nPayloadLength;
    }
    return true;
}

bool CZRAVStream::PayloadSumMatches(const uint8_t* payload, int length) const
{
    uint32_t value = 0;
    switch (m_items.payloadSumAlgorithm) {
        case 0: {
            int words = length / 4;
            for (int k = 0; k < words; ++k) {
                value += SPReadLE32(payload + 4 * k);
            }
            uint32_t last = 0;
            for (int k = words * 4, shift = 0; k < length; ++k, shift += 8) {
                last |= static_cast<uint32_t>(payload[k]) << shift;
            }
            value += last;
            break;
        }
        case 1:
            if (length >= 2) {
                uint8_t x = 0;
                for (int k = 0; k < length; ++k) {
                    x ^= payload[k];
                }
                value = x;
            }
            break;
        case 2:
            value = SPCrc32(payload, static_cast<size_t>(length));
            break;
        default:
            return m_items.payloadSumValue == 0;
    }
    return value == m_items.payloadSumValue;
}

void CZRAVStream::CheckObject(SP_FrameInfo* record)
{
    int oldLength = record->nPayloadLength;
    if (oldLength < kObjectHeader) {
        record->nCheckResult = SP_CHECK_OBJECT;
        return;
    }
    const uint8_t* object = record->pPayload;
    uint32_t kind = SPReadBE32(object);
    if (kind == SPFourCC('B', 'M', 'P', ' ')) {
        record->nSubType = 6;
    } else if (kind == SPFourCC('J', 'P', 'E', 'G')) {
        record->nSubType = 5;
    } else if (kind == SPFourCC('T', 'E', 'X', 'T')) {
        record->nSubType = 4;
    }
    uint32_t crc = SPReadLE32(object + 4);
    uint32_t objectLength = SPReadLE32(object + 8);
    int available = oldLength - kObjectHeader;
    record->pPayload = object + kObjectHeader;
    if (objectLength != static_cast<uint32_t>(available)) {
        // The stated length never reaches past the frame's own payload.
        record->nPayloadLength =
            objectLength < static_cast<uint32_t>(available) ? static_cast<int>(objectLength) : available;
        record->nCheckResult = SP_CHECK_OBJECT;
        return;
    }
    record->nPayloadLength = available;
    if (SPCrc32(record->pPayload, static_cast<size_t>(available)) != crc) {
        record->nCheckResult = SP_CHECK_OBJECT;
    }
}

void CZRAVStream::Verify(CLogicData* /*data*/, int /*pos*/, SP_FrameInfo* record)
{
    if (record->nType == SP_FRAME_VIDEO) {
        int64_t sequence = static_cast<uint32_t>(record->nSequence);
        if (m_nLastVideoSequence != -1 && sequence != m_nLastVideoSequence + 1 &&
            sequence != m_nLastVideoSequence) {
            SP_FrameInfo notice;
            std::memset(&notice, 0, sizeof(notice));
            notice.nType = SP_FRAME_VIDEO;
            notice.nSequence = record->nSequence - 1;
            notice.nCheckResult = SP_CHECK_SEQUENCE_GAP;
            if (m_pSink != nullptr) {
                m_pSink->OnFrame(&notice);
            }
        }
        m_nLastVideoSequence = sequence;
    }
    const uint8_t* frame = record->pFrame;
    const int length = record->nFrameLength;
    if (SPReadBE32(frame + length - 8) != kTail) {
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
        return;
    }
    uint8_t sum = 0;
    for (int k = 0; k < 23; ++k) {
        sum = static_cast<uint8_t>(sum + frame[k]);
    }
    if (sum != frame[23]) {
        record->nCheckResult = SP_CHECK_HEADER_SUM;
        return;
    }
    if (static_cast<int32_t>(SPReadLE32(frame + length - 4)) != length) {
        record->nCheckResult = SP_CHECK_TAIL_LENGTH;
        return;
    }
    if (m_items.payloadSum && !PayloadSumMatches(record->pPayload, record->nPayloadLength)) {
        record->nCheckResult = SP_CHECK_PAYLOAD_SUM;
        return;
    }
    if (frame[5] == 6) {
        CheckObject(record);
    }
}

namespace {
IStreamAnalzyer* MakeZRAVStream(int /*option*/)
{
    return new (std::nothrow) CZRAVStream();
}
}  // namespace

const SPFormat g_ZRAVFormat = {"ZRAV", SP_MATCH_KEY, SPFourCC('Z', 'R', 'A', 'V'), MakeZRAVStream,
                               MakeZRAVFile};
const SPFormat g_ZRAVTailFormat = {"zrav", SP_MATCH_KEY, SPFourCC('z', 'r', 'a', 'v'), MakeZRAVStream,
                                   MakeZRAVFile};
const SPFormat g_ZRIIFormat = {"ZRII", SP_MATCH_KEY, SPFourCC('Z', 'R', 'I', 'I'), MakeZRAVStream,
                               MakeZRAVFile};
