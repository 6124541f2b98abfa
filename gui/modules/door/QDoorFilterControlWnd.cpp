#include "gui/modules/door/QDoorFilterControlWnd.h"

#include <QEvent>
#include <QHBoxLayout>

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QPushButtonEx.h"
#include "gui/common/QCounterBar.h"

namespace GXM {

namespace {
const char* const kButtonNames[QDoorFilterControlWnd::BtnCount] = {"m_pLabelAllTxt",    "m_pLabelAlarmTxt",
                                                                   "m_pLabelOpenTxt",   "m_pLabelCloseTxt",
                                                                   "m_pLabelOnlineTxt", "m_pLabelOffTxt"};
const int kFilters[QDoorFilterControlWnd::BtnCount] = {DOOR_FILTER_ALL,    DOOR_FILTER_ALARM,
                                                       DOOR_FILTER_OPEN,   DOOR_FILTER_CLOSED,
                                                       DOOR_FILTER_ONLINE, DOOR_FILTER_OFFLINE};
}  // namespace

QDoorFilterControlWnd::QDoorFilterControlWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QDoorFilterControlWnd");
    // The form's own title, never shown: the bar lives inside the page.
    setWindowTitle(QStringLiteral("QDoorFilterControlWnd"));
    resize(676, 34);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(0);
    pRow->addStretch(1);
    pRow->addLayout(pButtons);
    pRow->addStretch(1);
    pOuter->addLayout(pRow);
    m_pWidgetBak = new QWidget(this);
    m_pWidgetBak->setObjectName("m_pWidgetBak");
    using Slot = void (QDoorFilterControlWnd::*)();
    const Slot kSlots[BtnCount] = {
        &QDoorFilterControlWnd::OnClickedAllState, &QDoorFilterControlWnd::OnClickedAlarm,
        &QDoorFilterControlWnd::OnClickedOpenDoor, &QDoorFilterControlWnd::OnClickedCloseDoor,
        &QDoorFilterControlWnd::OnClickedOnline,   &QDoorFilterControlWnd::OnClickedOffLine};
    for (int i = 0; i < BtnCount; ++i) {
        auto* pButton = new QPushButtonEx(this);
        m_pButtons[i] = pButton;
        pButton->setObjectName(kButtonNames[i]);
        pButton->installEventFilter(this);
        pButtons->addWidget(pButton);
        connect(pButton, &QPushButtonEx::sgnSizeChanged, this, &QDoorFilterControlWnd::OnSizeChanged);
        connect(pButton, &QPushButton::clicked, this, kSlots[i]);
    }
    m_pButtons[BtnOff]->setMaximumHeight(30);
    SetCountInfo(DoorCountInfo());
    ResetShowType();
    m_pWidgetBak->lower();
    LoadModuleStyleSheet(this, QStringLiteral("QDoorCtrl"), QStringLiteral("QDoorFilterControlWnd"));
}

void QDoorFilterControlWnd::UpdateCountInfo(const QMapDoorDevInfo& devices)
{
    SetCountInfo(CountDoors(devices));
}

void QDoorFilterControlWnd::SetCountInfo(const DoorCountInfo& c)
{
    m_count = c;
    m_pButtons[BtnAll]->setText(tr("All:%0").arg(c.nAll));
    m_pButtons[BtnAlarm]->setText(tr("Alarm:%0").arg(c.nAlarm));
    m_pButtons[BtnOpen]->setText(tr("Open:%0").arg(c.nOpen));
    m_pButtons[BtnClose]->setText(tr("Close:%0").arg(c.nClose));
    m_pButtons[BtnOnline]->setText(tr("Online:%0").arg(c.nOnline));
    m_pButtons[BtnOff]->setText(tr("Off:%0").arg(c.nOffline));
}

void QDoorFilterControlWnd::SetCurrent(int nButton, bool bCurrent)
{
    SetCounterCurrent(m_pButtons[nButton], bCurrent);
}

void QDoorFilterControlWnd::ResetShowType()
{
    for (int i = 0; i < BtnCount; ++i)
        SetCurrent(i, i == BtnAll);
}

void QDoorFilterControlWnd::EnableFilterButtons(bool bEnable)
{
    for (QPushButton* pButton : m_pButtons)
        pButton->setEnabled(bEnable);
}

void QDoorFilterControlWnd::OnButtonClicked(int nButton)
{
    for (int i = 0; i < BtnCount; ++i)
        SetCurrent(i, i == nButton);
    emit SgnClickFilterBtn(kFilters[nButton]);
}

void QDoorFilterControlWnd::PlaceBackground()
{
    m_pWidgetBak->setGeometry(
        CounterBackground(m_pButtons[BtnAll]->geometry(), m_pButtons[BtnOff]->geometry()));
}

void QDoorFilterControlWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    PlaceBackground();
}

void QDoorFilterControlWnd::OnSizeChanged()
{
    PlaceBackground();
}

void QDoorFilterControlWnd::OnClickedAllState()
{
    OnButtonClicked(BtnAll);
}

void QDoorFilterControlWnd::OnClickedAlarm()
{
    OnButtonClicked(BtnAlarm);
}

void QDoorFilterControlWnd::OnClickedOpenDoor()
{
    OnButtonClicked(BtnOpen);
}

void QDoorFilterControlWnd::OnClickedCloseDoor()
{
    OnButtonClicked(BtnClose);
}

void QDoorFilterControlWnd::OnClickedOnline()
{
    OnButtonClicked(BtnOnline);
}

void QDoorFilterControlWnd::OnClickedOffLine()
{
    OnButtonClicked(BtnOff);
}

bool QDoorFilterControlWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Counter texts widen the buttons (their own signal) and move them: the background follows.
    if (pEvent->type() == QEvent::Move)
        OnSizeChanged();
    return QWidget::eventFilter(pWatched, pEvent);
}

}  // namespace GXM
