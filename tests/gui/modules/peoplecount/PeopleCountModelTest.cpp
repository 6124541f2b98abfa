// The people-counting result model, the range checks and column layout of
// the page, and the two charts with their hover tests.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>

#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include "gui/common/QAppPaths.h"
#include "gui/modules/peoplecount/BarChart.h"
#include "gui/modules/peoplecount/Plot.h"
#include "gui/modules/peoplecount/QIvsPcPerCntTlbviewModel.h"
#include "gui/modules/peoplecount/QIvsPcStatCtrl.h"
#include "gui/modules/peoplecount/ZRQwtPlotCanvas.h"
#include "gui/support/LiveTestSupport.h"

using namespace GXM;

namespace {

using Record = QIvsPcPerCntTlbviewModel::Record;

// n consecutive hours from a fixed start, counts rising with the hour.
QIvsPcPerCntTlbviewModel::Records Hours(int n, int32_t nFirstIn = 1)
{
    QIvsPcPerCntTlbviewModel::Records records;
    // Integer division drops the part hour: 1700000000 / 3600 is 472222, and times 3600 that gives
    // 1699999200, so the first period starts on a whole hour 800 seconds earlier.
    const int32_t start = 1700000000 / 3600 * 3600;
    for (int i = 0; i < n; ++i) {
        Record r;
        r.nStartTime = start + i * 3600;
        // The end is the last second inside the hour. With 3600 instead, a period would end at the
        // very second the next one starts.
        r.nEndTime = r.nStartTime + 3599;
        r.nEnteredSubTotal = nFirstIn + i;
        // Exits are twice the entries, so a test that reads the wrong count column sees a wrong
        // number instead of passing by chance.
        r.nExitedSubtotal = 2 * (nFirstIn + i);
        records.push_back(r);
    }
    return records;
}

QList<int> Column0(const QIvsPcPerCntTlbviewModel& model)
{
    // rowCount() covers the page on show and not the whole result, so this returns the sequence
    // numbers of the current page only.
    QList<int> numbers;
    for (int row = 0; row < model.rowCount(); ++row)
        numbers << model.data(model.index(row, 0)).toInt();
    return numbers;
}

}  // namespace

TEST(PeopleCountModel, PagesOfTwentyRowsNumberedAcrossPages)
{
    QIvsPcPerCntTlbviewModel model;
    QSignalSpy reset(&model, &QIvsPcPerCntTlbviewModel::sgnViewModelReseted);
    model.UpdatePageCount();
    ASSERT_EQ(1, reset.count());
    // takeFirst() also empties the spy, so the count of 0 expected after the paging calls below
    // starts from here.
    EXPECT_EQ((QList<QVariant>{1, 0, 0, 20}), reset.takeFirst());
    // Paging an empty result changes nothing and says nothing.
    model.FirstPage();
    model.LastPage();
    model.NextPage();
    EXPECT_EQ(0, reset.count());

    // 45 records make pages of 20, 20 and 5 rows. Numbering goes on across pages, so the last page
    // shows 41 to 45 and not 1 to 5.
    auto records = Hours(45);
    model.AddRecords(records);
    EXPECT_EQ(0, model.rowCount()) << "rows appear only when the page count is recomputed";
    model.UpdatePageCount();
    EXPECT_EQ(3, model.PageCount());
    EXPECT_EQ(20, model.rowCount());
    model.LastPage();
    EXPECT_EQ((QList<int>{41, 42, 43, 44, 45}), Column0(model));

    struct Case {
        int go;
        int page;
    };
    // Targets outside the result are clamped: 0 and -5 go to page 1, and 99 goes to page 3. The
    // order matters. The model stands on page 3 beforehand, so each target moves it, and the last
    // case leaves it on page 1, where the check after the loop needs it.
    for (const Case& c : {Case{0, 1}, Case{99, 3}, Case{2, 2}, Case{-5, 1}}) {
        SCOPED_TRACE(c.go);
        reset.clear();
        model.GoPage(c.go);
        EXPECT_EQ(c.page, model.CurrentPage());
        ASSERT_EQ(1, reset.count());
    }
    // The page already shown: the signal again, without a model reset.
    QSignalSpy modelReset(&model, &QAbstractItemModel::modelReset);
    reset.clear();
    // The loop ended on page 1, so this asks for the page already on show. Listeners still hear
    // the page signal, but attached views are not made to rebuild their rows.
    model.GoPage(1);
    EXPECT_EQ(1, reset.count());
    EXPECT_EQ(0, modelReset.count());
    // More records keep a page that still exists.
    model.GoPage(2);
    auto more = Hours(10, 100);
    // Hours() starts from the same fixed time on every call. Without this shift of 45 hours the
    // ten new records would share periods with the first ones and be summed into their rows,
    // leaving 45 rows instead of 55.
    for (Record& r : more)
        r.nStartTime += 45 * 3600, r.nEndTime += 45 * 3600;
    model.AddRecords(more);
    model.UpdatePageCount();
    EXPECT_EQ(2, model.CurrentPage());
    EXPECT_EQ(3, model.PageCount());
    model.LastPage();
    // 55 rows fill two pages of 20 and leave 15 for the third, with row indexes 0 to 14. Index 15
    // is therefore the first one that must give an invalid value.
    EXPECT_EQ(15, model.rowCount());
    EXPECT_FALSE(model.data(model.index(15, 0)).isValid()) << "a row beyond the page";
}

