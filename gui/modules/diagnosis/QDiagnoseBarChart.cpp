/*
 * Draws one bar per diagnosis item, placed at the item's index, which also picks the bar's colour
 * and the name under it. SetCounts takes the counts in that index order, hands them to Qwt as
 * samples and refits the count axis. The constructor runs it once with zeros, so the chart has its
 * scale before the first result.
 */
#include "gui/modules/diagnosis/QDiagnoseBarChart.h"

#include <qwt_column_symbol.h>
#include <qwt_plot_barchart.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_text.h>

#include "gui/modules/diagnosis/DiagnoseKinds.h"

namespace GXM {

namespace {
class QItemBars : public QwtPlotBarChart {
public:
    // Qwt deletes the returned symbol after drawing the bar, so every call must hand out a new
    // one.
    QwtColumnSymbol* specialSymbol(int nIndex, const QPointF&) const override
    {
        auto* pSymbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
        pSymbol->setLineWidth(0);
        pSymbol->setPalette(QPalette(DiagnoseKindAt(nIndex).colour));
        return pSymbol;
    }
};

// Labels only at whole values: item names below, counts at the side.
class QWholeScaleDraw : public QwtScaleDraw {
public:
    explicit QWholeScaleDraw(bool bItems) : m_bItems(bItems)
    {
        if (bItems) {
            enableComponent(QwtScaleDraw::Backbone, false);
            enableComponent(QwtScaleDraw::Ticks, false);
        }
    }
    QwtText label(double value) const override
    {
        // The tolerance forgives rounding in tick values: 2.0000001 is labelled 2, while 2.5 lies
        // half a unit from a whole number and stays blank.
        const int n = qRound(value);
        if (qAbs(value - n) > 1e-6)
            return QwtText();
        return QwtText(m_bItems ? DiagnoseKindName(n) : QString::number(n));
    }

private:
    bool m_bItems;
};
}  // namespace

QDiagnoseBarChart::QDiagnoseBarChart(QWidget* pParent) : QwtPlot(pParent)
{
    setCanvasBackground(Qt::white);
    setAxisScaleDraw(QwtPlot::xBottom, new QWholeScaleDraw(true));
    // Half a unit on either side leaves room for the first and last bars, which are centred on
    // their indexes.
    setAxisScale(QwtPlot::xBottom, -0.5, kDiagnoseKindCount - 0.5, 1.0);
    setAxisScaleDraw(QwtPlot::yLeft, new QWholeScaleDraw(false));
    setAxisTitle(QwtPlot::yLeft, tr("Channels"));
    setMinimumSize(420, 220);
    auto* pGrid = new QwtPlotGrid;
    pGrid->enableX(false);
    pGrid->setMajorPen(QColor(0xDD, 0xDD, 0xDD), 0, Qt::DotLine);
    pGrid->attach(this);
    m_pBars = new QItemBars;
    m_pBars->setLayoutPolicy(QwtPlotBarChart::FixedSampleSize);
    m_pBars->setLayoutHint(40);
    m_pBars->attach(this);
    SetCounts(QVector<int>(kDiagnoseKindCount, 0));
}

void QDiagnoseBarChart::SetCounts(const QVector<int>& counts)
{
    QVector<double> samples;
    int nMax = 0;
    for (int n : counts) {
        samples << n;
        nMax = qMax(nMax, n);
    }
    m_pBars->setSamples(samples);
    // Whole steps on the count axis, and a little room above the highest bar.
    const int nTop = nMax < 5 ? 5 : nMax + (nMax + 4) / 5;
    // A highest count of 3 gives a top of 5, and 12 gives 12 + 16 / 5 = 15. Up to 10 the step is
    // fixed at 1; above that, 0 lets Qwt choose it.
    setAxisScale(QwtPlot::yLeft, 0, nTop, nTop <= 10 ? 1 : 0);
    replot();
}

}  // namespace GXM
