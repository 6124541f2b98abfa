#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <string>

#include "gui/common/board/QBoardTree.h"
#include "gui/common/devicetree/DeviceIdList.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class QPingDialog;
class CTreeMsgTransfer;
class IDeviceInfoComponent;
class QDeviceTreeWndOrg;
class TreeItem;

// The organisation tree of the door page: a click on a department or a door
// controller names the controllers to show; a right click opens a closed
// door or pings a controller.
class QDoorTreeWnd : public QBoardTree {
    Q_OBJECT

public:
    explicit QDoorTreeWnd(QWidget* pParent = nullptr);
    ~QDoorTreeWnd() override;

    static void CollectDoorDeviceIds(const TreeItem* pItem, QVector<std::string>& deviceIds);
    // The entries a right click on the item offers (empty: no menu).
    QStringList MenuFor(const TreeItem& item) const;
    // Pings a controller's address a few times in the ping window; a text that is no
    // address is refused.
    int PingDevice(const QString& strIp);
    QPingDialog* PingDialog() const { return m_pPing; }
    // The ping program, for a test to put another in its place.
    void SetPingProgram(const QString& strProgram) { m_strPingProgram = strProgram; }

signals:
    void SgnOprRMenuOpenDoor(QString strId, int nCmd, int64_t nStart, int64_t nEnd);
    void sgnShowNotice(QString strText);

public slots:
    // The menu's commands for the door or controller last right-clicked;
    // opening returns -1 when no door was right-clicked.
    int OnRMenuOpenDoor();
    void OnMenuDevPing();

private slots:
    void OnTreeItemRClicked(TreeItem* pItem, QWidget* pWnd) override;

private:
    QPingDialog* m_pPing = nullptr;
    QString m_strPingProgram = QStringLiteral("/bin/ping");
    // The door and the controller (with its address) last right-clicked.
    QString m_strRDoorId;
    bool m_bRDevice = false;
    QString m_strRDevIp;
};

}  // namespace GXM
