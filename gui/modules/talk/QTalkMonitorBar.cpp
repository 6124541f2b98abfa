/*
 * Builds a bar of two volume lines and two large buttons and connects the lines to the computer's
 * mixer. A slider's valueChanged signal is the one path by which the bar writes a volume: dragging
 * and the on/off boxes both go through it, the boxes by moving the slider in Switch.
 * UpdateFromMixer goes the other way and blocks the sliders' signals meanwhile. The large buttons
 * only forward their clicks as signals, and the owner sets their checks back through the setters.
 */
#include "gui/modules/talk/QTalkMonitorBar.h"

#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTintedIcon.h"
#include "gui/modules/talk/CMixer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolTip>

#include <cstdlib>

// The icons live in the library's resources, which a static library registers itself.
static void InitTalkResources()
{
    // Q_INIT_RESOURCE declares a function of its own and cannot be expanded inside a namespace, so
    // this helper stays outside GXM.
    Q_INIT_RESOURCE(talk);
}

namespace GXM {

namespace {

// The bar's tips are read in the bar's form context.
QString BarText(const char* pszText)
{
    return QCoreApplication::translate("QTalkMonitorBar", pszText);
}

// The big buttons are their pictures alone, framed in the accent while checked.
const char kBigButtonSheet[] =
    "QCheckBox { background: transparent; border: 1px solid @border; border-radius: 8px; padding-left: 12px; "
    "}"
    "QCheckBox:hover { background-color: @hover; }"
    "QCheckBox:checked { border: 2px solid @accent; }"
    "QCheckBox::indicator { width: 0px; height: 0px; image: none; }";

}  // namespace

// The resources are registered before a picture path is handed on. Without an on picture an empty
// path is passed.
void ApplyTalkIcon(QAbstractButton* pButton, const char* pszOff, const char* pszOn, bool bCheckedAccent,
                   int nSize)
{
    InitTalkResources();
    QTintedIcon::Apply(pButton, QStringLiteral(":/talk/icons/%1.svg").arg(QLatin1String(pszOff)),
                       QSize(nSize, nSize),
                       pszOn ? QStringLiteral(":/talk/icons/%1.svg").arg(QLatin1String(pszOn)) : QString(),
                       bCheckedAccent ? QTintedIcon::CheckedAccent : QTintedIcon::CheckedPlain);
}

QTalkMonitorBar::QTalkMonitorBar(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QTalkMonitorBar"));
    setAttribute(Qt::WA_StyledBackground);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // Makes one box and slider pair and stores both through the reference parameters, which are
    // bound to the members. The icon and connect calls further down rely on the members being set
    // by then.
    auto line = [&](const char* pszGroup, const char* pszButton, const char* pszSlider, const QString& strTip,
                    QCheckBox*& pButton, QSlider*& pSlider) {
        auto* pGroup = new QGroupBox(this);
        pGroup->setObjectName(QLatin1String(pszGroup));
        pGroup->setFixedSize(200, 32);
        pButton = new QCheckBox(pGroup);
        pButton->setObjectName(QLatin1String(pszButton));
        pButton->setGeometry(15, 2, 28, 28);
        pButton->setToolTip(strTip);
        pButton->setCursor(Qt::PointingHandCursor);
        pSlider = new QSlider(Qt::Horizontal, pGroup);
        pSlider->setObjectName(QLatin1String(pszSlider));
        pSlider->setGeometry(56, 4, 128, 23);
        // The same 0 to 100 scale a default CMixer uses, so slider values pass to and from the
        // mixer unconverted.
        pSlider->setRange(0, 100);
        pSlider->setPageStep(1);
        pSlider->setCursor(Qt::PointingHandCursor);
        // The sliders get no fixed tip; eventFilter shows their value when the mouse rests near
        // the handle.
        pSlider->installEventFilter(this);
        pLayout->addWidget(pGroup);
    };
    line("m_pGroupMIC", "m_pMicBtn", "m_pMicSlider", BarText("Mic"), m_pMicBtn, m_pMicSlider);
    line("m_pGroupSound", "m_pSoundBtn", "m_pSoundSlider", BarText("Sound"), m_pSoundBtn, m_pSoundSlider);
    // A line that is on shows its picture, one that is off the crossed-out one.
    ApplyTalkIcon(m_pMicBtn, "stopMic", "mic", false, 22);
    ApplyTalkIcon(m_pSoundBtn, "stopSound", "sound", false, 22);
    // The talk and broadcast buttons share one place.
    auto* pBig = new QWidget(this);
    pBig->setObjectName(QStringLiteral("widget"));
    pBig->setFixedSize(124, 68);
    auto big = [&](const char* pszName, const char* pszIcon, const char* pszTip) {
        auto* pButton = new QCheckBox(pBig);
        pButton->setObjectName(QLatin1String(pszName));
        pButton->setGeometry(20, 9, 50, 50);
        pButton->setFixedSize(50, 50);
        pButton->setToolTip(BarText(pszTip));
        pButton->setCursor(Qt::PointingHandCursor);
        pButton->setStyleSheet(QSkinPalette::Fill(QString::fromLatin1(kBigButtonSheet)));
        ApplyTalkIcon(pButton, pszIcon, nullptr, true, 26);
        return pButton;
    };
    m_pSoundTalkBtn = big("m_pSoundTalkBtn", "talk", "SoundTalk");
    m_pBCBtn = big("m_pBCBtn", "BCB", "BroadCast");
    pLayout->addWidget(pBig);
    pLayout->addStretch(1);
    connect(m_pSoundTalkBtn, &QCheckBox::clicked, this, &QTalkMonitorBar::sgnBnClickedCheckStartTalk);
    connect(m_pBCBtn, &QCheckBox::clicked, this, &QTalkMonitorBar::sgnBnClickedCheckStartBroadcast);
    // The page opens on its broadcast side.
    ShowBroadcastBtn();
    connect(m_pSoundBtn, &QCheckBox::clicked, this, &QTalkMonitorBar::OnBnClickedOpenAudio);
    connect(m_pMicBtn, &QCheckBox::clicked, this, &QTalkMonitorBar::OnBnClickedOpenMic);
    connect(m_pMicSlider, &QSlider::valueChanged, this, &QTalkMonitorBar::OnCaptureSldMic);
    connect(m_pSoundSlider, &QSlider::valueChanged, this, &QTalkMonitorBar::OnCaptureSldVolume);
    UpdateFromMixer();
    LoadModuleStyleSheet(this, QStringLiteral("QTalkMonitorCtrl"), objectName());
}

// Takes the mixer as the truth for both lines. A line whose mute switch cannot be read counts as
// on, since GetMute then returns false. setChecked does not emit clicked, so Switch does not run
// and the saved positions stay as they are.
void QTalkMonitorBar::UpdateFromMixer()
{
    const CMixer mixer;
    const bool bSoundOn = !mixer.GetMute(CMixer::kLineSpeakers);
    const bool bMicOn = !mixer.GetMute(CMixer::kLineMicrophone);
    m_pSoundBtn->setChecked(bSoundOn);
    m_pMicBtn->setChecked(bMicOn);
    {
        // Read only: writing the rounded values back would lower a line a step each time.
        const QSignalBlocker blockSound(m_pSoundSlider);
        const QSignalBlocker blockMic(m_pMicSlider);
        m_pSoundSlider->setValue(int(mixer.GetVolume(CMixer::kLineSpeakers)));
        m_pMicSlider->setValue(int(mixer.GetVolume(CMixer::kLineMicrophone)));
    }
    m_pSoundSlider->setEnabled(bSoundOn);
    m_pMicSlider->setEnabled(bMicOn);
}

void QTalkMonitorBar::SetBarEnabled(bool bEnabled)
{
    // Enabling everything comes first because UpdateFromMixer then disables the slider of a muted
    // line again; the other order would leave that slider usable.
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pMicBtn), static_cast<QWidget*>(m_pSoundBtn),
                             static_cast<QWidget*>(m_pMicSlider), static_cast<QWidget*>(m_pSoundSlider),
                             static_cast<QWidget*>(m_pSoundTalkBtn), static_cast<QWidget*>(m_pBCBtn)})
        pWidget->setEnabled(bEnabled);
    if (bEnabled) {
        UpdateFromMixer();
        return;
    }
    SetTalkChecked(false);
    SetBroadcastChecked(false);
}

