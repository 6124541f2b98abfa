#pragma once

#include <QVector>

#include <qwt_plot.h>

class QwtPlotBarChart;

namespace GXM {

// Counts of the six diagnosis items as bars in the items' colours, on a
// scale of whole numbers.
class QDiagnoseBarChart : public QwtPlot {
    Q_OBJECT
public:
    explicit QDiagnoseBarChart(QWidget* pParent = nullptr);

    void SetCounts(const QVector<int>& counts);

private:
    QwtPlotBarChart* m_pBars = nullptr;
};

}  // namespace GXM
