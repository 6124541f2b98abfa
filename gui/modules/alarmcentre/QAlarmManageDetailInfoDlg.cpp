#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"

namespace GXM {

QAlarmManageDetailInfoDlg::QAlarmManageDetailInfoDlg(QWidget* pParent)
    : QFAlarmManageDetailInfoDlg(pParent, true)
{
    connect(this, &QFAlarmManageDetailInfoDlg::sgnAlarmDealWith, this,
            [this](int nSender, int nState, const QString& strText, int) {
                emit sgnDealWith(nSender, nState, {std::make_shared<Alarm_Info>(m_alarm)}, strText);
            });
}

AlarmDetailInfo QAlarmManageDetailInfoDlg::DetailOf(const Alarm_Info& info)
{
    AlarmDetailInfo d;
    d.nId = info.m_nSN;
    d.nDealState = info.m_nDealState;
    d.nAlarmType = info.m_nAlarmType;
    d.time = info.m_alarmTime.toQDateTime();
    d.nStatus = info.m_nAlarmStatus;
    d.strDevId = info.m_strDevId;
    d.strDevName = info.m_strDevName;
    d.strChnId = info.m_strChnId;
    d.strChnName = info.m_strChnName;
    d.nLevel = info.m_nAlarmLevel;
    d.strDealText = info.m_strDealText;
    d.linkRes = info.m_vecLinkRes;
    d.strAlarmId = info.m_strAlarmId;
    return d;
}

// The shared dialog opens the alarm with its panes reset: the play pane's picture is emptied
// there, before the list and handling panes get the alarm. The play pane takes no alarm of its
// own, since emptying its picture is all it would do with one.
void QAlarmManageDetailInfoDlg::SetAlarm(const Alarm_Info& info)
{
    m_alarm = info;
    OpenAlarm(DetailOf(m_alarm));
}

void QAlarmManageDetailInfoDlg::SetDealState(const std::string& strAlarmId, int nState,
                                             const QString& strText)
{
    if (strAlarmId != m_alarm.m_strAlarmId)
        return;
    m_alarm.m_nDealState = nState;
    m_alarm.m_strDealText = strText.toStdString();
    OnConfirmAlarmResult(strAlarmId, nState, strText, 0);
}

}  // namespace GXM
