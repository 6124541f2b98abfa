/*
 * Holds the rows of one alarm or event table in a deque and serves them to Qt views, with ticks
 * kept apart in a hash keyed by the record's address. Rows come in through AddAlarms or Reset and
 * go out by eviction, RemoveAlarms or Reset, and the ticks of leaving rows are dropped on the same
 * path, because CheckedCount and AllChecked rest on the hash's size. A column number becomes a
 * field by way of the layout's table, and data answers by field. The free function at the end
 * hooks into dataChanged to copy one tick to a selected block.
 */
#include "gui/modules/alarmcentre/QAlarmTableModel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSet>

#include <memory>

#include "gui/common/QCommon.h"
#include "gui/modules/alarmcentre/QAlarmManageSystemEventDlg.h"

#include <algorithm>

namespace GXM {

namespace {

// The field number is a value of the model's private Field enum written as a plain int, and
// FieldOf casts it back, so the numbers below must follow that enum's order.
struct ColumnSpec {
    int field;
    const char* header;
};

// The alarm tables' columns, then the system events'.
const ColumnSpec kAlarmColumns[] = {
    {0, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "SN")},
    {1, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "Dealwith State")},
    {2, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "AlarmType")},
    {3, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "Time")},
    {4, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "EventType")},
    {5, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "Device")},
    {6, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "Channel")},
    {7, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "AlarmLevel")},
    {8, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "AlarmID")},
    {9, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "Operation")},
};
// The position is the EventColumn and the number is the field shown: column 1 holds 3, FieldTime,
// and column 3 holds 10, FieldSource. columnCount comes from the enum and indexes this array, so
// both must change together.
const ColumnSpec kEventColumns[] = {
    {0, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "SN")},
    {3, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "Time")},
    {2, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "AlarmType")},
    {10, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "HostCode")},
    {11, QT_TRANSLATE_NOOP("GXM::QAlarmTableModel", "AlarmInfo")},
};

}  // namespace

// A limit of 0 or less becomes 1, so a non-empty batch in AddAlarms has at least one row to
// insert.
QAlarmTableModel::QAlarmTableModel(int nLimit, QObject* pParent, Layout layout)
    : QAbstractTableModel(pParent), m_nLimit(std::max(1, nLimit)), m_layout(layout)
{
}

QAlarmTableModel::Field QAlarmTableModel::FieldOf(int nColumn) const
{
    // Guards the array lookups below; FieldNone makes data show no text.
    if (nColumn < 0 || nColumn >= columnCount())
        return FieldNone;
    return static_cast<Field>(m_layout == AlarmColumns ? kAlarmColumns[nColumn].field
                                                       : kEventColumns[nColumn].field);
}

int QAlarmTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int QAlarmTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_layout == AlarmColumns ? int(ColCount) : int(EvColCount);
}

QVariant QAlarmTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size()))
        return QVariant();
    const Alarm_Info& a = *m_rows[static_cast<size_t>(index.row())];
    const Field field = FieldOf(index.column());
    // An address missing from the hash reads as false, so unticked rows need no entry. Tables
    // without boxes fall through to the empty value below, which keeps the view from drawing a
    // box.
    if (role == Qt::CheckStateRole && field == FieldSN && Checkable())
        return m_checked.value(&a) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    switch (field) {
        case FieldSN:
            // Level 3 with number 5 reads "3-5" when numbered by level, otherwise "5".
            return m_bNumberByLevel ? QStringLiteral("%1-%2").arg(a.m_nAlarmLevel).arg(a.m_nSN)
                                    : QString::number(a.m_nSN);
        case FieldState:
            return GetDealWithStateText(a.m_nDealState);
        case FieldType:
            return m_layout == EventColumns ? QAlarmManageSystemEventDlg::EventName(a.m_nAlarmType)
                                            : AlarmTypeName(a.m_nAlarmType);
        case FieldTime:
            return a.m_alarmTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case FieldStatus:
            return AlarmStateName(a.m_nAlarmStatus);
        case FieldDevice:
            return QString::fromStdString(a.m_strDevName);
        case FieldChannel:
            return QString::fromStdString(a.m_strChnName);
        case FieldLevel:
            return QStringLiteral("%1%2").arg(tr("Level")).arg(a.m_nAlarmLevel);
        case FieldAlarmId:
            return QString::fromStdString(a.m_strAlarmId);
        case FieldSource:
            // A server event's source code.
            return QString::fromStdString(a.m_strChnId);
        case FieldMessage:
            return QString::fromStdString(a.m_strAlarmDesc);
        // FieldOperation ends here as well, so that column has no text from the model.
        default:
            return QVariant();
    }
}

QVariant QAlarmTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers get no text, and the section test guards the array lookup.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QVariant();
    return tr(m_layout == AlarmColumns ? kAlarmColumns[section].header : kEventColumns[section].header);
}

