#pragma once

#include <QColor>
#include <QPointF>
#include <QVector>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

class QwtPlotMultiBarChart;

namespace GXM {

// Counts of the six diagnosis items as bars in the items' colours, on a
// scale of whole numbers; the pointer over a bar shows its count.
class QBarChart : public QwtPlot {
    Q_OBJECT
public:
    // Each bar's width in pixels, and how far above and below it the pointer still finds it.
    static constexpr int kBarWidth = 25;
    static constexpr int kHitMargin = 4;

    explicit QBarChart(QWidget* pParent = nullptr);

    void SetCounts(const QVector<int>& counts);
    // The values are the points' y, the first standing at x = xMin.
    void updateData(const QVector<QPointF>& points, int xMin, int xMax);
    // The bar under a canvas point: its sample, its value truncated and, when
    // the bars have titles, its title.
    bool findBarAt(int x, int y, int* pSample, int* pValue, QString* pTitle = nullptr) const;
    // The colour of a sample's bar.
    static QColor BarColour(int nSample);
    bool IsAllZero() const { return m_bAllZero; }

public slots:
    // 0 upright bars, any other value lying bars; the sample axis from xMin to xMax.
    void setOrientation(int nOrientation, int xMin = 0, int xMax = 0);

private:
    bool m_bAllZero = true;
    int m_nOrientation = 0;
    QwtPlotMultiBarChart* m_pBars = nullptr;
};

// The chart's canvas: the pointer over a bar shows the bar's count as a tip.
class ZRQwtPlotCanvasBar : public QwtPlotCanvas {
    Q_OBJECT
public:
    explicit ZRQwtPlotCanvasBar(QBarChart* pPlot);

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QBarChart* m_pChart;
    QCursor m_cursor;
};

}  // namespace GXM
