#pragma once

// The report store: at most kMaxReports records, always sorted by the
// current key, fed by the data worker and re-sorted from the list.
#include <QList>
#include <QObject>
#include <QVector>

#include <deque>
#include <mutex>

#include "gui/modules/dynenv/DynEnvDataReport.h"

namespace GXM {

class DynEnvDataReportAlbum;

class DynEnvDataReportSort : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxReports = 9999;
    enum SortKey { SORT_BY_SENSOR = 1, SORT_BY_STATE = 4, SORT_BY_TIME = 6 };

    explicit DynEnvDataReportSort(DynEnvDataReportAlbum* album = nullptr);
    ~DynEnvDataReportSort() override;

    // Inserts the records one by one in batch order, then asks the model to
    // reset once, also for an empty batch.
    void AddReports(const QVector<DynEnvDataReport>& reports);
    // Forgets the listeners, the worker, the model and the proxy, and empties the store.
    void Clear();
    // Stable re-sort by key (1 sensor code, 4 alarm state, other time) and order (0 ascending);
    // the current key and order again only when forced.
    void Sort(int key, int order, bool force = false);
    // The proxy and the model rebuild after a filter change, the worker held meanwhile.
    void Refilter();
    int Count() const;
    // The check mark of the record at an index; setting one clears every other.
    void SetChecked(int index, bool checked);
    bool IsChecked(int index) const;
    // The record at an index (the reading operation of this store).
    bool At(int index, DynEnvDataReport& report) const;
    QVector<DynEnvDataReport> Snapshot() const;
    // Reports lost to the limit since the start.
    qint64 Dropped() const;

    void AddPieListener(IUpdateDynPiePercent* listener);
    void RemovePieListener(IUpdateDynPiePercent* listener);
    // A null party is ignored.
    void SetModelUpdate(IModelUpdate* model);
    void SetSortProxyUpdate(ISortProxyUpdate* proxy);

private:
    bool Less(const DynEnvDataReport& x, const DynEnvDataReport& y) const;
    int FindInsertPos(const DynEnvDataReport& report) const;
    // Stores one record where the order puts it, tells the proxy and the listeners,
    // and drops the oldest record at the limit.
    void InsertReport(DynEnvDataReport report);

    // The index of the oldest stored record; -1 for none.
    int FindOldest() const;

    mutable std::mutex m_mutex;
    // Cheap at both ends, where a newest-first store mostly gains and loses its records.
    std::deque<DynEnvDataReport> m_reports;
    // Records are numbered by arrival and only the oldest goes, so the
    // numbers stored run from this one up; records read out carry theirs
    // less this, from 0.
    int m_nSeqBase = 0;
    int m_nSortKey = SORT_BY_TIME;
    int m_nSortOrder = 1;
    qint64 m_nDropped = 0;
    QList<IUpdateDynPiePercent*> m_lstPieUpdate;
    DynEnvDataReportAlbum* m_pAlbum = nullptr;
    IModelUpdate* m_pModelUpdate = nullptr;
    ISortProxyUpdate* m_pProxyUpdate = nullptr;
};

}  // namespace GXM
