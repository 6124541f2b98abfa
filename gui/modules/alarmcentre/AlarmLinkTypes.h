#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "client/components/AlarmLinkInfo.h"

namespace GXM {

class IDeviceInfoComponent;

// One alarm source of the linkage window: ordered by alarm type, then by id.
struct AlarmSource_t {
    std::string strSourceId;
    int nAlarmType = 0;

    bool operator<(const AlarmSource_t& other) const
    {
        if (nAlarmType != other.nAlarmType)
            return static_cast<unsigned>(nAlarmType) < static_cast<unsigned>(other.nAlarmType);
        return strSourceId < other.strSourceId;
    }
    bool operator==(const AlarmSource_t& other) const
    {
        return nAlarmType == other.nAlarmType && strSourceId == other.strSourceId;
    }
    bool operator!=(const AlarmSource_t& other) const { return !(*this == other); }
};

// A linked video of a source: where it plays and how it went.
struct AlarmLinkVideo_t {
    int nPrePoint = 0;
    std::string strName;
    int nStayTime = 0;
    int nWndIndex = -1;
    std::string strText;
    // 0 not in a window, 1 opened, 2 opening failed.
    int nVideoState = 0;

    bool InUse() const { return nVideoState != 0; }
    void Reset()
    {
        nPrePoint = 0;
        strName.clear();
        nStayTime = 0;
        nWndIndex = -1;
        nVideoState = 0;
    }
};

// A linked alarm output of a source: on for nDuration seconds after an alarm.
struct AlarmOutLinkInfo {
    std::string strName;
    int nDuration = 0;
    // Seconds since 1970 when an alarm switched it on; 0 when untimed.
    int64_t nStartTime = 0;
    bool bOpenOnAlarm = false;
    bool bOpened = false;

    bool Timed() const { return bOpened && nStartTime != 0; }
};

// The linkage window's record of one alarm source.
struct AlarmSourceRecord {
    std::string strSourceId;
    std::string strSourceName;
    int nAlarmType = 0;
    int nTimes = 0;
    int64_t nAlarmTime = 0;
    bool bLocked = false;
    std::map<std::string, AlarmLinkVideo_t, ChannelIdLess> mapLinkVideo;
    std::map<std::string, AlarmOutLinkInfo> mapAlarmOut;

    AlarmSource_t Source() const { return {strSourceId, nAlarmType}; }
    bool AnyVideoInUse() const
    {
        for (const auto& v : mapLinkVideo)
            if (v.second.InUse())
                return true;
        return false;
    }
};

// The source record an alarm gives, with its links as the scheme set them.
AlarmSourceRecord MakeSourceRecord(const AlarmLinkInfo& alarm);

// Seconds since 1970; tests set their own clock.
using LinkClock = std::function<int64_t()>;
int64_t SystemLinkClock();

// A scheme may link a checkpoint's lane as a video. The organisation keeps the
// lanes apart from the plain cameras, so these fall back on the lane's record.

// The linked channel's name; false when the organisation holds neither.
bool LinkedChannelName(IDeviceInfoComponent* pDeviceInfo, const std::string& strChannelId,
                       std::string& strName);
// The operator may watch the linked channel live.
bool MayViewLinkedChannel(IDeviceInfoComponent* pDeviceInfo, const std::string& strChannelId);

}  // namespace GXM
