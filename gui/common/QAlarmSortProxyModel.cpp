#include "gui/common/QAlarmSortProxyModel.h"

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

}  // namespace GXM
