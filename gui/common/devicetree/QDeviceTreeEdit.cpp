// Editing of the favourites and history trees: names, adds, deletes, moves by
// drag and drop, the documents handed to the worker and the spreadsheet export.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QRegularExpression>

#include <sstream>
#include <vector>

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/CExcelExporter.h"
#include "gui/common/devicetree/CPinyinSearch.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeMsgs.h"

namespace GXM {

namespace {

using Node = wbl::pugi::xml_node;

bool IsFolderOrRoot(const TreeItem* pItem)
{
    return TreeItem::Has(pItem->GetType(), TREE_TYPE_FAVOURITE) ||
           TreeItem::Has(pItem->GetType(), TREE_TYPE_DIRECTORY);
}

std::string Serialise(const wbl::pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_default, wbl::pugi::encoding_utf8);
    return out.str();
}

// The declaration and the element that marks the document as of the current version.
Node AppendVersionHead(wbl::pugi::xml_document& doc, const char* pszName)
{
    Node decl = doc.append_child(wbl::pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    Node head = doc.append_child(pszName);
    head.append_attribute("version") = 311;
    head.append_attribute("type") = 4;
    return head;
}

void AppendFavourite(Node parent, const TreeItem* pItem)
{
    if (TreeItem::Has(pItem->GetType(), TREE_TYPE_DIRECTORY)) {
        Node folder = parent.append_child("Favourite");
        folder.append_attribute("id") = pItem->GetId().c_str();
        folder.append_attribute("name") = pItem->GetName().c_str();
        folder.append_attribute("type") = 1;
        for (const TreeItem* pChild : pItem->children())
            AppendFavourite(folder, pChild);
    } else if (pItem->IsInTypeSetC()) {
        Node channel = parent.append_child("Favourite");
        channel.append_attribute("id") = pItem->GetId().c_str();
        channel.append_attribute("type") = 3;
    }
}

// A cell a spreadsheet would read as a formula is kept as text.
std::string CellText(const std::string& strName)
{
    if (!strName.empty() && std::string("=+-@\t\r").find(strName[0]) != std::string::npos)
        return "'" + strName;
    return strName;
}

const char kExportCell[] =
    "  <td rowspan=1 class=xl10  style='border-bottom:.5pt solid black;border-top:none;' >\n";

}  // namespace

void QDeviceTreeCtrl::Notice(const QString& strText)
{
    PageServicesOf(this).Tell(this, strText);
}

QString QDeviceTreeCtrl::CheckFavouriteName(const QString& strName)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\%\"&<>']"));
    if (strName.contains(forbidden))
        return tr("\"&<>' is forbidden!");
    if (strName.isEmpty())
        return tr("favorite name can't be null!");
    if (strName.size() > kMaxFavouriteName)
        return tr("The max length of favourate name is 50!");
    return QString();
}

void QDeviceTreeCtrl::OnItemChanged(TreeItem* pItem, int /*nColumn*/)
{
    if (m_nTreeType != kFavouriteTree || !pItem || !GetCurrentItem())
        return;
    // The item's own name: a check box changed on another item is no rename of the current one.
    const QString strOld = QString::fromStdString(pItem->GetName());
    const QString strNew = pItem->text(0);
    if (strNew.compare(strOld, Qt::CaseInsensitive) == 0)
        return;
    const QString strRefusal = pItem == GetRootItem() ? QString() : CheckFavouriteName(strNew);
    if (pItem == GetRootItem() || !strRefusal.isEmpty()) {
        pItem->setData(0, strOld);
        UpdateItem(pItem);
        if (!strRefusal.isEmpty())
            Notice(strRefusal);
        return;
    }
    pItem->SetName(strNew.toStdString());
    m_bFavModified = true;
}

TreeItem* QDeviceTreeCtrl::AppendEntry(TreeItem* pParent, const TreeItemType& type,
                                       const std::string& strName, const std::string& strId, int nStatus)
{
    const int nRow = pParent->childCount();
    BeginInsertRows(pParent, nRow, nRow);
    TreeItem* pItem = NewItem(pParent, pParent->childCount() ? pParent->child(nRow - 1) : nullptr, strId,
                              QString::fromStdString(strName));
    pItem->SetName(strName);
    pItem->SetType(type);
    pItem->SetStatus(nStatus);
    pItem->SetIcon(GetIcon(type, nStatus));
    EndInsertRows();
    return pItem;
}

