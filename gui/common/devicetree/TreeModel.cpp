#include "gui/common/devicetree/TreeModel.h"

#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

TreeModel::TreeModel(QTreeCtrlEx* pTreeCtrl, QObject* pParent)
    : QAbstractItemModel(pParent), m_pRootItem(new TreeItem(pTreeCtrl, nullptr)), m_pTreeCtrl(pTreeCtrl)
{
}

TreeModel::~TreeModel()
{
    delete m_pRootItem;
}

TreeItem* TreeModel::ItemOrRoot(const QModelIndex& index) const
{
    return index.isValid() ? ItemFromIndex(index) : m_pRootItem;
}

QModelIndex TreeModel::index(int nRow, int nColumn, const QModelIndex& parent) const
{
    if (!hasIndex(nRow, nColumn, parent))
        return QModelIndex();
    TreeItem* pChild = ItemOrRoot(parent)->child(nRow);
    return pChild ? createIndex(nRow, nColumn, pChild) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeItem* pParent = ItemFromIndex(index)->parent();
    if (!pParent || pParent == m_pRootItem)
        return QModelIndex();
    return createIndex(pParent->row(), 0, pParent);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return ItemOrRoot(parent)->childCount();
}

int TreeModel::columnCount(const QModelIndex& parent) const
{
    return ItemOrRoot(parent)->columnCount();
}

QVariant TreeModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid())
        return QVariant();
    TreeItem* pItem = ItemFromIndex(index);
    switch (nRole) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return pItem->data(index.column());
        case Qt::DecorationRole:
            return pItem->GetIcon() ? QVariant(*pItem->GetIcon()) : QVariant();
        case Qt::CheckStateRole:
            return pItem->GetCheckState() != -1 ? QVariant(pItem->GetCheckState()) : QVariant();
        default:
            return QVariant();
    }
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int nRole)
{
    if (!index.isValid())
        return true;
    TreeItem* pItem = ItemFromIndex(index);
    if (nRole == Qt::CheckStateRole) {
        const int nState = value.toInt();
        if (value.canConvert<int>() && (nState == Qt::Unchecked || nState == Qt::Checked)) {
            pItem->SetCheckState(nState);
            emit dataChanged(index, index);
        }
    } else if (nRole == Qt::EditRole) {
        pItem->setData(0, value.toString());
        emit dataChanged(index, index);
    }
    return true;
}

QVariant TreeModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    if (orientation == Qt::Horizontal && nRole == Qt::DisplayRole)
        return m_pRootItem->data(nSection);
    return QVariant();
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemFlags(ItemFromIndex(index)->flags());
}

void TreeModel::beginRemoveRows(const QModelIndex& parent, int nFirst, int nLast)
{
    QAbstractItemModel::beginRemoveRows(parent, nFirst, nLast);
}

void TreeModel::endRemoveRows()
{
    QAbstractItemModel::endRemoveRows();
}

void TreeModel::beginInsertRows(const QModelIndex& parent, int nFirst, int nLast)
{
    QAbstractItemModel::beginInsertRows(parent, nFirst, nLast);
}

void TreeModel::endInsertRows()
{
    QAbstractItemModel::endInsertRows();
}

void TreeModel::beginResetModel()
{
    QAbstractItemModel::beginResetModel();
}

void TreeModel::endResetModel()
{
    QAbstractItemModel::endResetModel();
}

void TreeModel::InsertChild(int nRow, TreeItem* pItem, TreeItem* pParentItem)
{
    if (!pItem || !pParentItem)
        return;
    pParentItem->insertChild(nRow, pItem);
    if (pParentItem == m_pRootItem)
        m_pTopItem = pItem;
}

TreeItem* TreeModel::ItemFromIndex(const QModelIndex& index)
{
    return static_cast<TreeItem*>(index.internalPointer());
}

QModelIndex TreeModel::IndexFromItem(TreeItem* pItem, int nColumn) const
{
    if (!pItem || pItem == m_pRootItem)
        return QModelIndex();
    return createIndex(pItem->row(), nColumn, pItem);
}

}  // namespace GXM
