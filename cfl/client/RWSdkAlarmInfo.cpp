#include "cfl/client/RWSdkAlarmInfo.h"

#include <cstring>

#include "AX_API/AX_ByteOrder.h"

namespace RWSdk {

namespace {

int32_t GetInt32(const uint8_t* image, size_t offset)
{
    return static_cast<int32_t>(AX_ReadLE32(image + offset));
}

uint32_t GetUInt32(const uint8_t* image, size_t offset)
{
    return AX_ReadLE32(image + offset);
}

void PutUInt32(uint8_t* image, size_t offset, uint32_t value)
{
    AX_WriteLE32(image + offset, value);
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
    m_nType = GetInt32(image, 0);
    m_nState = GetInt32(image, 4);
    GetText(image, 8, m_szText8);
    m_nValue72 = GetInt32(image, 72);
    m_nValue76 = GetInt32(image, 76);
    m_nTime = GetUInt32(image, 80);
    m_nValue84 = GetInt32(image, 84);
    m_byValue88 = image[88];
    m_nValue92 = GetInt32(image, 92);
    GetText(image, 96, m_szMessage);
    GetText(image, 4192, m_szText4192);
    m_nValue4448 = GetInt32(image, 4448);
    m_nLevel = GetInt32(image, 4452);
    GetText(image, 4456, m_szChannelId);
    GetText(image, 4520, m_szText4520);
}

void AlarmInfo::Write(uint8_t* image) const
{
    PutInt32(image, 0, m_nType);
    PutInt32(image, 4, m_nState);
    PutText(image, 8, m_szText8);
    PutInt32(image, 72, m_nValue72);
    PutInt32(image, 76, m_nValue76);
    PutUInt32(image, 80, m_nTime);
    PutInt32(image, 84, m_nValue84);
    image[88] = m_byValue88;
    memset(image + 89, 0, 3);
    PutInt32(image, 92, m_nValue92);
    PutText(image, 96, m_szMessage);
    PutText(image, 4192, m_szText4192);
    PutInt32(image, 4448, m_nValue4448);
    PutInt32(image, 4452, m_nLevel);
    PutText(image, 4456, m_szChannelId);
    PutText(image, 4520, m_szText4520);
}

void AlarmInfoEx::Read(const uint8_t* image)
{
    memcpy(m_abyBlock0, image, sizeof(m_abyBlock0));
    GetText(image, 16, m_szText16);
    GetText(image, 80, m_szText80);
    m_nType = GetInt32(image, 144);
    m_nTime = GetUInt32(image, 148);
    GetText(image, 152, m_szMessage);
    m_nValue4248 = GetInt32(image, 4248);
    m_nValue4252 = GetInt32(image, 4252);
    m_nValue4256 = GetInt32(image, 4256);
    GetText(image, 4260, m_szText4260);
    m_nState = GetInt32(image, 4324);
    m_nValue4328 = GetInt32(image, 4328);
    GetText(image, 4332, m_szText4332);
    GetText(image, 4396, m_szChannelId);
    m_nLevel = GetInt32(image, 4460);
    GetText(image, 4464, m_szText4464);
    memcpy(m_abyBlock4528, image + 4528, sizeof(m_abyBlock4528));
}

void AlarmInfoEx::Write(uint8_t* image) const
{
    memcpy(image, m_abyBlock0, sizeof(m_abyBlock0));
    PutText(image, 16, m_szText16);
    PutText(image, 80, m_szText80);
    PutInt32(image, 144, m_nType);
    PutUInt32(image, 148, m_nTime);
    PutText(image, 152, m_szMessage);
    PutInt32(image, 4248, m_nValue4248);
    PutInt32(image, 4252, m_nValue4252);
    PutInt32(image, 4256, m_nValue4256);
    PutText(image, 4260, m_szText4260);
    PutInt32(image, 4324, m_nState);
    PutInt32(image, 4328, m_nValue4328);
    PutText(image, 4332, m_szText4332);
    PutText(image, 4396, m_szChannelId);
    PutInt32(image, 4460, m_nLevel);
    PutText(image, 4464, m_szText4464);
    memcpy(image + 4528, m_abyBlock4528, sizeof(m_abyBlock4528));
}

void AlarmPicInfo::Read(const uint8_t* image)
{
    AlarmInfo::Read(image);
    GetText(image, 4776, m_szText4776);
    GetText(image, 5032, m_szText5032);
}

void AlarmPicInfo::Write(uint8_t* image) const
{
    AlarmInfo::Write(image);
    PutText(image, 4776, m_szText4776);
    PutText(image, 5032, m_szText5032);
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
