#pragma once

#include <cstddef>
#include <cstdint>

#include "cfl/client/RWSdkAlarmInfo.h"

namespace RWSdk {

// AlarmInfo, AlarmInfoEx and AlarmPicInfo are defined once, beside their
// wire reader (cfl/client/RWSdkAlarmInfo.h); the records below only the SDK
// uses.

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
