#pragma once

#include <QString>

#include <cstdint>

#include "gui/common/board/QBoardDetailWnd.h"
#include "gui/modules/door/DoorInfo.h"

class QLabel;
class QPushButton;

namespace GXM {

class FModuleComponent;

// One door's pop-up: name, address, number and state, with the door programs
// its state allows and the linked video. It acts on a copy of the door, so a
// board rebuilt meanwhile leaves nothing dangling.
class QDoorChannelDetailWnd : public QBoardDetailWnd {
    Q_OBJECT

public:
    explicit QDoorChannelDetailWnd(QWidget* pParent = nullptr);

    void SetDoorComponent(FModuleComponent* pComponent) { m_pModule = pComponent; }
    void SetDoorChannel(const DoorChnInfo* pDoor, const QString& strIp);
    const DoorChnInfo& Door() const { return m_door; }

    QLabel* IpLabel() const { return m_pValues[1]; }
    QPushButton* OpenButton() const { return m_pBtnOpenDoor; }

signals:
    void sgnSetDoorCmdMsg(QString strDoorId, int nCmd, int64_t nStart, int64_t nEnd);

public slots:
    void OnBtnOpenDoor() { SendCommand(DOOR_CMD_OPEN); }

protected:
    const BoardChannelRecord& Channel() const override { return m_door; }

private:
    void SendCommand(int nCommand);

    DoorChnInfo m_door;
    QPushButton* m_pBtnOpenDoor = nullptr;
};

// The state line of a door, as the detail window and the board's tips show it.
QString DoorStateText(const DoorChnInfo& door);

}  // namespace GXM
