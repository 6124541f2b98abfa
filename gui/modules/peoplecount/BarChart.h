#pragma once

#include <QMap>
#include <QPointF>
#include <QVector>

#include <qwt_plot.h>
#include <qwt_plot_multi_barchart.h>

namespace GXM {

// Groups of two bars, people in and people out, either of which can be
// hidden without taking its values out of the autoscaling. Sample 0 is
// padding and is never drawn.
class ZRPlotMultiBarChart : public QwtPlotMultiBarChart {
public:
    explicit ZRPlotMultiBarChart(const QString& strTitle = QString());

    // 0 in, 1 out; another index changes nothing. Returns the index.
    int setBarVisible(int nBar, bool bVisible);
    bool isBarVisible(int nBar) const { return nBar == 0 ? m_bShow0 : nBar == 1 ? m_bShow1 : false; }
    // The width the item gives a sample when it draws, for the canvas's hit test.
    double SampleWidthOn(const QwtScaleMap& map, double canvasSize, double boundingSize, double value) const
    {
        return sampleWidth(map, canvasSize, boundingSize, value);
    }

    // The samples whose bars can reach the canvas, within [from, to]: a page far
    // into a result pads a thousand samples off to the left. A sample's position is its index.
    void OnCanvas(const QwtScaleMap& sampleMap, const QRectF& canvasRect, int& from, int& to) const;

    void drawSeries(QPainter* pPainter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                    const QRectF& canvasRect, int from, int to) const override;

protected:
    void drawBar(QPainter* pPainter, int sampleIndex, int valueIndex,
                 const QwtColumnRect& rect) const override;

private:
    bool m_bShow0 = true;
    bool m_bShow1 = true;
};

// The people-counting bar chart: a 25-pixel group per result row.
class BarChart : public QwtPlot {
    Q_OBJECT
public:
    explicit BarChart(QWidget* pParent = nullptr);

    // What each row's sample reads on the sample axis; set before updateData.
    void SetSampleLabels(const QMap<qint64, QString>& labels);
    void updateData(QVector<QPointF> in, QVector<QPointF> out, quint64 xMin, quint64 xMax, bool bShowIn,
                    bool bShowOut);
    int setBarVisible(int nBar, bool bVisible) { return m_pBarChartItem->setBarVisible(nBar, bVisible); }
    ZRPlotMultiBarChart* BarItem() const { return m_pBarChartItem; }

    static QColor InColour();
    static QColor OutColour();

public slots:
    void setOrientation(int nOrientation, quint64 xMin = 0, quint64 xMax = 0);

private:
    QMap<qint64, QString> m_sampleLabels;
    ZRPlotMultiBarChart* m_pBarChartItem = nullptr;
};

}  // namespace GXM
