#include "gui/common/QCounterBar.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace GXM {

void SetCounterCurrent(QWidget* pButton, bool bCurrent)
{
    pButton->setProperty("current", bCurrent);
    // The sheet's rule on the property only takes effect once re-polished.
    pButton->style()->unpolish(pButton);
    pButton->style()->polish(pButton);
    pButton->update();
}

QRect CounterBackground(const QRect& first, const QRect& last)
{
    return QRect(QPoint(first.left() - 5, first.top()), QPoint(last.right() + 4, first.bottom()));
}

}  // namespace GXM
