#include "gui/modules/alarmcentre/AlarmLinkTypes.h"

#include "gui/common/QNoDstDateTime.h"

namespace GXM {

AlarmSourceRecord MakeSourceRecord(const AlarmLinkInfo& alarm)
{
    AlarmSourceRecord r;
    r.strSourceId = alarm.sourceId;
    r.strSourceName = alarm.sourceName;
    r.nAlarmType = alarm.alarmType;
    r.nAlarmTime = alarm.alarmTime;
    for (const auto& v : alarm.videos) {
        AlarmLinkVideo_t& info = r.mapLinkVideo[v.first];
        info.nPrePoint = v.second.prePoint;
        info.strName = v.second.deviceName;
        info.nStayTime = v.second.stayTime;
    }
    for (const auto& a : alarm.actions) {
        AlarmOutLinkInfo& info = r.mapAlarmOut[a.first];
        info.strName = a.second.deviceName;
        info.nDuration = a.second.stayTime;
        info.bOpenOnAlarm = a.second.autoOpen;
    }
    return r;
}

int64_t SystemLinkClock()
{
    return static_cast<int64_t>(QNoDstDateTime::currentDateTime().toTime_t());
}

}  // namespace GXM
