/*
 * Runs the floating alarm bar: one timer samples the host's load into two progress bars, another
 * blinks the system event button. Counts come in through the OnChange slots, and button clicks go
 * out as signals, so the bar opens no page itself. A changed system count starts the blinking and
 * a click on that button ends it. The enabled state of the sound button doubles as the sound's on
 * or off state. Mouse events on the background pass through an event filter that drags the whole
 * window.
 */
#include "gui/app/QAlarmSuspendCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/app/CHostUsage.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTintedIcon.h"

namespace GXM {

namespace {
// The built-in look; the module skin replaces it where it can be read. The buttons
// carry tinted line icons in place of the pictures.
const char kSuspendSheet[] =
    "QWidget { background: transparent; }"
    "QWidget#m_pBg { background-color: @panel; border: 1px solid @alarm; border-radius: 4px; }"
    "QLabel { color: @text; }"
    "QLabel#lbAlarmCount, QLabel#lbSystemAlarmCount, QLabel#lbStateAlarmCount { color: #ffffff; font-size: "
    "12px; }"
    "QPushButton { border: 0; padding: 0; }"
    "QPushButton:hover { background-color: @hover; }"
    "QProgressBar { background-color: @window; border: 1px solid @border; }"
    "QProgressBar::chunk { background-color: @accent; }";

QString SuspendIcon(const QString& strName)
{
    return QAppPaths::ProgramFile(QStringLiteral("skin/theme/public/icons/%1.svg").arg(strName));
}
}  // namespace

QAlarmSuspendCtrl::QAlarmSuspendCtrl(QWidget* pParent)
    : QAlarmSuspendCtrl(std::make_unique<CHostUsage>(), pParent)
{
}

// The bar takes ownership of the sampler, which must not be null: both load slots use it before
// this constructor returns.
QAlarmSuspendCtrl::QAlarmSuspendCtrl(std::unique_ptr<CHostUsage> usage, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint), m_usage(std::move(usage))
{
    // This must come first, since it creates the widgets that the filter, the connections and the
    // texts below dereference.
    BuildForm();
    setAttribute(Qt::WA_TranslucentBackground);
    m_pBg->installEventFilter(this);
    m_pUsageTimer = new QTimer(this);
    connect(m_pUsageTimer, &QTimer::timeout, this, &QAlarmSuspendCtrl::OnUpdateCpuUsage);
    connect(m_pUsageTimer, &QTimer::timeout, this, &QAlarmSuspendCtrl::OnUpdateNetUsage);
    m_pUsageTimer->start(kUsageMs);
    m_pFlashTimer = new QTimer(this);
    connect(m_pFlashTimer, &QTimer::timeout, this, &QAlarmSuspendCtrl::StartFlash);
    // Zero stands for "not blinking". The bar keeps its own copy of the id because QTimer itself
    // reports -1, not 0, while stopped.
    m_nFlashTimerId = 0;
    connect(m_pAlarm, &QPushButton::clicked, this, &QAlarmSuspendCtrl::OnBtnClickAlarm);
    connect(m_pSystem, &QPushButton::clicked, this, &QAlarmSuspendCtrl::OnBtnClickSystemAlarm);
    connect(m_pState, &QPushButton::clicked, this, &QAlarmSuspendCtrl::OnBtnClickStateAlarm);
    connect(m_pSound, &QPushButton::clicked, this, &QAlarmSuspendCtrl::OnBtnClickVolum);
    connect(m_pClose, &QPushButton::clicked, this, &QAlarmSuspendCtrl::OnBtnClickClose);
    // QProgressBar ignores a value outside its range, so a sample beyond 0 to 100 would leave the
    // bar at its last figure.
    m_pCpu->setRange(0, 100);
    m_pNet->setRange(0, 100);
    m_pAlarm->setToolTip(tr("Alarm "));
    m_pSystem->setToolTip(tr("Event "));
    m_pState->setToolTip(tr("State "));
    m_pSound->setToolTip(tr("Close the alarm sound"));
    m_pClose->setToolTip(tr("Close"));
    for (QLabel* pLabel : {m_pAlarmCount, m_pSystemCount, m_pStateCount})
        pLabel->setText(QStringLiteral("0"));
    // The sound starts as off; OnOpenSound is the slot that enables the button.
    m_pSound->setEnabled(false);
    // The first samples are taken at once, as the timer's first tick comes a full second later.
    OnUpdateCpuUsage();
    OnUpdateNetUsage();
    // With false the first tick after a start shows the alarm look, so the blinking is visible
    // after 500 ms.
    m_bFlash = false;
    // The event pictures' two looks: the plain one and the alarm colour.
    m_strNormalStyle =
        QSkinPalette::Fill(QStringLiteral("QPushButton#BtnSystemAlarm { padding-left: -13px; }"));
    m_strAlarmStyle = QSkinPalette::Fill(
        QStringLiteral("QPushButton#BtnSystemAlarm { padding-left: -13px; background-color: @alarm; }"));
    m_pSystem->setStyleSheet(m_strNormalStyle);
    // The state events have no feed of their own: their group stays hidden.
    m_pStateGroup->hide();
    // The gap is a widget and not a layout spacing so that it can be hidden along with the group.
    m_pStateGap->hide();
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

// Defined here, where CHostUsage is a complete type; the header just declares it, and the
// unique_ptr needs the full type to delete it.
QAlarmSuspendCtrl::~QAlarmSuspendCtrl() = default;

// Builds the row from left to right and fills the widget pointers. The object names matter: the
// style sheets select widgets by them, so renaming one drops its look.
void QAlarmSuspendCtrl::BuildForm()
{
    setObjectName(QStringLiteral("QAlarmSuspendCtrl"));
    setWindowTitle(tr("Dialog"));
    resize(kWidth, kHeight);
    setStyleSheet(QSkinPalette::Fill(QString::fromLatin1(kSuspendSheet)));
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pBg = new QWidget(this);
    m_pBg->setObjectName(QStringLiteral("m_pBg"));
    m_pBg->setAttribute(Qt::WA_StyledBackground);
    m_pBg->setFixedHeight(kBgHeight);
    m_pBg->setMinimumWidth(kBgMinWidth);
    m_pBg->setMaximumWidth(kBgMaxWidth);
    // The bar is at most 244 by 38 inside a window of 281 by 57, so it floats centred with a
    // transparent edge around it.
    pOuter->addWidget(m_pBg, 0, Qt::AlignCenter);
    auto* pRow = new QHBoxLayout(m_pBg);
    pRow->setContentsMargins(6, 0, 4, 0);
    pRow->setSpacing(3);

    auto* pUsage = new QWidget(m_pBg);
    // 70 px at least; a longer word of the language widens it.
    pUsage->setMinimumWidth(70);
    auto* pUsageRows = new QVBoxLayout(pUsage);
    pUsageRows->setContentsMargins(0, 0, 0, 0);
    pUsageRows->setSpacing(2);
    // Each entry carries the address of the member that receives its bar, which lets one loop
    // build both lines.
    const struct {
        const char* pszLabelName;
        const char* pszText;
        const char* pszBarName;
        QProgressBar** ppBar;
    } bars[] = {{"LabelCpu", QT_TR_NOOP("CPU"), "ProgBarCpu", &m_pCpu},
                {"LabelNet", QT_TR_NOOP("NET"), "ProgBarNet", &m_pNet}};
    for (const auto& bar : bars) {
        auto* pLine = new QHBoxLayout;
        pLine->setSpacing(2);
        auto* pLabel = new QLabel(tr(bar.pszText), pUsage);
        pLabel->setObjectName(QLatin1String(bar.pszLabelName));
        // A short word keeps the 25 px column: 25 + 2 spacing + 39 for the bar is 66, within the
        // 70 px minimum. A wider word takes its own width.
        pLabel->setMinimumWidth(qMax(25, pLabel->sizeHint().width()));
        auto* pBar = new QProgressBar(pUsage);
        pBar->setObjectName(QLatin1String(bar.pszBarName));
        pBar->setTextVisible(false);
        pBar->setFixedSize(39, 10);
        pLine->addWidget(pLabel);
        pLine->addWidget(pBar);
        pUsageRows->addLayout(pLine);
        *bar.ppBar = pBar;
    }
    pRow->addWidget(pUsage);
    pRow->addWidget(CountGroup("widget_3", "BtnAlarm", "lbAlarmCount", "warning", &m_pAlarm, &m_pAlarmCount));
    pRow->addSpacing(5);
    pRow->addWidget(Line("line"));
    pRow->addWidget(
        CountGroup("widget_4", "BtnSystemAlarm", "lbSystemAlarmCount", "info", &m_pSystem, &m_pSystemCount));
    pRow->addSpacing(5);
    pRow->addWidget(Line("line_2"));
    m_pStateGroup =
        CountGroup("widget_5", "BtnStateAlarm", "lbStateAlarmCount", "filter", &m_pState, &m_pStateCount);
    pRow->addWidget(m_pStateGroup);
    m_pStateGap = new QWidget(m_pBg);
    m_pStateGap->setObjectName(QStringLiteral("widget_7"));
    m_pStateGap->setFixedWidth(5);
    pRow->addWidget(m_pStateGap);
    pRow->addWidget(Line("line_3"));
    m_pSound = new QPushButton(m_pBg);
    m_pSound->setObjectName(QStringLiteral("BtnSound"));
    m_pSound->setFixedSize(28, 27);
    m_pSound->setFocusPolicy(Qt::NoFocus);
    QTintedIcon::Apply(m_pSound, SuspendIcon(QStringLiteral("sound")), QSize(18, 18));
    pRow->addWidget(m_pSound);
    m_pClose = new QPushButton(m_pBg);
    m_pClose->setObjectName(QStringLiteral("BtnClose"));
    m_pClose->setFixedSize(17, 16);
    m_pClose->setFocusPolicy(Qt::NoFocus);
    QTintedIcon::Apply(m_pClose, SuspendIcon(QStringLiteral("close")), QSize(12, 12));
    pRow->addWidget(m_pClose, 0, Qt::AlignTop);
}

// Makes an icon button with its count label and hands both out through the last two parameters,
// which must not be null. The parent is m_pBg, so that has to exist first.
QWidget* QAlarmSuspendCtrl::CountGroup(const char* pszGroup, const char* pszButton, const char* pszLabel,
                                       const char* pszIcon, QPushButton** ppButton, QLabel** ppLabel)
{
    // The count sits beside the button's icon: a line icon has no room to carry it.
    auto* pGroup = new QWidget(m_pBg);
    pGroup->setObjectName(QLatin1String(pszGroup));
    pGroup->setMinimumSize(35, 25);
    auto* pLayout = new QHBoxLayout(pGroup);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    auto* pButton = new QPushButton(pGroup);
    pButton->setObjectName(QLatin1String(pszButton));
    pButton->setFocusPolicy(Qt::NoFocus);
    // The fixed 22 px leave 13 of the group's minimum 35 px to the count; a wider text such as
    // "99+" can stretch the group.
    pButton->setFixedSize(22, 25);
    QTintedIcon::Apply(pButton, SuspendIcon(QLatin1String(pszIcon)), QSize(16, 16));
    auto* pLabel = new QLabel(pGroup);
    pLabel->setObjectName(QLatin1String(pszLabel));
    pLabel->setAlignment(Qt::AlignCenter);
    // A click on the count is a click on its button.
    pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    pLayout->addWidget(pButton);
    pLayout->addWidget(pLabel);
    *ppButton = pButton;
    *ppLabel = pLabel;
    return pGroup;
}

QWidget* QAlarmSuspendCtrl::Line(const char* pszName)
{
    auto* pLine = new QWidget(m_pBg);
    pLine->setObjectName(QLatin1String(pszName));
    pLine->setAttribute(Qt::WA_StyledBackground);
    pLine->setFixedSize(2, 18);
    pLine->setStyleSheet(QStringLiteral("background-color: rgb(172, 172, 172);"));
    return pLine;
}

QString QAlarmSuspendCtrl::CountText(int nCount)
{
    // The limit is exclusive: 99 shows as "99" and 100 as "99+". The count getters still give the
    // full number.
    return nCount > 99 ? QStringLiteral("99+") : QString::number(nCount);
}

bool QAlarmSuspendCtrl::IsSoundOn() const
{
    return m_pSound->isEnabled();
}

void QAlarmSuspendCtrl::OnBtnClickAlarm()
{
    emit sgnSendAlarmPopDlg();
}

void QAlarmSuspendCtrl::OnBtnClickSystemAlarm()
{
    // Stopping the timer and clearing the id go together: with the id left set, the next count
    // change would take the button for blinking and not restart the timer. The count itself stays
    // as it is.
    m_pFlashTimer->stop();
    m_nFlashTimerId = 0;
    // A later start shows the plain look on its first tick.
    m_bFlash = true;
    m_pSystem->setStyleSheet(m_strNormalStyle);
    emit sgnSendSystemAlarmPopDlg();
}

void QAlarmSuspendCtrl::OnBtnClickVolum()
{
    // A disabled button takes no clicks, so the user can silence the sound here but not turn it
    // back on.
    if (m_pSound->isEnabled())
        m_pSound->setEnabled(false);
    emit sgnSendVolumeClosed();
}

void QAlarmSuspendCtrl::OnBtnClickClose()
{
    close();
}

void QAlarmSuspendCtrl::OnUpdateCpuUsage()
{
    m_pCpu->setValue(m_usage->SampleCpu());
}

void QAlarmSuspendCtrl::StartFlash()
{
    // The flag is read and then flipped: from false the ticks show alarm, plain, alarm, and so on,
    // one full cycle per second at 500 ms a tick.
    m_pSystem->setStyleSheet(m_bFlash ? m_strNormalStyle : m_strAlarmStyle);
    m_bFlash = !m_bFlash;
}

void QAlarmSuspendCtrl::OnUpdateNetUsage()
{
    m_pNet->setValue(m_usage->SampleNetwork());
}

void QAlarmSuspendCtrl::OnOpenSound()
{
    if (!m_pSound->isEnabled())
        m_pSound->setEnabled(true);
}

void QAlarmSuspendCtrl::OnSoundClosed()
{
    // Unlike a click on the button this emits nothing, so silencing from elsewhere is not echoed
    // back as a new request.
    if (m_pSound->isEnabled())
        m_pSound->setEnabled(false);
}

void QAlarmSuspendCtrl::OnChangeAlarmCount(int nCount)
{
    // A negative count is taken as 0, so -1 shows "0".
    m_nAlarm = qMax(0, nCount);
    m_pAlarmCount->setText(CountText(m_nAlarm));
}

void QAlarmSuspendCtrl::OnChangeSystemAlarmCount(int nCount)
{
    // Any change starts the blinking; a change while it blinks leaves it as it is.
    if (m_nFlashTimerId == 0) {
        // The timer has to be started before its id is read, since a stopped QTimer has no valid
        // one.
        m_pFlashTimer->start(kFlashMs);
        m_nFlashTimerId = m_pFlashTimer->timerId();
    }
    m_nSystem = qMax(0, nCount);
    m_pSystemCount->setText(CountText(m_nSystem));
}

void QAlarmSuspendCtrl::OnBtnClickStateAlarm()
{
    emit sgnSendStateAlarmPopDlg();
}

void QAlarmSuspendCtrl::OnChangeStateAlarmCount(int nCount)
{
    m_nState = qMax(0, nCount);
    m_pStateCount->setText(CountText(m_nState));
}

bool QAlarmSuspendCtrl::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // Returning true keeps the event from the background widget; whatever is not part of a
    // left-button drag goes on to QDialog.
    if (pObject == m_pBg) {
        const QEvent::Type type = pEvent->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
            type == QEvent::MouseButtonRelease) {
            auto* pMouse = static_cast<QMouseEvent*>(pEvent);
            if (type == QEvent::MouseButtonPress && pMouse->button() == Qt::LeftButton) {
                m_dragOrigin = pMouse->pos();
                return true;
            }
            // For a move event button() is NoButton; the buttons held down are in buttons(), hence
            // the different test from press and release. Example: pressed at (10, 5), a move
            // reporting (14, 8) shifts the window by (4, 3), which puts the pointer back over (10,
            // 5).
            if (type == QEvent::MouseMove && (pMouse->buttons() & Qt::LeftButton)) {
                // The origin stays where the button went down: the bar moves
                // with the pointer, so the pointer's place in it is the same.
                move(pos() + (pMouse->pos() - m_dragOrigin));
                return true;
            }
            if (type == QEvent::MouseButtonRelease && pMouse->button() == Qt::LeftButton)
                return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

}  // namespace GXM
