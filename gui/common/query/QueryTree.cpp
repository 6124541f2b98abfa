#include "gui/common/query/QueryTree.h"

#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

void InitQueryTree(QDeviceTreeWnd* pTree, CTreeMsgTransfer* pWorker, int nModuleType)
{
    const TreeItemType kinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_IPC |
                               TREE_TYPE_DVR | TREE_TYPE_CAMERA | TREE_TYPE_SPHERICAL | TREE_TYPE_SPHERE;
    pTree->SetTreeMsgTransfer(pWorker);
    pTree->SetFilterMode(nModuleType);
    pTree->InitDeviceTreeCtrl(kinds, true, true, 1, 0, false, "", 0);
    pTree->RequestTree();
}

QStringList CheckedChannelIds(const QDeviceTreeWnd* pTree)
{
    QStringList channels;
    for (TreeItem* pItem : pTree->GetCheckedItems()) {
        const QString strId = QString::fromStdString(pItem->GetId());
        if (strId.contains('$') && !channels.contains(strId))
            channels << strId;
    }
    return channels;
}

}  // namespace GXM
