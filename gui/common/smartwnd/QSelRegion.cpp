/*
 * Paints a one-pixel red outline and recuts the widget mask on each resize, so the middle stays
 * see-through and mouse events there reach whatever lies beneath.
 */
#include "gui/common/smartwnd/QSelRegion.h"

#include <QPainter>
#include <QRegion>

namespace GXM {

QSelRegion::QSelRegion(QWidget* pParent) : QWidget(pParent) {}

void QSelRegion::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const QRect r = rect();
    setMask(QRegion(r).xored(QRegion(r.adjusted(1, 1, -1, -1))));
}

void QSelRegion::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(Qt::red));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace GXM
