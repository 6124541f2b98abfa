#pragma once

#include <QString>

#include <cstdint>

#include "gui/common/QBmpDialog.h"
#include "gui/modules/door/DoorInfo.h"

class QLabel;
class QPushButton;

namespace GXM {

class FModuleComponent;

// One door's pop-up: name, address, number and state, with the door programs
// its state allows and the linked video. It acts on a copy of the door, so a
// board rebuilt meanwhile leaves nothing dangling.
class QDoorChannelDetailWnd : public QBmpDialog {
    Q_OBJECT

public:
    explicit QDoorChannelDetailWnd(QWidget* pParent = nullptr);

    void SetDoorComponent(FModuleComponent* pComponent) { m_pModule = pComponent; }
    void SetDoorChannel(const DoorChnInfo* pDoor, const QString& strIp);
    const DoorChnInfo& Door() const { return m_door; }

    QLabel* NameLabel() const { return m_pLabelDoorChnNameTxt; }
    QLabel* StateLabel() const { return m_pLabelDoorChnStatTxt; }
    QLabel* IpLabel() const { return m_pLabelIPtxt; }
    QPushButton* OpenButton() const { return m_pBtnOpenDoor; }
    QPushButton* VideoButton() const { return m_pBtnVideoOpen; }

signals:
    void sgnOpenVideo(QString& strChannelId);
    void sgnSetDoorCmdMsg(QString strDoorId, int nCmd, int64_t nStart, int64_t nEnd);

public slots:
    void OnBtnOpenDoor() { SendCommand(DOOR_CMD_OPEN); }
    void OnBtnOpenVideo();

private:
    void SendCommand(int nCommand);

    FModuleComponent* m_pModule = nullptr;
    DoorChnInfo m_door;
    QSize m_size;
    QLabel* m_pLabelDoorChnNameTxt = nullptr;
    QLabel* m_pLabelIPtxt = nullptr;
    QLabel* m_pLabelDoorChnNoTxt = nullptr;
    QLabel* m_pLabelDoorChnStatTxt = nullptr;
    QPushButton* m_pBtnOpenDoor = nullptr;
    QPushButton* m_pBtnVideoOpen = nullptr;
};

// The state line of a door, as the detail window and the board's tips show it.
QString DoorStateText(const DoorChnInfo& door);

}  // namespace GXM
