#pragma once

#include "gui/common/AlarmListSupport.h"
#include "gui/common/alarmdetail/AlarmDetailInfo.h"

namespace GXM {

class IAlarmAnalyse;

// An alarm of the alarm-host or door lists as the detail window shows it,
// with the cameras the alarm analysis links to its source.
AlarmDetailInfo DetailOfAlarm(const AlarmListRecord& alarm, IAlarmAnalyse* pAlarm);

// The alarm a detail window shows, as the list's record the handling is sent
// from: the list's own record when it still holds the key, else the window's.
AlarmListRecord HandledAlarmOf(const AlarmDetailInfo& shown, const AlarmListRecord* pListed);

}  // namespace GXM
