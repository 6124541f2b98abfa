#pragma once

// The records of the store that pass the list's filters, in the store's
// order. The view reads a snapshot taken at each rebuild on the GUI thread,
// so its row count never moves between two resets.
#include <QString>
#include <QVector>

#include <atomic>

#include "gui/modules/dynenv/DynEnvDataReport.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"

namespace GXM {

class DynEnvDataReportSort;

class DynEnvDataReportSortProxy final : public ISortProxyUpdate {
public:
    explicit DynEnvDataReportSortProxy(DynEnvDataReportSort* store);
    void DetachSource() { m_pStore = nullptr; }

    // type 0 all; stateMode 0 normal only, 1 alarm state 1 only, 2 any.
    void SetTypeFilter(int type, int stateMode);
    // The translated state text a record must show; empty keeps all.
    void SetStateText(const QString& strText);
    bool Accepts(const DynEnvDataReport& report) const;
    // Takes the store's current records through the filters.
    void Rebuild();
    int Count() const { return m_rows.size(); }
    bool GetReport(int row, DynEnvDataReport& report) const;
    void Sort(int key, int order);
    // The check mark of a row's record, kept by the store.
    void SetChecked(int row, bool checked);
    bool IsChecked(int row) const;

    void RowsInserted(int first, int last) override;
    void RowsRemoved(int first, int last) override;
    void Invalidate() override;

private:
    DynEnvDataReportSort* m_pStore = nullptr;
    int m_nType = DYN_TYPE_ALL;
    int m_nStateMode = DYN_FILTER_ANY;
    QString m_strStateText;
    QVector<DynEnvDataReport> m_rows;
    std::atomic<bool> m_bDirty{true};
};

}  // namespace GXM
