#pragma once

#include <QAbstractItemModel>

namespace GXM {

class QTreeCtrlEx;
class TreeItem;

// The one-column model behind every device tree view. It answers from the
// items and never changes the tree itself: the control changes it and
// brackets each change with the notices made public here.
class TreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    TreeModel(QTreeCtrlEx* pTreeCtrl, QObject* pParent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int nRow, int nColumn, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int nRole) override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    virtual void beginRemoveRows(const QModelIndex& parent, int nFirst, int nLast);
    virtual void endRemoveRows();
    virtual void beginInsertRows(const QModelIndex& parent, int nFirst, int nLast);
    virtual void endInsertRows();
    virtual void beginResetModel();
    virtual void endResetModel();

    // An item put below the invisible root becomes the top item.
    void InsertChild(int nRow, TreeItem* pItem, TreeItem* pParentItem);
    static TreeItem* ItemFromIndex(const QModelIndex& index);
    QModelIndex IndexFromItem(TreeItem* pItem, int nColumn = 0) const;

    TreeItem* TopItem() const { return m_pTopItem; }
    void SetTopItem(TreeItem* pItem) { m_pTopItem = pItem; }
    TreeItem* RootItem() const { return m_pRootItem; }

private:
    TreeItem* ItemOrRoot(const QModelIndex& index) const;

    TreeItem* m_pTopItem = nullptr;  // a child of m_pRootItem
    TreeItem* m_pRootItem;
    QTreeCtrlEx* m_pTreeCtrl;
};

}  // namespace GXM
