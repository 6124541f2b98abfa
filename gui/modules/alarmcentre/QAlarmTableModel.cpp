#include "gui/modules/alarmcentre/QAlarmTableModel.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace GXM {

QAlarmTableModel::QAlarmTableModel(int nLimit, QObject* pParent)
    : QAbstractTableModel(pParent), m_nLimit(std::max(1, nLimit))
{
}

int QAlarmTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int QAlarmTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant QAlarmTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size()))
        return QVariant();
    const Alarm_Info& a = *m_rows[static_cast<size_t>(index.row())];
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_checked.value(&a) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::ForegroundRole && index.column() == ColState &&
        a.m_nDealState == Alarm_DealWith_UnProcessed)
        return QBrush(QColor(0xe5, 0x48, 0x4d));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    switch (index.column()) {
        case ColSN:
            return m_bNumberByLevel ? QStringLiteral("%1-%2").arg(a.m_nAlarmLevel).arg(a.m_nSN)
                                    : QString::number(a.m_nSN);
        case ColLevel:
            return tr("Level %1").arg(a.m_nAlarmLevel);
        case ColSource:
            return QString::fromStdString(a.m_strChnName.empty() ? a.m_strDevName : a.m_strChnName);
        case ColType:
            return AlarmTypeName(a.m_nAlarmType);
        case ColTime:
            return a.m_alarmTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case ColStatus:
            return a.m_nAlarmStatus == 2 ? tr("Disappeared") : tr("Occurred");
        case ColState:
            return GetDealWithStateText(a.m_nDealState);
        case ColScheme:
            return QString::fromStdString(a.m_strSchemeName);
        case ColMessage:
            return QString::fromStdString(a.m_strAlarmDesc);
        default:
            return QVariant();
    }
}

QVariant QAlarmTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
        case ColSN:
            return tr("SN");
        case ColLevel:
            return tr("Level");
        case ColSource:
            return tr("Source");
        case ColType:
            return tr("Type");
        case ColTime:
            return tr("Time");
        case ColStatus:
            return tr("Status");
        case ColState:
            return tr("Handling");
        case ColScheme:
            return tr("Scheme");
        case ColMessage:
            return tr("Description");
        case ColOperation:
            return tr("Operation");
        default:
            return QVariant();
    }
}

Qt::ItemFlags QAlarmTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == ColCheck)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool QAlarmTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != ColCheck || role != Qt::CheckStateRole ||
        index.row() >= static_cast<int>(m_rows.size()))
        return false;
    const Alarm_Info* p = m_rows[static_cast<size_t>(index.row())].get();
    if (value.toInt() == Qt::Checked)
        m_checked.insert(p, true);
    else
        m_checked.remove(p);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void QAlarmTableModel::AddAlarms(const std::vector<AlarmInfoPtr>& alarms)
{
    if (alarms.empty())
        return;
    // Of a batch larger than the table only the newest fit.
    const size_t nTake = std::min(alarms.size(), static_cast<size_t>(m_nLimit));
    const size_t nFirst = alarms.size() - nTake;
    const size_t nKeep = std::min(m_rows.size(), static_cast<size_t>(m_nLimit) - nTake);
    if (nKeep < m_rows.size()) {
        beginRemoveRows(QModelIndex(), static_cast<int>(nKeep), static_cast<int>(m_rows.size()) - 1);
        while (m_rows.size() > nKeep) {
            m_checked.remove(m_rows.back().get());
            m_rows.pop_back();
        }
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, static_cast<int>(nTake) - 1);
    for (size_t i = nFirst; i < alarms.size(); ++i)
        m_rows.push_front(alarms[i]);
    endInsertRows();
}

void QAlarmTableModel::Reset(const std::vector<AlarmInfoPtr>& alarms)
{
    beginResetModel();
    m_rows.clear();
    m_checked.clear();
    const size_t nTake = std::min(alarms.size(), static_cast<size_t>(m_nLimit));
    for (size_t i = alarms.size() - nTake; i < alarms.size(); ++i)
        m_rows.push_front(alarms[i]);
    endResetModel();
}

int QAlarmTableModel::RowOf(const Alarm_Info* pInfo) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].get() == pInfo)
            return static_cast<int>(i);
    return -1;
}

void QAlarmTableModel::AlarmChanged(const Alarm_Info* pInfo)
{
    const int nRow = RowOf(pInfo);
    if (nRow >= 0)
        emit dataChanged(index(nRow, 0), index(nRow, ColCount - 1));
}

AlarmInfoPtr QAlarmTableModel::At(int nRow) const
{
    return nRow >= 0 && nRow < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(nRow)] : nullptr;
}

std::vector<AlarmInfoPtr> QAlarmTableModel::Checked() const
{
    std::vector<AlarmInfoPtr> out;
    for (const AlarmInfoPtr& a : m_rows)
        if (m_checked.value(a.get()))
            out.push_back(a);
    return out;
}

void QAlarmTableModel::CheckAll(bool bCheck)
{
    m_checked.clear();
    if (bCheck)
        for (const AlarmInfoPtr& a : m_rows)
            m_checked.insert(a.get(), true);
    if (!m_rows.empty())
        emit dataChanged(index(0, ColCheck), index(static_cast<int>(m_rows.size()) - 1, ColCheck),
                         {Qt::CheckStateRole});
}

int QAlarmTableModel::UnprocessedCount() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const AlarmInfoPtr& a) {
        return a->m_nDealState == Alarm_DealWith_UnProcessed;
    }));
}

}  // namespace GXM
