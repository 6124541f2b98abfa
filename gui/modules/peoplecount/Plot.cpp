/*
 * Draws the people-in and people-out counts as two curves. updateData drives it: applySettings
 * creates the curves on first use, the samples, axes and labels are set on them, and one replot at
 * the end paints the result. replot works together with Qwt's auto-replot flag: while the flag is
 * on, a request is only noted in m_bReplotPending, and applySettings redeems it once after turning
 * the flag off.
 */
#include "gui/modules/peoplecount/Plot.h"

#include "gui/modules/peoplecount/SampleLabelDraw.h"

#include <QPen>

#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_symbol.h>

#include "gui/modules/peoplecount/BarChart.h"
#include "gui/modules/peoplecount/ZRQwtPlotCanvas.h"

namespace GXM {

void ZRPlotCurve::drawSeries(QPainter* pPainter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                             const QRectF& canvasRect, int from, int to) const
{
    // Only the painting is skipped. Hiding the item through setVisible would make Qwt leave it out
    // of the autoscaling as well.
    if (m_bShow)
        QwtPlotCurve::drawSeries(pPainter, xMap, yMap, canvasRect, from, to);
}

Plot::Plot(QWidget* pParent) : QwtPlot(pParent)
{
    auto* pCanvas = new ZRQwtPlotCanvas(nullptr);
    pCanvas->setFocusIndicator(QwtPlotCanvas::CanvasFocusIndicator);
    // The plot takes ownership of the canvas, hence no parent above.
    setCanvas(pCanvas);
    setAutoReplot(false);
    auto* pGrid = new QwtPlotGrid;
    pGrid->enableX(false);
    pGrid->setMajorPen(QPen(Qt::gray, 0, Qt::SolidLine));
    pGrid->attach(this);
    setAxisScale(QwtPlot::yLeft, 0, 0);
    setAxisScale(QwtPlot::xBottom, 0, 0, 1);
}

void Plot::applySettings()
{
    // Turning auto-replot on makes the Qwt setters below call replot(), which then just sets the
    // pending flag.
    m_bReplotPending = false;
    setAutoReplot(true);
    insertLegend(nullptr);
    QwtPlotItemList curves = itemList(QwtPlotItem::Rtti_PlotCurve);
    while (curves.size() > 2) {
        delete curves.takeFirst();
    }
    // Later calls find the curves attached and keep them.
    if (curves.isEmpty()) {
        const QColor colours[2] = {BarChart::InColour(), BarChart::OutColour()};
        const QString titles[2] = {tr("Person In"), tr("Person Out")};
        for (int i = 0; i < 2; ++i) {
            auto* pCurve = new ZRPlotCurve;
            (i == 0 ? m_pInCurve : m_pOutCurve) = pCurve;
            pCurve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
            pCurve->setPen(QPen(colours[i], 3, Qt::SolidLine));
            pCurve->setTitle(titles[i]);
            pCurve->setLegendIconSize(QSize(8, 8));
            pCurve->attach(this);
            QPen outline(colours[i], 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            // The curve owns its symbol and deletes it.
            pCurve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(colours[i]), outline, QSize(7, 7)));
        }
    }
    // Has to come before replot(), which would otherwise only mark itself pending again.
    setAutoReplot(false);
    if (m_bReplotPending) {
        m_bReplotPending = false;
        replot();
    }
}

void Plot::replot()
{
    // While auto-replot is on, the many setters' replots fold into one.
    if (autoReplot()) {
        m_bReplotPending = true;
        return;
    }
    ++m_nReplots;
    QwtPlot::replot();
}

// Expects xMin not above xMax, as the unsigned difference would wrap. The integer divisions round
// down to tens: a span of 1000 gives 66, then 6, then a step of 60.
double Plot::StepFor(quint64 xMin, quint64 xMax)
{
    const quint64 span = xMax - xMin;
    if (span > 500)
        return static_cast<double>(span / 15 / 10 * 10);
    return 1;
}

void Plot::SetSampleLabels(const QMap<qint64, QString>& labels)
{
    m_sampleLabels = labels;
}

void Plot::updateData(QVector<QPointF> in, QVector<QPointF> out, quint64 xMin, quint64 xMax, bool bShowIn,
                      bool bShowOut)
{
    // Must come first: it creates the curves on the first call and leaves auto-replot off, so
    // nothing below paints before the final replot().
    applySettings();
    if (m_pInCurve) {
        m_pInCurve->setShow(bShowIn);
        m_pInCurve->setSamples(in);
    }
    if (m_pOutCurve) {
        m_pOutCurve->setShow(bShowOut);
        m_pOutCurve->setSamples(out);
    }
    // Needed because the constructor's fixed scale switched autoscaling off.
    setAxisAutoScale(QwtPlot::yLeft);
    // The samples read as their periods, not bare row numbers (see QSampleLabelDraw).
    setAxisScaleDraw(
        QwtPlot::xBottom,
        new QSampleLabelDraw(m_sampleLabels, m_sampleLabels.size() > QSampleLabelDraw::kUprightLabels));
    // One sample alone would give an axis of no width. Row 41 gets 0 to 82 with a step of 41,
    // which puts it in the middle.
    if (xMin == xMax && xMin != 0)
        setAxisScale(QwtPlot::xBottom, 0, 2.0 * static_cast<double>(xMin), static_cast<double>(xMin));
    else
        setAxisScale(QwtPlot::xBottom, static_cast<double>(xMin), static_cast<double>(xMax),
                     StepFor(xMin, xMax));
    replot();
}

}  // namespace GXM
