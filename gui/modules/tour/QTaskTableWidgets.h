#pragma once

#include <QHeaderView>
#include <QList>
#include <QMenu>
#include <QTableView>
#include <QWidget>

#include <list>

#include "client/components/TaskRecords.h"
#include "gui/common/QBatchPanels.h"

class QHBoxLayout;
class QPushButton;

namespace GXM {

class IDeviceInfoComponent;

// The editor's channel table: takes channels dragged from a device tree and
// tells of right-button presses on its rows.
class QTabelViewAcceptVideoDrop : public QTableView {
    Q_OBJECT
public:
    explicit QTabelViewAcceptVideoDrop(QWidget* pParent = nullptr);
    // Selects the block of the channel table's eight columns, first to last row.
    void SelectRows(int nFirst, int nLast);

signals:
    void sgnTabelViewActive(void* pParma1, void* pParam2, int nRow);
    void sgnMoveItemToOtherWnd(int nRow);

protected:
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
};

// The channel table's header: sections 2, 4 and 6 carry a small box that
// opens a batch panel; the box's state is the editor's to set.
class QButtonHeader : public QHeaderView {
    Q_OBJECT
public:
    QButtonHeader(Qt::Orientation orientation, QWidget* pParent = nullptr);

    void SetSectionChecked(int nSection, bool bChecked);
    // For the tests and the editor: whether a section has a box and its state.
    bool HasBox(int nSection) const { return m_marks.Has(nSection); }
    bool IsBoxOff(int nSection) const { return m_marks.IsOff(nSection); }

signals:
    void checkAllRows(int nSection, bool bChecked);

public slots:
    void Clicked(int nSection);

protected:
    void paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const override;
    // A section with a box is as wide as its title and the box beside it.
    QSize sectionSizeFromContents(int nLogicalIndex) const override;

private:
    BatchHeaderMarks m_marks;
};

// The operation cell of one channel-table row: the editor's buttons, centred.
class QTaskTableOperateWidget : public QWidget {
    Q_OBJECT
public:
    QTaskTableOperateWidget(QWidget* pParent, int nRow);
    void AddButton(QPushButton* pButton);
    void LayoutButtons();
    int Row() const { return m_nRow; }

signals:
    void sgnOpenVideoClicked(int nRow);

public slots:
    void sltOpenVideoClicked();

private:
    int m_nRow;
    QList<QPushButton*> m_buttons;
    QHBoxLayout* m_pLayout = nullptr;
};

// The right-click menu of the editor's window grid.
class QTaskSetMenu : public QMenu {
    Q_OBJECT
public:
    explicit QTaskSetMenu(QWidget* pParent = nullptr);
    int BuildMenu();
};

// Drops the channels the organisation data no longer holds; windows stay,
// even when they end up empty.
void RemoveMissingChannels(IDeviceInfoComponent* pDevInfo, std::list<TaskWndChannels>& windows);

}  // namespace GXM