// Both large buttons occupy the same rectangle of one holder, so one has to be hidden whenever the
// other is shown.
void QTalkMonitorBar::ShowTalkBtn()
{
    m_pBCBtn->hide();
    m_pSoundTalkBtn->show();
}

void QTalkMonitorBar::ShowBroadcastBtn()
{
    m_pSoundTalkBtn->hide();
    m_pBCBtn->show();
}

// The bar's signals follow clicks only: a check set here reaches the picture, not the page.
void QTalkMonitorBar::SetTalkChecked(bool bChecked)
{
    m_pSoundTalkBtn->setChecked(bChecked);
}

void QTalkMonitorBar::SetBroadcastChecked(bool bChecked)
{
    m_pBCBtn->setChecked(bChecked);
}

// Turns a line on or off by moving its slider, whose valueChanged signal writes the volume.
// Switching off at 70 saves 70 and writes 0; switching on again moves back to 70 and writes that.
// bMoveFirst only decides whether the slider moves before or after it is enabled. The box must
// already hold its new state, as it does when clicked is emitted.
void QTalkMonitorBar::Switch(QCheckBox* pBox, QSlider* pSlider, int& nSaved, bool bMoveFirst)
{
    if (pBox->isChecked()) {
        // A line that started switched off has no saved position: it keeps the one shown.
        const int nValue = nSaved >= 0 ? nSaved : pSlider->value();
        if (bMoveFirst)
            pSlider->setValue(nValue);
        pSlider->setEnabled(true);
        if (!bMoveFirst)
            pSlider->setValue(nValue);
        return;
    }
    // Saved before the move to the minimum, or 0 would be remembered as the position to restore.
    nSaved = pSlider->value();
    pSlider->setEnabled(false);
    pSlider->setValue(pSlider->minimum());
}

