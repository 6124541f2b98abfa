#pragma once

#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/modules/alarmcentre/Alarm_Info.h"

namespace GXM {

// The alarm centre's detail window: the shared detail window in its centre
// form, holding the alarm by value so the table may drop it meanwhile.
class QAlarmManageDetailInfoDlg : public QFAlarmManageDetailInfoDlg {
    Q_OBJECT
public:
    explicit QAlarmManageDetailInfoDlg(QWidget* pParent = nullptr);

    // Shows the alarm, its linked cameras and asks for its record files.
    void SetAlarm(const Alarm_Info& info);
    const Alarm_Info& Alarm() const { return m_alarm; }
    // The server accepted a handling of the alarm.
    void SetDealState(const std::string& strAlarmId, int nState, const QString& strText = QString());

    static AlarmDetailInfo DetailOf(const Alarm_Info& info);

signals:
    void sgnDealWith(int nSender, int nState, std::vector<GXM::AlarmInfoPtr> alarms, QString strText);

private:
    Alarm_Info m_alarm;
};

}  // namespace GXM
