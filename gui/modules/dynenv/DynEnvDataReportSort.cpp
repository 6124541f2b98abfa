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
    struct Change {
        bool removed;
        int index;
    };
    QVector<Change> changes;
    QList<IUpdateDynPiePercent*> pies;
    IModelUpdate* model = nullptr;
    ISortProxyUpdate* proxy = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (DynEnvDataReport report : reports) {
            report.m_nSeq = m_nNextSeq++;
            const int index = FindInsertPos(report);
            m_vecReport.insert(index, report);
            changes.push_back({false, index});
            // The insertion is told first, then the oldest record goes.
            if (m_vecReport.size() > kMaxReports) {
                auto oldest = std::min_element(
                    m_vecReport.begin(), m_vecReport.end(),
                    [](const DynEnvDataReport& a, const DynEnvDataReport& b) { return a.m_nSeq < b.m_nSeq; });
                changes.push_back({true, static_cast<int>(oldest - m_vecReport.begin())});
                m_vecReport.erase(oldest);
                ++m_nDropped;
            }
        }
        pies = m_lstPieUpdate;
        model = m_pModelUpdate;
        proxy = m_pProxyUpdate;
    }
    if (proxy)
        for (const Change& c : changes)
            c.removed ? proxy->RowsRemoved(c.index, c.index) : proxy->RowsInserted(c.index, c.index);
    for (IUpdateDynPiePercent* pie : pies)
        for (const DynEnvDataReport& report : reports)
            pie->UpdatePercent(report);
    if (model)
        model->ResetModel();
}

void DynEnvDataReportSort::Clear()
{
    IModelUpdate* model = nullptr;
    ISortProxyUpdate* proxy = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecReport.clear();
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
    // A copy of its own: the worker inserts while the reader walks it.
    return QVector<DynEnvDataReport>(m_vecReport.begin(), m_vecReport.end());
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
