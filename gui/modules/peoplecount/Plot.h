#pragma once

#include <QMap>
#include <QPointF>
#include <QVector>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace GXM {

// A curve that can be hidden while its samples still scale the axis and
// answer the hover test.
class ZRPlotCurve : public QwtPlotCurve {
public:
    explicit ZRPlotCurve(const QString& strTitle = QString()) : QwtPlotCurve(strTitle) {}

    void setShow(bool bShow) { m_bShow = bShow; }
    bool isShown() const { return m_bShow; }

protected:
    void drawSeries(QPainter* pPainter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                    const QRectF& canvasRect, int from, int to) const override;

private:
    bool m_bShow = true;
};

// The people-counting curve plot: one curve per direction over the row numbers.
class Plot : public QwtPlot {
    Q_OBJECT
public:
    explicit Plot(QWidget* pParent = nullptr);

    // What each row's sample reads on the sample axis; set before updateData.
    void SetSampleLabels(const QMap<qint64, QString>& labels);
    void updateData(QVector<QPointF> in, QVector<QPointF> out, quint64 xMin, quint64 xMax, bool bShowIn,
                    bool bShowOut);
    ZRPlotCurve* InCurve() const { return m_pInCurve; }
    ZRPlotCurve* OutCurve() const { return m_pOutCurve; }
    // Real replots done, for tests of the deferred replot.
    int ReplotCount() const { return m_nReplots; }
    // The bottom axis's step for a range of rows.
    static double StepFor(quint64 xMin, quint64 xMax);

public slots:
    void applySettings();
    void replot() override;

private:
    QMap<qint64, QString> m_sampleLabels;
    bool m_bReplotPending = false;
    ZRPlotCurve* m_pInCurve = nullptr;
    ZRPlotCurve* m_pOutCurve = nullptr;
    int m_nReplots = 0;
};

}  // namespace GXM