TEST(PeopleCountModel, SamePeriodOfSeveralChannelsIsOneRowWithSummedCounts)
{
    QIvsPcPerCntTlbviewModel model;
    auto first = Hours(3, 10);
    auto second = Hours(2, 5);
    // Only the channel differs from the first set. The two periods both sets cover must fall
    // together although the channels do not match, because rows are formed by start and end time.
    for (Record& r : second)
        r.nChannel = 7;
    model.AddRecords(first);
    model.AddRecords(second);
    model.UpdatePageCount();
    ASSERT_EQ(3, model.rowCount());
    // Row 0 adds 10 and 5 entries to 15, and 20 and 10 exits to 30. Row 1 adds 11 and 6 to 17. The
    // third hour exists in the first set alone and keeps its 12.
    EXPECT_EQ(15u, model.data(model.index(0, 3)).toULongLong());
    EXPECT_EQ(30u, model.data(model.index(0, 4)).toULongLong());
    EXPECT_EQ(17u, model.data(model.index(1, 3)).toULongLong());
    EXPECT_EQ(12u, model.data(model.index(2, 3)).toULongLong());
    QIvsPcPerCntTlbviewModel::Records all;
    ASSERT_TRUE(model.GetAllRecords(all));
    ASSERT_EQ(3u, all.size());
    // Hours() does not set nChannel, so -1 is the value a new record starts with. Channel 7, added
    // later, must not overwrite it: merging adds the counts and leaves the stored record's other
    // fields alone.
    EXPECT_EQ(-1, all[0].nChannel) << "the fields of the record stored first";
}

TEST(PeopleCountModel, SpansWhoseTimesMultiplyAlikeStayTwoRows)
{
    // 3600 x 7200 and 4800 x 5400 have the same product; they are different periods.
    QIvsPcPerCntTlbviewModel model;
    // Both products are 25920000. A key made by multiplying start and end would merge the two
    // periods into one row of 4 + 9 = 13 entries, so start and end have to be compared as a pair.
    QIvsPcPerCntTlbviewModel::Records records(2);
    records[0].nStartTime = 3600;
    records[0].nEndTime = 7200;
    records[0].nEnteredSubTotal = 4;
    records[1].nStartTime = 4800;
    records[1].nEndTime = 5400;
    records[1].nEnteredSubTotal = 9;
    model.AddRecords(records);
    model.UpdatePageCount();
    ASSERT_EQ(2, model.rowCount());
    EXPECT_EQ(4u, model.data(model.index(0, 3)).toULongLong());
    EXPECT_EQ(9u, model.data(model.index(1, 3)).toULongLong());
}

