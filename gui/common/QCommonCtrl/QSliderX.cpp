/*
 * Converts between pixels and slider values using the rectangles that the current style reports
 * for the handle and the groove. PixelToValue moves a pointer position back to the handle's
 * leading edge, and ValueFromHandlePos maps that edge to a value.
 */
#include "gui/common/QCommonCtrl/QSliderX.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace GXM {

QSliderX::QSliderX(QWidget* pParent) : QSlider(pParent) {}

QRect QSliderX::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect QSliderX::GrooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

// The pointer is meant to hit the middle of the handle, so half its length is taken off. With a
// handle from 40 to 50, x becomes x - 5.
int QSliderX::PixelToValue(int x, int y) const
{
    const QRect h = HandleRect();
    if (orientation() == Qt::Horizontal)
        return ValueFromHandlePos(x + h.left() - (h.left() + h.right()) / 2);
    return ValueFromHandlePos(y + h.top() - (h.top() + h.bottom()) / 2);
}

int QSliderX::ValueFromHandlePos(int nPosition) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect g = GrooveRect();
    const QRect h = HandleRect();
    // The leading edge can travel only the groove length less the handle length. A groove from 0
    // to 199 and a handle from 0 to 10 leave 189 pixels, and Qt clamps positions outside them.
    if (orientation() == Qt::Horizontal)
        return QStyle::sliderValueFromPosition(minimum(), maximum(), nPosition - g.left(),
                                               g.right() - (h.right() - h.left()) - g.left(),
                                               option.upsideDown);
    return QStyle::sliderValueFromPosition(minimum(), maximum(), nPosition - g.top(),
                                           g.bottom() - (h.bottom() - h.top()) - g.top(), option.upsideDown);
}

bool QSliderX::IsOnHandle(const QPoint& point) const
{
    return HandleRect().contains(point);
}

}  // namespace GXM
