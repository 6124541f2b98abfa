#pragma once

// The report list: the proxy's rows one page at a time, in the store's order.
#include <QAbstractTableModel>
#include <QStringList>

#include <atomic>
#include <memory>

#include "gui/modules/dynenv/DynEnvDataReport.h"

namespace GXM {

class DynEnvDataReportSort;
class DynEnvDataReportSortProxy;

class DynEnvListModel : public QAbstractTableModel, public IModelUpdate {
    Q_OBJECT
public:
    enum Column {
        COL_ID,
        COL_STYLE,
        COL_NAME,
        COL_ORG,
        COL_STATUS,
        COL_DATA,
        COL_TIME,
        COL_OPERATION,
        COL_COUNT
    };
    enum Role {
        ROLE_CHANNEL_ID = Qt::UserRole + 1,
        ROLE_DEVICE_ID,
        ROLE_SENSOR_CODE,
        ROLE_ALARM_STATE,
    };

    explicit DynEnvListModel(QObject* pParent = nullptr);
    ~DynEnvListModel() override;

    void SetDataSource(DynEnvDataReportSort* store);
    void DetachSource();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void ResetModel() override;
    void BeginReset() override;
    void EndReset() override;

    void SetPageSize(int n);
    void GotoPage(int n);
    void PrePage();
    void FirstPage();
    void NextPage();
    void LastPage();
    bool ChkPrePageStatus() const;
    bool ChkNextPageStatus() const;
    int CurrentPage() const { return m_nCurPage; }
    int PageCount() const { return m_nPageCount; }
    int PageSize() const { return m_nPageSize; }

    // Check marks of the rows of the current page; one record at most is checked.
    void SetChecked(int row, bool checked);
    bool IsChecked(int row) const;
    QList<int> CheckedRows() const;

    void SetTypeFilter(int type, int stateMode);
    void SetStateFilter(const QString& strText);

signals:
    void sgnViewModelReseted(int nPage, int nRows, int nPageCount, int nPageSize);
    void sgnResetModel();

public slots:
    void sltResetModel();

private:
    void Recount();
    void ClearCheckedRows();
    void Refresh();

    std::unique_ptr<DynEnvDataReportSortProxy> m_pProxy;
    QStringList m_lstHeader;
    QString m_strStateFilter;
    int m_nPageSize = 20;
    int m_nRows = 0;
    int m_nPageCount = 0;
    int m_nCurPage = 0;
    // A reset is on its way to the GUI thread: the worker's next ones join it.
    std::atomic<bool> m_bResetQueued{false};
};

}  // namespace GXM
