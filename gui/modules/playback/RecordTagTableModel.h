#pragma once

#include <QMap>
#include <QStandardItemModel>

// A tag table whose first column carries a check box per row. The marks are
// kept by row number and dropped on every structural or data change, so a
// refilled or renumbered table never shows marks of rows that moved.
class RecordTagTableModel : public QStandardItemModel {
    Q_OBJECT
public:
    RecordTagTableModel(int nRows, int nColumns, QObject* pParent = nullptr);

    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int nRole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void clearMapCheckState();

private:
    QMap<int, int> m_mapCheckState;
};
