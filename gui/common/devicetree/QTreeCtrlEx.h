#pragma once

#include <QHash>
#include <QItemSelection>
#include <QPointer>
#include <QTreeView>

#include <string>

class QMimeData;

namespace GXM {

class TreeItem;
class TreeModel;

// An item as it was when the handle was taken: it resolves to nothing once
// that item is freed, even when a later item is given the same address.
struct TreeItemRef {
    const TreeItem* pItem = nullptr;
    quint64 nSerial = 0;
};

// The tree view every device tree derives from: item-based signals, the
// model's notices around each change of the item tree, and drags of items
// with the tree payload. It knows which of its items are alive, so a payload
// or a pointer kept across a nested event loop is checked before use.
class QTreeCtrlEx : public QTreeView {
    Q_OBJECT

public:
    explicit QTreeCtrlEx(QWidget* pParent = nullptr);
    ~QTreeCtrlEx() override;

    TreeModel* Model() const { return m_pModel; }
    TreeItem* GetRootItem() const;
    TreeItem* GetInvisibleRootItem() const;
    TreeItem* GetCurrentItem() const;
    TreeItem* SetCurrentItem(TreeItem* pItem, int nColumn = 0);
    void SetItemExpanded(TreeItem* pItem, int nColumn, bool bExpanded);
    // Opens every ancestor, then the item.
    void ExpandToItem(TreeItem* pItem);
    TreeItem* GetItemAt(const QPoint& point) const;
    void EditItem(TreeItem* pItem, int nColumn = 0);
    void InsertTopLevelItem(int nRow, TreeItem* pItem);
    void BeginRemoveRows(TreeItem* pParentItem, int nFirst, int nLast);
    void EndRemoveRows();
    void BeginInsertRows(TreeItem* pParentItem, int nFirst, int nLast);
    void EndInsertRows();
    void BeginResetModel();
    void EndResetModel();
    // Takes the item out of its parent with the model told, and frees it;
    // ForgetItem runs first so a derived control drops its own references.
    void RemoveItem(TreeItem* pItem);
    // Rows nFirst to nLast of the parent, taken out in one notice and freed.
    void RemoveItems(TreeItem* pParent, int nFirst, int nLast);
    // Rows a search leaves out of its result: freed here; a control may keep
    // them for its next search.
    virtual void TakeOutItems(TreeItem* pParent, int nFirst, int nLast)
    {
        RemoveItems(pParent, nFirst, nLast);
    }
    // Repaints the item while it is on screen.
    void UpdateItem(TreeItem* pItem);
    void ResetModel();
    QModelIndex IndexFromItem(TreeItem* pItem, int nColumn = 0) const;

    // The tree window that holds the control; no drag starts without it.
    void SetOwnerWnd(QWidget* pOwnerWnd) { m_pOwnerWnd = pOwnerWnd; }
    QWidget* GetOwnerWnd() const { return m_pOwnerWnd; }
    // The item of the last drag while it lives, and its id for after it is gone.
    TreeItem* GetDragItem() const { return m_pDragItem; }
    const std::string& GetDragItemId() const { return m_strDragId; }
    bool IsLiveItem(const TreeItem* pItem) const { return pItem && m_liveItems.contains(pItem); }
    // A handle for an item kept across an event loop (a question, a drag).
    TreeItemRef RefOf(const TreeItem* pItem) const;
    TreeItem* Resolve(const TreeItemRef& ref) const;
    // The live item a payload's number names; the number of the last dragged
    // item counts only while that same item lives.
    TreeItem* LiveItemAt(quintptr nItem) const;
    // The item a payload names when it came from this control's window and
    // the item still lives; null otherwise.
    TreeItem* ItemFromPayload(const QMimeData* pMime) const;
    // The payload of a drag of the item.
    QMimeData* CreateDragMime(TreeItem* pItem) const;

    virtual Qt::DropActions supportedDropActions() const;

    // Kept by the items themselves.
    void ItemCreated(const TreeItem* pItem) { m_liveItems.insert(pItem, ++m_nNextSerial); }
    void ItemDestroyed(const TreeItem* pItem);

signals:
    void itemPressed(TreeItem* pItem, int nColumn);
    void itemClicked(TreeItem* pItem, int nColumn);
    void itemDoubleClicked(TreeItem* pItem, int nColumn);
    void itemActivated(TreeItem* pItem, int nColumn);
    void itemEntered(TreeItem* pItem, int nColumn);
    void itemChanged(TreeItem* pItem, int nColumn);
    void itemExpanded(TreeItem* pItem);
    void itemCollapsed(TreeItem* pItem);
    void currentItemChanged(TreeItem* pCurrent, TreeItem* pPrevious);
    void itemSelectionChanged();

protected slots:
    void _q_emitItemPressed(const QModelIndex& index);
    void _q_emitItemClicked(const QModelIndex& index);
    void _q_emitItemDoubleClicked(const QModelIndex& index);
    void _q_emitItemActivated(const QModelIndex& index);
    void _q_emitItemEntered(const QModelIndex& index);
    void _q_emitItemChanged(const QModelIndex& index);
    void _q_emitItemExpanded(const QModelIndex& index);
    void _q_emitItemCollapsed(const QModelIndex& index);
    void _q_emitCurrentItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void _q_dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void _q_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    // The item and its subtree are about to be freed.
    virtual void ForgetItem(TreeItem* /*pItem*/) {}
    // The drag image: the icon at 20 px and the text beside it.
    QPixmap DragPixmap(TreeItem* pItem) const;

    TreeItem* m_pDragItem = nullptr;
    TreeItemRef m_dragRef;
    std::string m_strDragId;
    TreeModel* m_pModel = nullptr;
    TreeItem* m_pRemoveParent = nullptr;
    QPointer<QWidget> m_pOwnerWnd;

private:
    // Each item with the serial it was given when made; serials never repeat.
    QHash<const TreeItem*, quint64> m_liveItems;
    quint64 m_nNextSerial = 0;
};

}  // namespace GXM