Qt::ItemFlags QAlarmTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == ColCheck && Checkable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// The tick box is the one thing a view can edit; other roles, columns or tables without boxes get
// false and change nothing.
bool QAlarmTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !Checkable() || index.column() != ColCheck || role != Qt::CheckStateRole ||
        index.row() >= static_cast<int>(m_rows.size()))
        return false;
    const Alarm_Info* p = m_rows[static_cast<size_t>(index.row())].get();
    // Unticking removes the entry rather than storing false, so the hash's size stays the number
    // of ticked rows. A partial state counts as unticked.
    if (value.toInt() == Qt::Checked)
        m_checked.insert(p, true);
    else
        m_checked.remove(p);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

std::vector<AlarmInfoPtr> QAlarmTableModel::AddAlarms(const std::vector<AlarmInfoPtr>& alarms)
{
    std::vector<AlarmInfoPtr> evicted;
    if (alarms.empty())
        return evicted;
    if (m_bAppend) {
        // The inner min keeps the unsigned subtraction from wrapping after SetLimit went below the
        // row count: 50 rows under a limit of 20 give 20 - 20 = 0 rows of room.
        const size_t nRoom =
            static_cast<size_t>(m_nLimit) - std::min(m_rows.size(), static_cast<size_t>(m_nLimit));
        const size_t nTake = std::min(alarms.size(), nRoom);
        // Without this return a full table would announce an insertion whose last row lies before
        // its first.
        if (nTake == 0)
            return evicted;
        const int nAt = static_cast<int>(m_rows.size());
        beginInsertRows(QModelIndex(), nAt, nAt + static_cast<int>(nTake) - 1);
        for (size_t i = 0; i < nTake; ++i)
            m_rows.push_back(alarms[i]);
        endInsertRows();
        return evicted;
    }
    // Of a batch larger than the table only the newest fit.
    const size_t nTake = std::min(alarms.size(), static_cast<size_t>(m_nLimit));
    const size_t nFirst = alarms.size() - nTake;
    // With a limit of 5, 4 rows and a batch of 3, nKeep is 2 and the two oldest rows leave. With a
    // batch of 7, nTake is 5, nFirst is 2 and nKeep is 0: every old row leaves and the batch's
    // first two go straight to the evicted list.
    const size_t nKeep = std::min(m_rows.size(), static_cast<size_t>(m_nLimit) - nTake);
    if (nKeep < m_rows.size()) {
        beginRemoveRows(QModelIndex(), static_cast<int>(nKeep), static_cast<int>(m_rows.size()) - 1);
        // The tick goes with its row, or the hash would count a row that is gone. Taking from the
        // back lists the evicted oldest first.
        while (m_rows.size() > nKeep) {
            m_checked.remove(m_rows.back().get());
            evicted.push_back(m_rows.back());
            m_rows.pop_back();
        }
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, static_cast<int>(nTake) - 1);
    // The batch is oldest first, so pushing each to the front leaves the newest in row 0.
    for (size_t i = nFirst; i < alarms.size(); ++i)
        m_rows.push_front(alarms[i]);
    endInsertRows();
    // Of a batch larger than the table the oldest never got a row.
    for (size_t i = 0; i < nFirst; ++i)
        evicted.push_back(alarms[i]);
    return evicted;
}

void QAlarmTableModel::RemoveAlarms(const std::vector<AlarmInfoPtr>& alarms)
{
    if (alarms.empty() || m_rows.empty())
        return;
    // A set of addresses lets one pass over the rows find them, instead of a search per alarm.
    QSet<const Alarm_Info*> gone;
    for (const AlarmInfoPtr& a : alarms)
        gone.insert(a.get());
    // Runs of leaving rows, bottom first so the rows above keep their numbers.
    std::vector<std::pair<int, int>> runs;
    // If rows 2, 3 and 5 leave, row 5 opens the run (5,5), row 3 opens (3,3) and row 2 widens that
    // to (2,3).
    for (int nRow = static_cast<int>(m_rows.size()) - 1; nRow >= 0; --nRow) {
        if (!gone.contains(m_rows[static_cast<size_t>(nRow)].get()))
            continue;
        if (!runs.empty() && runs.back().first == nRow + 1)
            runs.back().first = nRow;
        else
            runs.emplace_back(nRow, nRow);
    }
    if (runs.empty())
        return;
    // The ticks go first, because their keys are read from the rows about to be erased.
    const auto drop = [&](int nFirst, int nLast) {
        for (int n = nFirst; n <= nLast; ++n)
            m_checked.remove(m_rows[static_cast<size_t>(n)].get());
        m_rows.erase(m_rows.begin() + nFirst, m_rows.begin() + nLast + 1);
    };
    // Many scattered runs cost a view more one by one than all at once.
    if (runs.size() > 64) {
        // The runs are still dropped bottom first inside the reset, which costs the views their
        // selection.
        beginResetModel();
        for (const auto& r : runs)
            drop(r.first, r.second);
        endResetModel();
        return;
    }
    for (const auto& r : runs) {
        // Views expect the row numbers as they are before the removal, so the announcement comes
        // before the erase.
        beginRemoveRows(QModelIndex(), r.first, r.second);
        drop(r.first, r.second);
        endRemoveRows();
    }
}

