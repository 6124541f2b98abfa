#include "gui/common/QAlarmSortProxyModel.h"

#include <QSet>
#include <QStandardItemModel>
#include <algorithm>

#include "gui/common/QIpv4Text.h"

namespace GXM {

QAlarmSortProxyModel::QAlarmSortProxyModel(QObject* pParent) : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    setSortLocaleAware(true);
}

bool QAlarmSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() == 1 && right.column() == 1)
        return CompareIpv4Text(left.data().toString().toStdString(), right.data().toString().toStdString()) <
               0;
    return QSortFilterProxyModel::lessThan(left, right);
}

int AlarmHandleStateFromBit(int64_t nBits, int nCurrent)
{
    int32_t nLow = static_cast<int32_t>(static_cast<uint32_t>(nBits & 0xffffffff));
    if (nLow <= 0)
        return nCurrent;
    int nState = 0;
    while (nLow > 1) {
        nLow /= 2;
        ++nState;
    }
    return nState;
}

QStringList TrimAlarmRows(QStandardItemModel& model, int nKeyColumn, int nLimit, int nTrimmed)
{
    if (model.rowCount() < nLimit)
        return {};
    auto keyAt = [&](int r) {
        const QStandardItem* pItem = model.item(r, nKeyColumn);
        return pItem ? pItem->data(Qt::UserRole).toString() : QString();
    };
    // The oldest go, whatever the header shows: the source rows are in arrival order.
    const int nCount = std::min(nTrimmed, model.rowCount());
    QStringList keys;
    for (int r = 0; r < nCount; ++r)
        keys << keyAt(r);
    model.removeRows(0, nCount);
    // A key that a later row still holds keeps its record.
    QSet<QString> kept;
    for (int r = 0; r < model.rowCount(); ++r)
        kept.insert(keyAt(r));
    QStringList gone;
    for (const QString& strKey : keys)
        if (!kept.contains(strKey) && !gone.contains(strKey))
            gone << strKey;
    return gone;
}

int SetAlarmRowsText(QStandardItemModel& model, int nKeyColumn, const QString& strKey, int nColumn,
                     const QString& strText)
{
    int nChanged = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QStandardItem* pKey = model.item(r, nKeyColumn);
        QStandardItem* pItem = model.item(r, nColumn);
        if (pKey && pItem && pKey->data(Qt::UserRole).toString() == strKey) {
            pItem->setText(strText);
            ++nChanged;
        }
    }
    return nChanged;
}

}  // namespace GXM
