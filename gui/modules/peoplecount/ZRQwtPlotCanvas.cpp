/*
 * Finds the bar or curve point under the mouse and shows it with a hand cursor and a tooltip. Each
 * mouse move runs a hit test that repeats the geometry of the drawing: values go through the
 * plot's current scale maps to canvas pixels, and a small box there is compared with the cursor.
 * No positions are kept between moves, so a changed scale or new data needs no update here. The
 * bar arithmetic, however, has to stay in step with the way ZRPlotMultiBarChart draws.
 */
#include "gui/modules/peoplecount/ZRQwtPlotCanvas.h"

#include <QMouseEvent>
#include <QToolTip>

#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>

#include <cmath>

#include "gui/modules/peoplecount/BarChart.h"

namespace GXM {

namespace {

// The canvas rectangle as the plot lays items out on it.
QRectF CanvasRect(const QWidget& canvas)
{
    const QRect r = canvas.contentsRect();
    // QRect::right() is left + width - 1, so the 1 is added back: a canvas 400 pixels wide from 0
    // has right() 399 and gets width 400.
    return QRectF(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
}

// How a box of this rectangle is drawn: edges rounded to whole pixels.
QRectF RoundedAsDrawn(QRectF r)
{
    r.setLeft(std::round(r.left()));
    r.setRight(std::round(r.right()));
    r.setTop(std::round(r.top()));
    r.setBottom(std::round(r.bottom()));
    return r;
}

// Applies the result of a hit test to the canvas. It must be called on a miss too, or the hand and
// the tip would stay after the mouse has left the bar or point.
void ShowHit(QWidget* pCanvas, const QCursor& normal, QMouseEvent* pEvent, bool bHit, int nFirst,
             qint64 nValue, const QString& strName, const QString& strFormat)
{
    if (bHit) {
        pCanvas->setCursor(Qt::PointingHandCursor);
        const QString text = strFormat.arg(nFirst).arg(strName).arg(static_cast<quint64>(nValue));
        QToolTip::showText(pEvent->globalPos(), text, pCanvas);
    } else {
        pCanvas->setCursor(normal);
        QToolTip::hideText();
    }
}

}  // namespace

ZRQwtPlotCanvas4Bar::ZRQwtPlotCanvas4Bar(QwtPlot* pPlot) : QwtPlotCanvas(pPlot)
{
    // Without tracking, Qt sends move events only while a mouse button is held, and no tip would
    // appear on hovering.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    m_normalCursor = cursor();
}

bool ZRQwtPlotCanvas4Bar::findBarAt(int x, int y, int& nSample, qint64& nValue, QString& strName) const
{
    const QwtPlot* pPlot = plot();
    if (!pPlot)
        return false;
    const QRectF canvasRect = CanvasRect(*this);
    const QPointF point(x, y);
    bool bHit = false;
    for (QwtPlotItem* pItem : pPlot->itemList(QwtPlotItem::Rtti_PlotMultiBarChart)) {
        // Other multi-bar charts can carry the same type id but lack the width and range helpers
        // used below, so they are passed over.
        auto* pBars = dynamic_cast<ZRPlotMultiBarChart*>(pItem);
        if (!pBars || pBars->dataSize() == 0)
            continue;
        const int n = static_cast<int>(pBars->dataSize());
        const QwtScaleMap xMap = pPlot->canvasMap(pBars->xAxis());
        const QwtScaleMap yMap = pPlot->canvasMap(pBars->yAxis());
        const QRectF bounds = pBars->data()->boundingRect();
        const QList<QwtText> titles = pBars->barTitles();
        // Samples whose bars cannot reach the canvas cannot be under the cursor.
        int first = 1;
        int last = n - 1;
        pBars->OnCanvas(xMap, canvasRect, first, last);
        for (int s = first; s <= last; ++s) {
            const QwtSetSample sample = pBars->sample(s);
            const int k = sample.set.size();
            if (k == 0)
                continue;
            if (pBars->orientation() != Qt::Vertical)
                continue;
            const double sampleWidth =
                pBars->SampleWidthOn(xMap, canvasRect.width(), bounds.width(), sample.value);
            const double barWidth = sampleWidth / k;
            const double y1 = yMap.transform(pBars->baseline());
            // The k bars share the sample's width equally around its centre. With a centre at 100,
            // a width of 30 and three bars, x0 is 85 and the bars begin at 85, 95 and 105.
            const double x0 = xMap.transform(sample.value) - 0.5 * sampleWidth;
            for (int j = 0; j < k; ++j) {
                const double x1 = x0 + j * barWidth;
                const double x2 = x1 + barWidth;
                const double y2 = yMap.transform(sample.set.at(j));
                QwtColumnRect column;
                column.hInterval = QwtInterval(x1, x2).normalized();
                column.vInterval = QwtInterval(y1, y2).normalized();
                // Neighbouring bars share an edge; toRect moves the left side of the later one by
                // a pixel, so the two do not overlap there.
                if (j > 0)
                    column.hInterval.setBorderFlags(QwtInterval::ExcludeMinimum);
                QRectF box = RoundedAsDrawn(column.toRect());
                // Four pixels more above and below keep a bar whose value equals the baseline
                // reachable: its height of 0 becomes a box 8 pixels high.
                box.adjust(0, -4, 0, 4);
                if (point.x() >= box.left() && point.x() <= box.right() && point.y() >= box.top() &&
                    point.y() <= box.bottom()) {
                    bHit = true;
                    nSample = s;
                    nValue = static_cast<qint64>(sample.set.at(j));
                    if (j < titles.size())
                        strName = titles.at(j).text();
                    break;
                }
            }
        }
    }
    return bHit;
}

void ZRQwtPlotCanvas4Bar::mouseMoveEvent(QMouseEvent* pEvent)
{
    int nSample = 0;
    qint64 nValue = 0;
    QString strName;
    const bool bHit = findBarAt(pEvent->pos().x(), pEvent->pos().y(), nSample, nValue, strName);
    ShowHit(this, m_normalCursor, pEvent, bHit, nSample, nValue, strName, tr("%1 %2 %3"));
    QwtPlotCanvas::mouseMoveEvent(pEvent);
}

ZRQwtPlotCanvas::ZRQwtPlotCanvas(QwtPlot* pPlot) : QwtPlotCanvas(pPlot)
{
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    m_normalCursor = cursor();
}

bool ZRQwtPlotCanvas::findPointAt(int x, int y, int& nX, qint64& nY, QString& strName) const
{
    const QwtPlot* pPlot = plot();
    if (!pPlot)
        return false;
    // Widened by two pixels so that a point just outside still counts when its box reaches onto
    // the canvas.
    const QRectF area = CanvasRect(*this).adjusted(-2, -2, 2, 2);
    const QPoint cursor(x, y);
    for (QwtPlotItem* pItem : pPlot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* pCurve = static_cast<QwtPlotCurve*>(pItem);
        if (!pCurve->isVisible() || pCurve->dataSize() == 0)
            continue;
        const QwtScaleMap xMap = pPlot->canvasMap(pCurve->xAxis());
        const QwtScaleMap yMap = pPlot->canvasMap(pCurve->yAxis());
        for (size_t i = 0; i < pCurve->dataSize(); ++i) {
            const QPointF sample = pCurve->sample(static_cast<int>(i));
            const QPoint at(qRound(xMap.transform(sample.x())), qRound(yMap.transform(sample.y())));
            if (!area.contains(at))
                continue;
            // For a point at x = 50 the box begins at 48 and cursor positions 48 to 52 match. The
            // test adds 4 to left() because right() of this QRect would be 51.
            const QRect box(at.x() - 2, at.y() - 2, 4, 4);
            // Edges included: the box reaches two pixels either side.
            if (cursor.x() >= box.left() && cursor.x() <= box.left() + 4 && cursor.y() >= box.top() &&
                cursor.y() <= box.top() + 4) {
                nX = static_cast<int>(sample.x());
                nY = static_cast<qint64>(sample.y());
                strName = pCurve->title().text();
                // Where curves cross, the one earlier in itemList() gives the tip.
                return true;
            }
        }
    }
    return false;
}

void ZRQwtPlotCanvas::mouseMoveEvent(QMouseEvent* pEvent)
{
    int nX = 0;
    qint64 nY = 0;
    QString strName;
    const bool bHit = findPointAt(pEvent->pos().x(), pEvent->pos().y(), nX, nY, strName);
    ShowHit(this, m_normalCursor, pEvent, bHit, nX, nY, strName, tr("%1 %2 %3"));
    QwtPlotCanvas::mouseMoveEvent(pEvent);
}

}  // namespace GXM