int QDeviceTreeCtrl::AddToFavourite(const FavouriteEntry& entry)
{
    TreeItem* pCurrent = GetCurrentItem();
    if (m_nTreeType != kFavouriteTree || !pCurrent)
        return -1;
    if (!IsFolderOrRoot(pCurrent)) {
        Notice(tr("Please select a directory"));
        return -2;
    }
    const bool bFolder = TreeItem::Has(entry.type, TREE_TYPE_DIRECTORY);
    if (bFolder && AncestorCount(pCurrent) > kMaxFolderLevels) {
        Notice(tr("Favourite level limits 10"));
        return -2;
    }
    if (TreeItem::IsChannelType(entry.type))
        for (const TreeItem* pChild : pCurrent->children())
            if (pChild->GetId() == entry.strId) {
                Notice(tr("this channel already exit in fold,add failed!"));
                return -2;
            }
    TreeItem* pItem = nullptr;
    if (bFolder) {
        pItem = AppendEntry(pCurrent, entry.type, entry.strName, std::to_string(m_nNextFolderId++), 0);
        pItem->SetIcon(GetIcon(TREE_TYPE_DIRECTORY, 0));
        pItem->setFlags(63);
        SetCurrentItem(pItem);
        ExpandToItem(pItem);
        EditItem(pItem);
    } else {
        pItem = AppendEntry(pCurrent, entry.type, entry.strName, entry.strId, entry.nStatus);
        SetCurrentItem(pItem);
    }
    m_bFavModified = true;
    return 0;
}

void QDeviceTreeCtrl::DeleteFavouriteItem(TreeItem* pItem)
{
    if (m_nTreeType != kFavouriteTree || !IsLiveItem(pItem) || pItem == GetRootItem())
        return;
    RemoveItem(pItem);
    m_bFavModified = true;
}

std::string QDeviceTreeCtrl::FavouriteDocument() const
{
    wbl::pugi::xml_document doc;
    Node root = AppendVersionHead(doc, "Favourite");
    if (TreeItem* pRoot = GetRootItem())
        for (const TreeItem* pChild : pRoot->children())
            AppendFavourite(root, pChild);
    return Serialise(doc);
}

std::string QDeviceTreeCtrl::HistoryDocument() const
{
    wbl::pugi::xml_document doc;
    // The entries follow the head as its siblings: the shape the worker reads back.
    AppendVersionHead(doc, "History");
    if (TreeItem* pRoot = GetRootItem())
        for (const TreeItem* pChild : pRoot->children()) {
            Node entry = doc.append_child("History");
            entry.append_attribute("id") = pChild->GetId().c_str();
            entry.append_attribute("type") = 3;
        }
    return Serialise(doc);
}

int QDeviceTreeCtrl::SaveFavourite()
{
    if (m_nTreeType != kFavouriteTree || !GetRootItem() || !m_pTreeMsgTransfer)
        return -1;
    const int nResult = m_pTreeMsgTransfer->SaveFavourite(FavouriteDocument());
    // The edits stay marked until the worker has the document to store.
    if (nResult == 0)
        m_bFavModified = false;
    else
        Notice(tr("Saving the favourites failed; your changes are kept."));
    return nResult;
}

int QDeviceTreeCtrl::AddToHistory(const HistoryEntry& entry)
{
    TreeItem* pRoot = GetRootItem();
    if (m_nTreeType != kHistoryTree || !pRoot)
        return -1;
    if (pRoot->childCount() == m_nHistoryMax)
        RemoveItem(pRoot->child(0));
    TreeItem* pItem = AppendEntry(pRoot, entry.type, entry.strName, entry.strId, entry.nStatus);
    pItem->SetUnitType(entry.nUnitType);
    pItem->SetChnlNo(entry.nChnlNo);
    return SaveHistory();
}

int QDeviceTreeCtrl::UpdateHistory(const QList<const TreeItem*>& items)
{
    if (m_nTreeType != kHistoryTree || !GetRootItem())
        return -1;
    const int nResult =
        GXM::UpdateHistory(*this, items, m_nHistoryMax, m_bCheckable, [this](TreeItem* pItem) {
            pItem->SetIcon(GetIcon(pItem->GetType(), pItem->GetStatus()));
            m_mapIdItems.emplace(pItem->GetId(), pItem);
        });
    if (nResult == 0)
        SaveHistory();
    return nResult;
}

bool QDeviceTreeCtrl::IsHistoryFull(int nCount) const
{
    TreeItem* pRoot = GetRootItem();
    return !pRoot || pRoot->childCount() + nCount > m_nHistoryMax;
}

void QDeviceTreeCtrl::ClearHistory()
{
    TreeItem* pRoot = GetRootItem();
    if (m_nTreeType != kHistoryTree || !pRoot)
        return;
    while (pRoot->childCount() > 0)
        RemoveItem(pRoot->child(0));
    SaveHistory();
}

int QDeviceTreeCtrl::SaveHistory()
{
    if (m_nTreeType != kHistoryTree || !GetRootItem() || !m_pTreeMsgTransfer)
        return -1;
    return m_pTreeMsgTransfer->SaveHistory(this, HistoryDocument());
}

