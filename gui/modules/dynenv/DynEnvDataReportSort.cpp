#include "gui/modules/dynenv/DynEnvDataReportSort.h"

#include <algorithm>

#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"

namespace GXM {

DynEnvDataReportSort::DynEnvDataReportSort(DynEnvDataReportAlbum* album) : m_pAlbum(album) {}

DynEnvDataReportSort::~DynEnvDataReportSort() = default;

bool DynEnvDataReportSort::Less(const DynEnvDataReport& x, const DynEnvDataReport& y) const
{
    const bool asc = m_nSortOrder == 0;
    // Every key breaks its ties by time, newest first.
    if (m_nSortKey == SORT_BY_SENSOR && x.m_nSensorCode != y.m_nSensorCode)
        return asc ? x.m_nSensorCode < y.m_nSensorCode : x.m_nSensorCode > y.m_nSensorCode;
    if (m_nSortKey == SORT_BY_STATE && x.m_nAlarmState != y.m_nAlarmState)
        return asc ? x.m_nAlarmState < y.m_nAlarmState : x.m_nAlarmState > y.m_nAlarmState;
    if (m_nSortKey != SORT_BY_SENSOR && m_nSortKey != SORT_BY_STATE && asc)
        return x.m_time < y.m_time;
    return y.m_time < x.m_time;
}

int DynEnvDataReportSort::FindInsertPos(const DynEnvDataReport& report) const
{
    // A record tying with others goes in before the last of them: the first of a
    // run of ties stays last and the later ones line up before it as they came.
    const int n = m_vecReport.size();
    if (n == 0)
        return 0;
    int lo = 0;
    int hi = n - 1;
    int mid = (lo + hi + 1) / 2;
    while (hi != lo) {
        if (Less(report, m_vecReport.at(mid)))
            hi = mid - 1;
        else
            lo = mid;
        mid = (lo + hi + 1) / 2;
    }
    return Less(m_vecReport.at(lo), report) ? lo + 1 : lo;
}

void DynEnvDataReportSort::AddReports(const QVector<DynEnvDataReport>& reports)
{
    QList<IUpdateDynPiePercent*> pies;
    IModelUpdate* model = nullptr;
    ISortProxyUpdate* proxy = nullptr;
    bool bChanged = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bChanged = !reports.isEmpty();
        if (bChanged)
            MergeIn(reports);
        pies = m_lstPieUpdate;
        model = m_pModelUpdate;
        proxy = m_pProxyUpdate;
    }
    // One batch, one word to the proxy and one reset, however many rows it held.
    if (proxy && bChanged)
        proxy->Invalidate();
    for (IUpdateDynPiePercent* pie : pies)
        for (const DynEnvDataReport& report : reports)
            pie->UpdatePercent(report);
    if (model)
        model->ResetModel();
}

