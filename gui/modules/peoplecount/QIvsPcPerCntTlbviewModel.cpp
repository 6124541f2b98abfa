/*
 * Collects counting records by period and serves them to the views one page at a time. AddRecords
 * merges into m_store under the mutex, but the rows change only when UpdatePageCount takes over
 * the store's size and resets the model. Each page change ends in sgnViewModelReseted, whose
 * receivers then ask for the page's points and labels. Those go through data(), which locks the
 * mutex itself, so neither the signal nor a call to data() may be made with the mutex held.
 */
#include "gui/modules/peoplecount/QIvsPcPerCntTlbviewModel.h"

#include <QDateTime>

#include <algorithm>
#include <iterator>

#include "gui/common/QNoDstDateTime.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

// One row's two points; the maximum only ever rises.
void AddPoints(int x, quint64 a, quint64 b, QVector<QPointF>& in, QVector<QPointF>& out, quint64& nMax)
{
    nMax = std::max(nMax, std::max(a, b));
    in.append(QPointF(x, static_cast<double>(a)));
    out.append(QPointF(x, static_cast<double>(b)));
}

void LogPaging(const char* pszFunction, const char* pszText)
{
    // The text goes in as an argument to "%s", so a percent sign in it is not read as a format.
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "%s: %s", pszFunction, pszText);
}

}  // namespace

QIvsPcPerCntTlbviewModel::QIvsPcPerCntTlbviewModel(QObject* pParent) : QAbstractTableModel(pParent)
{
    m_headers << tr("Sequence") << tr("Start Time") << tr("End Time") << tr("Count In") << tr("Count Out");
}

// The map sorts by this pair, so rows come in order of start time, then of end time.
QIvsPcPerCntTlbviewModel::Key QIvsPcPerCntTlbviewModel::KeyOf(const Record& record)
{
    // Keyed by the pair, not the product of the two times: products of different
    // spans can coincide and would sum unrelated periods into one row.
    return {static_cast<uint32_t>(record.nStartTime), static_cast<uint32_t>(record.nEndTime)};
}

quint64 QIvsPcPerCntTlbviewModel::Compensated(int32_t nCount, float fFactor)
{
    // The count is read as unsigned and the quotient is cut, not rounded: 100 with a factor of
    // 0.87 is 114.9 and shows as 114. A negative factor ends in 0.
    const double factor = fFactor == 0.0f ? 1.0 : static_cast<double>(fFactor);
    const double value = static_cast<double>(static_cast<uint32_t>(nCount)) / factor;
    return value <= 0.0 ? 0 : static_cast<quint64>(value);
}

QString QIvsPcPerCntTlbviewModel::TimeFormat(int nStatUnit)
{
    return nStatUnit >= 2 && nStatUnit <= 4 ? QStringLiteral("yyyy-MM-dd")
                                            : QStringLiteral("yyyy-MM-dd hh:mm:ss");
}

int QIvsPcPerCntTlbviewModel::rowCount(const QModelIndex&) const
{
    const int n = m_nShownSize;
    if (n == 0 || m_nPageCount == 0)
        return 0;
    const int r = m_nRowsPerPage;
    // A page that is full up to its end has all its rows, the last one has the rest. With 45 rows,
    // page 2 leaves 5 and gives 20; page 3 falls to -15 and gives 45 - 40 = 5.
    return n - r * m_nCurPage >= 0 ? r : n - r * (m_nCurPage - 1);
}

int QIvsPcPerCntTlbviewModel::columnCount(const QModelIndex&) const
{
    return m_headers.size();
}

QVariant QIvsPcPerCntTlbviewModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() < 0 || index.column() < 0 ||
        m_nPageCount == 0 || index.row() >= rowCount())
        return QVariant();
    // The row's place in the whole store: row 4 on page 3 is 2 * 20 + 4 = 44, shown as number 45.
    // Computed in 64 bits so the product cannot overflow.
    const long long i = static_cast<long long>(m_nCurPage - 1) * m_nRowsPerPage + index.row();
    Record record;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // The store may have been cleared since the last reset while rowCount still reports the
        // old rows; these then read as empty.
        if (i < 0 || i >= static_cast<long long>(m_store.size()))
            return QVariant();
        // Map iterators cannot jump, so this walks from the first record. The record is copied so
        // that the formatting below runs without the lock.
        record = std::next(m_store.begin(), static_cast<long>(i))->second;
    }
    const QString format = TimeFormat(m_nStatUnit);
    switch (index.column()) {
        case 0:
            return static_cast<int>(i + 1);
        case 1:
            return QNoDstDateTime::fromTime_t(static_cast<uint32_t>(record.nStartTime)).toString(format);
        case 2:
            return QNoDstDateTime::fromTime_t(static_cast<uint32_t>(record.nEndTime)).toString(format);
        case 3:
            return Compensated(record.nEnteredSubTotal, m_fCompensate);
        case 4:
            return Compensated(record.nExitedSubtotal, m_fCompensate);
        default:
            return QVariant();
    }
}

QVariant QIvsPcPerCntTlbviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}

void QIvsPcPerCntTlbviewModel::EmitReseted()
{
    // Call without m_mutex held: a directly connected slot may come back into data() and would
    // block on it.
    emit sgnViewModelReseted(m_nCurPage, rowCount(), m_nPageCount, m_nRowsPerPage);
}

void QIvsPcPerCntTlbviewModel::ResetViewModel()
{
    beginResetModel();
    endResetModel();
    EmitReseted();
}

// Merges a batch into the store. The views are not told; the rows appear with the next
// UpdatePageCount.
void QIvsPcPerCntTlbviewModel::AddRecords(Records& records)
{
    // Copied before the lock is taken, so the copying keeps no reader waiting.
    const Records copy = records;
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const Record& record : copy) {
        auto found = m_store.find(KeyOf(record));
        if (found == m_store.end()) {
            m_store.emplace(KeyOf(record), record);
            continue;
        }
        Record& kept = found->second;
        // Added as unsigned, where an overflow wraps, because signed overflow is undefined. The
        // other fields stay those of the first record with this period.
        kept.nEnteredSubTotal = static_cast<int32_t>(static_cast<uint32_t>(kept.nEnteredSubTotal) +
                                                     static_cast<uint32_t>(record.nEnteredSubTotal));
        kept.nExitedSubtotal = static_cast<int32_t>(static_cast<uint32_t>(kept.nExitedSubtotal) +
                                                    static_cast<uint32_t>(record.nExitedSubtotal));
    }
}

bool QIvsPcPerCntTlbviewModel::GetAllRecords(Records& records) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Appends to what the caller's container already holds.
    for (const auto& entry : m_store)
        records.push_back(entry.second);
    return records.size() >= m_store.size();
}

bool QIvsPcPerCntTlbviewModel::ClearRecords()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // The shown size and the page count stay as they are until UpdatePageCount runs.
    m_store.clear();
    return true;
}

bool QIvsPcPerCntTlbviewModel::IsEmpty() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_store.empty();
}

void QIvsPcPerCntTlbviewModel::UpdatePageCount()
{
    // The lock covers just the size, since the reset below makes the views read data() again.
    int n = 0;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        n = static_cast<int>(m_store.size());
    }
    // Taken before the reset, so the views never see rows appear between resets.
    beginResetModel();
    m_nShownSize = n;
    // A partial page counts as one: 45 rows make 2 + 1 = 3 pages, 40 rows make 2.
    m_nPageCount = n / m_nRowsPerPage + (n % m_nRowsPerPage != 0 ? 1 : 0);
    // Keeps the current page if it still exists. The initial 0 and an empty store both end on page
    // 1.
    if (m_nCurPage < 1 || m_nCurPage > m_nPageCount)
        m_nCurPage = 1;
    endResetModel();
    EmitReseted();
}

bool QIvsPcPerCntTlbviewModel::ChkPrePageStatus() const
{
    if (m_nPageCount <= 0) {
        LogPaging("QIvsPcPerCntTlbviewModel::ChkPrePageStatus", "it has total page count: 0");
        return false;
    }
    if (m_nCurPage > 1)
        return true;
    LogPaging("QIvsPcPerCntTlbviewModel::ChkPrePageStatus", "it has been the first page");
    return false;
}

bool QIvsPcPerCntTlbviewModel::ChkNextPageStatus() const
{
    if (m_nPageCount <= 0) {
        LogPaging("QIvsPcPerCntTlbviewModel::ChkNextPageStatus", "it has total page count: 0");
        return false;
    }
    if (m_nCurPage < m_nPageCount)
        return true;
    LogPaging("QIvsPcPerCntTlbviewModel::ChkNextPageStatus", "it has been the last page");
    return false;
}