void QTalkMonitorBar::OnBnClickedOpenAudio()
{
    Switch(m_pSoundBtn, m_pSoundSlider, m_nSavedSound, false);
}

void QTalkMonitorBar::OnBnClickedOpenMic()
{
    Switch(m_pMicBtn, m_pMicSlider, m_nSavedMic, true);
}

// Runs for moves made by Switch as well as by the operator, so it must not depend on the slider
// being enabled.
void QTalkMonitorBar::OnCaptureSldVolume(int nValue)
{
    CMixer().SetVolume(CMixer::kLineSpeakers, nValue);
}

void QTalkMonitorBar::OnCaptureSldMic(int nValue)
{
    CMixer().SetVolume(CMixer::kLineMicrophone, nValue);
}

// Shows a slider's value as a tip only while the mouse is within 9 steps of the handle. On a
// slider 128 wide, x 64 stands for 50: at value 45 the tip shows 45, at value 30 it is hidden.
// Disabled sliders and other events go straight to the base class.
bool QTalkMonitorBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pSlider = qobject_cast<QSlider*>(pWatched);
    if (pEvent->type() != QEvent::ToolTip || !pSlider || !pSlider->isEnabled() || pSlider->width() <= 0)
        return QWidget::eventFilter(pWatched, pEvent);
    auto* pHelp = static_cast<QHelpEvent*>(pEvent);
    const int x = pHelp->pos().x();
    if (x < 0 || x > pSlider->width())
        return QWidget::eventFilter(pWatched, pEvent);
    // x * maximum / width to the nearest integer, an exact half down.
    const long long nNumerator = 1LL * x * pSlider->maximum();
    const long long nWidth = pSlider->width();
    long long nAt = nNumerator / nWidth;
    if ((nNumerator % nWidth) * 2 > nWidth)
        ++nAt;
    if (std::llabs(pSlider->value() - nAt) <= 9) {
        QToolTip::showText(pHelp->globalPos(), QString::number(pSlider->value()), pSlider);
    } else {
        QToolTip::hideText();
        pEvent->ignore();
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

}  // namespace GXM