void DynEnvDataReportSort::MergeIn(const QVector<DynEnvDataReport>& reports)
{
    // The batch in key order, ties as they came; then each run of ties goes
    // where a single record of its key would: before the last stored one of
    // that key, or, with none stored, its first record last.
    QVector<DynEnvDataReport> batch = reports;
    for (DynEnvDataReport& r : batch)
        r.m_nSeq = m_nNextSeq++;
    std::stable_sort(batch.begin(), batch.end(),
                     [this](const DynEnvDataReport& a, const DynEnvDataReport& b) { return Less(a, b); });
    // Where each run goes is found in the store as it stands, before any record moves.
    struct Run {
        int first, end, pos;
        bool storedTie;
    };
    QVector<Run> runs;
    for (int i = 0; i < batch.size();) {
        int j = i + 1;
        while (j < batch.size() && !Less(batch[i], batch[j]) && !Less(batch[j], batch[i]))
            ++j;
        const int pos = FindInsertPos(batch[i]);
        const bool bTie = pos < m_vecReport.size() && !Less(batch[i], m_vecReport.at(pos)) &&
                          !Less(m_vecReport.at(pos), batch[i]);
        runs.push_back({i, j, pos, bTie});
        i = j;
    }
    QVector<DynEnvDataReport> merged;
    merged.reserve(m_vecReport.size() + batch.size());
    // Records a reader's snapshot still shares are copied, not moved, or the whole store would be.
    const bool bOwn = m_vecReport.isDetached();
    auto take = [&](int i) {
        if (bOwn)
            merged.push_back(std::move(m_vecReport[i]));
        else
            merged.push_back(m_vecReport.at(i));
    };
    int nTaken = 0;
    for (const Run& run : runs) {
        for (; nTaken < run.pos; ++nTaken)
            take(nTaken);
        for (int k = run.storedTie ? run.first : run.first + 1; k < run.end; ++k)
            merged.push_back(std::move(batch[k]));
        if (!run.storedTie)
            merged.push_back(std::move(batch[run.first]));
    }
    for (; nTaken < m_vecReport.size(); ++nTaken)
        take(nTaken);
    m_vecReport.swap(merged);
    // The store holds the latest numbers without a gap: the oldest are those below the limit.
    const int nOver = m_vecReport.size() - kMaxReports;
    if (nOver > 0) {
        const int nFirstKept = m_nNextSeq - kMaxReports;
        m_vecReport.erase(
            std::remove_if(m_vecReport.begin(), m_vecReport.end(),
                           [nFirstKept](const DynEnvDataReport& r) { return r.m_nSeq < nFirstKept; }),
            m_vecReport.end());
        m_nDropped += nOver;
    }
}

void DynEnvDataReportSort::Clear()
{
    IModelUpdate* model = nullptr;
    ISortProxyUpdate* proxy = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecReport = QVector<DynEnvDataReport>();
        model = m_pModelUpdate;
        proxy = m_pProxyUpdate;
    }
    if (proxy)
        proxy->Invalidate();
    if (model)
        model->ResetModel();
}

void DynEnvDataReportSort::Sort(int key, int order)
{
    if (m_pAlbum)
        m_pAlbum->SetPause(true);
    IModelUpdate* model = nullptr;
    ISortProxyUpdate* proxy = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nSortKey = key;
        m_nSortOrder = order;
        std::stable_sort(m_vecReport.begin(), m_vecReport.end(),
                         [this](const DynEnvDataReport& a, const DynEnvDataReport& b) { return Less(a, b); });
        model = m_pModelUpdate;
        proxy = m_pProxyUpdate;
    }
    if (model)
        model->BeginReset();
    if (proxy)
        proxy->Invalidate();
    if (model)
        model->EndReset();
    if (m_pAlbum)
        m_pAlbum->SetPause(false);
}

void DynEnvDataReportSort::SetChecked(int index, bool checked)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= m_vecReport.size())
        return;
    // At most one record carries the mark.
    if (checked)
        for (DynEnvDataReport& r : m_vecReport)
            r.m_bChecked = false;
    m_vecReport[index].m_bChecked = checked;
}

bool DynEnvDataReportSort::IsChecked(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return index >= 0 && index < m_vecReport.size() && m_vecReport.at(index).m_bChecked;
}

int DynEnvDataReportSort::IndexOfSeq(int nSeq) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < m_vecReport.size(); ++i)
        if (m_vecReport.at(i).m_nSeq == nSeq)
            return i;
    return -1;
}

int DynEnvDataReportSort::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecReport.size();
}

bool DynEnvDataReportSort::At(int index, DynEnvDataReport& report) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= m_vecReport.size())
        return false;
    report = m_vecReport.at(index);
    return true;
}

QVector<DynEnvDataReport> DynEnvDataReportSort::Snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Shared: the store builds each change in a vector of its own, or detaches
    // before it writes, so the reader's rows stay as they were.
    return m_vecReport;
}

qint64 DynEnvDataReportSort::Dropped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nDropped;
}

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

void DynEnvDataReportSort::SetModelUpdate(IModelUpdate* model)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pModelUpdate = model;
}

void DynEnvDataReportSort::SetProxyUpdate(ISortProxyUpdate* proxy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pProxyUpdate = proxy;
}

}  // namespace GXM
