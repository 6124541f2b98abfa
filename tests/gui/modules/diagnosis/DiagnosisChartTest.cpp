// The diagnosis bar chart on its own: its scales, its labels and the tip the
// pointer finds over a bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QToolTip>
#include <QTranslator>

#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include "gui/common/QSkinPalette.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QBarChart.h"
#include "gui/support/LiveTestSupport.h"

namespace {

using namespace GXM;

// Marks the texts of the general context with its name, so a test reads which context a text came from.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* pszContext, const char* pszSource, const char*, int) const override
    {
        return qstrcmp(pszContext, "QObject") == 0 ? QStringLiteral("QObject:") + pszSource : QString();
    }
};

// Moves the pointer over the canvas, as the mouse would, and answers the tip shown.
QString TipAt(QBarChart& chart, const QPoint& at)
{
    QWidget* pCanvas = chart.canvas();
    QMouseEvent move(QEvent::MouseMove, at, pCanvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(pCanvas, &move);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(DiagnosisChart, AllZerosHoldTheCountAxisAtZeroAndACountSwitchesItToTheCounts)
{
    QBarChart chart;
    ASSERT_TRUE(live_test::Show(chart, 600, 300));
    EXPECT_TRUE(chart.IsAllZero());
    const QwtScaleDiv zero = chart.axisScaleDiv(QwtPlot::yLeft);
    EXPECT_EQ(0.0, zero.lowerBound());
    EXPECT_EQ(0.0, zero.upperBound()) << "a chart of zeros holds its count axis at 0";
    EXPECT_FALSE(chart.axisAutoScale(QwtPlot::yLeft));
    // A count lets the axis scale itself to the counts, and zeros hold it again.
    chart.SetCounts({0, 0, 1, 0, 0, 0});
    EXPECT_TRUE(chart.axisAutoScale(QwtPlot::yLeft));
    EXPECT_GT(chart.axisScaleDiv(QwtPlot::yLeft).upperBound(), 0.0);
    chart.SetCounts({0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(chart.IsAllZero());
    EXPECT_FALSE(chart.axisAutoScale(QwtPlot::yLeft));
    EXPECT_EQ(0.0, chart.axisScaleDiv(QwtPlot::yLeft).upperBound());
    chart.SetCounts({0, 0, 0, 12, 0, 0});
    EXPECT_FALSE(chart.IsAllZero());
    EXPECT_TRUE(chart.axisAutoScale(QwtPlot::yLeft));
    chart.replot();
    EXPECT_EQ(12.0, chart.axisScaleDiv(QwtPlot::yLeft).upperBound()) << "the axis ends at the highest count";
    // Counts are whole: a fractional tick has no label, a whole one its number.
    const QwtScaleDraw* pValues = chart.axisScaleDraw(QwtPlot::yLeft);
    EXPECT_TRUE(pValues->label(2.5).text().isEmpty());
    EXPECT_EQ("3", pValues->label(3.0).text());
    // The items by name from left to right, in the words of the general context, nothing beyond them.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const QwtScaleDraw* pItems = chart.axisScaleDraw(QwtPlot::xBottom);
    const char* const words[] = {"hightLight", "lowLight",   "colourCast",
                                 "contrast",   "resolution", "videoLost"};
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        EXPECT_EQ(QString("QObject:") + words[i], pItems->label(i).text());
    EXPECT_TRUE(pItems->label(6).text().isEmpty());
    QCoreApplication::removeTranslator(&marking);
    // One sample alone stands in the middle of its axis.
    chart.updateData({QPointF(3, 1)}, 3, 3);
    const QwtScaleDiv one = chart.axisScaleDiv(QwtPlot::xBottom);
    EXPECT_EQ(0.0, one.lowerBound());
    EXPECT_EQ(6.0, one.upperBound());
}

// Each item's bar has its colour, whatever its count: sampled in the middle of each bar.
TEST(DiagnosisChart, TheSixBarsWearTheirItemsColours)
{
    const QRgb kColours[] = {0xff9989dc, 0xffd17654, 0xff6469c6, 0xff60a4b2, 0xffd75e80, 0xff89a5dc};
    QBarChart chart;
    ASSERT_TRUE(live_test::Show(chart, 600, 300));
    chart.SetCounts({3, 5, 2, 6, 4, 1});
    QApplication::processEvents();
    const QImage canvas = chart.canvas()->grab().toImage();
    const QwtScaleMap xMap = chart.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = chart.canvasMap(QwtPlot::yLeft);
    for (int i = 0; i < kDiagnoseKindCount; ++i) {
        EXPECT_EQ(QColor::fromRgba(kColours[i]), QBarChart::BarColour(i)) << i;
        const QPoint middle(int(xMap.transform(i)), int(yMap.transform(0.5)));
        const QColor seen = canvas.pixelColor(middle);
        EXPECT_LE(qAbs(seen.red() - qRed(kColours[i])) + qAbs(seen.green() - qGreen(kColours[i])) +
                      qAbs(seen.blue() - qBlue(kColours[i])),
                  24)
            << "bar " << i << " shows " << seen.name().toStdString();
    }
}

// The chart on the skin's panel: its item names and counts in the skin's light text, whatever
// the page around it has.
TEST(DiagnosisChart, ItsWordsAreLightOnTheSkinsPanel)
{
    QWidget page;
    page.setStyleSheet(QStringLiteral("QWidget { color: #e6e6e6; background-color: #2b2d31; }"));
    auto* pChart = new QBarChart(&page);
    pChart->resize(600, 300);
    ASSERT_TRUE(live_test::Show(page, 600, 300));
    pChart->SetCounts({3, 5, 2, 6, 4, 1});
    QApplication::processEvents();
    QWidget* pItems = pChart->axisWidget(QwtPlot::xBottom);
    const QImage words = pItems->grab().toImage();
    int nLight = 0;
    for (int y = 0; y < words.height(); ++y)
        for (int x = 0; x < words.width(); ++x)
            nLight += words.pixelColor(x, y).lightness() > 150 ? 1 : 0;
    EXPECT_GT(nLight, 100) << "the item names in light letters";
    EXPECT_EQ(pChart->canvasBackground().color(), GXM::QSkinPalette::Color(GXM::QSkinPalette::Panel));
    // The scales write with their palette's text colours: light ones.
    for (int axis : {QwtPlot::xBottom, QwtPlot::yLeft}) {
        const QPalette palette = pChart->axisWidget(axis)->palette();
        EXPECT_GT(palette.color(QPalette::WindowText).lightness(), 150) << axis;
        EXPECT_GT(palette.color(QPalette::Text).lightness(), 150) << axis;
    }
}

TEST(DiagnosisChart, ThePointerOverABarOrJustAboveItShowsItsCountAndElsewhereNothing)
{
    QBarChart chart;
    ASSERT_TRUE(live_test::Show(chart, 600, 300));
    chart.updateData(
        {QPointF(0, 3), QPointF(1, 0), QPointF(2, 2.5), QPointF(3, 7), QPointF(4, 1), QPointF(5, 0)}, 0, 5);
    QApplication::processEvents();
    const QwtScaleMap xMap = chart.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = chart.canvasMap(QwtPlot::yLeft);
    const auto top = [&](int nSample, double value) {
        return QPoint(qRound(xMap.transform(nSample)), qRound(yMap.transform(value)));
    };
    struct Case {
        const char* name;
        QPoint at;
        QString tip;
    } cases[] = {
        {"the middle of the highest bar", top(3, 3.5), "7"},
        {"just above a bar", top(0, 3) - QPoint(0, QBarChart::kHitMargin - 1), "3"},
        {"a fractional count", top(2, 1), "2"},
        {"well above a bar", top(0, 3) - QPoint(0, 12), ""},
        {"between two bars",
         QPoint(qRound((xMap.transform(3) + xMap.transform(4)) / 2), qRound(yMap.transform(0.5))), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = TipAt(chart, c.at);
        if (c.tip.isEmpty())
            // A tip fades out shortly after it is told to go.
            EXPECT_TRUE(live_test::WaitFor([] { return !QToolTip::isVisible(); })) << shown.toStdString();
        else
            EXPECT_EQ(c.tip, shown);
    }
    TipAt(chart, top(3, 3.5));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(chart.grab().save(QString(KVA_ARTEFACT_DIR) + "/diagnosis-chart.png"));
}

// Lying bars stand on the left axis, the item names beside them, and run
// along the counts of the bottom one; only upright bars answer the pointer,
// so over a lying bar no tip shows, and the same bars stood up again show
// their counts.
TEST(DiagnosisChart, LyingBarsShowNoTipAndStoodUpAgainShowTheirCounts)
{
    QBarChart chart;
    ASSERT_TRUE(live_test::Show(chart, 600, 300));
    chart.updateData(
        {QPointF(0, 3), QPointF(1, 0), QPointF(2, 2.5), QPointF(3, 7), QPointF(4, 1), QPointF(5, 0)}, 0, 5);
    chart.setOrientation(1, 0, 5);
    QApplication::processEvents();
    const QwtScaleDiv samples = chart.axisScaleDiv(QwtPlot::yLeft);
    EXPECT_EQ(-0.5, samples.lowerBound());
    EXPECT_EQ(5.5, samples.upperBound());
    EXPECT_GE(chart.axisScaleDiv(QwtPlot::xBottom).upperBound(), 7.0) << "the counts lie along the bottom";
    // The item names and the whole counts go with the bars to their axes.
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        EXPECT_EQ(DiagnoseKindName(i), chart.axisScaleDraw(QwtPlot::yLeft)->label(i).text());
    EXPECT_EQ("3", chart.axisScaleDraw(QwtPlot::xBottom)->label(3.0).text());
    EXPECT_TRUE(chart.axisScaleDraw(QwtPlot::xBottom)->label(2.5).text().isEmpty());
    EXPECT_EQ(QBarChart::tr("Channels"), chart.axisTitle(QwtPlot::xBottom).text());
    EXPECT_TRUE(chart.axisTitle(QwtPlot::yLeft).text().isEmpty());
    const QwtScaleMap values = chart.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap rows = chart.canvasMap(QwtPlot::yLeft);
    const QPoint lying(qRound(values.transform(3.5)), qRound(rows.transform(3)));
    int nSample = -1, nValue = -1;
    EXPECT_FALSE(chart.findBarAt(lying.x(), lying.y(), &nSample, &nValue));
    EXPECT_EQ(-1, nSample) << "untouched without a hit";
    const QString shown = TipAt(chart, lying);
    EXPECT_TRUE(live_test::WaitFor([] { return !QToolTip::isVisible(); })) << shown.toStdString();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(chart.grab().save(QString(KVA_ARTEFACT_DIR) + "/diagnosis-chart-lying.png"));

    chart.setOrientation(0, 0, 5);
    QApplication::processEvents();
    EXPECT_EQ(DiagnoseKindName(3), chart.axisScaleDraw(QwtPlot::xBottom)->label(3).text());
    EXPECT_EQ(QBarChart::tr("Channels"), chart.axisTitle(QwtPlot::yLeft).text());
    const QwtScaleMap xMap = chart.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = chart.canvasMap(QwtPlot::yLeft);
    EXPECT_EQ("7", TipAt(chart, QPoint(qRound(xMap.transform(3)), qRound(yMap.transform(3.5)))));
}

}  // namespace
