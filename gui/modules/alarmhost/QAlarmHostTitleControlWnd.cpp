#include "gui/modules/alarmhost/QAlarmHostTitleControlWnd.h"

#include <QEvent>
#include <QHBoxLayout>

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QPushButtonEx.h"
#include "gui/common/QCounterBar.h"
#include "gui/modules/alarmhost/AHostInfo.h"

namespace GXM {

namespace {
const char* const kButtonNames[QAlarmHostTitleControlWnd::BtnCount] = {
    "m_pLabelAllTxt",    "m_pLabelAlarmTxt",  "m_pLabelByPassTxt", "m_pLabelArmTxt",
    "m_pLabelDisArmTxt", "m_pLabelOnLineTxt", "m_pLabelOffLineTxt"};
const int kListTypes[QAlarmHostTitleControlWnd::BtnCount] = {0, 6, 5, 3, 4, 1, 2};
}  // namespace

int QAlarmHostTitleControlWnd::ListTypeOf(int nButton)
{
    return nButton >= 0 && nButton < BtnCount ? kListTypes[nButton] : -1;
}

QAlarmHostTitleControlWnd::QAlarmHostTitleControlWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QAlarmHostTitleControlWnd");
    // The form's own title, never shown: the bar lives inside the page.
    setWindowTitle(QStringLiteral("QAlarmHostTitleControlWnd"));
    resize(814, 36);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(6);
    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(0);
    pRow->addStretch(1);
    pRow->addLayout(pButtons);
    pRow->addStretch(1);
    pOuter->addLayout(pRow);
    m_pWidgetBak = new QWidget(this);
    m_pWidgetBak->setObjectName("m_pWidgetBak");
    for (int i = 0; i < BtnCount; ++i) {
        auto* pButton = new QPushButtonEx(this);
        m_pButtons[i] = pButton;
        pButton->setObjectName(kButtonNames[i]);
        pButton->installEventFilter(this);
        pButtons->addWidget(pButton);
        connect(pButton, &QPushButtonEx::sgnSizeChanged, this, &QAlarmHostTitleControlWnd::OnSizeChanged);
    }
    using Slot = void (QAlarmHostTitleControlWnd::*)();
    const Slot kSlots[BtnCount] = {
        &QAlarmHostTitleControlWnd::OnClickShowAllType,    &QAlarmHostTitleControlWnd::OnClickShowAlarmType,
        &QAlarmHostTitleControlWnd::OnClickShowByPassType, &QAlarmHostTitleControlWnd::OnClickShowArmType,
        &QAlarmHostTitleControlWnd::OnClickShowDisArmType, &QAlarmHostTitleControlWnd::OnClickShowOnlineType,
        &QAlarmHostTitleControlWnd::OnClickShowOfflineType};
    for (int i = 0; i < BtnCount; ++i)
        connect(m_pButtons[i], &QPushButton::clicked, this, kSlots[i]);
    SetCountInfo(nullptr);
    SetAllCurrent(false);
    SetCurrent(BtnAll, true);
    m_pWidgetBak->lower();
    InitStyleSheet();
}

int QAlarmHostTitleControlWnd::InitStyleSheet()
{
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmHostCtrl"), QStringLiteral("QAlarmHostTitleControlWnd"));
    return 0;
}

void QAlarmHostTitleControlWnd::OnClickShowAllType()
{
    OnButtonClicked(BtnAll);
}

void QAlarmHostTitleControlWnd::OnClickShowAlarmType()
{
    OnButtonClicked(BtnAlarm);
}

void QAlarmHostTitleControlWnd::OnClickShowArmType()
{
    OnButtonClicked(BtnArm);
}

void QAlarmHostTitleControlWnd::OnClickShowDisArmType()
{
    OnButtonClicked(BtnDisArm);
}

void QAlarmHostTitleControlWnd::OnClickShowOfflineType()
{
    OnButtonClicked(BtnOffline);
}

void QAlarmHostTitleControlWnd::OnClickShowByPassType()
{
    OnButtonClicked(BtnByPass);
}

void QAlarmHostTitleControlWnd::OnClickShowOnlineType()
{
    OnButtonClicked(BtnOnline);
}

void QAlarmHostTitleControlWnd::OnSizeChanged()
{
    PlaceBackground();
}

void QAlarmHostTitleControlWnd::SetCountInfo(const AHostCountInfo* pCount)
{
    const AHostCountInfo zero;
    const AHostCountInfo& c = pCount ? *pCount : zero;
    m_pButtons[BtnAll]->setText(tr("All:%0").arg(c.nAll));
    m_pButtons[BtnAlarm]->setText(tr("Alarm:%0").arg(c.nAlarm));
    m_pButtons[BtnByPass]->setText(tr("ByPass:%0").arg(c.nBypass));
    m_pButtons[BtnArm]->setText(tr("Arm:%0").arg(c.nArm));
    m_pButtons[BtnDisArm]->setText(tr("DisArm:%0").arg(c.nDisArm));
    m_pButtons[BtnOnline]->setText(tr("Online:%0").arg(c.nOnline));
    m_pButtons[BtnOffline]->setText(tr("Offline:%0").arg(c.nOffline));
}

