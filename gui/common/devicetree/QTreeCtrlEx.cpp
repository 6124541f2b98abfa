/*
 * A tree view that speaks in TreeItem pointers instead of model indexes. It owns its TreeModel,
 * turns the view's index signals into item signals and wraps the model's row changes so that items
 * are unlinked and deleted in the right order. A register of live items with serial numbers backs
 * the handles from RefOf, which Resolve turns into an item only while that same item is alive.
 * Dragging uses it too: the payload carries the window and item as plain numbers, and these are
 * checked against the register before an item is returned.
 */
#include "gui/common/devicetree/QTreeCtrlEx.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>

#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeModel.h"

namespace GXM {

namespace {

constexpr int kDragIconSize = 20;

}  // namespace

QTreeCtrlEx::QTreeCtrlEx(QWidget* pParent) : QTreeView(pParent)
{
    // Registers the pointer type with Qt's meta system, so it can travel in queued signals and in
    // variants.
    qRegisterMetaType<TreeItem*>("TreeItem*");
    qRegisterMetaType<TreeItem*>();
    header()->hide();
    // The column takes the width of its content and isn't stretched, so long names scroll sideways
    // instead of being cut to the window.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(true);
    setAnimated(true);
    setEditTriggers(QAbstractItemView::SelectedClicked);
    setAutoScroll(false);

    m_pModel = new TreeModel(this);
    // setModel creates the selection model that is connected below, so it must come first.
    setModel(m_pModel);

    connect(this, &QTreeView::pressed, this, &QTreeCtrlEx::_q_emitItemPressed);
    connect(this, &QTreeView::clicked, this, &QTreeCtrlEx::_q_emitItemClicked);
    connect(this, &QTreeView::doubleClicked, this, &QTreeCtrlEx::_q_emitItemDoubleClicked);
    connect(this, &QTreeView::activated, this, &QTreeCtrlEx::_q_emitItemActivated);
    connect(this, &QTreeView::entered, this, &QTreeCtrlEx::_q_emitItemEntered);
    connect(this, &QTreeView::expanded, this, &QTreeCtrlEx::_q_emitItemExpanded);
    connect(this, &QTreeView::collapsed, this, &QTreeCtrlEx::_q_emitItemCollapsed);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &QTreeCtrlEx::_q_emitCurrentItemChanged);
    // Only the top left index is used: a change covering several rows raises one itemChanged, for
    // the first.
    connect(m_pModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) { _q_emitItemChanged(topLeft); });
}

QTreeCtrlEx::~QTreeCtrlEx()
{
    m_pOwnerWnd = nullptr;
    // The view lets go of the model before it is deleted. The model is deleted here rather than as
    // a child object, because children go only in the QObject destructor, after this class's
    // members are gone.
    setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
}

// The top item is the one on show; GetInvisibleRootItem gives the model's own root, under which
// top-level rows hang.
TreeItem* QTreeCtrlEx::GetRootItem() const
{
    return m_pModel ? m_pModel->TopItem() : nullptr;
}

TreeItem* QTreeCtrlEx::GetInvisibleRootItem() const
{
    return m_pModel ? m_pModel->RootItem() : nullptr;
}

TreeItem* QTreeCtrlEx::GetCurrentItem() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? TreeModel::ItemFromIndex(index) : nullptr;
}

// Null leaves the current item as it is. The argument is returned either way.
TreeItem* QTreeCtrlEx::SetCurrentItem(TreeItem* pItem, int nColumn)
{
    if (pItem)
        setCurrentIndex(IndexFromItem(pItem, nColumn));
    return pItem;
}

void QTreeCtrlEx::SetItemExpanded(TreeItem* pItem, int nColumn, bool bExpanded)
{
    if (pItem)
        setExpanded(IndexFromItem(pItem, nColumn), bExpanded);
}