TEST(PeopleCountModel, CountsAreDividedByTheFactorAndTruncated)
{
    struct Case {
        float factor;
        int32_t count;
        quint64 shown;
    };
    // 0.87f is slightly more than 0.87, so 87 / 0.87f lies just under 100 and truncates to 99. A
    // quotient rounded to float would come out as 100, so the precision of the division matters
    // here. 100 / 0.87 is 114.94 and shows 114. A factor of 0 returns the count unchanged instead
    // of dividing by zero.
    const Case cases[] = {
        {0.87f, 87, 99}, {0.87f, 100, 114}, {0.87f, 1, 1}, {1.0f, 5, 5}, {0.5f, 3, 6}, {0.0f, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(c.shown, QIvsPcPerCntTlbviewModel::Compensated(c.count, c.factor));
    }
    QIvsPcPerCntTlbviewModel model;
    // The valid factor goes in first, so the following 0 has a value to be rejected in favour of.
    // Setting 0 alone would not tell keeping the old factor from falling back to some other one.
    model.SetCompensate(0.5f);
    model.SetCompensate(0.0f);
    EXPECT_FLOAT_EQ(0.5f, model.GetCompensate()) << "a factor of 0 never replaces the kept one";
}

TEST(PeopleCountModel, TimesShowByTheUnitAndOtherRolesAreEmpty)
{
    QIvsPcPerCntTlbviewModel model;
    auto records = Hours(1);
    model.AddRecords(records);
    model.UpdatePageCount();
    // The records are not added again and the page count is not recomputed inside the loop, so a
    // new unit has to show in the next data() call. Units 0 and 1 give a 19 character date and
    // time, and from unit 2 on only the 10 character date is left.
    for (int unit = 0; unit < 5; ++unit) {
        SCOPED_TRACE(unit);
        model.SetStatUnit(unit);
        const QString text = model.data(model.index(0, 1)).toString();
        EXPECT_EQ(unit >= 2 ? 10 : 19, text.size()) << text.toStdString();
    }
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    // The table has five columns, 0 to 4, so section 5 is the first one past the end and must give
    // no header.
    EXPECT_FALSE(model.headerData(5, Qt::Horizontal).isValid());
    EXPECT_EQ(QVariant("Count Out"), model.headerData(4, Qt::Horizontal));
}

TEST(PeopleCountPage, RangesAreCheckedAgainstTheUnit)
{
    const auto at = [](int y, int mo, int d, int h, int mi, int s) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
    };
    // The aligned times are compared only for a refused range, so the passing cases leave them as
    // null dates.
    struct Case {
        int unit;
        QDateTime begin, end;
        bool passes;
        QDateTime alignedBegin, alignedEnd;
    };
    // Alignment only ever widens a range here: the begin moves back to the first second of its
    // unit and the end forward to the last. Minutes turn 10:15:30 into 10:15:00 and 11:00:00 into
    // 11:00:59. February 2024 must end on the 29th, while the 28th is right for 2023. A day range
    // passes at whatever time of day. The year case moves just its begin, from March to January,
    // as its end is already whole.
    const Case cases[] = {
        {QIvsPcStatCtrl::kDay, at(2024, 3, 5, 10, 1, 2), at(2024, 3, 9, 3, 4, 5), true, {}, {}},
        {QIvsPcStatCtrl::kMonth, at(2024, 2, 1, 0, 0, 0), at(2024, 2, 29, 23, 59, 59), true, {}, {}},
        {QIvsPcStatCtrl::kMonth, at(2023, 2, 1, 0, 0, 0), at(2023, 2, 28, 23, 59, 59), true, {}, {}},
        {QIvsPcStatCtrl::kMonth, at(2024, 2, 1, 0, 0, 0), at(2024, 2, 28, 23, 59, 59), false,
         at(2024, 2, 1, 0, 0, 0), at(2024, 2, 29, 23, 59, 59)},
        {QIvsPcStatCtrl::kMinute, at(2024, 5, 1, 10, 15, 30), at(2024, 5, 1, 11, 0, 0), false,
         at(2024, 5, 1, 10, 15, 0), at(2024, 5, 1, 11, 0, 59)},
        {QIvsPcStatCtrl::kHour, at(2024, 5, 1, 0, 0, 0), at(2024, 5, 7, 23, 59, 59), true, {}, {}},
        {QIvsPcStatCtrl::kHour, at(2024, 5, 1, 8, 30, 0), at(2024, 5, 1, 9, 0, 0), false,
         at(2024, 5, 1, 8, 0, 0), at(2024, 5, 1, 9, 59, 59)},
        {QIvsPcStatCtrl::kYear, at(2022, 3, 1, 0, 0, 0), at(2023, 12, 31, 23, 59, 59), false,
         at(2022, 1, 1, 0, 0, 0), at(2023, 12, 31, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.begin.toString().toStdString());
        QDateTime b;
        QDateTime e;
        EXPECT_EQ(c.passes, QIvsPcStatCtrl::CheckTimeUnit(c.unit, c.begin, c.end, b, e));
        if (!c.passes) {
            EXPECT_EQ(c.alignedBegin, b);
            EXPECT_EQ(c.alignedEnd, e);
        }
    }
    // The codes have gaps: indexes 0 to 2 map to themselves, but 3 becomes 4 and 4 becomes 6. An
    // index must therefore go through UnitCode() and cannot be used as the code itself.
    EXPECT_EQ(
        (QList<int>{0, 1, 2, 4, 6}),
        (QList<int>{QIvsPcStatCtrl::UnitCode(0), QIvsPcStatCtrl::UnitCode(1), QIvsPcStatCtrl::UnitCode(2),
                    QIvsPcStatCtrl::UnitCode(3), QIvsPcStatCtrl::UnitCode(4)}));
}

TEST(PeopleCountPage, ColumnsShareTheTableWidthLeftOver)
{
    // The base widths 50, 190, 190, 180 and 180 add up to 790. At 1000 pixels 210 are left, which
    // is 42 for each of the five columns. With one count column the base is 610, so 390 are left
    // for four: 97 each, and the remaining 2 go to the last entry.
    EXPECT_EQ((QVector<int>{92, 232, 232, 222, 222}), QIvsPcStatCtrl::ColumnWidths(1000, true, true));
    // One count column: four visible columns share width - 610.
    EXPECT_EQ((QVector<int>{147, 287, 287, 277, 279}), QIvsPcStatCtrl::ColumnWidths(1000, true, false));
    // 400 is less than the base widths need, so nothing is shared out and the columns keep their
    // base widths instead of shrinking.
    EXPECT_EQ((QVector<int>{50, 190, 190, 180, 180}), QIvsPcStatCtrl::ColumnWidths(400, true, true));
    // 1004 leaves 214 pixels, 42 for each column and 4 over. The last column takes that remainder,
    // so the widths add up to the table's width exactly.
    EXPECT_EQ((QVector<int>{50 + 42, 190 + 42, 190 + 42, 180 + 42, 180 + 42 + 4}),
              QIvsPcStatCtrl::ColumnWidths(1004, true, true));
}

namespace {

// The points of rows first..last, in = 10 + row, out = row.
void PagePoints(int first, int last, QVector<QPointF>& in, QVector<QPointF>& out)
{
    // The points are appended to what the vectors already hold, so a caller that reuses its
    // vectors has to clear them first.
    for (int x = first; x <= last; ++x) {
        in << QPointF(x, 10 + x);
        out << QPointF(x, x);
    }
}

}  // namespace

TEST(PeopleCountCharts, BarsPadToTheRowNumberAndScaleTheSampleAxis)
{
    BarChart chart;
    QVector<QPointF> in;
    QVector<QPointF> out;
    PagePoints(21, 40, in, out);
    chart.updateData(in, out, 21, 40, true, true);
    // This pointer is used again after the later updateData() calls, so an update must refill the
    // same chart item and not replace it.
    ZRPlotMultiBarChart* pBars = chart.BarItem();
    // Sample n belongs to row n. For rows 21 to 40 the samples 0 to 20 are therefore zero padding,
    // which makes 41 in all, and sample 21 holds 10 + 21 = 31 entries. The axis starts at 21, so
    // the padding stays out of sight.
    ASSERT_EQ(41u, pBars->dataSize());
    EXPECT_EQ(0.0, pBars->sample(20).set.at(0));
    EXPECT_EQ(31.0, pBars->sample(21).set.at(0));
    EXPECT_EQ(21.0, pBars->sample(21).value);
    const QwtScaleDiv axis = chart.axisScaleDiv(QwtPlot::xBottom);
    EXPECT_EQ(21.0, axis.lowerBound());
    EXPECT_EQ(40.0, axis.upperBound());

    // One row stands in the middle; no rows leave the axis at 0.
    in.clear();
    out.clear();
    PagePoints(7, 7, in, out);
    chart.updateData(in, out, 7, 7, true, false);
    // A single row has no width of its own to scale by, so the axis runs from 0 to twice the row
    // number: 0 to 14 with ticks at 0, 7 and 14 for row 7.
    EXPECT_EQ(14.0, chart.axisScaleDiv(QwtPlot::xBottom).upperBound());
    EXPECT_EQ(QList<double>({0, 7, 14}), chart.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick));
    // Bar 1 is the out direction, switched off by the last argument of updateData().
    EXPECT_FALSE(pBars->isBarVisible(1));
    chart.updateData({}, {}, 0, 0, true, true);
    EXPECT_EQ(0.0, chart.axisScaleDiv(QwtPlot::xBottom).upperBound());
    // setBarVisible() returns the index it was given. Index 5 names no bar, yet it comes back the
    // same way, and bar 0 must stay visible.
    EXPECT_EQ(1, chart.setBarVisible(1, false));
    EXPECT_EQ(5, chart.setBarVisible(5, false));
    EXPECT_TRUE(pBars->isBarVisible(0));
}

