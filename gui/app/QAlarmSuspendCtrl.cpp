#include "gui/app/QAlarmSuspendCtrl.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "gui/app/CHostUsage.h"
#include "gui/common/QSkinPalette.h"

namespace GXM {

namespace {
constexpr int kUsageRow = 30;
constexpr int kFirstCountRow = 50;
}  // namespace

QAlarmSuspendCtrl::QAlarmSuspendCtrl(QWidget* pParent)
    : QAlarmSuspendCtrl(std::make_unique<CHostUsage>(), pParent)
{
}

QAlarmSuspendCtrl::QAlarmSuspendCtrl(std::unique_ptr<CHostUsage> usage, QWidget* pParent)
    : QBmpDialog(pParent), m_usage(std::move(usage))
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
    connect(m_pSystem, &QPushButton::clicked, this, &QAlarmSuspendCtrl::StopFlash);
    m_pAlarm->setToolTip(tr("Alarm "));
    m_pSystem->setToolTip(tr("Event "));
    m_pState->setToolTip(tr("State "));
    // The state events have no feed of their own: their group stays hidden.
    m_pState->hide();

    const struct {
        const char* pszLabel;
        const char* pszName;
        QProgressBar** ppBar;
    } bars[] = {{QT_TR_NOOP("CPU"), "ProgBarCpu", &m_pCpu}, {QT_TR_NOOP("NET"), "ProgBarNet", &m_pNet}};
    for (int n = 0; n < 2; ++n) {
        const int x = 10 + n * (kWidth - 20) / 2;
        auto* pLabel = new QLabel(tr(bars[n].pszLabel), Background());
        pLabel->setGeometry(x, kUsageRow, 46, 16);
        QProgressBar* pBar = new QProgressBar(Background());
        pBar->setObjectName(bars[n].pszName);
        pBar->setRange(0, 100);
        pBar->setTextVisible(false);
        pBar->setGeometry(x + 48, kUsageRow + 4, (kWidth - 20) / 2 - 56, 10);
        *bars[n].ppBar = pBar;
    }
    m_pCpu->setToolTip(tr("Processor load of this computer"));
    m_pNet->setToolTip(tr("Network load of this computer"));
    m_pUsageTimer = new QTimer(this);
    connect(m_pUsageTimer, &QTimer::timeout, this, &QAlarmSuspendCtrl::OnUpdateUsage);
    m_pUsageTimer->start(kUsageMs);
    m_pFlashTimer = new QTimer(this);
    connect(m_pFlashTimer, &QTimer::timeout, this, &QAlarmSuspendCtrl::OnFlash);
    OnUpdateUsage();
    ShowCounts();
}

QAlarmSuspendCtrl::~QAlarmSuspendCtrl() = default;

QString QAlarmSuspendCtrl::CountText(int nCount)
{
    return nCount > 99 ? QStringLiteral("99+") : QString::number(nCount);
}

bool QAlarmSuspendCtrl::IsFlashing() const
{
    return m_pFlashTimer->isActive();
}

void QAlarmSuspendCtrl::OnUpdateUsage()
{
    m_pCpu->setValue(m_usage->SampleCpu());
    m_pNet->setValue(m_usage->SampleNetwork());
}

void QAlarmSuspendCtrl::OnFlash()
{
    m_pSystem->setStyleSheet(m_bFlashAlarm ? QSkinPalette::Fill(QStringLiteral(
                                                 "QPushButton { background-color: @alarm; color: @text; }"))
                                           : QString());
    m_bFlashAlarm = !m_bFlashAlarm;
}

void QAlarmSuspendCtrl::StopFlash()
{
    m_pFlashTimer->stop();
    // A later start shows the plain look on its first tick.
    m_bFlashAlarm = false;
    m_pSystem->setStyleSheet(QString());
}

QPushButton* QAlarmSuspendCtrl::CountButton(const char* pszName, int nRow)
{
    auto* pButton = new QPushButton(Background());
    pButton->setObjectName(pszName);
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setGeometry(10, kFirstCountRow + nRow * 26, kWidth - 20, 24);
    return pButton;
}

void QAlarmSuspendCtrl::ShowCounts()
{
    m_pAlarm->setText(tr("New alarms: %1").arg(CountText(m_nAlarm)));
    m_pSystem->setText(tr("System alarms: %1").arg(CountText(m_nSystem)));
    m_pState->setText(tr("State alarms: %1").arg(CountText(m_nState)));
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
    // Any change starts the blinking; a change while it blinks leaves it as it is.
    if (!m_pFlashTimer->isActive())
        m_pFlashTimer->start(kFlashMs);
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

void QAlarmSuspendCtrl::OnSoundClosed()
{
    m_bSound = false;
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
