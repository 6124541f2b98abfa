#include "gui/modules/door/QDoorChannelDetailWnd.h"

#include <QPushButton>

#include <algorithm>

#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QCommon.h"

namespace GXM {

QString DoorStateText(const DoorChnInfo& door)
{
    if (door.nOnline != DOOR_ONLINE)
        return QDoorChannelDetailWnd::tr("OffLine");
    if (door.nAlarm == DOOR_ALARM)
        return QDoorChannelDetailWnd::tr("Alarm");
    if (door.nDoor == DOOR_OPEN)
        return QDoorChannelDetailWnd::tr("Open");
    return QDoorChannelDetailWnd::tr("Close");
}

namespace {
BoardDetailForm DoorForm()
{
    BoardDetailForm form;
    form.pszTitleName = "m_labelTitle";
    form.strTitle = QDoorChannelDetailWnd::tr("DoorChannelDetail");
    form.captions = QStringList{QDoorChannelDetailWnd::tr("Name:"), QDoorChannelDetailWnd::tr("IPAddress:"),
                                QDoorChannelDetailWnd::tr("No:"), QDoorChannelDetailWnd::tr("State:")};
    const char* captionNames[4] = {"m_pLabelDoorChnName", "m_pLabelIP", "m_pLabelDoorChnNo",
                                   "m_pLabelDoorChnStatus"};
    const char* valueNames[4] = {"m_pLabelDoorChnNameTxt", "m_pLabelIPtxt", "m_pLabelDoorChnNoTxt",
                                 "m_pLabelDoorChnStatTxt"};
    std::copy(captionNames, captionNames + 4, form.captionNames);
    std::copy(valueNames, valueNames + 4, form.valueNames);
    form.captionAlign = Qt::AlignRight | Qt::AlignVCenter;
    form.nButtonsGap = 8;
    form.nButtonSpacing = 5;
    form.size = QSize(300, 180);
    return form;
}
}  // namespace

QDoorChannelDetailWnd::QDoorChannelDetailWnd(QWidget* pParent) : QBoardDetailWnd(DoorForm(), pParent)
{
    setObjectName("QDoorChannelDetailWnd");
    setWindowTitle(tr("QDoorChnDetailWnd"));
    m_pBtnOpenDoor = AddButton(tr("OpenDoor"), "m_pBtnOpenDoor");
    AddButton(tr("OpenVideo"), "m_pBtnVideoOpen", true);
    connect(m_pBtnOpenDoor, &QPushButton::clicked, this, &QDoorChannelDetailWnd::OnBtnOpenDoor);
    LoadModuleStyleSheet(this, QStringLiteral("QDoorCtrl"), QStringLiteral("QDoorChannelDetailWnd"));
}

void QDoorChannelDetailWnd::SetDoorChannel(const DoorChnInfo* pDoor, const QString& strIp)
{
    if (!pDoor)
        return;
    m_door = *pDoor;
    ShowChannel(m_door, strIp, DoorStateText(m_door));
    // Opening is the one command offered, for a closed door on line.
    m_pBtnOpenDoor->setVisible(pDoor->nOnline == DOOR_ONLINE && pDoor->nDoor == DOOR_CLOSED);
    PopUp();
}

void QDoorChannelDetailWnd::SendCommand(int nCommand)
{
    if (m_pModule)
        emit sgnSetDoorCmdMsg(m_door.strChnId, nCommand, 0, 0);
    hide();
}

}  // namespace GXM
