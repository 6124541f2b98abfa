#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

#include <cstdint>

class QStandardItemModel;

namespace GXM {

// The sort of the alarm lists of the alarm-host and door pages: the address
// column (1) orders as dotted IPv4 numbers, every other column as Qt does.
class QAlarmSortProxyModel : public QSortFilterProxyModel {
public:
    explicit QAlarmSortProxyModel(QObject* pParent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The handle state a confirmation's single bit (1 << state) stands for: the
// highest set bit of its low 32 bits. A field of 0 or below holds no state and
// keeps the current one, so a bad field can never stall the list.
int AlarmHandleStateFromBit(int64_t nBits, int nCurrent);

// The alarm lists keep their source rows in arrival order with each alarm's
// key as user data of one column. At nLimit rows or more the nTrimmed oldest
// go; the keys returned are those no remaining row holds, whose records go too.
QStringList TrimAlarmRows(QStandardItemModel& model, int nKeyColumn, int nLimit, int nTrimmed);
// Writes the state text into every row holding the key; how many rows it changed.
int SetAlarmRowsText(QStandardItemModel& model, int nKeyColumn, const QString& strKey, int nColumn,
                     const QString& strText);

}  // namespace GXM
