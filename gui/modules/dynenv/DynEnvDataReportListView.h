#pragma once

// The report list's table: the selected row's Operation cell carries the
// action icons (control for a switch, play for every sensor), and a full
// click on one asks the page to act on that row's channel.
#include <QItemDelegate>
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QTableView>

namespace GXM {

class DynEnvListModel;
class QSortHeaderView;

class DynEnvDataReportDelegate : public QItemDelegate {
    Q_OBJECT
public:
    explicit DynEnvDataReportDelegate(QObject* pParent = nullptr);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // 1 the control icon, 2 the play icon, 0 none; pos is relative to the cell's top-left corner.
    int HitTest(const QPoint& pos, const QRect& cell, const QModelIndex& index) const;
    // Where each icon lies in a cell of that height, relative to the cell; empty when not drawn.
    QRect ControlRect(int nCellHeight, const QModelIndex& index) const;
    QRect PlayRect(int nCellHeight, const QModelIndex& index) const;

private:
    QPixmap m_control;
    QPixmap m_play;
};

// The selected row is the checked record of the store: it stays selected when
// new reports or a re-sort move it, and goes when the record leaves the page.
class DynEnvDataReportListView : public QTableView {
    Q_OBJECT
public:
    explicit DynEnvDataReportListView(QWidget* pParent = nullptr);

    void setModel(QAbstractItemModel* pModel) override;
    // Undoes what setModel connected; the table then follows no model.
    void DetachModel();
    void SetActionsEnabled(bool bEnabled) { m_bActionEnabled = bEnabled; }
    bool ActionsEnabled() const { return m_bActionEnabled; }
    DynEnvDataReportDelegate* Delegate() const { return m_pDelegate; }
    QSortHeaderView* SortHeader() const { return m_pHeader; }

signals:
    void sgnDoActivedOption(int nAction, QString strChannelId, QString strDeviceId, int nSensorCode);

public slots:
    void slotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void resetSelected();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    int ActionAt(const QPoint& pos, QModelIndex* pIndex = nullptr) const;

    int m_nPressedAction = 0;
    int m_nPressedRow = -1;  // the row of that icon: a release on another row's icon does nothing
    QSortHeaderView* m_pHeader = nullptr;
    bool m_bActionEnabled = true;
    DynEnvDataReportDelegate* m_pDelegate = nullptr;
    DynEnvListModel* m_pModel = nullptr;
    QMetaObject::Connection m_reset;
    QMetaObject::Connection m_selection;
};

// The list page: the report table, whose icon clicks and Status filter icon it passes on.
class DynEnvListView : public QWidget {
    Q_OBJECT
public:
    explicit DynEnvListView(QWidget* pParent = nullptr);

    void SetModel(DynEnvListModel* pModel);
    void DetachModel();
    void EnableActions();
    void DisableActions();
    DynEnvDataReportListView* Table() const { return m_tableViewDevInfo; }

signals:
    void sgnDoActivedOption(int nAction, QString strChannelId, QString strDeviceId, int nSensorCode);
    void sgnListViewFilterClicked(int nColumn);

private:
    DynEnvDataReportListView* m_tableViewDevInfo = nullptr;
};

}  // namespace GXM
