/*
 * Keeps the reports in sorted order, tells the registered parties about changes, and drops the
 * oldest arrival when the store goes over its limit. AddReports inserts records one by one through
 * InsertReport, then resets the model once. One mutex guards the list, the sort settings and the
 * registered pointers, and is released before those parties are called. Sort and Refilter also
 * pause the album's worker while they rebuild. Arrival numbers, counted from a moving base, find
 * the oldest record whatever the sort order.
 */
#include "gui/modules/dynenv/DynEnvDataReportSort.h"

#include <algorithm>
#include <climits>

#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"

namespace GXM {

// With a null album, Sort and Refilter rebuild without pausing anything.
DynEnvDataReportSort::DynEnvDataReportSort(DynEnvDataReportAlbum* album) : m_pAlbum(album) {}

DynEnvDataReportSort::~DynEnvDataReportSort()
{
    Clear();
}

// A strict order, as stable_sort needs: records equal in key and time are not less either way.
// Order 0 is ascending. It turns the sensor or state key round but not the tie-break: of two
// records with sensor code 5, the one from 11:00 precedes the one from 10:00 in both orders.
bool DynEnvDataReportSort::Less(const DynEnvDataReport& x, const DynEnvDataReport& y) const
{
    const bool asc = m_nSortOrder == 0;
    // Every key breaks its ties by time, newest first.
    if (m_nSortKey == SORT_BY_SENSOR && x.m_nSensorCode != y.m_nSensorCode)
        return asc ? x.m_nSensorCode < y.m_nSensorCode : x.m_nSensorCode > y.m_nSensorCode;
    if (m_nSortKey == SORT_BY_STATE && x.m_nAlarmState != y.m_nAlarmState)
        return asc ? x.m_nAlarmState < y.m_nAlarmState : x.m_nAlarmState > y.m_nAlarmState;
    // Any key other than sensor and state sorts by time itself, and only then does ascending mean
    // oldest first.
    if (m_nSortKey != SORT_BY_SENSOR && m_nSortKey != SORT_BY_STATE && asc)
        return x.m_time < y.m_time;
    return y.m_time < x.m_time;
}

int DynEnvDataReportSort::FindInsertPos(const DynEnvDataReport& report) const
{
    // A record tying with others goes in before the last of them: the first of a
    // run of ties stays last and the later ones line up before it as they came.
    const int n = static_cast<int>(m_reports.size());
    if (n == 0)
        return 0;
    int lo = 0;
    int hi = n - 1;
    int mid = (lo + hi + 1) / 2;
    // A binary search that needs the list sorted by the current key. Rounding mid up matters:
    // rounded down, lo = mid would never advance once hi is lo + 1. With times 9, 7, 5 newest
    // first, inserting 6 tries 7 (lo = 1), then 5 (hi = 1), and the final test puts it after 7, at
    // position 2.
    while (hi != lo) {
        if (Less(report, m_reports[mid]))
            hi = mid - 1;
        else
            lo = mid;
        mid = (lo + hi + 1) / 2;
    }
    return Less(m_reports[lo], report) ? lo + 1 : lo;
}

void DynEnvDataReportSort::AddReports(const QVector<DynEnvDataReport>& reports)
{
    for (const DynEnvDataReport& report : reports)
        InsertReport(report);
    IModelUpdate* model = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        model = m_pModelUpdate;
    }
    // One reset per batch, however many rows it held.
    if (model)
        model->ResetModel();
}

// The caller must hold m_mutex. Oldest means first to arrive, not earliest in time, so under a
// sensor or state order it can be in any row and the scan is needed.
int DynEnvDataReportSort::FindOldest() const
{
    const int n = static_cast<int>(m_reports.size());
    if (n == 0)
        return -1;
    // Newest first, records arriving in time put the oldest last.
    if (m_reports.back().m_nSeq == m_nSeqBase)
        return n - 1;
    for (int i = 0; i < n; ++i)
        if (m_reports[i].m_nSeq == m_nSeqBase)
            return i;
    return -1;
}

void DynEnvDataReportSort::InsertReport(DynEnvDataReport report)
{
    QList<IUpdateDynPiePercent*> pies;
    ISortProxyUpdate* proxy = nullptr;
    int pos = 0;
    int count = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The numbers start again from 0 long before they could run out.
        if (m_nSeqBase > INT_MAX / 2) {
            // Taking the base off each number leaves the differences as they were: with base 3,
            // the numbers 3, 4, 5 become 0, 1, 2.
            for (DynEnvDataReport& r : m_reports)
                r.m_nSeq -= m_nSeqBase;
            m_nSeqBase = 0;
        }
        // Numbered by arrival: the oldest stored record has the smallest number.
        report.m_nSeq = m_nSeqBase + static_cast<int>(m_reports.size());
        pos = FindInsertPos(report);
        m_reports.insert(m_reports.begin() + pos, report);
        count = static_cast<int>(m_reports.size());
        // The pie listeners get the number counted from the base, as At and Snapshot give it.
        report.m_nSeq -= m_nSeqBase;
        pies = m_lstPieUpdate;
        proxy = m_pProxyUpdate;
    }
    // The parties read the store back, so they are told with the lock released.
    if (proxy)
        proxy->RowsInserted(pos, pos);
    for (IUpdateDynPiePercent* pie : pies)
        pie->UpdatePercent(report);
    // The new record goes in before an old one goes out, so the store holds one more than
    // kMaxReports for a moment.
    if (count <= kMaxReports)
        return;
    int oldest = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        oldest = FindOldest();
        proxy = m_pProxyUpdate;
    }
    if (oldest < 0)
        return;
    // The proxy hears of the removal while the record is still stored, so the row it is given can
    // still be read.
    if (proxy)
        proxy->RowsRemoved(oldest, oldest);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The lock was released for the proxy's call, so the position is looked up afresh. If Clear
    // ran meanwhile the store is empty and nothing is erased.
    const int gone = FindOldest();
    if (gone < 0)
        return;
    m_reports.erase(m_reports.begin() + gone);
    // The next one is the oldest now, numbered 0 as it is read.
    ++m_nSeqBase;
    ++m_nDropped;
}

