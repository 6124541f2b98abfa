#pragma once

// The report store: at most kMaxReports records, always sorted by the
// current key, fed by the data worker and re-sorted from the list.
#include <QList>
#include <QObject>
#include <QVector>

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

    // Inserts as if one by one in the given order, then drops the oldest
    // beyond the limit; the parties are told once, after the lock is released.
    void AddReports(const QVector<DynEnvDataReport>& reports);
    void Clear();
    // Stable re-sort by key (1 sensor code, 4 alarm state, other time) and order (0 ascending).
    void Sort(int key, int order);
    int Count() const;
    // The check mark of the record at an index; setting one clears every other.
    void SetChecked(int index, bool checked);
    bool IsChecked(int index) const;
    // Where the record inserted with this sequence number stands now, or -1.
    int IndexOfSeq(int nSeq) const;
    bool At(int index, DynEnvDataReport& report) const;
    QVector<DynEnvDataReport> Snapshot() const;
    // Reports lost to the limit since the start.
    qint64 Dropped() const;

    void AddPieListener(IUpdateDynPiePercent* listener);
    void RemovePieListener(IUpdateDynPiePercent* listener);
    void SetModelUpdate(IModelUpdate* model);
    void SetProxyUpdate(ISortProxyUpdate* proxy);

private:
    bool Less(const DynEnvDataReport& x, const DynEnvDataReport& y) const;
    int FindInsertPos(const DynEnvDataReport& report) const;
    void MergeIn(const QVector<DynEnvDataReport>& reports);

    mutable std::mutex m_mutex;
    QVector<DynEnvDataReport> m_vecReport;
    int m_nSortKey = SORT_BY_TIME;
    int m_nSortOrder = 1;
    int m_nNextSeq = 0;
    qint64 m_nDropped = 0;
    QList<IUpdateDynPiePercent*> m_lstPieUpdate;
    DynEnvDataReportAlbum* m_pAlbum = nullptr;
    IModelUpdate* m_pModelUpdate = nullptr;
    ISortProxyUpdate* m_pProxyUpdate = nullptr;
};

}  // namespace GXM
