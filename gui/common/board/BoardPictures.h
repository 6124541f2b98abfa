#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace GXM {

// A board's state picture: drawn, one colour per state, so it stays sharp and a
// screenshot can tell the states apart by a pixel. A clear square of the given
// side, filled in the colour and outlined in the boards' dark line of the given
// width (none for 0); draw gives the shape.
template <typename Draw>
QIcon DrawnPicture(int nSide, const QColor& fill, qreal dLine, Draw draw)
{
    QPixmap pixmap(nSide, nSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (dLine > 0)
        painter.setPen(QPen(QColor(0x1e, 0x1f, 0x22), dLine));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace GXM
