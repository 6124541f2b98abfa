/*
 * Shows the door counts on six buttons and reports a pressed button as the filter to apply. The
 * page supplies new records or ready counts; the base bar owns the buttons and calls Chosen with
 * the index of the one picked.
 */
#include "gui/modules/door/QDoorFilterControlWnd.h"

#include "gui/common/QCommon.h"

namespace GXM {

namespace {
// Indexed by Button, so the order must match that enum: BtnClose is 3 and yields
// DOOR_FILTER_CLOSED.
const int kFilters[QDoorFilterControlWnd::BtnCount] = {DOOR_FILTER_ALL,    DOOR_FILTER_ALARM,
                                                       DOOR_FILTER_OPEN,   DOOR_FILTER_CLOSED,
                                                       DOOR_FILTER_ONLINE, DOOR_FILTER_OFFLINE};
}  // namespace

QDoorFilterControlWnd::QDoorFilterControlWnd(QWidget* pParent)
    : QBoardCounterBar({"m_pLabelAllTxt", "m_pLabelAlarmTxt", "m_pLabelOpenTxt", "m_pLabelCloseTxt",
                        "m_pLabelOnlineTxt", "m_pLabelOffTxt"},
                       -1, pParent)
{
    setObjectName("QDoorFilterControlWnd");
    // The form's own title, never shown: the bar lives inside the page.
    setWindowTitle(QStringLiteral("QDoorFilterControlWnd"));
    resize(676, 34);
    m_pButtons[BtnOff]->setMaximumHeight(30);
    SetCountInfo(DoorCountInfo());
    LoadModuleStyleSheet(this, QStringLiteral("QDoorCtrl"), QStringLiteral("QDoorFilterControlWnd"));
}

void QDoorFilterControlWnd::UpdateCountInfo(const QMapDoorDevInfo& devices)
{
    SetCountInfo(CountDoors(devices));
}

// Keeps a copy for Counts, so the numbers on the buttons and those returned by it agree.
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

// nButton indexes the table unchecked and must lie between 0 and BtnCount - 1.
void QDoorFilterControlWnd::Chosen(int nButton)
{
    emit SgnClickFilterBtn(kFilters[nButton]);
}

}  // namespace GXM