int QDeviceTreeCtrl::ExportFavouriteToExcel(const std::string& strPath)
{
    if (m_nTreeType != kFavouriteTree)
        return -1;
    CExcelExporter writer;
    const int nOpen = writer.Open(strPath.c_str());
    if (nOpen != 0)
        return nOpen;
    writer.WriteColumn(1, 200);
    writer.WriteColumn(2, 200);
    for (const auto& entry : m_mapIdItems) {
        const TreeItem* pItem = entry.second;
        if (IsFolderOrRoot(pItem) || !pItem->parent())
            continue;
        writer.BeginRow(15);
        // Names are the user's text: the writer escapes them, formulas are kept as text.
        writer.WriteCellString(kExportCell, CellText(pItem->parent()->GetName()));
        writer.WriteCellString(kExportCell, CellText(pItem->GetName()));
        writer.EndRow();
    }
    writer.EndTable();
    return 0;
}

int QDeviceTreeCtrl::AncestorCount(const TreeItem* pItem)
{
    int nCount = 0;
    for (const TreeItem* p = pItem ? pItem->parent() : nullptr; p; p = p->parent())
        ++nCount;
    return nCount;
}

int QDeviceTreeCtrl::FolderLevels(const TreeItem* pItem)
{
    int nLevels = 1;
    std::vector<const TreeItem*> level{pItem};
    while (true) {
        std::vector<const TreeItem*> next;
        for (const TreeItem* p : level)
            for (const TreeItem* pChild : p->children())
                if (TreeItem::Has(pChild->GetType(), TREE_TYPE_DIRECTORY))
                    next.push_back(pChild);
        if (next.empty())
            return nLevels;
        ++nLevels;
        level.swap(next);
    }
}

bool QDeviceTreeCtrl::IsOwnDrag(const QDropEvent* pEvent) const
{
    return pEvent->source() == this;
}

void QDeviceTreeCtrl::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (IsOwnDrag(pEvent))
        pEvent->accept();
    else
        pEvent->ignore();
}

void QDeviceTreeCtrl::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (!IsOwnDrag(pEvent)) {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
    if (TreeItem* pItem = GetItemAt(pEvent->pos()))
        SetCurrentItem(pItem);
}

void QDeviceTreeCtrl::dropEvent(QDropEvent* pEvent)
{
    if (!IsOwnDrag(pEvent)) {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
    if (m_nTreeType != kFavouriteTree)
        return;
    // The drag may have outlived its item; only a live one moves.
    TreeItem* pDragged = m_pDragItem ? Resolve(m_dragRef) : nullptr;
    if (pDragged)
        DropOnto(pDragged, GetCurrentItem(), pEvent->pos());
}

bool QDeviceTreeCtrl::DropOnto(TreeItem* pDragged, TreeItem* pTarget, const QPoint& pos)
{
    m_pDropItem = pTarget;
    if (!pTarget || pTarget == pDragged || !IsLiveItem(pDragged) || !IsLiveItem(pTarget))
        return false;
    for (const TreeItem* p = pTarget->parent(); p; p = p->parent())
        if (p == pDragged) {
            Notice(tr("Do not allow the parent node is moved to the child node below!"));
            return false;
        }
    if (pTarget->IsChannel()) {
        Notice(tr("Can not move to channel node!"));
        return false;
    }
    if (pDragged->IsDepartment() || pDragged->IsDevice() || pDragged->IsChannel())
        for (const TreeItem* pChild : pTarget->children())
            if (pChild->GetId() == pDragged->GetId()) {
                Notice(tr("Move failed! This channel has existed!"));
                return false;
            }
    if (TreeItem::Has(pDragged->GetType(), TREE_TYPE_DIRECTORY) &&
        AncestorCount(pTarget) + FolderLevels(pDragged) - 1 > kMaxFolderLevels) {
        Notice(tr("Favourite level limits 10"));
        return false;
    }
    const TreeItemRef dragged = RefOf(pDragged);
    CopySubtree(pDragged, pTarget);
    // A receiver may rebuild the tree: only the same item is removed.
    emit sgnItemDrag(pDragged, pos.x(), pos.y());
    if (TreeItem* pStill = Resolve(dragged))
        RemoveItem(pStill);
    m_pDropItem = nullptr;
    m_bFavModified = true;
    return true;
}

void QDeviceTreeCtrl::CopySubtree(const TreeItem* pSource, TreeItem* pTarget)
{
    TreeItem* pCopy =
        AppendEntry(pTarget, pSource->GetType(), pSource->GetName(), pSource->GetId(), pSource->GetStatus());
    pCopy->setFlags(pSource->flags());
    pCopy->SetUnitType(pSource->GetUnitType());
    pCopy->SetChnlNo(pSource->GetChnlNo());
    SetItemExpanded(pTarget, 0, true);
    for (const TreeItem* pChild : pSource->children())
        CopySubtree(pChild, pCopy);
}

}  // namespace GXM
