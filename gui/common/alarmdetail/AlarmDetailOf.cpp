/*
 * Copies an alarm between the list's record and the detail window's record, in both directions, so
 * that it can still be handled after the list has dropped it.
 */
#include "gui/common/alarmdetail/AlarmDetailOf.h"

#include "client/components/IAlarmAnalyse.h"

namespace GXM {

AlarmDetailInfo DetailOfAlarm(const AlarmListRecord& alarm, IAlarmAnalyse* pAlarm)
{
    AlarmDetailInfo d;
    d.nId = alarm.nSequence;
    d.nDealState = alarm.nHandleState;
    d.nAlarmType = alarm.nAlarmType;
    d.time = QDateTime::fromSecsSinceEpoch(alarm.nAlarmTime);
    // Any flag but 2 is folded to 1, so a record rebuilt by HandledAlarmOf carries 1 or 2 and not
    // the list's original value.
    d.nStatus = alarm.nAlarmFlag == 2 ? 2 : 1;
    d.strDevId = alarm.strDevId.toStdString();
    d.strDevName = alarm.strDevName.toStdString();
    d.strChnId = alarm.strChannelId.toStdString();
    d.strChnName = alarm.strChannelName.toStdString();
    d.nLevel = alarm.nLevel;
    d.nChnLevel = alarm.nLevel;
    d.strDealText = alarm.strHandleText.toStdString();
    d.strAlarmId = alarm.strKey.toStdString();
    // Without the analysis component or a channel id, linkRes stays empty.
    if (pAlarm && !d.strChnId.empty())
        pAlarm->GetLinkVideoChannels(d.strChnId.c_str(), d.nAlarmType, alarm.nAlarmTime, d.linkRes);
    return d;
}

AlarmListRecord HandledAlarmOf(const AlarmDetailInfo& shown, const AlarmListRecord* pListed)
{
    // The listed record is preferred because it may have changed since the window opened; the
    // caller gets a copy.
    if (pListed)
        return *pListed;
    // Trimmed or cleared from the list while the window stayed open: its handling still goes.
    AlarmListRecord r;
    r.nSequence = shown.nId;
    r.nHandleState = shown.nDealState;
    r.nAlarmType = shown.nAlarmType;
    r.nAlarmTime = shown.time.toSecsSinceEpoch();
    r.nAlarmFlag = shown.nStatus;
    r.nLevel = shown.nLevel;
    r.strHandleText = QString::fromStdString(shown.strDealText);
    r.strChannelId = QString::fromStdString(shown.strChnId);
    r.strKey = QString::fromStdString(shown.strAlarmId);
    r.strDevId = QString::fromStdString(shown.strDevId);
    r.strDevName = QString::fromStdString(shown.strDevName);
    r.strChannelName = QString::fromStdString(shown.strChnName);
    return r;
}

}  // namespace GXM
