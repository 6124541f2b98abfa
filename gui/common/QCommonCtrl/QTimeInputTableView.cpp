/*
 * Turns mouse positions into parts of a cell and reports clicks on them. Every handler goes
 * through Hit, which asks the QTimeInputDelegate what lies under the pointer; a press stores the
 * part in m_nPressedPart, and the release compares its own part with it before emitting the row.
 */
#include "gui/common/QCommonCtrl/QTimeInputTableView.h"

#include "gui/common/QCommonCtrl/QTimeInputDelegate.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolTip>

namespace GXM {

QTimeInputTableView::QTimeInputTableView(QWidget* pParent) : QTableView(pParent)
{
    // Without tracking, move events come only while a button is held, and hovering would show no
    // tool tip.
    setMouseTracking(true);
}

int QTimeInputTableView::Hit(const QPoint& pos, QModelIndex* pIndex) const
{
    // The index is handed out even when the result is -2, so callers can test it separately.
    // HitTest gets cell-relative coordinates: x 130 in a cell starting at 100 becomes 30.
    const QModelIndex index = indexAt(pos);
    if (pIndex != nullptr)
        *pIndex = index;
    auto* pDelegate = qobject_cast<QTimeInputDelegate*>(itemDelegate());
    if (!index.isValid() || pDelegate == nullptr)
        return -2;
    const QRect cell = visualRect(index);
    return pDelegate->HitTest(pos.x() - cell.x(), pos.y() - cell.y(), cell, index);
}

void QTimeInputTableView::mouseMoveEvent(QMouseEvent* pEvent)
{
    QModelIndex index;
    const int nPart = Hit(pEvent->pos(), &index);
    if (!index.isValid() || selectionModel() == nullptr || !selectionModel()->isSelected(index)) {
        QToolTip::hideText();
        return;
    }
    if (nPart == -2)
        return;
    if (nPart == 0)
        QToolTip::showText(pEvent->globalPos(), QCoreApplication::translate("QObject", "add task"));
    else if (nPart == 1)
        QToolTip::showText(pEvent->globalPos(), QCoreApplication::translate("QObject", "delete task"));
    else
        QToolTip::hideText();
}

void QTimeInputTableView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::NoModifier) {
        const int nPart = Hit(pEvent->pos(), nullptr);
        if (nPart != -2)
            m_nPressedPart = nPart;
    }
    QTableView::mousePressEvent(pEvent);
}

void QTimeInputTableView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::NoModifier) {
        QModelIndex index;
        const int nPart = Hit(pEvent->pos(), &index);
        if (nPart >= 0 && nPart == m_nPressedPart)
            emit sgnOnMouseClickEvent(nPart, index.row());
    }
    QTableView::mouseReleaseEvent(pEvent);
}

}  // namespace GXM