// Also forgets the listeners, model, proxy and album, without deleting them. The sort key, the
// sort order and the dropped count stay.
void DynEnvDataReportSort::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lstPieUpdate.clear();
    m_pAlbum = nullptr;
    m_pModelUpdate = nullptr;
    m_pProxyUpdate = nullptr;
    m_reports.clear();
    m_nSeqBase = 0;
}

void DynEnvDataReportSort::Sort(int key, int order, bool force)
{
    IModelUpdate* model = nullptr;
    ISortProxyUpdate* proxy = nullptr;
    DynEnvDataReportAlbum* album = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (key == m_nSortKey && order == m_nSortOrder && !force)
            return;
        // The pointers are copied so that the lock can be released before the album is asked to
        // pause. That call waits for a running pass, and a pass that is inserting needs this same
        // lock.
        model = m_pModelUpdate;
        proxy = m_pProxyUpdate;
        album = m_pAlbum;
    }
    // The worker waits, so no insertion falls between the sort and the proxy's rebuild.
    if (album)
        album->PauseForRebuild();
    if (model)
        model->BeginReset();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nSortKey = key;
        m_nSortOrder = order;
        std::stable_sort(m_reports.begin(), m_reports.end(),
                         [this](const DynEnvDataReport& a, const DynEnvDataReport& b) { return Less(a, b); });
    }
    // The proxy rebuilds its mapping after the sort but before EndReset, so views that read again
    // at the end of the reset find rows in the new order.
    if (proxy)
        proxy->Invalidate();
    if (model)
        model->EndReset();
    if (album)
        album->ResumeAfterRebuild();
}

// The records keep their places; only the proxy's choice of rows is worked out again, before the
// model's reset makes the views read it.
void DynEnvDataReportSort::Refilter()
{
    IModelUpdate* model = nullptr;
    ISortProxyUpdate* proxy = nullptr;
    DynEnvDataReportAlbum* album = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        model = m_pModelUpdate;
        proxy = m_pProxyUpdate;
        album = m_pAlbum;
    }
    if (album)
        album->PauseForRebuild();
    if (proxy)
        proxy->Invalidate();
    if (model)
        model->ResetModel();
    if (album)
        album->ResumeAfterRebuild();
}

// An index out of range changes nothing, not even an existing mark. Unchecking touches only the
// given record.
void DynEnvDataReportSort::SetChecked(int index, bool checked)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_reports.size()))
        return;
    // At most one record carries the mark.
    if (checked)
        for (DynEnvDataReport& r : m_reports)
            r.m_bChecked = false;
    m_reports[index].m_bChecked = checked;
}

bool DynEnvDataReportSort::IsChecked(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return index >= 0 && index < static_cast<int>(m_reports.size()) && m_reports[index].m_bChecked;
}

int DynEnvDataReportSort::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_reports.size());
}

// On a bad index the caller's report is left untouched. The number handed out is counted from the
// base: stored 7 with base 5 reads as 2, and the oldest reads as 0.
bool DynEnvDataReportSort::At(int index, DynEnvDataReport& report) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_reports.size()))
        return false;
    report = m_reports[index];
    report.m_nSeq -= m_nSeqBase;
    return true;
}

// The copy is made under one lock, so the rows belong together; with separate calls to At, an
// insertion in between could shift them.
QVector<DynEnvDataReport> DynEnvDataReportSort::Snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QVector<DynEnvDataReport> rows;
    rows.reserve(static_cast<int>(m_reports.size()));
    for (const DynEnvDataReport& r : m_reports) {
        rows.push_back(r);
        rows.back().m_nSeq -= m_nSeqBase;
    }
    return rows;
}

qint64 DynEnvDataReportSort::Dropped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nDropped;
}

// Null and repeated listeners are ignored, so each one is told once per record.
void DynEnvDataReportSort::AddPieListener(IUpdateDynPiePercent* listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (listener && !m_lstPieUpdate.contains(listener))
        m_lstPieUpdate.append(listener);
}

void DynEnvDataReportSort::RemovePieListener(IUpdateDynPiePercent* listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lstPieUpdate.removeAll(listener);
}

// A null is ignored and leaves the current model registered; Clear is what removes it.
void DynEnvDataReportSort::SetModelUpdate(IModelUpdate* model)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (model)
        m_pModelUpdate = model;
}

void DynEnvDataReportSort::SetSortProxyUpdate(ISortProxyUpdate* proxy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (proxy)
        m_pProxyUpdate = proxy;
}

}  // namespace GXM
