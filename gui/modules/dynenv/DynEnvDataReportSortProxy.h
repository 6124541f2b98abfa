#pragma once

// The store indexes that pass the list's filters, ascending, kept as the
// store's records arrive and leave, and rebuilt on a re-sort or re-filter.
#include <QString>
#include <QVector>

#include <mutex>

#include "gui/modules/dynenv/DynEnvDataReport.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"

namespace GXM {

class DynEnvDataReportSort;

class DynEnvDataReportSortProxy final : public ISortProxyUpdate {
public:
    // Registers itself with the store.
    explicit DynEnvDataReportSortProxy(DynEnvDataReportSort* store);
    ~DynEnvDataReportSortProxy();
    // The store goes: the rows go with it, and every later operation finds none.
    void DetachSource();

    // type 0 all; stateMode 0 normal only, 1 alarm state 1 only, 2 any. Both
    // filters change only with a store, which then pauses its worker and rebuilds.
    void SetTypeFilter(int type, int stateMode);
    // The translated state text a record must show; empty keeps all.
    void SetStateText(const QString& strText);
    bool Accepts(const DynEnvDataReport& report) const;
    int RowCount() const;
    bool GetReport(int row, DynEnvDataReport& report) const;
    void Sort(int key, int order, bool force = false);
    // The check mark of a row's record, kept by the store.
    void SetChecked(int row, bool checked);
    bool IsChecked(int row) const;

    void RowsInserted(int first, int last) override;
    void RowsRemoved(int first, int last) override;
    void Invalidate() override;

private:
    // The store and the store index of a proxy row; null and -1 for a row it does not have.
    DynEnvDataReportSort* SourceOf(int row, int& source) const;
    // Mutex held: the record at the store index passes the filters.
    bool FilterAcceptsRow(int sourceRow) const;
    void RebuildSourceToProxy();
    void InvalidateLocked();

    DynEnvDataReportSort* m_pSort = nullptr;
    mutable std::mutex m_mutex;
    QVector<int> m_proxyToSource;
    QVector<int> m_sourceToProxy;
    int m_nFilterType = DYN_TYPE_ALL;
    int m_nFilterState = DYN_FILTER_ANY;
    QString m_strStateText;
};

}  // namespace GXM
