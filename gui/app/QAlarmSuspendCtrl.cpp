#include "gui/app/QAlarmSuspendCtrl.h"

#include <QLabel>
#include <QPushButton>

namespace GXM {

QAlarmSuspendCtrl::QAlarmSuspendCtrl(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QAlarmSuspendCtrl");
    // A window of its own over the main window, not a child drawn inside it.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setFixedSize(kWidth, kHeight);
    auto* pTitle = new QLabel(tr("Alarm"), Background());
    pTitle->setObjectName("AlarmSuspendTitle");
    pTitle->setGeometry(10, 4, 120, 22);
    m_pSound = new QPushButton(Background());
    m_pSound->setObjectName("BTN_ALARM_SOUND");
    m_pSound->setCheckable(true);
    m_pSound->setFocusPolicy(Qt::NoFocus);
    m_pSound->setGeometry(kWidth - 58, 4, 24, 22);
    connect(m_pSound, &QPushButton::clicked, this, &QAlarmSuspendCtrl::OnSoundClicked);
    m_pClose = new QPushButton(QString::fromUtf8("\u2715"), Background());
    m_pClose->setObjectName("BTN_CLOSE");
    m_pClose->setFocusPolicy(Qt::NoFocus);
    m_pClose->setGeometry(kWidth - 30, 4, 24, 22);
    connect(m_pClose, &QPushButton::clicked, this, &QWidget::hide);
    m_pAlarm = CountButton("BTN_ALARM_COUNT", 0);
    m_pSystem = CountButton("BTN_SYSTEM_ALARM_COUNT", 1);
    m_pState = CountButton("BTN_STATE_ALARM_COUNT", 2);
    connect(m_pAlarm, &QPushButton::clicked, this, &QAlarmSuspendCtrl::sgnSendAlarmPopDlg);
    connect(m_pSystem, &QPushButton::clicked, this, &QAlarmSuspendCtrl::sgnSendSystemAlarmPopDlg);
    connect(m_pState, &QPushButton::clicked, this, &QAlarmSuspendCtrl::sgnSendStateAlarmPopDlg);
    ShowCounts();
}

QPushButton* QAlarmSuspendCtrl::CountButton(const char* pszName, int nRow)
{
    auto* pButton = new QPushButton(Background());
    pButton->setObjectName(pszName);
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setGeometry(10, 30 + nRow * 26, kWidth - 20, 24);
    return pButton;
}

void QAlarmSuspendCtrl::ShowCounts()
{
    m_pAlarm->setText(tr("New alarms: %1").arg(m_nAlarm));
    m_pSystem->setText(tr("System alarms: %1").arg(m_nSystem));
    m_pState->setText(tr("State alarms: %1").arg(m_nState));
    m_pSound->setChecked(m_bSound);
    m_pSound->setText(m_bSound ? QString::fromUtf8("\u266A") : QStringLiteral("-"));
    m_pSound->setToolTip(m_bSound ? tr("Close the alarm sound") : tr("The alarm sound is off"));
}

void QAlarmSuspendCtrl::OnChangeAlarmCount(int nCount)
{
    m_nAlarm = qMax(0, nCount);
    ShowCounts();
}

void QAlarmSuspendCtrl::OnChangeSystemAlarmCount(int nCount)
{
    m_nSystem = qMax(0, nCount);
    ShowCounts();
}

void QAlarmSuspendCtrl::OnChangeStateAlarmCount(int nCount)
{
    m_nState = qMax(0, nCount);
    ShowCounts();
}

void QAlarmSuspendCtrl::OnOpenSound()
{
    m_bSound = true;
    ShowCounts();
}

void QAlarmSuspendCtrl::OnSoundClicked()
{
    // Only a sounding alarm can be silenced from here; the alarm centre turns it on.
    if (m_bSound) {
        m_bSound = false;
        emit sgnSendVolumeClosed();
    }
    ShowCounts();
}

}  // namespace GXM