// Opens the ancestors from the outside in, then the item itself: for B inside A, first A and then
// B. The invisible root ends the recursion.
void QTreeCtrlEx::ExpandToItem(TreeItem* pItem)
{
    if (!pItem || pItem == GetInvisibleRootItem())
        return;
    ExpandToItem(pItem->parent());
    expand(IndexFromItem(pItem));
}

TreeItem* QTreeCtrlEx::GetItemAt(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    return index.isValid() ? TreeModel::ItemFromIndex(index) : nullptr;
}

void QTreeCtrlEx::EditItem(TreeItem* pItem, int nColumn)
{
    // Opens the editor at once, without the click on a selected item that the edit trigger asks
    // for.
    if (pItem)
        edit(IndexFromItem(pItem, nColumn));
}

void QTreeCtrlEx::InsertTopLevelItem(int nRow, TreeItem* pItem)
{
    if (m_pModel)
        m_pModel->InsertChild(nRow, pItem, m_pModel->RootItem());
}

// Must be paired with EndRemoveRows, with the items unlinked in between. The parent is remembered
// because EndRemoveRows has to know whether top-level rows went.
void QTreeCtrlEx::BeginRemoveRows(TreeItem* pParentItem, int nFirst, int nLast)
{
    m_pRemoveParent = pParentItem;
    m_pModel->beginRemoveRows(IndexFromItem(pParentItem), nFirst, nLast);
}

void QTreeCtrlEx::EndRemoveRows()
{
    m_pModel->endRemoveRows();
    // Once top-level rows are removed, the model's top item is dropped, so that it can't name an
    // item about to be deleted.
    if (m_pRemoveParent == m_pModel->RootItem())
        m_pModel->SetTopItem(nullptr);
    m_pRemoveParent = nullptr;
}

void QTreeCtrlEx::BeginInsertRows(TreeItem* pParentItem, int nFirst, int nLast)
{
    m_pModel->beginInsertRows(IndexFromItem(pParentItem), nFirst, nLast);
}

void QTreeCtrlEx::EndInsertRows()
{
    m_pModel->endInsertRows();
}

void QTreeCtrlEx::BeginResetModel()
{
    m_pModel->beginResetModel();
}

void QTreeCtrlEx::EndResetModel()
{
    m_pModel->endResetModel();
    // Dropped after the reset, as EndRemoveRows does when top-level rows go.
    m_pModel->SetTopItem(nullptr);
}

void QTreeCtrlEx::RemoveItem(TreeItem* pItem)
{
    if (!pItem || !pItem->parent() || !IsLiveItem(pItem))
        return;
    const int nRow = pItem->row();
    // One item is a range of one row: row 3 becomes 3 to 3. RemoveItems also deletes the item, so
    // the caller's pointer is dead afterwards.
    if (nRow >= 0)
        RemoveItems(pItem->parent(), nRow, nRow);
}

// Removes and deletes the rows nFirst to nLast, both included. A range that doesn't fit the
// children changes nothing; with four children the last valid row is 3. The invisible root is
// accepted as parent although it need not be in the live register.
void QTreeCtrlEx::RemoveItems(TreeItem* pParent, int nFirst, int nLast)
{
    if (!pParent || (!IsLiveItem(pParent) && pParent != GetInvisibleRootItem()) || nFirst < 0 ||
        nLast < nFirst || nLast >= pParent->childCount())
        return;
    // Collected first because each removal shifts the rows behind it: after row 2 goes, the old
    // row 3 is row 2.
    QList<TreeItem*> gone;
    for (int nRow = nFirst; nRow <= nLast; ++nRow)
        gone << pParent->child(nRow);
    // Done while the items still have their place in the tree.
    for (TreeItem* pItem : gone)
        ForgetItem(pItem);
    BeginRemoveRows(pParent, nFirst, nLast);
    for (TreeItem* pItem : gone)
        pParent->removeChild(pItem);
    EndRemoveRows();
    // Deleted last, when the model has finished the removal and the view no longer holds indexes
    // to these items.
    qDeleteAll(gone);
}

