#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Alarm records of the SDK as the alarm server sends them in query answers:
// fixed images, little-endian, every field at its own byte offset. Read and
// Write go through those offsets, never through the compiler's layout; every
// text field read from an image gets a zero in its last byte, so a peer's
// unterminated text can never run past its field.
namespace RWSdk {

// The one definition of the SDK's alarm records (the SDK's own headers take
// them from here). The layout is checked below, so an image can also be
// copied byte for byte; fields without a name are carried unchanged.

struct AlarmInfo {
    static constexpr size_t kSize = 4776;

    int32_t nAlarmType = 0;
    int32_t nStatus = 1;  // 1 occurred, 2 disappeared
    char szText1[64] = {};
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;     // kept with the alarm by the alarm centre
    int32_t nAlarmTime = 0;  // seconds since 1970
    int32_t nValue3 = 0;
    uint8_t bFlag = 0;
    uint8_t padding[3] = {};
    int32_t nValue4 = 0;
    char szMessage[4096] = {};
    char szText2[256] = {};
    int32_t nValue5 = 1;
    int32_t nAlarmLevel = 16;  // level n is the bit 2^n
    char szChannelId[64] = {};
    char szText3[256] = {};  // kept with the alarm by the alarm centre

    // image holds kSize bytes.
    void Read(const uint8_t* image);
    void Write(uint8_t* image) const;
};
static_assert(sizeof(AlarmInfo) == AlarmInfo::kSize, "alarm record size");
static_assert(offsetof(AlarmInfo, nAlarmTime) == 80 && offsetof(AlarmInfo, bFlag) == 88 &&
                  offsetof(AlarmInfo, szMessage) == 96 && offsetof(AlarmInfo, nAlarmLevel) == 4452 &&
                  offsetof(AlarmInfo, szChannelId) == 4456 && offsetof(AlarmInfo, szText3) == 4520,
              "alarm record offsets");

// A record of the plain answer for alarm types 201 to 299.
struct AlarmInfoEx {
    static constexpr size_t kSize = 4544;

    int32_t nBlock1[4] = {};
    char szText1[64] = {};
    char szText2[64] = {};
    int32_t nAlarmType = 0;
    int32_t nAlarmTime = 0;
    char szMessage[4096] = {};
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;
    int32_t nValue3 = 0;  // kept with the alarm by the alarm centre
    char szText3[64] = {};
    int32_t nStatus = 0;
    int32_t nValue4 = 0;
    char szDeviceName[64] = {};
    char szChannelId[64] = {};
    int32_t nAlarmLevel = 0;
    char szText4[64] = {};
    int32_t nBlock2[4] = {};

    void Read(const uint8_t* image);
    void Write(uint8_t* image) const;
};
static_assert(sizeof(AlarmInfoEx) == AlarmInfoEx::kSize, "traffic alarm record size");
static_assert(offsetof(AlarmInfoEx, nAlarmType) == 144 && offsetof(AlarmInfoEx, szMessage) == 152 &&
                  offsetof(AlarmInfoEx, nValue3) == 4256 && offsetof(AlarmInfoEx, nStatus) == 4324 &&
                  offsetof(AlarmInfoEx, szChannelId) == 4396 && offsetof(AlarmInfoEx, nBlock2) == 4528,
              "traffic alarm record offsets");

// The record of "cuQueryAlarmEx" answers: an AlarmInfo image followed by two
// picture path texts and 14 zero bytes.
struct AlarmPicInfo {
    static constexpr size_t kSize = 5096;

    AlarmInfo alarm;
    char szText1[256] = {};  // 4776
    char szText2[50] = {};   // 5032
    uint8_t tail[14] = {};

    void Read(const uint8_t* image);
    void Write(uint8_t* image) const;

    // A fresh record over which the first min(length, kSize) bytes of a
    // received record are laid, the rest keeping its defaults.
    static AlarmPicInfo FromRecord(const void* bytes, size_t length);
};
static_assert(sizeof(AlarmPicInfo) == AlarmPicInfo::kSize && offsetof(AlarmPicInfo, szText2) == 5032 &&
                  offsetof(AlarmPicInfo, tail) == 5082,
              "handled alarm record layout");

// Types 201 to 299 are answered with AlarmInfoEx records, all others with
// AlarmInfo records.
bool IsAlarmInfoExType(uint32_t type);

// The records of a "cuQueryAlarm" answer body: as many whole records as the
// length holds (a remainder is ignored, no bytes give no records). Returns
// the number of records appended to list, or -1 when body is null while
// length is not 0.
int32_t ReadAlarmInfoList(const void* body, size_t length, std::vector<AlarmInfo>& list);
int32_t ReadAlarmInfoExList(const void* body, size_t length, std::vector<AlarmInfoEx>& list);

// The body a server answers with: the images one after the other.
std::vector<uint8_t> WriteAlarmInfoList(const std::vector<AlarmInfo>& list);
std::vector<uint8_t> WriteAlarmInfoExList(const std::vector<AlarmInfoEx>& list);

}  // namespace RWSdk
