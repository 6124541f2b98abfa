#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include <string>

#include "gui/common/board/QBoardTree.h"
#include "gui/common/devicetree/DeviceIdList.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class QDeviceTreeWndOrg;
class TreeItem;

// The organisation tree of the alarm-host page: departments, alarm hosts and
// their zones. A click on a department or a host names the hosts to show; a
// right click offers the commands the host's state allows.
class QAlarmHostTreeWnd : public QBoardTree {
    Q_OBJECT

public:
    explicit QAlarmHostTreeWnd(QWidget* pParent = nullptr);
    ~QAlarmHostTreeWnd() override;

    // The page's hook after the tree loads again on enabling; nothing to do here.
    void OnEnable() {}
    void SelectItemById(const QString& strId);
    // Whether the tree holds the id as an alarm host, or as a host's zone.
    bool HoldsHost(const QString& strId) const;
    bool HoldsZone(const QString& strId) const;
    // The ids of every host at or below the item, depth first in child order.
    static void CollectHostIds(const TreeItem* pItem, QVector<std::string>& hostIds);

signals:
    void SgnRMenuControl(QString strId, int nTargetKind, int nOperation);

public slots:
    // The menu's commands for the last right-clicked host or zone.
    void OnMenuArm();
    void OnMenuDisArm();
    void OnMenuBypass();
    void OnMenuCancelAlarm();

private slots:
    void OnTreeItemRClicked(TreeItem* pItem, QWidget* pWnd) override;

private:
    // The host and the zone last right-clicked.
    std::string m_strRDevId;
    std::string m_strRChnId;
};

}  // namespace GXM
