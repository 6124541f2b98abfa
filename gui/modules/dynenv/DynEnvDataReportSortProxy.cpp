#include "gui/modules/dynenv/DynEnvDataReportSortProxy.h"

#include "gui/modules/dynenv/DynEnvDataReportSort.h"

namespace GXM {

DynEnvDataReportSortProxy::DynEnvDataReportSortProxy(DynEnvDataReportSort* store) : m_pStore(store) {}

void DynEnvDataReportSortProxy::SetTypeFilter(int type, int stateMode)
{
    m_nType = type;
    m_nStateMode = stateMode;
    Rebuild();
}

void DynEnvDataReportSortProxy::SetStateText(const QString& strText)
{
    m_strStateText = strText;
    Rebuild();
}

bool DynEnvDataReportSortProxy::Accepts(const DynEnvDataReport& r) const
{
    if (!IsDynEnvCodeOfType(r.m_nSensorCode, m_nType))
        return false;
    if (m_nStateMode == DYN_FILTER_NORMAL && r.m_nAlarmState != 0)
        return false;
    if (m_nStateMode == DYN_FILTER_EXCEPTION && r.m_nAlarmState != 1)
        return false;
    if (m_nStateMode < DYN_FILTER_NORMAL || m_nStateMode > DYN_FILTER_ANY)
        return false;
    return m_strStateText.isEmpty() ||
           GetDynStateName(r.m_nAlarmState, r.m_nSensorCode, r.m_strStatusText, r.m_strUnit, r.m_fValue,
                           r.m_nLimitType) == m_strStateText;
}

void DynEnvDataReportSortProxy::Rebuild()
{
    m_bDirty = false;
    // Let go rather than clear: clearing a vector still shared copies it first.
    m_rows = QVector<DynEnvDataReport>();
    if (!m_pStore)
        return;
    const QVector<DynEnvDataReport> all = m_pStore->Snapshot();
    // Without a filter the rows are the store's own, shared rather than copied.
    if (m_nType == DYN_TYPE_ALL && m_nStateMode == DYN_FILTER_ANY && m_strStateText.isEmpty()) {
        m_rows = all;
        return;
    }
    for (const DynEnvDataReport& r : all)
        if (Accepts(r))
            m_rows.push_back(r);
}

bool DynEnvDataReportSortProxy::GetReport(int row, DynEnvDataReport& report) const
{
    if (row < 0 || row >= m_rows.size())
        return false;
    report = m_rows.at(row);
    return true;
}

void DynEnvDataReportSortProxy::SetChecked(int row, bool checked)
{
    if (!m_pStore || row < 0 || row >= m_rows.size())
        return;
    const int index = m_pStore->IndexOfSeq(m_rows.at(row).m_nSeq);
    if (index < 0)
        return;
    m_pStore->SetChecked(index, checked);
    // The rows read until the next rebuild carry the same marks.
    if (checked)
        for (DynEnvDataReport& r : m_rows)
            r.m_bChecked = false;
    m_rows[row].m_bChecked = checked;
}

bool DynEnvDataReportSortProxy::IsChecked(int row) const
{
    if (!m_pStore || row < 0 || row >= m_rows.size())
        return false;
    return m_pStore->IsChecked(m_pStore->IndexOfSeq(m_rows.at(row).m_nSeq));
}

void DynEnvDataReportSortProxy::Sort(int key, int order)
{
    if (m_pStore)
        m_pStore->Sort(key, order);
}

// The store's changes arrive on the worker thread; the rows follow at the next rebuild.
void DynEnvDataReportSortProxy::RowsInserted(int, int)
{
    m_bDirty = true;
}

void DynEnvDataReportSortProxy::RowsRemoved(int, int)
{
    m_bDirty = true;
}

void DynEnvDataReportSortProxy::Invalidate()
{
    m_bDirty = true;
}

}  // namespace GXM
