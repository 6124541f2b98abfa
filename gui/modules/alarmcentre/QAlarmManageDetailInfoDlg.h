#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/modules/alarmcentre/Alarm_Info.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace GXM {

// One alarm in full: its fields and its linked channels, with the handling
// buttons. Holds the alarm by value, so the table may drop it meanwhile.
class QAlarmManageDetailInfoDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QAlarmManageDetailInfoDlg(QWidget* pParent = nullptr);

    void SetAlarm(const Alarm_Info& info);
    const Alarm_Info& Alarm() const { return m_alarm; }
    // A handling result of the shown alarm.
    void SetDealState(const std::string& strAlarmId, int nState);
    QListWidget* LinkList() const { return m_pLinks; }

signals:
    void sgnDealWith(int nSender, int nState, std::vector<AlarmInfoPtr> alarms);
    void sgnOpenLinkVideo(QString strChannelId);

private:
    void Refresh();

    Alarm_Info m_alarm;
    QLabel* m_pText = nullptr;
    QListWidget* m_pLinks = nullptr;
};

}  // namespace GXM
