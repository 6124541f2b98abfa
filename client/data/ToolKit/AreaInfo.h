#pragma once

#include <cstdint>
#include <list>
#include <string>

namespace RWSdkToolKit {

struct AreaPos {
    double m_dLongitude = 0;
    double m_dLatitude = 0;
};

struct AreaPeriod {
    std::string m_strBeginTime;
    std::string m_strEndTime;
};

struct AreaWeekday {
    int32_t m_nWeekday = -1;  // -1: a free slot
    std::list<AreaPeriod> m_periods;
};

struct AreaSchedule {
    int32_t m_nEnable = 1;
    AreaWeekday m_days[7];
};

// One geographic area of the platform.
struct AreaInfo {
    char m_szAreaId[32] = {};
    int32_t m_nAreaType = 1;
    char m_szAreaAttr[32] = {};
    char m_szAreaName[64] = {};
    int32_t m_nMaxSpeed = 0;
    int32_t m_nCarLimit = 0;
    std::list<AreaPos> m_positions;
    AreaSchedule m_schedule;
};

}  // namespace RWSdkToolKit
