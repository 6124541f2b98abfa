/*
 * Shows the proxy's filtered rows as a table, one page at a time; row r of a page is proxy row
 * (page - 1) * page size + r. The row and page counts are cached by Recount and change only
 * between the begin and end of a model reset, so views see steady numbers while the worker adds
 * records. Filters and sorts pass through the proxy to the store. Resets asked for on another
 * thread reach the model's own thread through a queued signal.
 */
#include "gui/modules/dynenv/DynEnvListModel.h"

#include <QCoreApplication>
#include <QThread>

#include "gui/modules/dynenv/DynEnvDataReportSort.h"
#include "gui/modules/dynenv/DynEnvDataReportSortProxy.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

DynEnvListModel::DynEnvListModel(QObject* pParent) : QAbstractTableModel(pParent)
{
    // The order must follow the Column enum: headerData indexes this list by section, and its
    // length is the column count.
    m_lstHeader << tr("ID") << tr("channel Style") << tr("channel name") << tr("Organization") << tr("Status")
                << tr("Data") << tr("Time") << tr("Operation");
    // The store resets from its worker thread; the rebuild runs on the GUI thread.
    connect(this, &DynEnvListModel::sgnResetModel, this, &DynEnvListModel::sltResetModel);
}

DynEnvListModel::~DynEnvListModel() = default;

void DynEnvListModel::SetDataSource(DynEnvDataReportSort* store)
{
    if (!store)
        return;
    // The new proxy is built and registered before reset() destroys the one it replaces.
    beginResetModel();
    // The proxy registers itself with the store.
    m_pProxy.reset(new DynEnvDataReportSortProxy(store));
    store->SetModelUpdate(this);
    m_pProxy->Invalidate();
    Recount();
    endResetModel();
}

// The proxy object is kept but holds no rows, so the recount gives zero pages and later calls
// through it find nothing.
void DynEnvListModel::DetachSource()
{
    if (!m_pProxy)
        return;
    // The store is about to go: no row of it stays on show.
    beginResetModel();
    m_pProxy->DetachSource();
    Recount();
    endResetModel();
}

int DynEnvListModel::rowCount(const QModelIndex& parent) const
{
    // The rows counted at the last reset: the proxy grows on the worker's thread in between.
    if (parent.isValid() || !m_pProxy || m_nPageCount == 0 || m_nRows == 0)
        return 0;
    // The last page may be short: 45 rows at 20 a page give min(20, 45 - 40) = 5 on page 3.
    return qMin(m_nPageSize, m_nRows - (m_nCurPage - 1) * m_nPageSize);
}

int DynEnvListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_lstHeader.size();
}

QVariant DynEnvListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || m_nPageCount == 0 ||
        index.row() >= rowCount() || !m_pProxy)
        return QVariant();
    DynEnvDataReport r;
    // The cached count may be ahead of the store's present state, so a failed read just gives an
    // empty cell.
    if (!m_pProxy->GetReport((m_nCurPage - 1) * m_nPageSize + index.row(), r))
        return QVariant();
    // The custom roles give the same record fields in every column, so a caller need not know
    // which column was hit.
    switch (role) {
        case ROLE_CHANNEL_ID:
            return r.m_strChannelId;
        case ROLE_DEVICE_ID:
            return r.m_strDevId;
        case ROLE_SENSOR_CODE:
            return r.m_nSensorCode;
        case ROLE_ALARM_STATE:
            return r.m_nAlarmState;
        case Qt::DisplayRole:
            break;
        default:
            return QVariant();
    }
    switch (index.column()) {
        case COL_ID:
            // A running number over all pages: the first row of page 2 at 20 a page shows 21.
            return (m_nCurPage - 1) * m_nPageSize + index.row() + 1;
        case COL_STYLE:
            return GetDynEnvNameByCode(r.m_nSensorCode);
        case COL_NAME:
            return r.m_strChannelName;
        case COL_ORG:
            return r.m_strOrgName;
        case COL_STATUS:
            return GetDynStateName(r.m_nAlarmState, r.m_nSensorCode, r.m_strStatusText, r.m_strUnit,
                                   r.m_fValue, r.m_nLimitType);
        // The integer part picks the format: 23.5 is written as "23.5000", while 0.5, whose
        // integer part is 0, is written as "0.5".
        case COL_DATA:
            // Temperature and humidity are written out here; every other value goes
            // as a number, which the view writes in the operator's locale.
            if (r.m_nSensorCode == 31 || r.m_nSensorCode == 32)
                return static_cast<int>(r.m_fValue) != 0
                           ? QString::number(static_cast<double>(r.m_fValue), 'f', 4)
                           : QString::number(static_cast<double>(r.m_fValue), 'g', 6);
            return r.m_fValue;
        case COL_TIME:
            return r.m_time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        default:
            return QVariant();
    }
}

QVariant DynEnvListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_lstHeader.size())
        return QVariant();
    // The status header shows the chosen state filter in place of its own title, except for an
    // empty filter or the translated "All".
    if (section == COL_STATUS && !m_strStateFilter.isEmpty() &&
        m_strStateFilter != QCoreApplication::translate("QObject", "All"))
        return m_strStateFilter;
    return m_lstHeader.at(section);
}

// Columns other than style and status sort by time, newest first, whatever order the view asks
// for.
void DynEnvListModel::sort(int column, Qt::SortOrder order)
{
    if (!m_pProxy)
        return;
    const int nOrder = order == Qt::AscendingOrder ? 0 : 1;
    if (column == COL_STYLE)
        m_pProxy->Sort(DynEnvDataReportSort::SORT_BY_SENSOR, nOrder, false);
    else if (column == COL_STATUS)
        m_pProxy->Sort(DynEnvDataReportSort::SORT_BY_STATE, nOrder, false);
    else
        m_pProxy->Sort(DynEnvDataReportSort::SORT_BY_TIME, 1, false);
}