TEST(PeopleCountCharts, CurvesStepBeyondFiveHundredRowsAndStayTwo)
{
    struct Case {
        quint64 xMin, xMax;
        double step;
    };
    // The step depends on xMax - xMin. A difference of 500 still steps by 1, 501 jumps to 30, and
    // 1000 gives 60, so the cases 501 and 502 sit on either side of the limit.
    for (const Case& c : {Case{1, 1001, 60}, Case{1, 501, 1}, Case{1, 502, 30}, Case{21, 40, 1}}) {
        SCOPED_TRACE(c.xMax);
        EXPECT_EQ(c.step, Plot::StepFor(c.xMin, c.xMax));
    }
    Plot plot;
    plot.applySettings();
    // The second applySettings() must find the curves of the first. If it attached new ones the
    // plot would hold four curves, and it may cost one replot at most.
    const int replots = plot.ReplotCount();
    plot.applySettings();
    EXPECT_EQ(2, plot.itemList(QwtPlotItem::Rtti_PlotCurve).size());
    EXPECT_LE(plot.ReplotCount() - replots, 1);
    QVector<QPointF> in;
    QVector<QPointF> out;
    PagePoints(1, 5, in, out);
    plot.updateData(in, out, 1, 5, false, true);
    EXPECT_FALSE(plot.InCurve()->isShown());
    EXPECT_EQ(5u, plot.InCurve()->dataSize()) << "a hidden curve keeps its samples";
    // Its values still scale the axis: in reaches 15.
    EXPECT_GE(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 15.0);
}

