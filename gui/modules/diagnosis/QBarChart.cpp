#include "gui/modules/diagnosis/QBarChart.h"

#include <QMouseEvent>
#include <QToolTip>

#include <qwt_column_symbol.h>
#include <qwt_plot_barchart.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include <cmath>

#include "gui/modules/diagnosis/DiagnoseKinds.h"

namespace GXM {

namespace {
// The chart item: one bar a sample, each in its item's colour.
class ZRQPlotMultiBarChart : public QwtPlotBarChart {
public:
    ZRQPlotMultiBarChart() : QwtPlotBarChart(QStringLiteral("Bar Chart ")) {}

    QwtColumnSymbol* specialSymbol(int nIndex, const QPointF&) const override
    {
        auto* pSymbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
        pSymbol->setLineWidth(0);
        pSymbol->setPalette(QPalette(QBarChart::BarColour(nIndex)));
        return pSymbol;
    }
};

// The item names on the sample axis; nothing beyond the six.
class ZRQwtScaleDraw : public QwtScaleDraw {
public:
    QwtText label(double value) const override
    {
        const int n = static_cast<int>(value);
        return n == value ? QwtText(DiagnoseKindName(n)) : QwtText();
    }
};

// Counts are whole: a fractional tick carries no label.
class ZRQwtScaleDraw_NoFloat : public QwtScaleDraw {
public:
    QwtText label(double value) const override
    {
        const qint64 n = static_cast<qint64>(value);
        return static_cast<double>(n) == value ? QwtText(QString::number(n)) : QwtText();
    }
};

// The least top of the count axis: small counts still read on whole steps.
constexpr int kZeroTop = 5;

// The bars' colours by sample: high light, low light, colour cast, contrast, resolution, video lost.
constexpr QRgb kBarColours[] = {0xff9989dc, 0xffd17654, 0xff6469c6, 0xff60a4b2, 0xffd75e80, 0xff89a5dc};
}  // namespace

QColor QBarChart::BarColour(int nSample)
{
    constexpr int nColours = int(sizeof kBarColours / sizeof kBarColours[0]);
    return QColor::fromRgba(nSample >= 0 && nSample < nColours ? kBarColours[nSample] : kBarColours[0]);
}

QBarChart::QBarChart(QWidget* pParent) : QwtPlot(pParent)
{
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    // Dark words on the white chart, whatever light text the page around it has.
    setStyleSheet(QStringLiteral("color: #303236;"));
    setCanvas(new ZRQwtPlotCanvasBar(this));
    setCanvasBackground(Qt::white);
    setAxisScaleDraw(QwtPlot::xBottom, new ZRQwtScaleDraw);
    setAxisScaleDraw(QwtPlot::yLeft, new ZRQwtScaleDraw_NoFloat);
    setAxisTitle(QwtPlot::yLeft, tr("Channels"));
    setMinimumSize(420, 220);
    auto* pGrid = new QwtPlotGrid;
    pGrid->enableX(false);
    pGrid->setMajorPen(QColor(0xDD, 0xDD, 0xDD), 0, Qt::DotLine);
    pGrid->attach(this);
    m_pBars = new ZRQPlotMultiBarChart;
    m_pBars->setLayoutPolicy(QwtPlotBarChart::FixedSampleSize);
    m_pBars->setLayoutHint(kBarWidth);
    m_pBars->attach(this);
    SetCounts(QVector<int>(kDiagnoseKindCount, 0));
}

void QBarChart::SetCounts(const QVector<int>& counts)
{
    QVector<QPointF> points;
    for (int i = 0; i < counts.size(); ++i)
        points << QPointF(i, counts[i]);
    updateData(points, 0, qMax(0, counts.size() - 1));
}

void QBarChart::updateData(const QVector<QPointF>& points, int xMin, int xMax)
{
    QVector<double> samples(qMax(0, xMin), 0.0);
    m_bAllZero = true;
    for (const QPointF& p : points) {
        samples << p.y();
        m_bAllZero = m_bAllZero && qFuzzyCompare(p.y() + 1.0, 1.0);
    }
    m_pBars->setSamples(samples);
    setOrientation(m_nOrientation, xMin, xMax);
}

void QBarChart::setOrientation(int nOrientation, int xMin, int xMax)
{
    const bool bUpright = nOrientation == 0;
    const bool bTurned = bUpright != (m_nOrientation == 0);
    m_nOrientation = nOrientation;
    const int sampleAxis = bUpright ? QwtPlot::xBottom : QwtPlot::yLeft;
    const int valueAxis = bUpright ? QwtPlot::yLeft : QwtPlot::xBottom;
    m_pBars->setOrientation(bUpright ? Qt::Vertical : Qt::Horizontal);
    // The item names and the counts follow the bars to their axes.
    if (bTurned) {
        setAxisScaleDraw(sampleAxis, new ZRQwtScaleDraw);
        setAxisScaleDraw(valueAxis, new ZRQwtScaleDraw_NoFloat);
        setAxisTitle(sampleAxis, QwtText());
        setAxisTitle(valueAxis, tr("Channels"));
        for (QwtPlotItem* pItem : itemList(QwtPlotItem::Rtti_PlotGrid)) {
            static_cast<QwtPlotGrid*>(pItem)->enableX(!bUpright);
            static_cast<QwtPlotGrid*>(pItem)->enableY(bUpright);
        }
    }
    // The bars stand half a step clear of the axis ends.
    if (xMin == xMax && xMin != 0)
        setAxisScale(sampleAxis, 0, 2.0 * xMin, xMin);
    else
        setAxisScale(sampleAxis, xMin - 0.5, xMax + 0.5, 1.0);
    double top = 0;
    for (size_t i = 0; i < m_pBars->dataSize(); ++i)
        top = qMax(top, m_pBars->sample(static_cast<int>(i)).y());
    // All zeros: the count axis holds 0 alone; otherwise whole steps with room above the highest bar.
    const int nMax = static_cast<int>(std::ceil(top));
    const int nTop = nMax < kZeroTop ? kZeroTop : nMax + (nMax + 4) / 5;
    if (m_bAllZero)
        setAxisScale(valueAxis, 0, 0, 0);
    else
        setAxisScale(valueAxis, 0, nTop, nTop <= 10 ? 1 : 0);
    axisScaleDraw(sampleAxis)->enableComponent(QwtScaleDraw::Backbone, false);
    axisScaleDraw(sampleAxis)->enableComponent(QwtScaleDraw::Ticks, false);
    axisScaleDraw(valueAxis)->enableComponent(QwtScaleDraw::Backbone, true);
    axisScaleDraw(valueAxis)->enableComponent(QwtScaleDraw::Ticks, true);
    replot();
}

bool QBarChart::findBarAt(int x, int y, int* pSample, int* pValue) const
{
    if (m_nOrientation != 0)
        return false;
    const QwtScaleMap xMap = canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = canvasMap(QwtPlot::yLeft);
    const double base = yMap.transform(0);
    bool bFound = false;
    for (size_t i = 0; i < m_pBars->dataSize(); ++i) {
        const QPointF sample = m_pBars->sample(static_cast<int>(i));
        const double value = sample.y();
        const double centre = xMap.transform(sample.x());
        const QRectF bar = QRectF(QPointF(centre - kBarWidth / 2.0, yMap.transform(value)),
                                  QPointF(centre + kBarWidth / 2.0, base))
                               .normalized();
        const QRect hit = bar.toAlignedRect().adjusted(0, -kHitMargin, 0, kHitMargin);
        if (hit.contains(x, y)) {
            // The last bar found wins, as the bars are drawn in order.
            *pSample = static_cast<int>(i);
            *pValue = static_cast<int>(value);
            bFound = true;
        }
    }
    return bFound;
}

ZRQwtPlotCanvasBar::ZRQwtPlotCanvasBar(QBarChart* pPlot) : QwtPlotCanvas(pPlot), m_pChart(pPlot)
{
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    m_cursor = cursor();
}

void ZRQwtPlotCanvasBar::mouseMoveEvent(QMouseEvent* pEvent)
{
    int nSample = 0, nValue = 0;
    if (m_pChart->findBarAt(pEvent->x(), pEvent->y(), &nSample, &nValue)) {
        QToolTip::showText(pEvent->globalPos(), tr("%1").arg(nValue), this);
    } else {
        setCursor(m_cursor);
        QToolTip::hideText();
    }
    QWidget::mouseMoveEvent(pEvent);
}

}  // namespace GXM