void QAlarmHostTitleControlWnd::SetCurrent(int nButton, bool bCurrent)
{
    SetCounterCurrent(m_pButtons[nButton], bCurrent);
}

void QAlarmHostTitleControlWnd::SetAllCurrent(bool bCurrent)
{
    for (int i = 0; i < BtnCount; ++i)
        SetCurrent(i, bCurrent);
}

void QAlarmHostTitleControlWnd::ResetShowType()
{
    SetAllCurrent(false);
    SetCurrent(BtnAll, true);
}

void QAlarmHostTitleControlWnd::EnableFilterButtons(bool bEnable)
{
    for (QPushButton* pButton : m_pButtons)
        pButton->setEnabled(bEnable);
}

void QAlarmHostTitleControlWnd::OnButtonClicked(int nButton)
{
    SetAllCurrent(false);
    SetCurrent(nButton, true);
    emit ChangeShowListType(kListTypes[nButton]);
}

void QAlarmHostTitleControlWnd::PlaceBackground()
{
    m_pWidgetBak->setGeometry(
        CounterBackground(m_pButtons[BtnAll]->geometry(), m_pButtons[BtnOffline]->geometry()));
}

void QAlarmHostTitleControlWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    PlaceBackground();
}

bool QAlarmHostTitleControlWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Counter texts widen the buttons (their own signal) and move them: the background follows.
    if (pEvent->type() == QEvent::Move)
        OnSizeChanged();
    return QWidget::eventFilter(pWatched, pEvent);
}

QAlarmHostControlWnd::QAlarmHostControlWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QAlarmHostControlWnd");
    setWindowTitle(QStringLiteral("QAlarmHostControlWnd"));
    resize(584, 27);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    m_btnArm = new QPushButton(tr("Arm"), this);
    m_btnArm->setObjectName("m_btnArm");
    m_btnDisArm = new QPushButton(tr("DisArm"), this);
    m_btnDisArm->setObjectName("m_btnDisArm");
    m_btnClearAlarm = new QPushButton(tr("ClearAlarm"), this);
    m_btnClearAlarm->setObjectName("m_btnClearAlarm");
    m_btnHideAlarmList = new QPushButton(tr("HideList"), this);
    m_btnHideAlarmList->setObjectName("m_btnHideAlarmList");
    m_btnShowAlarmList = new QPushButton(tr("ShowList"), this);
    m_btnShowAlarmList->setObjectName("m_btnShowAlarmList");
    m_btnShowAlarmList->hide();
    pRow->addStretch(1);
    pRow->addWidget(m_btnArm);
    pRow->addSpacing(5);
    pRow->addWidget(m_btnDisArm);
    pRow->addSpacing(5);
    pRow->addWidget(m_btnClearAlarm);
    pRow->addStretch(1);
    pRow->addWidget(m_btnHideAlarmList);
    pRow->addWidget(m_btnShowAlarmList);
    pOuter->addLayout(pRow);
    connect(m_btnArm, &QPushButton::clicked, this, &QAlarmHostControlWnd::OnBtnClickArm);
    connect(m_btnDisArm, &QPushButton::clicked, this, &QAlarmHostControlWnd::OnBtnClickDisArm);
    connect(m_btnClearAlarm, &QPushButton::clicked, this, &QAlarmHostControlWnd::OnBtnClickClearAlarm);
    connect(m_btnHideAlarmList, &QPushButton::clicked, this, &QAlarmHostControlWnd::OnBtnClickShowAlarmList);
    connect(m_btnShowAlarmList, &QPushButton::clicked, this, &QAlarmHostControlWnd::OnBtnClickShowAlarmList);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmHostCtrl"), QStringLiteral("QAlarmHostControlWnd"));
}

void QAlarmHostControlWnd::EnableOperateButtons(bool bEnable)
{
    m_btnArm->setEnabled(bEnable);
    m_btnDisArm->setEnabled(bEnable);
    m_btnClearAlarm->setEnabled(bEnable);
}

void QAlarmHostControlWnd::OnBtnClickArm()
{
    emit SgnOperAlarmHost(1);
}

void QAlarmHostControlWnd::OnBtnClickDisArm()
{
    emit SgnOperAlarmHost(2);
}

void QAlarmHostControlWnd::OnBtnClickClearAlarm()
{
    emit SgnOperAlarmHost(3);
}

void QAlarmHostControlWnd::OnBtnClickShowAlarmList()
{
    const bool bShowing = m_btnShowAlarmList->isVisible();
    m_btnShowAlarmList->setVisible(!bShowing);
    m_btnHideAlarmList->setVisible(bShowing);
    emit SgnOperAlarmHost(4);
}

}  // namespace GXM
