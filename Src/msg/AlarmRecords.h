#pragma once

#include <cstddef>
#include <cstdint>

namespace RWSdk {

// Alarm records exactly as the alarm server sends them: little-endian, at
// fixed offsets, copied byte for byte. Fields without a name are carried.

struct AlarmInfo {
    int32_t nAlarmType = 0;
    int32_t nStatus = 1;
    char szText1[64] = {};
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;  // kept with the alarm by the alarm centre
    int32_t nAlarmTime = 0;
    int32_t nValue3 = 0;
    uint8_t bFlag = 0;
    uint8_t padding[3] = {};
    int32_t nValue4 = 0;
    char szMessage[4096] = {};
    char szText2[256] = {};
    int32_t nValue5 = 1;
    int32_t nAlarmLevel = 16;
    char szChannelId[64] = {};
    char szText3[256] = {};  // kept with the alarm by the alarm centre
};
static_assert(sizeof(AlarmInfo) == 4776, "alarm record size");
static_assert(offsetof(AlarmInfo, nAlarmTime) == 80 && offsetof(AlarmInfo, bFlag) == 88 &&
                  offsetof(AlarmInfo, szMessage) == 96 && offsetof(AlarmInfo, nAlarmLevel) == 4452 &&
                  offsetof(AlarmInfo, szChannelId) == 4456 && offsetof(AlarmInfo, szText3) == 4520,
              "alarm record offsets");

// A record of the plain answer for alarm types 201 to 299.
struct AlarmInfoEx {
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
};
static_assert(sizeof(AlarmInfoEx) == 4544, "traffic alarm record size");
static_assert(offsetof(AlarmInfoEx, nAlarmType) == 144 && offsetof(AlarmInfoEx, szMessage) == 152 &&
                  offsetof(AlarmInfoEx, nValue3) == 4256 && offsetof(AlarmInfoEx, nStatus) == 4324 &&
                  offsetof(AlarmInfoEx, szChannelId) == 4396 && offsetof(AlarmInfoEx, nBlock2) == 4528,
              "traffic alarm record offsets");

// A record of the extended answer.
struct AlarmPicInfo {
    AlarmInfo alarm;
    char szText1[256] = {};
    char szText2[50] = {};
    uint8_t tail[14] = {};
};
static_assert(sizeof(AlarmPicInfo) == 5096 && offsetof(AlarmPicInfo, szText2) == 5032 &&
                  offsetof(AlarmPicInfo, tail) == 5082,
              "handled alarm record layout");

// A record of the "QueryZhAlarm" answer; its head is laid out as AlarmPicInfo.
struct ZhAlarmInfo {
    AlarmInfo alarm;
    char szText1[256] = {};
    uint8_t tail[5624 - 5032] = {};
};
static_assert(sizeof(ZhAlarmInfo) == 5624, "zh alarm record size");

// A record of the "CU_QueryAllAlarm" answer: AlarmInfo with eight more bytes
// after offset 80.
struct VideoAlarmInfo {
    int32_t nValue1 = 0;
    int32_t nValue2 = 1;
    char szText1[64] = {};
    int32_t nValue3 = 0;
    int32_t nValue4 = 0;
    int32_t nValue5 = 0;
    int32_t nValue6 = 0;
    int32_t nValue7 = 0;
    int32_t nValue8 = 0;
    uint8_t bFlag = 0;
    uint8_t padding[3] = {};
    int32_t nValue9 = 0;
    char szMessage[4096] = {};
    char szText2[256] = {};
    int32_t nValue10 = 1;
    int32_t nValue11 = 16;
    char szText3[64] = {};
    char szText4[256] = {};
};
static_assert(sizeof(VideoAlarmInfo) == 4784 && offsetof(VideoAlarmInfo, bFlag) == 96 &&
                  offsetof(VideoAlarmInfo, szMessage) == 104 && offsetof(VideoAlarmInfo, nValue10) == 4456 &&
                  offsetof(VideoAlarmInfo, szText4) == 4528,
              "video alarm record layout");

}  // namespace RWSdk
