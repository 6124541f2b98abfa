/*
 * Compares the width of the hovered entry's text with the room in the list on each mouse move, and
 * shows or hides the tool tip to match.
 */
#include "gui/common/QCommonCtrl/QComboListView.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace GXM {

QComboListView::QComboListView(QWidget* pParent) : QListView(pParent) {}

bool QComboListView::NeedsToolTip(const QString& strText) const
{
    int nAvailable = contentsRect().width();
    // contentsRect still includes a visible scroll bar, so its width comes off.
    if (verticalScrollBar() != nullptr && verticalScrollBar()->isVisible())
        nAvailable -= verticalScrollBar()->width();
    // The 5 is a margin: with 100 available, a text 95 wide already gets a tip.
    return !(fontMetrics().horizontalAdvance(strText) + 5 < nAvailable);
}

void QComboListView::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QModelIndex index = indexAt(pEvent->pos());
    if (selectionModel() == nullptr)
        return;
    if (index.isValid() && selectionModel()->isSelected(index)) {
        if (model() == nullptr)
            return;
        const QString strText = index.data(Qt::DisplayRole).toString();
        if (NeedsToolTip(strText))
            QToolTip::showText(pEvent->globalPos(), strText);
        else
            QToolTip::hideText();
    } else {
        QToolTip::hideText();
    }
    QListView::mouseMoveEvent(pEvent);
}

}  // namespace GXM