TEST(PeopleCountCharts, HoverNamesTheBarOrPointUnderTheCursor)
{
    BarChart chart;
    QVector<QPointF> in;
    QVector<QPointF> out;
    PagePoints(21, 40, in, out);
    // Row 21 would have 31 entries by the rule of PagePoints(). Another value shows that the hover
    // reads the sample and does not work it out from the row.
    in[0].setY(35);
    // The chart is shown before the maps are taken, because the canvas gets its real size from the
    // layout. The maps also have to follow updateData(), which changes both scales.
    ASSERT_TRUE(live_test::Show(chart, 900, 400));
    chart.updateData(in, out, 21, 40, true, true);
    auto* pCanvas = static_cast<ZRQwtPlotCanvas4Bar*>(chart.canvas());
    const QwtScaleMap xMap = chart.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = chart.canvasMap(QwtPlot::yLeft);
    const int centre = qRound(xMap.transform(21));
    // The two bars of a row stand side by side around its axis position, so 6 pixels to the left
    // lies in the in bar and 6 to the right in the out bar.
    const int inBar = centre - 6;
    const int top = qRound(yMap.transform(35));
    struct Case {
        int x, y;
        bool hit;
        int sample;
        qint64 value;
        const char* name;
    };
    // A cursor 3 pixels above the bar's top still counts as on it, while 6 pixels is too far. The
    // last case is at bar height but 14 pixels left of the centre, beyond the in bar's side.
    const Case cases[] = {
        {inBar, qRound(yMap.transform(17)), true, 21, 35, "Person In"},
        {inBar, top - 3, true, 21, 35, "Person In"},
        {inBar, top - 6, false, 0, 0, ""},
        {centre + 6, qRound(yMap.transform(10)), true, 21, 21, "Person Out"},
        {centre - 14, qRound(yMap.transform(17)), false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // The outputs start fresh in each round, so the misses also prove that findBarAt() leaves
        // no sample, value or name behind when it returns false.
        int sample = 0;
        qint64 value = 0;
        QString name;
        EXPECT_EQ(c.hit, pCanvas->findBarAt(c.x, c.y, sample, value, name));
        EXPECT_EQ(c.sample, sample);
        EXPECT_EQ(c.value, value);
        EXPECT_EQ(QString(c.name), name);
    }
    // The in bar is drawn in its colour; the padding sample 0 is not drawn at all.
    const QImage image = pCanvas->grab().toImage();
    // The three channel differences from red 0, green 116 and blue 216 are added up and must stay
    // below 40, which allows for slight blending but not for the other bar's colour or the
    // background.
    const QColor seen = image.pixelColor(inBar, qRound(yMap.transform(17)));
    EXPECT_LT(std::abs(seen.blue() - 216) + std::abs(seen.red()) + std::abs(seen.green() - 116), 40)
        << seen.name().toStdString();

    // The event goes straight to the canvas, so the test does not depend on where the real mouse
    // pointer is. The tip joins row, direction and count with blanks.
    QMouseEvent move(QEvent::MouseMove, QPointF(inBar, qRound(yMap.transform(17))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pCanvas, &move);
    EXPECT_EQ(Qt::PointingHandCursor, pCanvas->cursor().shape());
    EXPECT_EQ(QString("21 Person In 35"), QToolTip::text());
    // The point is in the canvas corner, away from the bars. The arrow must come back there, or
    // the hand would stay after the cursor has left a bar.
    QMouseEvent away(QEvent::MouseMove, QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pCanvas, &away);
    EXPECT_EQ(Qt::ArrowCursor, pCanvas->cursor().shape());

    Plot plot;
    ASSERT_TRUE(live_test::Show(plot, 600, 300));
    in.clear();
    out.clear();
    PagePoints(1, 5, in, out);
    // out[2] is row 3. At 12 it lies one count below the in curve's 13 at the same row, so the
    // hover has to choose the right one of two close points.
    out[2].setY(12);
    plot.updateData(in, out, 1, 5, true, true);
    auto* pCurves = static_cast<ZRQwtPlotCanvas*>(plot.canvas());
    const QwtScaleMap px = plot.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap py = plot.canvasMap(QwtPlot::yLeft);
    const int x3 = qRound(px.transform(3));
    const int y12 = qRound(py.transform(12));
    // An offset of 2 pixels on both axes still finds the point. The check after the loop uses 3 on
    // both axes and must miss, which fixes the reach between the two.
    for (int d : {-2, 0, 2}) {
        int nX = 0;
        qint64 nY = 0;
        QString name;
        EXPECT_TRUE(pCurves->findPointAt(x3 + d, y12 + d, nX, nY, name)) << d;
        EXPECT_EQ(3, nX);
        EXPECT_EQ(12, nY);
        EXPECT_EQ(QString("Person Out"), name);
    }
    int nX = 0;
    qint64 nY = 0;
    QString name;
    EXPECT_FALSE(pCurves->findPointAt(x3 + 3, y12 + 3, nX, nY, name));
}

// The page wears the skin sheet shipped for it: its palette words filled in,
// the swatches in the curves' colours.
TEST(PeopleCountPage, WearsItsSkinSheet)
{
    // The directory is needed only while the page is constructed, since the sheet is loaded there.
    // It is set back at once so that the change does not reach other tests in the same process.
    GXM::QAppPaths::SetProgramDir(QString(KVA_SOURCE_DIR) + "/gui/common");
    QIvsPcStatCtrl page;
    GXM::QAppPaths::SetProgramDir(QString());
    const QString sheet = page.styleSheet();
    EXPECT_TRUE(sheet.contains("#lbColorIn")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains('@')) << "every palette word filled in";
    ASSERT_TRUE(live_test::Show(page, 884, 595));
    for (const char* pszName : {"lbColorIn", "lbColorOut"}) {
        SCOPED_TRACE(pszName);
        QLabel* pSwatch = page.findChild<QLabel*>(pszName);
        ASSERT_NE(nullptr, pSwatch);
        const QImage image = pSwatch->grab().toImage();
        const QColor expected =
            QString(pszName) == "lbColorIn" ? BarChart::InColour() : BarChart::OutColour();
        // The mask drops the alpha byte, leaving red, green and blue to compare. The middle pixel
        // keeps a border of the swatch out of the comparison.
        EXPECT_EQ(expected.rgb() & 0xFFFFFF, image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF);
    }
    // save() does not create directories, so the path has to exist first.
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(page.grab().save(QString(KVA_ARTEFACT_DIR) + "/peoplecount-skin.png"));
}
