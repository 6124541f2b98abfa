#pragma once

#include <QCursor>
#include <QString>

#include <qwt_plot_canvas.h>

class QwtPlot;

namespace GXM {

// Canvas of the people-counting bar chart: over a bar the cursor turns into
// a hand and a tip names the row, the direction and the count.
class ZRQwtPlotCanvas4Bar : public QwtPlotCanvas {
    Q_OBJECT
public:
    explicit ZRQwtPlotCanvas4Bar(QwtPlot* pPlot = nullptr);

    // The bar drawn under (x, y), from the plot's current maps; the last hit wins.
    bool findBarAt(int x, int y, int& nSample, qint64& nValue, QString& strName) const;

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QCursor m_normalCursor;
};

// Canvas of the people-counting curve plot: the same tip over a curve point.
class ZRQwtPlotCanvas : public QwtPlotCanvas {
    Q_OBJECT
public:
    explicit ZRQwtPlotCanvas(QwtPlot* pPlot = nullptr);

    // The first curve point whose 4 x 4 box holds (x, y).
    bool findPointAt(int x, int y, int& nX, qint64& nY, QString& strName) const;

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QCursor m_normalCursor;
};

}  // namespace GXM
