/*
 * Draws the numbers of people in and out as paired bars over a row of periods. The chart relies on
 * a sample's index being equal to its position on the sample axis: updateData pads the front to
 * make it so, and the bar item uses it to turn the visible pixels straight into a range of
 * samples. Labels are only stored when given, so they have to be set before updateData, which ends
 * in setOrientation, where the axes are rebuilt and the plot redrawn.
 */
#include "gui/modules/peoplecount/BarChart.h"
#include "gui/common/QSkinPalette.h"

#include "gui/modules/peoplecount/SampleLabelDraw.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include <qwt_column_symbol.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_draw.h>

#include "gui/modules/peoplecount/ZRQwtPlotCanvas.h"

namespace GXM {

ZRPlotMultiBarChart::ZRPlotMultiBarChart(const QString& strTitle) : QwtPlotMultiBarChart(strTitle) {}

// Takes effect at the next redraw. Bar 0 is in and bar 1 is out; other numbers change nothing, and
// the argument is returned either way.
int ZRPlotMultiBarChart::setBarVisible(int nBar, bool bVisible)
{
    if (nBar == 0)
        m_bShow0 = bVisible;
    else if (nBar == 1)
        m_bShow1 = bVisible;
    return nBar;
}

void ZRPlotMultiBarChart::OnCanvas(const QwtScaleMap& sampleMap, const QRectF& canvasRect, int& from,
                                   int& to) const
{
    if (orientation() != Qt::Vertical || dataSize() == 0)
        return;
    const double width = sampleWidth(sampleMap, canvasRect.width(), data()->boundingRect().width(), 0);
    double low = sampleMap.invTransform(canvasRect.left() - width);
    double high = sampleMap.invTransform(canvasRect.right() + width);
    if (low > high)
        std::swap(low, high);
    from = std::max(from, static_cast<int>(std::floor(low)));
    to = std::min(to, static_cast<int>(std::ceil(high)));
}

void ZRPlotMultiBarChart::drawSeries(QPainter* pPainter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                                     const QRectF& canvasRect, int from, int to) const
{
    // A negative end means up to the last sample. An empty series gives -1 here, and the test of
    // from against to below then returns before anything is drawn.
    if (to < 0)
        to = static_cast<int>(dataSize()) - 1;
    if (from < 0)
        from = 0;
    // The padding sample 0 stays empty.
    if (from < 1)
        from = 1;
    OnCanvas(xMap, canvasRect, from, to);
    if (from > to)
        return;
    const QRectF bounds = data()->boundingRect();
    const QwtInterval interval(bounds.left(), bounds.right());
    pPainter->save();
    for (int i = from; i <= to; ++i)
        drawSample(pPainter, xMap, yMap, canvasRect, interval, i, sample(i));
    pPainter->restore();
}

void ZRPlotMultiBarChart::drawBar(QPainter* pPainter, int sampleIndex, int valueIndex,
                                  const QwtColumnRect& rect) const
{
    // The base class has already worked out each bar's rectangle, so a hidden bar leaves its place
    // free and the other one does not move.
    if ((valueIndex == 0 && !m_bShow0) || (valueIndex == 1 && !m_bShow1))
        return;
    QwtPlotMultiBarChart::drawBar(pPainter, sampleIndex, valueIndex, rect);
}

QColor BarChart::InColour()
{
    return QColor(0, 116, 216);
}

QColor BarChart::OutColour()
{
    return QColor(113, 183, 80);
}

BarChart::BarChart(QWidget* pParent) : QwtPlot(pParent)
{
    setAutoFillBackground(true);
    setPalette(QSkinPalette::Palette());
    auto* pCanvas = new ZRQwtPlotCanvas4Bar(nullptr);
    pCanvas->setFocusIndicator(QwtPlotCanvas::CanvasFocusIndicator);
    // The plot takes ownership of the canvas, as it does of the attached item below; neither is
    // deleted by hand.
    setCanvas(pCanvas);

    m_pBarChartItem = new ZRPlotMultiBarChart(QStringLiteral("Bar Chart "));
    m_pBarChartItem->setLayoutPolicy(QwtPlotAbstractBarChart::FixedSampleSize);
    m_pBarChartItem->setLayoutHint(25);
    m_pBarChartItem->setSpacing(20);
    m_pBarChartItem->setMargin(3);
    m_pBarChartItem->attach(this);

    const QColor colours[2] = {InColour(), OutColour()};
    QList<QwtText> titles;
    titles << QwtText(tr("Person In")) << QwtText(tr("Person Out"));
    for (int i = 0; i < 2; ++i) {
        auto* pSymbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
        pSymbol->setLineWidth(1);
        pSymbol->setFrameStyle(QwtColumnSymbol::Raised);
        pSymbol->setPalette(QPalette(colours[i]));
        m_pBarChartItem->setSymbol(i, pSymbol);
    }
    m_pBarChartItem->setBarTitles(titles);
    m_pBarChartItem->setLegendIconSize(QSize(10, 10));

    // Needs the bar item to exist already. The two scales after it replace the ones it sets, so
    // that an empty chart shows positions 0 to 20.
    setOrientation(0, 0, 0);
    setAxisScale(QwtPlot::yLeft, 0, 0);
    setAxisScale(QwtPlot::xBottom, 0, 20, 1);
    // Switched on last, so that the setup calls above do not each cause a redraw.
    setAutoReplot(true);
}

void BarChart::SetSampleLabels(const QMap<qint64, QString>& labels)
{
    m_sampleLabels = labels;
}

// Only the y values are used; the position comes from the order. With xMin 1 and three values,
// sample 0 is padding and 1 to 3 hold the data, so xMax should be 3. A shorter out series is
// filled up with zeros, and its values beyond the length of in are ignored.
void BarChart::updateData(QVector<QPointF> in, QVector<QPointF> out, quint64 xMin, quint64 xMax, bool bShowIn,
                          bool bShowOut)
{
    // Padding first, so that a sample's index is its row number.
    QVector<QwtSetSample> samples;
    samples.reserve(static_cast<int>(xMin) + in.size());
    for (quint64 i = 0; i < xMin; ++i)
        samples.append(QwtSetSample(static_cast<double>(samples.size()), QVector<double>{0, 0}));
    for (int i = 0; i < in.size(); ++i) {
        const double outValue = i < out.size() ? out.at(i).y() : 0.0;
        samples.append(
            QwtSetSample(static_cast<double>(samples.size()), QVector<double>{in.at(i).y(), outValue}));
    }
    m_pBarChartItem->setSamples(samples);
    m_pBarChartItem->setBarVisible(0, bShowIn);
    m_pBarChartItem->setBarVisible(1, bShowOut);
    setOrientation(0, xMin, xMax);
}

void BarChart::setOrientation(int nOrientation, quint64 xMin, quint64 xMax)
{
    int sampleAxis = QwtPlot::xBottom;
    int valueAxis = QwtPlot::yLeft;
    if (nOrientation == 0) {
        m_pBarChartItem->setOrientation(Qt::Vertical);
    } else {
        sampleAxis = QwtPlot::yLeft;
        valueAxis = QwtPlot::xBottom;
        m_pBarChartItem->setOrientation(Qt::Horizontal);
    }
    // The samples read as their periods, not bare row numbers (see QSampleLabelDraw); the counts as
    // plain numbers.
    setAxisScaleDraw(
        sampleAxis,
        new QSampleLabelDraw(m_sampleLabels,
                             nOrientation == 0 && m_sampleLabels.size() > QSampleLabelDraw::kUprightLabels));
    setAxisScaleDraw(valueAxis, new QwtScaleDraw);
    // One sample alone stands in the middle.
    if (xMin == xMax && xMin != 0)
        setAxisScale(sampleAxis, 0, 2.0 * static_cast<double>(xMin), static_cast<double>(xMin));
    else
        setAxisScale(sampleAxis, static_cast<double>(xMin), static_cast<double>(xMax), 1);
    setAxisAutoScale(valueAxis);
    // These settings belong to the scale drawer, so they have to follow the replacement above, or
    // they would be lost with the old one.
    QwtScaleDraw* pSampleDraw = axisScaleDraw(sampleAxis);
    pSampleDraw->enableComponent(QwtScaleDraw::Backbone, false);
    pSampleDraw->enableComponent(QwtScaleDraw::Ticks, false);
    QwtScaleDraw* pValueDraw = axisScaleDraw(valueAxis);
    pValueDraw->enableComponent(QwtScaleDraw::Backbone, true);
    pValueDraw->enableComponent(QwtScaleDraw::Ticks, true);
    plotLayout()->setAlignCanvasToScale(sampleAxis, true);
    plotLayout()->setAlignCanvasToScale(valueAxis, false);
    plotLayout()->setCanvasMargin(0);
    // Comes after the margin is set to 0, so that the bar item can ask for the room its outermost
    // bars need.
    updateCanvasMargins();
    replot();
}

}  // namespace GXM
