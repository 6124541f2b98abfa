#pragma once

#include <QString>

#include <cstdint>

#include "gui/common/QAlarmFeed.h"

namespace GXM {

class IAlarmAnalyse;
class IDeviceInfoComponent;

// One alarm of the alarm-host and door lists, as their rows and the handling read it.
struct AlarmListRecord {
    int64_t nSequence = 0;
    int nHandleState = 4;  // 0 handling ... 4 not handled
    int nAlarmType = 0;
    int64_t nAlarmTime = 0;
    int nAlarmFlag = 0;
    int nLevel = 0;
    QString strHandleText;
    QString strChannelId;
    QString strKey;
    QString strDevId;
    QString strDevName;
    QString strChannelName;
    // What the rows show of the source: its device's address and the channel's index (-1 unknown).
    QString strAddress;
    int nChannelIndex = -1;
};

// The record of a report, with its source looked up in the organisation; a
// failed lookup leaves those texts empty.
AlarmListRecord AlarmRecordOf(const AlarmReportCopy& report, IDeviceInfoComponent* pDeviceInfo);
// The channel index at the end of a channel id ("...$<index>"), or -1.
int ChannelIndexOf(const QString& strChannelId);
QString AlarmTimeText(int64_t nSeconds);
// The shipped name of an alarm type, else the program's own name for it.
QString AlarmTypeText(int nAlarmType);

enum AlarmHandlingResult {
    ALARM_HANDLING_SENT = 0,
    ALARM_HANDLING_NOT_CONNECTED = -1,
    ALARM_HANDLING_KEY_TOO_LONG = -2,
    ALARM_HANDLING_BAD_STATE = -3,
};
// Sends the operator's handling of the record as a confirmation; the list's
// rows change only when the platform's confirmation comes back. A level other
// than -1 travels with it as the alarm's new level.
int SendAlarmHandling(IAlarmAnalyse* pAlarm, const AlarmListRecord& record, int nState,
                      const QString& strText, int64_t nLevel = -1);

}  // namespace GXM