void QTreeCtrlEx::UpdateItem(TreeItem* pItem)
{
    if (!pItem || !isVisible())
        return;
    const QModelIndex index = IndexFromItem(pItem);
    // An item scrolled away or inside a closed branch has no visible rectangle, so nothing is
    // repainted for it.
    if (visualRect(index).intersects(viewport()->rect()))
        viewport()->update(visualRect(index));
}

void QTreeCtrlEx::ResetModel()
{
    setModel(m_pModel);
    viewport()->update();
}

QModelIndex QTreeCtrlEx::IndexFromItem(TreeItem* pItem, int nColumn) const
{
    return m_pModel ? m_pModel->IndexFromItem(pItem, nColumn) : QModelIndex();
}

// Gives the dropped item only if the payload parses, names this control's owner window and the
// item is still registered. A drag from another window gives null.
TreeItem* QTreeCtrlEx::ItemFromPayload(const QMimeData* pMime) const
{
    quintptr nWnd = 0;
    quintptr nItem = 0;
    if (!m_pOwnerWnd || !TreeDragPayload::FromMime(pMime, nWnd, nItem))
        return nullptr;
    if (nWnd != quintptr(m_pOwnerWnd.data()))
        return nullptr;
    return LiveItemAt(nItem);
}

// Null and unregistered items give an empty reference, which Resolve answers with null.
TreeItemRef QTreeCtrlEx::RefOf(const TreeItem* pItem) const
{
    const auto it = pItem ? m_liveItems.constFind(pItem) : m_liveItems.constEnd();
    return it == m_liveItems.constEnd() ? TreeItemRef() : TreeItemRef{pItem, it.value()};
}

TreeItem* QTreeCtrlEx::Resolve(const TreeItemRef& ref) const
{
    if (!ref.pItem)
        return nullptr;
    const auto it = m_liveItems.constFind(ref.pItem);
    // The serial tells apart two items that had the same address in turn: a reference with serial
    // 7 gives null once that address is registered with serial 8.
    return it != m_liveItems.constEnd() && it.value() == ref.nSerial ? const_cast<TreeItem*>(ref.pItem)
                                                                     : nullptr;
}

TreeItem* QTreeCtrlEx::LiveItemAt(quintptr nItem) const
{
    // Only compared, never followed, until the control vouches for it.
    auto* pItem = reinterpret_cast<const TreeItem*>(nItem);
    // The payload has no serial. For the address of the latest drag, the reference taken at its
    // start supplies it; other addresses are only looked up in the register.
    if (pItem && pItem == m_dragRef.pItem)
        return Resolve(m_dragRef);
    return IsLiveItem(pItem) ? const_cast<TreeItem*>(pItem) : nullptr;
}

QMimeData* QTreeCtrlEx::CreateDragMime(TreeItem* pItem) const
{
    // The caller takes ownership; in startDrag the QDrag does.
    auto* pMime = new QMimeData;
    pMime->setData(QLatin1String(TreeDragPayload::kMimeFormat),
                   TreeDragPayload::Build(quintptr(m_pOwnerWnd.data()), quintptr(pItem)));
    return pMime;
}

Qt::DropActions QTreeCtrlEx::supportedDropActions() const
{
    // Move is added to whatever the model supports, as it is the action startDrag offers.
    return (m_pModel ? m_pModel->supportedDropActions() : Qt::DropActions()) | Qt::MoveAction;
}

// Uses the pointer only as a key. m_dragRef needs no reset, because without a register entry it no
// longer resolves.
void QTreeCtrlEx::ItemDestroyed(const TreeItem* pItem)
{
    m_liveItems.remove(pItem);
    if (m_pDragItem == pItem)
        m_pDragItem = nullptr;
}

