#pragma once

// The report list's table: the selected row's Operation cell carries the
// action icons (control for a switch, play for every sensor), and a full
// click on one asks the page to act on that row's channel.
#include <QItemDelegate>
#include <QPixmap>
#include <QTableView>

namespace GXM {

class DynEnvListModel;

class DynEnvDataReportDelegate : public QItemDelegate {
    Q_OBJECT
public:
    explicit DynEnvDataReportDelegate(QObject* pParent = nullptr);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // 1 the control icon, 2 the play icon, 0 none; pos is relative to the cell's top-left corner.
    int HitTest(const QPoint& pos, const QRect& cell, const QModelIndex& index) const;
    // Where each icon lies in a cell of that height, relative to the cell; empty when not drawn.
    QRect ControlRect(int nCellHeight, const QModelIndex& index) const;
    QRect PlayRect(int nCellHeight, const QModelIndex& index) const;

private:
    QPixmap m_control;
    QPixmap m_play;
};

class DynEnvDataReportListView : public QTableView {
    Q_OBJECT
public:
    explicit DynEnvDataReportListView(QWidget* pParent = nullptr);

    void SetActionsEnabled(bool bEnabled) { m_bActionEnabled = bEnabled; }
    bool ActionsEnabled() const { return m_bActionEnabled; }
    DynEnvDataReportDelegate* Delegate() const { return m_pDelegate; }

signals:
    void sgnDoActivedOption(int nAction, QString strChannelId, QString strDeviceId, int nSensorCode);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    int ActionAt(const QPoint& pos, QModelIndex* pIndex = nullptr) const;

    int m_nPressedAction = 0;
    bool m_bActionEnabled = true;
    DynEnvDataReportDelegate* m_pDelegate = nullptr;
};

}  // namespace GXM
