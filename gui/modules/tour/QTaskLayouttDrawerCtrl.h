#pragma once

#include <QPoint>

#include "gui/common/smartwnd/QEditSplitControl.h"

class QMouseEvent;

namespace GXM {

// The read-only picture of a task's window layout on a card: framed while the
// pointer is on it, and a left-button drag from it starts moving the card.
class QTaskLayouttDrawerCtrl : public QEditSplitControl {
    Q_OBJECT
public:
    explicit QTaskLayouttDrawerCtrl(QWidget* pParent = nullptr);

    QPoint DragOrigin() const { return m_dragOrigin; }
    // A layout without rows or columns is an empty picture, not one window.
    void SetTaskLayout(const TaskWndScheme& scheme);
    bool ShowsLayout() const { return m_bShowsLayout; }

signals:
    void sgnMove(QMouseEvent* pEvent);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QPoint m_dragOrigin;
    bool m_bShowsLayout = true;
};

// The layout shown for a window count with no layout of its own: the index of
// the standard layouts (1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 49, 64 windows), 0 for other counts.
int SplitIndexByWindowCount(int nWindows);

}  // namespace GXM