// Draws icon and name side by side. The item must have an icon, which startDrag checks before
// calling.
QPixmap QTreeCtrlEx::DragPixmap(TreeItem* pItem) const
{
    const QString strText = pItem->text(0);
    const QFontMetrics metrics(font());
    // Sized from the font, so a tall Linux font is not clipped.
    const int nHeight = qMax(kDragIconSize, metrics.height());
    QPixmap pixmap(metrics.horizontalAdvance(strText) + kDragIconSize, nHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawPixmap(0, (nHeight - kDragIconSize) / 2,
                       pItem->GetIcon()->pixmap(kDragIconSize, kDragIconSize));
    painter.setPen(Qt::black);
    // Centres the text by its baseline: with height 26, ascent 20 and descent 6 it lies at y 20,
    // and the 20 px icon starts at y 3.
    painter.drawText(QPointF(kDragIconSize, (nHeight + metrics.ascent() - metrics.descent()) / 2.0), strText);
    return pixmap;
}

// Replaces the view's own drag and ignores the actions passed in. Unlike the base version, it
// removes no rows after a move.
void QTreeCtrlEx::startDrag(Qt::DropActions)
{
    if (!m_pOwnerWnd)
        return;
    TreeItem* pItem = GetCurrentItem();
    if (!pItem)
        return;
    // Set before exec, because the drop is handled while exec is still running. The id is a copy
    // and outlives the item.
    m_pDragItem = pItem;
    m_dragRef = RefOf(pItem);
    m_strDragId = pItem->GetId();
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(CreateDragMime(pItem));
    if (pItem->GetIcon()) {
        pDrag->setPixmap(DragPixmap(pItem));
        // On a 20 px high picture this point lies 5 px below the edge, so the picture floats above
        // the cursor.
        pDrag->setHotSpot(QPoint(10, 25));
    }
    // Returns only when the drag ends; the item may be gone by then, so nothing here uses it
    // afterwards.
    pDrag->exec(Qt::MoveAction);
}

void QTreeCtrlEx::_q_emitItemPressed(const QModelIndex& index)
{
    emit itemPressed(TreeModel::ItemFromIndex(index), index.column());
}

void QTreeCtrlEx::_q_emitItemClicked(const QModelIndex& index)
{
    emit itemClicked(TreeModel::ItemFromIndex(index), index.column());
}

void QTreeCtrlEx::_q_emitItemDoubleClicked(const QModelIndex& index)
{
    emit itemDoubleClicked(TreeModel::ItemFromIndex(index), index.column());
}

void QTreeCtrlEx::_q_emitItemActivated(const QModelIndex& index)
{
    emit itemActivated(TreeModel::ItemFromIndex(index), index.column());
}

void QTreeCtrlEx::_q_emitItemEntered(const QModelIndex& index)
{
    emit itemEntered(TreeModel::ItemFromIndex(index), index.column());
}

void QTreeCtrlEx::_q_emitItemChanged(const QModelIndex& index)
{
    // Unlike the other forwarders, this one stays silent when the index leads to no item.
    if (TreeItem* pItem = TreeModel::ItemFromIndex(index))
        emit itemChanged(pItem, index.column());
}

void QTreeCtrlEx::_q_emitItemExpanded(const QModelIndex& index)
{
    emit itemExpanded(TreeModel::ItemFromIndex(index));
}

void QTreeCtrlEx::_q_emitItemCollapsed(const QModelIndex& index)
{
    emit itemCollapsed(TreeModel::ItemFromIndex(index));
}

// Either index can be invalid, for example the previous one when the first item becomes current.
void QTreeCtrlEx::_q_emitCurrentItemChanged(const QModelIndex& current, const QModelIndex& previous)
{
    emit currentItemChanged(TreeModel::ItemFromIndex(current), TreeModel::ItemFromIndex(previous));
}

void QTreeCtrlEx::_q_dataChanged(const QModelIndex&, const QModelIndex&) {}

void QTreeCtrlEx::_q_selectionChanged(const QItemSelection&, const QItemSelection&) {}

}  // namespace GXM
