/*
 * Draws one coloured bar for each diagnosis item with Qwt and shows a bar's count as a tip under
 * the mouse. New counts run through SetCounts, updateData and setOrientation, which sets both axes
 * and replots once at the end. The sample index ties everything together: it is the bar's place on
 * the axis, its colour and its name. For the tips, the canvas hands mouse positions to findBarAt,
 * which works out the bar rectangles again the way Qwt draws them, so layout changes affect both.
 */
#include "gui/modules/diagnosis/QBarChart.h"
#include "gui/common/QSkinPalette.h"

#include <QMouseEvent>
#include <QToolTip>

#include <qwt_column_symbol.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include "gui/modules/diagnosis/DiagnoseKinds.h"

namespace GXM {

namespace {
// The chart item: one value a sample, each bar in its sample's colour.
class ZRQPlotMultiBarChart : public QwtPlotMultiBarChart {
public:
    ZRQPlotMultiBarChart() : QwtPlotMultiBarChart(QStringLiteral("Bar Chart ")) {}

    // Qwt deletes the returned symbol after drawing the bar, so each call must create a new one.
    // Qwt's ordinary symbols go by the place within a sample; with one value a sample, all bars
    // would share the first colour.
    QwtColumnSymbol* specialSymbol(int nSampleIndex, int) const override
    {
        auto* pSymbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
        pSymbol->setLineWidth(1);
        pSymbol->setFrameStyle(QwtColumnSymbol::Raised);
        pSymbol->setPalette(QPalette(QBarChart::BarColour(nSampleIndex)));
        return pSymbol;
    }
    // The width the item gives a sample when it draws, for the hit test.
    double SampleWidthOn(const QwtScaleMap& map, double canvasSize, double boundingSize, double value) const
    {
        // sampleWidth is protected in Qwt, hence this public way to it.
        return sampleWidth(map, canvasSize, boundingSize, value);
    }
};

// The item names on the sample axis, in the chart's own words; nothing beyond the six.
const char* const kItemWords[kDiagnoseKindCount] = {
    QT_TRANSLATE_NOOP("QObject", "hightLight"), QT_TRANSLATE_NOOP("QObject", "lowLight"),
    QT_TRANSLATE_NOOP("QObject", "colourCast"), QT_TRANSLATE_NOOP("QObject", "contrast"),
    QT_TRANSLATE_NOOP("QObject", "resolution"), QT_TRANSLATE_NOOP("QObject", "videoLost")};

class ZRQwtScaleDraw : public QwtScaleDraw {
public:
    QwtText label(double value) const override
    {
        // The axis reaches half a step past the items, so ticks such as -0.5 occur. The cast turns
        // that into 0, and the comparison with the value then rejects it.
        const int n = static_cast<int>(value);
        return n == value && n >= 0 && n < kDiagnoseKindCount ? QwtText(QObject::tr(kItemWords[n]))
                                                              : QwtText();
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

// The bars' colours by sample: high light, low light, colour cast, contrast, resolution, video lost.
constexpr QRgb kBarColours[] = {0xff9989dc, 0xffd17654, 0xff6469c6, 0xff60a4b2, 0xffd75e80, 0xff89a5dc};
}  // namespace

QColor QBarChart::BarColour(int nSample)
{
    constexpr int nColours = int(sizeof kBarColours / sizeof kBarColours[0]);
    return QColor::fromRgba(nSample >= 0 && nSample < nColours ? kBarColours[nSample] : kBarColours[0]);
}

// The plot takes ownership of the canvas, the scale draws and the attached items, so nothing is
// deleted by hand. The axes are set up here for upright bars, because setOrientation replaces the
// scale draws only when the direction changes.
QBarChart::QBarChart(QWidget* pParent) : QwtPlot(pParent)
{
    setAutoFillBackground(true);
    // The chart on the skin's panel, its words in the skin's text.
    setPalette(QSkinPalette::Palette());
    setStyleSheet(QSkinPalette::Fill(QStringLiteral("color: @text;")));
    // Must come before setCanvasBackground, which colours the canvas in place at that time.
    setCanvas(new ZRQwtPlotCanvasBar(this));
    setCanvasBackground(QSkinPalette::Color(QSkinPalette::Panel));
    auto* pItemNames = new ZRQwtScaleDraw;
    // Room for a line of item names under the bars.
    pItemNames->setMinimumExtent(fontMetrics().height() + 6);
    setAxisScaleDraw(QwtPlot::xBottom, pItemNames);
    setAxisScaleDraw(QwtPlot::yLeft, new ZRQwtScaleDraw_NoFloat);
    setAxisTitle(QwtPlot::yLeft, tr("Channels"));
    setMinimumSize(420, 220);
    auto* pGrid = new QwtPlotGrid;
    // Upright bars need only the horizontal lines at the count ticks; setOrientation swaps the two
    // directions when the bars turn.
    pGrid->enableX(false);
    pGrid->setMajorPen(QSkinPalette::Color(QSkinPalette::Border), 0, Qt::DotLine);
    pGrid->attach(this);
    m_pBars = new ZRQPlotMultiBarChart;
    // With this policy the layout hint is the bar width in pixels, so bars do not widen with the
    // chart.
    m_pBars->setLayoutPolicy(QwtPlotMultiBarChart::FixedSampleSize);
    m_pBars->setLayoutHint(kBarWidth);
    m_pBars->setSpacing(20);
    m_pBars->setMargin(3);
    for (int i = 0; i < kDiagnoseKindCount; ++i) {
        auto* pSymbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
        pSymbol->setLineWidth(1);
        pSymbol->setFrameStyle(QwtColumnSymbol::Raised);
        pSymbol->setPalette(QPalette(BarColour(i)));
        m_pBars->setSymbol(i, pSymbol);
    }
    m_pBars->setLegendIconSize(QSize(10, 10));
    m_pBars->attach(this);
    // Six zeros give the empty chart its axis and item names before real counts arrive. m_pBars
    // has to exist by now.
    SetCounts(QVector<int>(kDiagnoseKindCount, 0));
}

void QBarChart::SetCounts(const QVector<int>& counts)
{
    QVector<QPointF> points;
    for (int i = 0; i < counts.size(); ++i)
        points << QPointF(i, counts[i]);
    // Without counts the last index is held at 0 and not -1, so the axis range stays in order.
    updateData(points, 0, qMax(0, counts.size() - 1));
}

// Qwt places samples by their index, and the points' x values are not looked at. The points must
// therefore be in order, without gaps, from xMin on; zero bars fill the places before. With xMin 2
// and three points, samples 0 and 1 are zero and the points become 2, 3 and 4.
void QBarChart::updateData(const QVector<QPointF>& points, int xMin, int xMax)
{
    QVector<QVector<double>> samples(qMax(0, xMin), QVector<double>{0.0});
    // Must be settled before setOrientation, which chooses the count axis scale by it. No points
    // at all count as all zero.
    m_bAllZero = true;
    for (const QPointF& p : points) {
        samples << QVector<double>{p.y()};
        // qFuzzyCompare cannot compare with 0 usefully, so both sides are moved up by 1.
        m_bAllZero = m_bAllZero && qFuzzyCompare(p.y() + 1.0, 1.0);
    }
    m_pBars->setSamples(samples);
    setOrientation(m_nOrientation, xMin, xMax);
}

// Zero means upright bars and any other number lying ones. The sample axis runs half a step past
// both ends, so samples 0 to 5 give -0.5 to 5.5. A single sample other than 0 is centred instead:
// at 3 the axis runs from 0 to 6 in steps of 3.
void QBarChart::setOrientation(int nOrientation, int xMin, int xMax)
{
    const bool bUpright = nOrientation == 0;
    // Compared before the member is overwritten. Only a change between upright and lying counts,
    // so going from 1 to 2 rebuilds nothing.
    const bool bTurned = bUpright != (m_nOrientation == 0);
    m_nOrientation = nOrientation;
    const int sampleAxis = bUpright ? QwtPlot::xBottom : QwtPlot::yLeft;
    const int valueAxis = bUpright ? QwtPlot::yLeft : QwtPlot::xBottom;
    m_pBars->setOrientation(bUpright ? Qt::Vertical : Qt::Horizontal);
    // The item names and the counts follow the bars to their axes.
    if (bTurned) {
        // New scale draws are made because each axis owns its own and deletes the one it had when
        // another is set.
        auto* pItemNames = new ZRQwtScaleDraw;
        pItemNames->setMinimumExtent(fontMetrics().height() + 6);
        setAxisScaleDraw(sampleAxis, pItemNames);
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
    // All zeros: the count axis holds 0 alone; otherwise it scales itself to the counts. The
    // count axis is held, not the left one whatever the bars' direction: lying bars keep their items.
    if (m_bAllZero)
        setAxisScale(valueAxis, 0, 0, 0);
    else
        setAxisAutoScale(valueAxis, true);
    // Set on every call, since the scale draws may have just been replaced. The sample axis shows
    // names alone, the count axis its line and ticks.
    axisScaleDraw(sampleAxis)->enableComponent(QwtScaleDraw::Backbone, false);
    axisScaleDraw(sampleAxis)->enableComponent(QwtScaleDraw::Ticks, false);
    axisScaleDraw(valueAxis)->enableComponent(QwtScaleDraw::Backbone, true);
    axisScaleDraw(valueAxis)->enableComponent(QwtScaleDraw::Ticks, true);
    replot();
}

// Takes canvas coordinates and finds upright bars only; lying ones always give false. pSample and
// pValue must not be null and are written only on a hit, while pTitle may be null.
bool QBarChart::findBarAt(int x, int y, int* pSample, int* pValue, QString* pTitle) const
{
    const QRect contents = canvas()->contentsRect();
    const double canvasWidth = contents.right() - contents.left() + 1;
    bool bFound = false;
    // Qwt's grouped bars, as the items draw them.
    for (QwtPlotItem* pItem : itemList(QwtPlotItem::Rtti_PlotMultiBarChart)) {
        // The type filter only proves a Qwt multi bar chart; the cast relies on every such item in
        // this plot being a ZRQPlotMultiBarChart.
        const auto* pBars = static_cast<const ZRQPlotMultiBarChart*>(pItem);
        if (pBars->dataSize() == 0 || pBars->orientation() != Qt::Vertical)
            continue;
        const QwtScaleMap xMap = canvasMap(pBars->xAxis());
        const QwtScaleMap yMap = canvasMap(pBars->yAxis());
        const QRectF bounds = pBars->boundingRect();
        const QList<QwtText> titles = pBars->barTitles();
        for (size_t i = 0; i < pBars->dataSize(); ++i) {
            const QwtSetSample sample = pBars->sample(static_cast<int>(i));
            const int k = sample.set.size();
            if (k == 0)
                continue;
            const double width = pBars->SampleWidthOn(xMap, canvasWidth, bounds.width(), sample.value);
            const double barWidth = width / k;
            const double y1 = yMap.transform(pBars->baseline());
            // The left edge of the group, which is centred on its sample: a width of 30 around
            // pixel 100 starts at 85. Two values would then share it as 85 to 100 and 100 to 115.
            const double x0 = xMap.transform(sample.value) - 0.5 * width;
            for (int j = 0; j < k; ++j) {
                QwtColumnRect column;
                // Pixels count downwards, so a value above the baseline has the smaller y and its
                // bar grows from bottom to top.
                column.direction = y1 < yMap.transform(sample.set[j]) ? QwtColumnRect::TopToBottom
                                                                      : QwtColumnRect::BottomToTop;
                column.hInterval = QwtInterval(x0 + j * barWidth, x0 + (j + 1) * barWidth).normalized();
                // Neighbours within a group share an edge, which is left to the earlier bar.
                if (j > 0)
                    column.hInterval.setBorderFlags(QwtInterval::ExcludeMinimum);
                // Normalised because a rising bar ends at a smaller pixel than it starts, which
                // would make the interval invalid.
                column.vInterval = QwtInterval(y1, yMap.transform(sample.set[j])).normalized();
                QRectF r = column.toRect();
                r.setLeft(qRound(r.left()));
                r.setRight(qRound(r.right()));
                r.setTop(qRound(r.top()));
                r.setBottom(qRound(r.bottom()));
                // The margin above and below gives a bar of count 0, which has hardly any height,
                // an area the mouse can hit.
                const QRectF hit = r.adjusted(0, -kHitMargin, 0, kHitMargin);
                if (x >= hit.left() && x <= hit.right() && y >= hit.top() && y <= hit.bottom()) {
                    // The last bar found wins, as the bars are drawn in order.
                    *pSample = static_cast<int>(i);
                    *pValue = static_cast<int>(sample.set[j]);
                    // There may be fewer titles than bars; the caller's text is then left
                    // untouched.
                    if (pTitle && j < titles.size())
                        *pTitle = titles[j].text();
                    bFound = true;
                    // Ends the search within this sample only; later samples are still tested and
                    // may overwrite the result.
                    break;
                }
            }
        }
    }
    return bFound;
}

ZRQwtPlotCanvasBar::ZRQwtPlotCanvasBar(QBarChart* pPlot) : QwtPlotCanvas(pPlot), m_pChart(pPlot)
{
    // Without tracking, move events would arrive only while a button is held, and no tip would
    // show on hovering.
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    m_cursor = cursor();
}

// The event's position is relative to the canvas, which is what findBarAt expects.
void ZRQwtPlotCanvasBar::mouseMoveEvent(QMouseEvent* pEvent)
{
    int nSample = 0, nValue = 0;
    if (m_pChart->findBarAt(pEvent->x(), pEvent->y(), &nSample, &nValue)) {
        QToolTip::showText(pEvent->globalPos(), tr("%1").arg(nValue), this);
    } else {
        setCursor(m_cursor);
        QToolTip::hideText();
    }
    // The base handler ignores the event, so it travels on to the chart as the parent widget.
    QWidget::mouseMoveEvent(pEvent);
}

}  // namespace GXM
