/*
 * Keeps two index maps over the store's records: an ascending list of the store indexes that pass
 * the type, state and text filters, and its inverse, which holds -1 for a rejected record.
 * Inserts, removals and rebuilds change both maps together under one mutex. Readers turn a row
 * into a store index under that mutex, then ask the store for the record. Filter changes and sorts
 * are handed on to the store after the mutex is released.
 */
#include "gui/modules/dynenv/DynEnvDataReportSortProxy.h"

#include <QtGlobal>

#include <algorithm>

#include "gui/modules/dynenv/DynEnvDataReportSort.h"

namespace GXM {

DynEnvDataReportSortProxy::DynEnvDataReportSortProxy(DynEnvDataReportSort* store) : m_pSort(store)
{
    if (m_pSort)
        m_pSort->SetSortProxyUpdate(this);
}

DynEnvDataReportSortProxy::~DynEnvDataReportSortProxy()
{
    DetachSource();
}

void DynEnvDataReportSortProxy::DetachSource()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pSort = nullptr;
    m_proxyToSource.clear();
    m_sourceToProxy.clear();
}

// Takes the store pointer out under the lock and calls Refilter after it. The rebuild comes back
// through Invalidate, which locks the same non-recursive mutex, so calling with the lock held
// would deadlock.
void DynEnvDataReportSortProxy::SetTypeFilter(int type, int stateMode)
{
    DynEnvDataReportSort* store = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pSort)
            return;
        m_nFilterType = type;
        m_nFilterState = stateMode;
        store = m_pSort;
    }
    store->Refilter();
}

void DynEnvDataReportSortProxy::SetStateText(const QString& strText)
{
    DynEnvDataReportSort* store = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pSort)
            return;
        m_strStateText = strText;
        store = m_pSort;
    }
    store->Refilter();
}

bool DynEnvDataReportSortProxy::Accepts(const DynEnvDataReport& r) const
{
    if (!IsDynEnvCodeOfType(r.m_nSensorCode, m_nFilterType))
        return false;
    // An alarm state other than 0 and 1 fails both of these modes and passes only with
    // DYN_FILTER_ANY.
    if (m_nFilterState == DYN_FILTER_NORMAL && r.m_nAlarmState != 0)
        return false;
    if (m_nFilterState == DYN_FILTER_EXCEPTION && r.m_nAlarmState != 1)
        return false;
    // A mode outside the known range rejects every record.
    if (m_nFilterState < DYN_FILTER_NORMAL || m_nFilterState > DYN_FILTER_ANY)
        return false;
    // Compares the whole translated text as GetDynStateName builds it, so the filter text must be
    // in the same language as the list.
    return m_strStateText.isEmpty() ||
           GetDynStateName(r.m_nAlarmState, r.m_nSensorCode, r.m_strStatusText, r.m_strUnit, r.m_fValue,
                           r.m_nLimitType) == m_strStateText;
}

bool DynEnvDataReportSortProxy::FilterAcceptsRow(int sourceRow) const
{
    DynEnvDataReport r;
    return m_pSort && m_pSort->At(sourceRow, r) && Accepts(r);
}

void DynEnvDataReportSortProxy::RebuildSourceToProxy()
{
    // Sized by the caller to the store; every proxy row points back.
    m_sourceToProxy.fill(-1);
    // With four records and rows {1, 3} the inverse becomes {-1, 0, -1, 1}.
    for (int j = 0; j < m_proxyToSource.size(); ++j)
        m_sourceToProxy[m_proxyToSource.at(j)] = j;
}

void DynEnvDataReportSortProxy::InvalidateLocked()
{
    m_proxyToSource.clear();
    const int n = m_pSort ? m_pSort->Count() : 0;
    for (int i = 0; i < n; ++i)
        if (FilterAcceptsRow(i))
            m_proxyToSource.push_back(i);
    m_sourceToProxy.resize(n);
    RebuildSourceToProxy();
}

void DynEnvDataReportSortProxy::Invalidate()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    InvalidateLocked();
}

// Called with store indexes that are valid after the insert, since the new records are read back
// through At. Example: rows {1, 3} of five records and an insert at 2 give {1, 4}, then {1, 2, 4}
// if the new record passes.
void DynEnvDataReportSortProxy::RowsInserted(int first, int last)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (first < 0 || last < first || !m_pSort)
        return;
    const int n = m_sourceToProxy.size();
    if (first > n) {
        qWarning("DynEnvDataReportSortProxy: invalid inserted rows reported by source model");
        return;
    }
    const int count = last - first + 1;
    m_sourceToProxy.insert(first, count, -1);
    // An append needs no shift, as no stored index reaches n.
    if (first < n)
        for (int& source : m_proxyToSource)
            if (source >= first)
                source += count;
    // The shift has left first to last free, so lower_bound keeps the list ascending and without
    // duplicates.
    for (int i = first; i <= last; ++i)
        if (FilterAcceptsRow(i))
            m_proxyToSource.insert(std::lower_bound(m_proxyToSource.begin(), m_proxyToSource.end(), i), i);
    RebuildSourceToProxy();
}

void DynEnvDataReportSortProxy::RowsRemoved(int first, int last)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (first < 0 || last < 0)
        return;
    // Cuts the range to the known records; with an empty map last becomes -1 and the next test
    // returns.
    last = std::min(last, m_sourceToProxy.size() - 1);
    if (last < first)
        return;
    // Drops the removed indexes before the shift, while they still have their old numbers.
    // Example: rows {1, 3, 4} of six records, with 2 to 3 removed, become {1, 4} and then {1, 2}.
    for (int i = first; i <= last; ++i) {
        auto it = std::lower_bound(m_proxyToSource.begin(), m_proxyToSource.end(), i);
        if (it != m_proxyToSource.end() && *it == i)
            m_proxyToSource.erase(it);
    }
    m_sourceToProxy.remove(first, last - first + 1);
    // More rows than records means the maps no longer match the store, so they are built anew from
    // it.
    if (m_sourceToProxy.size() < m_proxyToSource.size()) {
        qWarning("DynEnvDataReportSortProxy: inconsistent changes reported by source model");
        InvalidateLocked();
        return;
    }
    const int count = last - first + 1;
    for (int& source : m_proxyToSource)
        if (source >= first)
            source -= count;
    RebuildSourceToProxy();
}

int DynEnvDataReportSortProxy::RowCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_proxyToSource.size();
}

DynEnvDataReportSort* DynEnvDataReportSortProxy::SourceOf(int row, int& source) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    source = row >= 0 && row < m_proxyToSource.size() ? m_proxyToSource.at(row) : -1;
    return source >= 0 ? m_pSort : nullptr;
}

// The proxy's mutex is let go before the store is asked.
bool DynEnvDataReportSortProxy::GetReport(int row, DynEnvDataReport& report) const
{
    int source = -1;
    DynEnvDataReportSort* store = SourceOf(row, source);
    return store && store->At(source, report);
}

void DynEnvDataReportSortProxy::SetChecked(int row, bool checked)
{
    int source = -1;
    if (DynEnvDataReportSort* store = SourceOf(row, source))
        store->SetChecked(source, checked);
}

bool DynEnvDataReportSortProxy::IsChecked(int row) const
{
    int source = -1;
    DynEnvDataReportSort* store = SourceOf(row, source);
    return store && store->IsChecked(source);
}

// Sorting makes the store rebuild this proxy, so the mutex must be free by then.
void DynEnvDataReportSortProxy::Sort(int key, int order, bool force)
{
    DynEnvDataReportSort* store = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        store = m_pSort;
    }
    if (store)
        store->Sort(key, order, force);
}

}  // namespace GXM
