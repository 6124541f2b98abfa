#pragma once

#include <QAbstractTableModel>
#include <QMap>
#include <QPointF>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "Src/msg/IntelligentMsg.h"

namespace GXM {

// The people-counting results of one search, a page of 20 rows at a time.
// Records of the same period (several channels or rules) are summed into
// one row; counts show divided by the compensation factor.
class QIvsPcPerCntTlbviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Record = RWSdk::PersonCountInfo;
    using Records = std::deque<Record>;

    explicit QIvsPcPerCntTlbviewModel(QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    virtual void ResetViewModel();
    // Safe from any thread; the views see the records at the next page count.
    virtual void AddRecords(Records& records);
    virtual bool GetAllRecords(Records& records) const;
    virtual bool ClearRecords();
    virtual bool IsEmpty() const;

    void UpdatePageCount();
    void GoPage(int nPage);
    void PrePage();
    void FirstPage();
    void NextPage();
    void LastPage();
    bool ChkPrePageStatus() const;
    bool ChkNextPageStatus() const;

    void SetCompensate(float fFactor);
    float GetCompensate() const { return m_fCompensate; }
    void SetStatUnit(int nUnit) { m_nStatUnit = nUnit; }
    int GetStatUnit() const { return m_nStatUnit; }
    int CurrentPage() const { return m_nCurPage; }
    int PageCount() const { return m_nPageCount; }
    int RowsPerPage() const { return m_nRowsPerPage; }

    // x is the row's number across all pages, y the shown count.
    bool GetPagePoints(QVector<QPointF>& in, QVector<QPointF>& out, quint64& nMax) const;
    // The period each row of the shown page counts, by its sample position: its day
    // for a count by days, weeks or months, its time of day otherwise.
    QMap<qint64, QString> GetPageLabels() const;
    bool GetAllPoints(QVector<QPointF>& in, QVector<QPointF>& out, quint64& nMax) const;

    // The shown count of a stored count: truncated, a factor of 0 taken as 1.
    static quint64 Compensated(int32_t nCount, float fFactor);
    // "yyyy-MM-dd" for day, month and year; with the time to the second otherwise.
    static QString TimeFormat(int nStatUnit);
    // A row's period: its start and end, so two different spans never share a row.
    using Key = std::pair<uint32_t, uint32_t>;
    static Key KeyOf(const Record& record);

signals:
    void sgnViewModelReseted(int nCurrentPage, int nRowsOnPage, int nPageCount, int nRowsPerPage);

private:
    void EmitReseted();

    QStringList m_headers;
    mutable std::mutex m_mutex;
    std::map<Key, Record> m_store;
    // The store's size when the views were last reset: rows come and go only then.
    int m_nShownSize = 0;
    const int m_nRowsPerPage = 20;
    int m_nPageCount = 0;
    int m_nCurPage = 0;
    float m_fCompensate = 1.0f;
    int m_nStatUnit = 0;
};

}  // namespace GXM
