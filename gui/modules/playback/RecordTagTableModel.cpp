/*
 * Keeps check marks for the first column in a map beside the standard items instead of in them.
 * data and setData divert the check role of column 0 to that map and pass the rest to the base
 * model, while the constructor ties the base model's change signals to clearMapCheckState.
 */
#include "gui/modules/playback/RecordTagTableModel.h"

RecordTagTableModel::RecordTagTableModel(int nRows, int nColumns, QObject* pParent)
    : QStandardItemModel(nRows, nColumns, pParent)
{
    connect(this, &QAbstractItemModel::modelReset, this, &RecordTagTableModel::clearMapCheckState);
    connect(this, &QAbstractItemModel::rowsInserted, this, &RecordTagTableModel::clearMapCheckState);
    connect(this, &QAbstractItemModel::rowsMoved, this, &RecordTagTableModel::clearMapCheckState);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RecordTagTableModel::clearMapCheckState);
    // The base setData emits this when a value changes, so editing a text in one row drops the
    // marks of all rows.
    connect(this, &QAbstractItemModel::dataChanged, this, &RecordTagTableModel::clearMapCheckState);
}

QVariant RecordTagTableModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid())
        return QVariant();
    // A row without an entry reads as unchecked, so an empty map means that no row is marked.
    if (nRole == Qt::CheckStateRole && index.column() == 0)
        return m_mapCheckState.value(index.row(), Qt::Unchecked);
    return QStandardItemModel::data(index, nRole);
}

bool RecordTagTableModel::setData(const QModelIndex& index, const QVariant& value, int nRole)
{
    if (!index.isValid())
        return false;
    if (nRole == Qt::CheckStateRole && index.column() == 0) {
        // No signal: a mark of its own must not clear the others.
        m_mapCheckState[index.row()] = value == QVariant(int(Qt::Checked)) ? Qt::Checked : Qt::Unchecked;
        return true;
    }
    return QStandardItemModel::setData(index, value, nRole);
}

Qt::ItemFlags RecordTagTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without this flag views would not let the user toggle the box.
    if (index.column() == 0)
        return QStandardItemModel::flags(index) | Qt::ItemIsUserCheckable;
    return QStandardItemModel::flags(index);
}

void RecordTagTableModel::clearMapCheckState()
{
    if (!m_mapCheckState.isEmpty())
        m_mapCheckState.clear();
}
