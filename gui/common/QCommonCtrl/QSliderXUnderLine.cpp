/*
 * Paints the normal slider first and then one tick picture for each value from minimum to maximum,
 * so the painting cost grows with the range.
 */
#include "gui/common/QCommonCtrl/QSliderXUnderLine.h"

#include "gui/common/QAppPaths.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace GXM {

QSliderXUnderLine::QSliderXUnderLine(QWidget* pParent) : QSliderX(pParent)
{
    m_tick.load(QAppPaths::ProgramFile(QStringLiteral("skin/theme/public/slider/line.png")));
    const QPixmap handle(
        QAppPaths::ProgramFile(QStringLiteral("skin/theme/public/slider/handle2-normal.png")));
    m_nHandleWidth = handle.isNull() ? 0 : handle.width();
}

QRect QSliderXUnderLine::TickRect(int nValue) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The style is asked where the handle would be at nValue; the slider itself is not moved.
    option.sliderPosition = nValue;
    option.sliderValue = nValue;
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int tw = m_tick.isNull() ? -1 : m_tick.width();
    const int th = m_tick.isNull() ? -1 : m_tick.height();
    const QRect R = option.rect;
    // The tick starts half a handle picture from that place and rests on the bottom edge. With the
    // handle at 40, a picture width of 12, a slider height of 30 and a tick height of 6 it starts
    // at (46, 24).
    return QRect(R.left() + handle.left() + m_nHandleWidth / 2, R.top() + (R.height() - th), tw, th);
}

void QSliderXUnderLine::paintEvent(QPaintEvent* pEvent)
{
    QSliderX::paintEvent(pEvent);
    if (m_tick.isNull())
        return;
    QPainter painter(this);
    for (int v = minimum(); v <= maximum(); ++v)
        painter.drawPixmap(TickRect(v), m_tick);
}

}  // namespace GXM
