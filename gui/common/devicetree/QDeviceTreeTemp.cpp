// The temporary tree: a page fills it with the channels it was handed, with
// no worker and no document behind it.
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

// Replaces whatever the tree holds with a single directory item that AddTempChannel fills. The
// icon table is built before GetIcon is asked, and the root is shown once its fields are set.
TreeItem* QDeviceTreeCtrl::MakeTempRoot(const QString& strText)
{
    ClearTree();
    BuildIconTable();
    auto* pTop = new TreeItem(this, GetInvisibleRootItem());
    pTop->setData(0, strText);
    pTop->SetName(strText.toStdString());
    pTop->SetType(TREE_TYPE_DIRECTORY);
    pTop->SetStatus(0);
    pTop->SetIcon(GetIcon(TREE_TYPE_DIRECTORY, 0));
    ShowBuiltTree(pTop);
    return pTop;
}

// Needs the root from MakeTempRoot. Without one, or with an empty kind, an empty id or an id
// already in the tree, it adds nothing and returns null.
TreeItem* QDeviceTreeCtrl::AddTempChannel(const TreeItemType& kind, const std::string& strId,
                                          const std::string& strName, int nStatus, int nDevType,
                                          int nUnitType, int nCameraType)
{
    TreeItem* pTop = GetRootItem();
    if (pTop == nullptr || kind.IsEmpty() || strId.empty() || FindItemById(strId) != nullptr)
        return nullptr;
    const int nRow = pTop->childCount();
    // The view must hear of the row before the item exists. With three channels present, the new
    // one is row 3 and follows child 2.
    BeginInsertRows(pTop, nRow, nRow);
    // A channel without a name shows its id, while the name stored below stays empty.
    TreeItem* pChannel = NewItem(pTop, nRow > 0 ? pTop->child(nRow - 1) : nullptr, strId,
                                 QString::fromStdString(strName.empty() ? strId : strName));
    pChannel->SetName(strName);
    pChannel->SetType(kind);
    pChannel->SetStatus(nStatus);
    pChannel->SetIcon(GetIcon(kind, nStatus));
    pChannel->SetDevType(nDevType);
    pChannel->SetUnitType(nUnitType);
    pChannel->SetCameraType(nCameraType);
    pChannel->SetDevTypeSet(TreeItem::DeviceTypeToSet(nDevType));
    EndInsertRows();
    SetItemExpanded(pTop, 0, true);
    return pChannel;
}

TreeItem* QDeviceTreeWnd::MakeTempRoot(const QString& strText)
{
    return m_pTreeCtrl->MakeTempRoot(strText);
}

TreeItem* QDeviceTreeWnd::AddTempChannel(const TreeItemType& kind, const std::string& strId,
                                         const std::string& strName, int nStatus, int nDevType, int nUnitType,
                                         int nCameraType)
{
    return m_pTreeCtrl->AddTempChannel(kind, strId, strName, nStatus, nDevType, nUnitType, nCameraType);
}

}  // namespace GXM
