#include "gui/common/QNinePatch.h"

#include <QImage>
#include <QPainter>

namespace GXM {

QPixmap QNinePatch::Stretch(const QPixmap& source, const QSize& target, const QPoint& split)
{
    const int W = target.width();
    const int H = target.height();
    if (W <= 0 || H <= 0)
        return QPixmap();
    QImage result(W, H, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    if (source.isNull())
        return QPixmap::fromImage(result);
    const QImage src = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width();
    const int h = src.height();
    const int a = qBound(0, split.x(), w - 1);
    const int b = qBound(0, split.y(), h - 1);
    const int right = W - w + a;   // x of the right part
    const int bottom = H - h + b;  // y of the bottom part

    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Corners.
    painter.drawImage(QPoint(0, 0), src, QRect(0, 0, a, b));
    painter.drawImage(QPoint(right, 0), src, QRect(a, 0, w - a, b));
    painter.drawImage(QPoint(0, bottom), src, QRect(0, b, a, h - b));
    painter.drawImage(QPoint(right, bottom), src, QRect(a, b, w - a, h - b));
    // Edges: one source line drawn over the whole run, which gives the same
    // pixels as drawing it once per line.
    if (right - a + 1 > 0 && b > 0)
        painter.drawImage(QRect(a, 0, right - a + 1, b), src, QRect(a, 0, 1, b));
    if (right - a > 0 && h - b > 0)
        painter.drawImage(QRect(a, bottom, right - a, h - b), src, QRect(a, b, 1, h - b));
    if (bottom - b > 0 && a > 0)
        painter.drawImage(QRect(0, b, a, bottom - b), src, QRect(0, b, a, 1));
    if (bottom - b > 0 && w - a > 0)
        painter.drawImage(QRect(right, b, w - a, bottom - b), src, QRect(a, b, w - a, 1));
    // Inside.
    if (right > a && bottom > b)
        painter.fillRect(QRect(QPoint(a, b), QPoint(right - 1, bottom - 1)),
                         QColor::fromRgba(src.pixel(a, b)));
    painter.end();
    return QPixmap::fromImage(result);
}

QPixmap QNinePatch::Fit(const QPixmap& source, const QSize& target, const QPoint& split)
{
    if (source.isNull())
        return QPixmap();
    if (source.width() < target.width() || source.height() < target.height())
        return Stretch(source, target, split);
    if (source.size() == target)
        return source;
    return source.copy(0, 0, target.width(), target.height());
}

}  // namespace GXM
