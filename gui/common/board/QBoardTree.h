#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include <string>

#include "gui/common/TreeItemType.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class QDeviceTreeWndOrg;
class TreeItem;

// The organisation tree beside a board: the module's filter and item kinds,
// loaded over the page's worker. A click on a department or on one of the
// module's devices names the devices to show; the module gives the right click.
class QBoardTree : public QWidget {
    Q_OBJECT

public:
    using ItemTest = bool (*)(const TreeItem&);

    // The tree's filter mode and item kinds; the device items a click shows, and
    // those a department's click collects.
    QBoardTree(int nFilterMode, TreeItemType kinds, ItemTest isShown, ItemTest isCollected, QWidget* pParent);
    ~QBoardTree() override;

    // -1 without the device information or the entity.
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pWorker);
    int InitTree();
    void UnInitTree();
    void ClearTree();
    QDeviceTreeWndOrg* Tree() const { return m_pTree; }
    // The ids of every collected device at or below the item, depth first in child order.
    static void CollectIds(const TreeItem* pItem, ItemTest isCollected, QVector<std::string>& deviceIds);

signals:
    void SgnItemClickedChanged(QVector<std::string> deviceIds, QString strNodeId);

protected slots:
    void OnTreeItemClicked(TreeItem* pItem, QWidget* pWnd);
    virtual void OnTreeItemRClicked(TreeItem* pItem, QWidget* pWnd) = 0;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QDeviceTreeWndOrg* m_pTree = nullptr;

private:
    const int m_nFilterMode;
    const TreeItemType m_kinds;
    const ItemTest m_isShown;
    const ItemTest m_isCollected;
    bool m_bInit = false;
};

}  // namespace GXM
