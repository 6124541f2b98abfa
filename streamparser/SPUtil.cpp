#include "streamparser/SPUtil.h"

#include <ctime>

namespace {

struct CrcTable {
    uint32_t entries[256];
    CrcTable()
    {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
    }
};

}  // namespace

uint32_t SPCrc32(const uint8_t* data, size_t length)
{
    static const CrcTable table;
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc = table.entries[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

void SPUnpackTime(uint32_t packed, SP_FrameInfo* record)
{
    record->nYear = static_cast<int32_t>((packed >> 26) & 0x3F) + 2000;
    record->nMonth = static_cast<int32_t>((packed >> 22) & 0x0F);
    record->nDay = static_cast<int32_t>((packed >> 17) & 0x1F);
    record->nHour = static_cast<int32_t>((packed >> 12) & 0x1F);
    record->nMinute = static_cast<int32_t>((packed >> 6) & 0x3F);
    record->nSecond = static_cast<int32_t>(packed & 0x3F);
    record->nMillisecond = 0;
}

int64_t SPRecordTimeToSeconds(const SP_FrameInfo* record)
{
    std::tm tm{};
    tm.tm_year = record->nYear - 1900;
    tm.tm_mon = record->nMonth - 1;
    tm.tm_mday = record->nDay;
    tm.tm_hour = record->nHour;
    tm.tm_min = record->nMinute;
    tm.tm_sec = record->nSecond;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

int SPWaveTagEncoding(uint16_t tag)
{
    switch (tag) {
        case 0x0001:
            return 16;
        case 0x0002:
            return 13;
        case 0x0006:
            return 14;
        case 0x0007:
            return 10;
        case 0x0014:
            return 25;
        case 0x0040:
            return 11;
        case 0x0044:
            return 8;
        case 0x0055:
            return 33;
        case 0x00B0:
        case 0x0180:
            return 26;
        case 0x4201:
            return 15;
        default:
            return 0;
    }
}

void SPApplyReference(SP_FrameInfo* record, SP_FrameInfo* reference)
{
    if (record->nType != SP_FRAME_VIDEO) {
        return;
    }
    if (record->nSubType == SP_VIDEO_I) {
        *reference = *record;
        return;
    }
    record->nEncodeType = reference->nEncodeType;
    record->nVideoMode = reference->nVideoMode;
    record->nWidth = reference->nWidth;
    record->nHeight = reference->nHeight;
    record->nCodecDetail = reference->nCodecDetail;
    record->nFrameRate = reference->nFrameRate;
}

bool SPReadPesPts(const uint8_t* pes, int length, int32_t* pts)
{
    if (length < 14) {
        return false;
    }
    int flags = pes[7] >> 6;
    if (flags != 2 && flags != 3) {
        return false;
    }
    uint32_t value = 0;
    if (pes[9] & 1) {
        value |= static_cast<uint32_t>((pes[9] >> 1) & 7) << 30;
    }
    if (pes[11] & 1) {
        value |= (static_cast<uint32_t>(pes[10]) << 22) | (static_cast<uint32_t>(pes[11] >> 1) << 15);
    }
    if (pes[13] & 1) {
        value |= (static_cast<uint32_t>(pes[12]) << 7) | static_cast<uint32_t>(pes[13] >> 1);
    }
    *pts = static_cast<int32_t>(value);
    return true;
}

int SPPtsStep(const uint8_t* pes, int length, int32_t* lastPts)
{
    int32_t pts = 0;
    if (!SPReadPesPts(pes, length, &pts)) {
        return -1;
    }
    if (*lastPts == 0) {
        *lastPts = pts;
        return -1;
    }
    if (pts == *lastPts) {
        return -1;
    }
    int32_t diff = static_cast<int32_t>(static_cast<uint32_t>(pts) - static_cast<uint32_t>(*lastPts));
    *lastPts = pts;
    // INT32_MIN has no positive counterpart; its estimate is 0 like any huge step.
    return diff == INT32_MIN ? 0 : 90000 / diff;
}
