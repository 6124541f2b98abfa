#include "gui/common/query/QueryTree.h"

#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

void InitQueryTree(QDeviceTreeWnd* pTree, CTreeMsgTransfer* pWorker, int nModuleType)
{
    // Every device kind that records video, the traffic devices' bays among them.
    TreeItemType kinds;
    for (int nBit : {0,  1,  2,  6,  7,  8,  9,  14, 15, 16, 18, 19, 23, 24,
                     25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51})
        kinds = kinds | TreeItemType::Bit(nBit);
    pTree->SetTreeMsgTransfer(pWorker);
    pTree->SetFilterMode(nModuleType);
    pTree->InitDeviceTreeCtrl(kinds, true, false, 2, 0, true, "", 0x7FFF);
    pTree->RequestTree();
}

QStringList CheckedChannelIds(const QDeviceTreeWnd* pTree)
{
    QStringList channels;
    for (TreeItem* pItem : pTree->GetCheckedItems()) {
        if (pItem == nullptr || !pItem->IsChannel())
            continue;
        const QString strId = QString::fromStdString(pItem->GetId());
        if (strId.contains('$') && !channels.contains(strId))
            channels << strId;
    }
    return channels;
}

}  // namespace GXM
