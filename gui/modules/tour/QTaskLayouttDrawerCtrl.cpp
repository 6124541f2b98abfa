/*
 * Draws a card's window layout through QEditSplitControl, adds a frame while the pointer is over
 * it and reports a left-button drag: the press stores the origin, later moves are measured against
 * it, and sgnMove goes out once they pass the drag distance.
 */
#include "gui/modules/tour/QTaskLayouttDrawerCtrl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace GXM {

int SplitIndexByWindowCount(int nWindows)
{
    static const int kCounts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 49, 64};
    for (int i = 0; i < static_cast<int>(sizeof(kCounts) / sizeof(kCounts[0])); ++i)
        if (kCounts[i] == nWindows)
            return i;
    return 0;
}

QTaskLayouttDrawerCtrl::QTaskLayouttDrawerCtrl(QWidget* pParent) : QEditSplitControl(pParent)
{
    // Makes Qt repaint the control when the pointer enters or leaves, so the frame drawn in
    // paintEvent comes and goes.
    setAttribute(Qt::WA_Hover);
}

void QTaskLayouttDrawerCtrl::SetTaskLayout(const TaskWndScheme& scheme)
{
    m_bShowsLayout = scheme.rows > 0 && scheme.cols > 0;
    SetLayout(scheme);
}

void QTaskLayouttDrawerCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->buttons() == Qt::LeftButton)
        m_dragOrigin = pEvent->pos();
    QEditSplitControl::mousePressEvent(pEvent);
}

void QTaskLayouttDrawerCtrl::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The origin stays put during a drag, so sgnMove repeats with each move while the pointer is
    // far enough from it.
    if ((pEvent->buttons() & Qt::LeftButton) &&
        (pEvent->pos() - m_dragOrigin).manhattanLength() > QApplication::startDragDistance())
        emit sgnMove(pEvent);
    QEditSplitControl::mouseMoveEvent(pEvent);
}

void QTaskLayouttDrawerCtrl::paintEvent(QPaintEvent* pEvent)
{
    if (m_bShowsLayout)
        QEditSplitControl::paintEvent(pEvent);
    QStyleOption option;
    option.initFrom(this);
    if (!(option.state & QStyle::State_Enabled) || !(option.state & QStyle::State_MouseOver) ||
        (option.state & QStyle::State_Sunken))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(34, 120, 195), 5));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace GXM