// Three batches stored before the queued slot runs cause one rebuild: the first exchange returns
// false and emits, the next two return true.
void DynEnvListModel::ResetModel()
{
    // A re-filter on the GUI thread shows at once; the worker's resets go
    // there queued, joining one already on its way.
    if (QThread::currentThread() == thread())
        sltResetModel();
    else if (!m_bResetQueued.exchange(true))
        emit sgnResetModel();
}

// Must be followed by EndReset on the same thread, as Qt expects the two halves of a reset in
// pairs.
void DynEnvListModel::BeginReset()
{
    beginResetModel();
}

// Recounts before endResetModel, because views ask for the row count as soon as that signal goes
// out.
void DynEnvListModel::EndReset()
{
    Recount();
    endResetModel();
    emit sgnViewModelReseted(m_nCurPage, rowCount(), m_nPageCount, m_nPageSize);
}

void DynEnvListModel::sltResetModel()
{
    // Cleared first: a batch stored while this rebuild reads is reset again.
    m_bResetQueued = false;
    BeginReset();
    EndReset();
}

void DynEnvListModel::Recount()
{
    if (!m_pProxy)
        return;
    m_nRows = m_pProxy->RowCount();
    // Rounds up: 40 rows at 20 a page give 2 pages, 41 give 3, none give 0. SetPageSize keeps the
    // divisor at 1 or more.
    m_nPageCount = (m_nRows + m_nPageSize - 1) / m_nPageSize;
    // A page that no longer exists falls back to the first one, not to the last. With no rows the
    // current page is 1 while the page count is 0.
    if (m_nCurPage <= 0 || m_nCurPage > m_nPageCount)
        m_nCurPage = 1;
}

// Used for page turns: the cached counts stay, so records that arrived since the last reset are
// not counted here.
void DynEnvListModel::Refresh()
{
    beginResetModel();
    endResetModel();
    emit sgnViewModelReseted(m_nCurPage, rowCount(), m_nPageCount, m_nPageSize);
}

void DynEnvListModel::SetPageSize(int n)
{
    if (n < 1 || n == m_nPageSize)
        return;
    m_nPageSize = n;
    // The page number is kept if it still exists, so the records on show change: page 2 starts at
    // record 21 with 20 a page and at record 51 with 50.
    emit sgnResetModel();
}

void DynEnvListModel::GotoPage(int n)
{
    // The old state goes out first, so the page field can be put back after a wrong entry.
    if (n <= 0) {
        emit sgnViewModelReseted(m_nCurPage, rowCount(), m_nPageCount, m_nPageSize);
        n = 1;
    }
    // With five pages, an entry of 9 becomes 5. With no pages the target is 1.
    if (n > m_nPageCount) {
        n = m_nPageCount > 0 ? m_nPageCount : 1;
        emit sgnViewModelReseted(m_nCurPage, rowCount(), m_nPageCount, m_nPageSize);
    }
    if (n == m_nCurPage)
        return;
    m_nCurPage = n;
    Refresh();
}

// FirstPage shares this test, since on page 1 neither move has anywhere to go.
bool DynEnvListModel::ChkPrePageStatus() const
{
    if (m_nPageCount > 0 && m_nCurPage > 1)
        return true;
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO,
            m_nPageCount == 0 ? "it has total page count: 0" : "it has been the first page");
    return false;
}

bool DynEnvListModel::ChkNextPageStatus() const
{
    if (m_nPageCount > 0 && m_nCurPage < m_nPageCount)
        return true;
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO,
            m_nPageCount == 0 ? "it has total page count: 0" : "it has been the last page");
    return false;
}

void DynEnvListModel::PrePage()
{
    if (!ChkPrePageStatus())
        return;
    --m_nCurPage;
    Refresh();
}

void DynEnvListModel::FirstPage()
{
    if (!ChkPrePageStatus())
        return;
    m_nCurPage = 1;
    Refresh();
}

void DynEnvListModel::LastPage()
{
    if (!ChkNextPageStatus())
        return;
    m_nCurPage = m_nPageCount;
    Refresh();
}

void DynEnvListModel::NextPage()
{
    if (!ChkNextPageStatus())
        return;
    ++m_nCurPage;
    Refresh();
}

// Takes a row of the current page and passes on the proxy row.
void DynEnvListModel::SetChecked(int row, bool checked)
{
    if (m_pProxy && row >= 0 && row < rowCount())
        m_pProxy->SetChecked((m_nCurPage - 1) * m_nPageSize + row, checked);
}

bool DynEnvListModel::IsChecked(int row) const
{
    return m_pProxy && row >= 0 && row < rowCount() &&
           m_pProxy->IsChecked((m_nCurPage - 1) * m_nPageSize + row);
}

QList<int> DynEnvListModel::CheckedRows() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
        if (IsChecked(row))
            rows << row;
    return rows;
}

void DynEnvListModel::ClearCheckedRows()
{
    for (int row : CheckedRows())
        SetChecked(row, false);
}

void DynEnvListModel::SetTypeFilter(int type, int stateMode)
{
    // Done before the filter changes, while the page rows still stand for the records on show.
    ClearCheckedRows();
    if (m_pProxy)
        m_pProxy->SetTypeFilter(type, stateMode);
}

void DynEnvListModel::SetStateFilter(const QString& strText)
{
    m_strStateFilter = strText;
    ClearCheckedRows();
    if (m_pProxy)
        m_pProxy->SetStateText(strText);
    // The header text depends on the filter, and a model reset is not certain to follow when there
    // is no proxy.
    emit headerDataChanged(Qt::Horizontal, COL_STATUS, COL_STATUS);
}

}  // namespace GXM
