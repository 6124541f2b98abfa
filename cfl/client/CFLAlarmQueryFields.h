#pragma once

#include <cstdint>

#include "cfl/CFLUrlForm.h"

// The filters shared by "cuQueryAlarm" and "cuQueryAlarmEx".
struct CFLAlarmQueryFields {
    uint32_t m_nUserId = 0;
    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 4294967295u;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 4294967295u;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nSource = 0;
    uint32_t m_nType = 0;  // 201 to 299 are answered with AlarmInfoEx records
    uint32_t m_nDevType = 4294967295u;
    int32_t m_nHandle = -1;
    uint32_t m_nChannelAlarmType = 0;
    uint32_t m_nFirstNo = 0;  // index of the first record of the page
    uint32_t m_nCount = 0;    // page size
    char m_szPlanName[512] = {};

    // Sets alarmLevel and handle from the query's 64-bit level filter: all
    // ones (any level) gives 0 and -1; otherwise the low 32 bits, and 1 plus
    // the position of their highest set bit (1 for 0 and for values with bit
    // 31 set, as the server expects).
    void SetLevelFilter(uint64_t filter);
};

// The pairs of the shared filters in a field table of Class (which derives
// from CFLAlarmQueryFields); handleFlags are the flags of "handle".
#define CFL_ALARM_QUERY_FIELDS(Class, handleFlags)                                                        \
    CFL_URL_FIELD(Class, "userId", m_nUserId), CFL_URL_FIELD(Class, "devid", m_szDevId),                  \
        CFL_URL_FIELD(Class, "channelno", m_nChannelNo), CFL_URL_FIELD(Class, "startTime", m_nStartTime), \
        CFL_URL_FIELD(Class, "endtime", m_nEndTime), CFL_URL_FIELD(Class, "alarmLevel", m_nAlarmLevel),   \
        CFL_URL_FIELD(Class, "source", m_nSource), CFL_URL_FIELD(Class, "devtype", m_nDevType),           \
        CFL_URL_FIELD(Class, "type", m_nType),                                                            \
        CFL_URL_FIELD(Class, "channelAlarmType", m_nChannelAlarmType),                                    \
        CFL_URL_FIELD(Class, "planname", m_szPlanName), CFL_URL_FIELD(Class, "firstNo", m_nFirstNo),      \
        CFL_URL_FIELD(Class, "count", m_nCount), CFL_URL_FIELD_F(Class, "handle", m_nHandle, handleFlags)
