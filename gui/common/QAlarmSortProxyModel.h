#pragma once

#include <QSortFilterProxyModel>

#include <cstdint>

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

}  // namespace GXM
