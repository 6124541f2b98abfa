#include "cfl/client/RWSdkAlarmInfo.h"

#include <cstring>

#include "AX_API/AX_ByteOrder.h"

namespace RWSdk {

namespace {

int32_t GetInt32(const uint8_t* image, size_t offset)
{
    return static_cast<int32_t>(AX_ReadLE32(image + offset));
}

void PutInt32(uint8_t* image, size_t offset, int32_t value)
{
    AX_WriteLE32(image + offset, static_cast<uint32_t>(value));
}

template <size_t N>
void GetText(const uint8_t* image, size_t offset, char (&text)[N])
{
    memcpy(text, image + offset, N);
    text[N - 1] = '\0';
}

// Writes the text and zeros after it, so an image never carries stale bytes.
template <size_t N>
void PutText(uint8_t* image, size_t offset, const char (&text)[N])
{
    size_t length = strnlen(text, N - 1);
    memcpy(image + offset, text, length);
    memset(image + offset + length, 0, N - length);
}

template <class Record>
int32_t ReadList(const void* body, size_t length, std::vector<Record>& list)
{
    if (length == 0)
        return 0;
    if (!body)
        return -1;
    const uint8_t* bytes = static_cast<const uint8_t*>(body);
    size_t count = length / Record::kSize;
    list.reserve(list.size() + count);
    for (size_t i = 0; i < count; ++i) {
        Record record;
        record.Read(bytes + i * Record::kSize);
        list.push_back(record);
    }
    return static_cast<int32_t>(count);
}

template <class Record>
std::vector<uint8_t> WriteList(const std::vector<Record>& list)
{
    std::vector<uint8_t> body(list.size() * Record::kSize);
    for (size_t i = 0; i < list.size(); ++i)
        list[i].Write(body.data() + i * Record::kSize);
    return body;
}

}  // namespace

void AlarmInfo::Read(const uint8_t* image)
{
    nAlarmType = GetInt32(image, 0);
    nStatus = GetInt32(image, 4);
    GetText(image, 8, szText1);
    nValue1 = GetInt32(image, 72);
    nValue2 = GetInt32(image, 76);
    nAlarmTime = GetInt32(image, 80);
    nValue3 = GetInt32(image, 84);
    bFlag = image[88];
    nValue4 = GetInt32(image, 92);
    GetText(image, 96, szMessage);
    GetText(image, 4192, szText2);
    nValue5 = GetInt32(image, 4448);
    nAlarmLevel = GetInt32(image, 4452);
    GetText(image, 4456, szChannelId);
    GetText(image, 4520, szText3);
}

void AlarmInfo::Write(uint8_t* image) const
{
    PutInt32(image, 0, nAlarmType);
    PutInt32(image, 4, nStatus);
    PutText(image, 8, szText1);
    PutInt32(image, 72, nValue1);
    PutInt32(image, 76, nValue2);
    PutInt32(image, 80, nAlarmTime);
    PutInt32(image, 84, nValue3);
    image[88] = bFlag;
    memset(image + 89, 0, 3);
    PutInt32(image, 92, nValue4);
    PutText(image, 96, szMessage);
    PutText(image, 4192, szText2);
    PutInt32(image, 4448, nValue5);
    PutInt32(image, 4452, nAlarmLevel);
    PutText(image, 4456, szChannelId);
    PutText(image, 4520, szText3);
}

void AlarmInfoEx::Read(const uint8_t* image)
{
    for (size_t i = 0; i < 4; ++i)
        nBlock1[i] = GetInt32(image, 4 * i);
    GetText(image, 16, szText1);
    GetText(image, 80, szText2);
    nAlarmType = GetInt32(image, 144);
    nAlarmTime = GetInt32(image, 148);
    GetText(image, 152, szMessage);
    nValue1 = GetInt32(image, 4248);
    nValue2 = GetInt32(image, 4252);
    nValue3 = GetInt32(image, 4256);
    GetText(image, 4260, szText3);
    nStatus = GetInt32(image, 4324);
    nValue4 = GetInt32(image, 4328);
    GetText(image, 4332, szDeviceName);
    GetText(image, 4396, szChannelId);
    nAlarmLevel = GetInt32(image, 4460);
    GetText(image, 4464, szText4);
    for (size_t i = 0; i < 4; ++i)
        nBlock2[i] = GetInt32(image, 4528 + 4 * i);
}

void AlarmInfoEx::Write(uint8_t* image) const
{
    for (size_t i = 0; i < 4; ++i)
        PutInt32(image, 4 * i, nBlock1[i]);
    PutText(image, 16, szText1);
    PutText(image, 80, szText2);
    PutInt32(image, 144, nAlarmType);
    PutInt32(image, 148, nAlarmTime);
    PutText(image, 152, szMessage);
    PutInt32(image, 4248, nValue1);
    PutInt32(image, 4252, nValue2);
    PutInt32(image, 4256, nValue3);
    PutText(image, 4260, szText3);
    PutInt32(image, 4324, nStatus);
    PutInt32(image, 4328, nValue4);
    PutText(image, 4332, szDeviceName);
    PutText(image, 4396, szChannelId);
    PutInt32(image, 4460, nAlarmLevel);
    PutText(image, 4464, szText4);
    for (size_t i = 0; i < 4; ++i)
        PutInt32(image, 4528 + 4 * i, nBlock2[i]);
}

void AlarmPicInfo::Read(const uint8_t* image)
{
    alarm.Read(image);
    GetText(image, 4776, szText1);
    GetText(image, 5032, szText2);
}

void AlarmPicInfo::Write(uint8_t* image) const
{
    alarm.Write(image);
    PutText(image, 4776, szText1);
    PutText(image, 5032, szText2);
    memset(image + 5082, 0, kSize - 5082);
}

AlarmPicInfo AlarmPicInfo::FromRecord(const void* bytes, size_t length)
{
    AlarmPicInfo record;
    if (!bytes || length == 0)
        return record;
    uint8_t image[kSize];
    record.Write(image);
    memcpy(image, bytes, length < kSize ? length : kSize);
    record.Read(image);
    return record;
}

bool IsAlarmInfoExType(uint32_t type)
{
    return type >= 201 && type <= 299;
}

int32_t ReadAlarmInfoList(const void* body, size_t length, std::vector<AlarmInfo>& list)
{
    return ReadList(body, length, list);
}

int32_t ReadAlarmInfoExList(const void* body, size_t length, std::vector<AlarmInfoEx>& list)
{
    return ReadList(body, length, list);
}

std::vector<uint8_t> WriteAlarmInfoList(const std::vector<AlarmInfo>& list)
{
    return WriteList(list);
}

std::vector<uint8_t> WriteAlarmInfoExList(const std::vector<AlarmInfoEx>& list)
{
    return WriteList(list);
}

}  // namespace RWSdk
