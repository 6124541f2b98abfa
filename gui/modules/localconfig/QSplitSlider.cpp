/*
 * Asks the current style where the groove and the handle lie and works from those rectangles, so
 * the answers agree with what is drawn.
 */
#include "gui/modules/localconfig/QSplitSlider.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace GXM {

QSplitSlider::QSplitSlider(QWidget* pParent) : QSlider(Qt::Horizontal, pParent)
{
    // Hover moves reach the settings' event filter only with hover tracking on.
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

QRect QSplitSlider::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

// The handle's centre travels the groove's width less one handle, hence the half handle taken off
// x. With a groove of 110 from 0, a handle of 10 and the range 0 to 9, x = 65 gives position 60 of
// 100 and the value 5.
int QSplitSlider::PixelToValue(int nX) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const int nHandle = HandleRect().width();
    const int nSpan = groove.width() - nHandle;
    const int nPos = nX - groove.x() - nHandle / 2;
    // The bounds keep the span at 1 or more when the groove is no wider than the handle.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), qBound(0, nPos, qMax(0, nSpan)),
                                           qMax(1, nSpan), option.upsideDown);
}

bool QSplitSlider::IsOnHandle(const QPoint& pos) const
{
    return HandleRect().contains(pos);
}

}  // namespace GXM