void QIvsPcPerCntTlbviewModel::PrePage()
{
    if (!ChkPrePageStatus())
        return;
    --m_nCurPage;
    ResetViewModel();
}

void QIvsPcPerCntTlbviewModel::FirstPage()
{
    // FirstPage shares the check of PrePage, so on the first page it logs and sends no signal.
    if (!ChkPrePageStatus())
        return;
    m_nCurPage = 1;
    ResetViewModel();
}

void QIvsPcPerCntTlbviewModel::NextPage()
{
    if (!ChkNextPageStatus())
        return;
    ++m_nCurPage;
    ResetViewModel();
}

void QIvsPcPerCntTlbviewModel::LastPage()
{
    if (!ChkNextPageStatus())
        return;
    m_nCurPage = m_nPageCount;
    ResetViewModel();
}

// A number out of range goes to the nearest page: 9 out of 3 pages becomes 3, and 0 becomes 1.
// With no pages it is 1.
void QIvsPcPerCntTlbviewModel::GoPage(int nPage)
{
    if (nPage < 1)
        nPage = 1;
    if (nPage > m_nPageCount)
        nPage = m_nPageCount > 0 ? m_nPageCount : 1;
    if (nPage == m_nCurPage) {
        // The page stays, so the views need no reset, but the signal still lets a receiver put its
        // page fields right.
        EmitReseted();
        return;
    }
    m_nCurPage = nPage;
    ResetViewModel();
}

void QIvsPcPerCntTlbviewModel::SetCompensate(float fFactor)
{
    // A factor of 0 leaves the previous one in force. No view is notified; the new factor shows
    // when the cells are next read.
    if (fFactor != 0.0f)
        m_fCompensate = fFactor;
}

// Goes through data(), so the points equal the table's cells. Appends to both vectors and only
// raises nMax, so the caller sets its start value.
bool QIvsPcPerCntTlbviewModel::GetPagePoints(QVector<QPointF>& in, QVector<QPointF>& out, quint64& nMax) const
{
    const int rows = rowCount();
    for (int j = 0; j < rows; ++j) {
        AddPoints(data(index(j, 0)).toInt(), data(index(j, 3)).toULongLong(), data(index(j, 4)).toULongLong(),
                  in, out, nMax);
    }
    return true;
}

// Keyed by the sequence number, which is also the x that GetPagePoints gives the row.
QMap<qint64, QString> QIvsPcPerCntTlbviewModel::GetPageLabels() const
{
    QMap<qint64, QString> labels;
    const QString strFormat = TimeFormat(m_nStatUnit);
    // As short as the unit allows: the hours of a week carry their day above them.
    QString strLabel;
    switch (m_nStatUnit) {
        case 1:
            strLabel = QStringLiteral("MM-dd\nhh:mm");
            break;
        case 2:
            strLabel = QStringLiteral("MM-dd");
            break;
        case 3:
            strLabel = QStringLiteral("yyyy-MM");
            break;
        case 4:
            strLabel = QStringLiteral("yyyy");
            break;
        default:
            strLabel = QStringLiteral("hh:mm");
            break;
    }
    for (int j = 0; j < rowCount(); ++j) {
        // Reads the start time back from the cell's text, so strFormat must be the format data()
        // wrote it with. A cell that does not parse gets no label.
        const QDateTime start = QDateTime::fromString(data(index(j, 1)).toString(), strFormat);
        if (start.isValid())
            labels.insert(data(index(j, 0)).toInt(), start.toString(strLabel));
    }
    return labels;
}

// Takes the lock once and reads the store directly, because data() would lock the mutex a second
// time. It covers the stored records, including those not yet shown, numbered from 1.
bool QIvsPcPerCntTlbviewModel::GetAllPoints(QVector<QPointF>& in, QVector<QPointF>& out, quint64& nMax) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    int x = 1;
    for (const auto& entry : m_store)
        AddPoints(x++, Compensated(entry.second.nEnteredSubTotal, m_fCompensate),
                  Compensated(entry.second.nExitedSubtotal, m_fCompensate), in, out, nMax);
    return true;
}

}  // namespace GXM