void QAlarmTableModel::Reset(const std::vector<AlarmInfoPtr>& alarms)
{
    beginResetModel();
    m_rows.clear();
    m_checked.clear();
    // With a limit of 3 and five alarms, an appending table keeps the first three in order, while
    // the other kind keeps the last three with the fifth on top.
    const size_t nTake = std::min(alarms.size(), static_cast<size_t>(m_nLimit));
    if (m_bAppend)
        m_rows.insert(m_rows.end(), alarms.begin(), alarms.begin() + static_cast<std::ptrdiff_t>(nTake));
    else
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

// An alarm without a row here is ignored. No roles are named in the signal, so the whole row is
// drawn afresh and SpreadTicksOverSelection does not take it for a tick.
void QAlarmTableModel::AlarmChanged(const Alarm_Info* pInfo)
{
    const int nRow = RowOf(pInfo);
    if (nRow >= 0)
        emit dataChanged(index(nRow, 0), index(nRow, columnCount() - 1));
}

// A row out of range, such as the -1 of an invalid index, gives a null pointer.
AlarmInfoPtr QAlarmTableModel::At(int nRow) const
{
    return nRow >= 0 && nRow < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(nRow)] : nullptr;
}

// Walks the rows rather than the hash, so the result is in table order.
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
    // An empty table has no valid index to name in the signal.
    if (!m_rows.empty())
        emit dataChanged(index(0, ColCheck), index(static_cast<int>(m_rows.size()) - 1, ColCheck),
                         {Qt::CheckStateRole});
}

void QAlarmTableModel::SetRowsChecked(const QModelIndexList& rows, bool bCheck)
{
    // One signal covers the span from the lowest to the highest row touched: rows 2, 7 and 4
    // announce 2 to 7. Still -1 means no row was in range.
    int nFirst = -1;
    int nLast = -1;
    for (const QModelIndex& index : rows) {
        const int nRow = index.row();
        if (nRow < 0 || nRow >= static_cast<int>(m_rows.size()))
            continue;
        const Alarm_Info* p = m_rows[static_cast<size_t>(nRow)].get();
        if (bCheck)
            m_checked.insert(p, true);
        else
            m_checked.remove(p);
        nFirst = nFirst < 0 ? nRow : std::min(nFirst, nRow);
        nLast = std::max(nLast, nRow);
    }
    if (nFirst >= 0 && Checkable())
        emit dataChanged(index(nFirst, ColCheck), index(nLast, ColCheck), {Qt::CheckStateRole});
}

void QAlarmTableModel::SetLimit(int nLimit)
{
    m_nLimit = std::max(1, nLimit);
}

void QAlarmTableModel::Uncheck(const Alarm_Info* pInfo)
{
    // An alarm that was not ticked ends here, without the linear search of RowOf.
    if (!m_checked.remove(pInfo))
        return;
    const int nRow = RowOf(pInfo);
    if (nRow >= 0)
        emit dataChanged(index(nRow, ColCheck), index(nRow, ColCheck), {Qt::CheckStateRole});
}

int QAlarmTableModel::UnprocessedCount() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const AlarmInfoPtr& a) {
        return a->m_nDealState == Alarm_DealWith_UnProcessed;
    }));
}

void SpreadTicksOverSelection(QAbstractItemView* pView, QAlarmTableModel* pModel)
{
    // SetRowsChecked emits dataChanged from inside this handler, and the flag makes that nested
    // call return at once. It lives on the heap because the handler outlasts this function.
    auto bSpreading = std::make_shared<bool>(false);
    QObject::connect(pModel, &QAbstractItemModel::dataChanged, pView,
                     [=](const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles) {
                         if (*bSpreading || !roles.contains(Qt::CheckStateRole) ||
                             first.row() != last.row() || first.column() != QAlarmTableModel::ColCheck ||
                             pView->model() != pModel)
                             return;
                         // Fetched on each call, since a view gets a new selection model when its
                         // model is set.
                         QItemSelectionModel* pSelection = pView->selectionModel();
                         // A tick on a row outside the selection changes that row alone.
                         if (!pSelection || !pSelection->isRowSelected(first.row(), QModelIndex()))
                             return;
                         const QModelIndexList rows = pSelection->selectedRows(QAlarmTableModel::ColCheck);
                         if (rows.size() < 2)
                             return;
                         *bSpreading = true;
                         // The state is read back from the cell just changed, so the block follows
                         // the new tick.
                         pModel->SetRowsChecked(rows, first.data(Qt::CheckStateRole).toInt() == Qt::Checked);
                         *bSpreading = false;
                     });
}

}  // namespace GXM
