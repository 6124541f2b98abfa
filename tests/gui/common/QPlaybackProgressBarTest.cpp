/*
 * Exercises the playback time bar: the mapping between pixels and times, zooming, the drawn
 * picture, lock ranges and mouse handling. The fixture sets up a 960 px scale centred on noon,
 * which at zoom level 1 shows 24 hours, or 90 seconds per pixel; most expected positions follow
 * from that. Drawing tests change the bar's data, call DrawProgress and then sample pixels of
 * Picture(). Mouse tests send events to the widget and read its signals through QSignalSpy.
 */
#include "GuiTestSupport.h"

#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"
#include "gui/common/QSkinPalette.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

using GXM::QPlaybackProgressBar;

namespace {
// One flat colour per record type, so a sampled pixel tells which type was drawn there.
QPixmap Solid(const QColor& color)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(color);
    return pixmap;
}

QNoDstDateTime Noon()
{
    return QNoDstDateTime(QDate(2024, 3, 5), QTime(12, 0, 0));
}

// Builds a lock record with a fixed operator and address, which the hover test expects to find in
// the tip text.
GXM::RecordSpanText Lock(uint32_t nStart, uint32_t nEnd, const QString& strKey,
                         const QString& strReason = "r")
{
    GXM::RecordSpanText record;
    record.nStart = nStart;
    record.nEnd = nEnd;
    record.strKey = strKey;
    record.strOperator = "admin";
    record.strOperatorIp = "10.0.0.1";
    record.strReason = strReason;
    return record;
}
}  // namespace

// Gives each test a fresh bar with a known scale. L and W hold the scale's left end and width as
// set here; a test that calls SetTimeScale again has to ask the bar for the new values.
class QPlaybackProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drops a switch value cached by an earlier test, so the times here follow this test's own
        // directory.
        GXM::ReloadDstSwitch();
        // The playback module's bar: label area, type button, fine scale.
        m_bar.SetTimeScale(960, 16, 130, true, 1, 0);
        m_bar.SetCentreTime(Noon());
        m_bar.resize(960 + 130 + 26, 36);
        m_bar.show();
        L = m_bar.ScaleLeft();
        W = m_bar.ScaleWidth();
    }
    // Declared before the bar, so the directory exists when the bar is built and is removed after
    // the bar is gone.
    guitest::ProgramDir m_dir{false};
    QPlaybackProgressBar m_bar;
    int L = 0;
    int W = 0;
};

TEST_F(QPlaybackProgressBarTest, GeometryAndWidthFloor)
{
    EXPECT_EQ(L, 131 + 24);
    EXPECT_EQ(m_bar.BandTop(), 18);
    EXPECT_EQ(m_bar.Picture()->size(), QSize(960 + 130 + 26, 36));
    // Noon is the centre, hence half of 960 px from the left end; the view begins 43200 s earlier,
    // at midnight.
    EXPECT_EQ(m_bar.TimeToPos(Noon()), L + 480);
    EXPECT_EQ(m_bar.PosToTime(float(L + 480)), Noon());
    EXPECT_EQ(m_bar.GetStartTime(), Noon().addSecs(-43200));
    QPlaybackProgressBar thin;
    thin.SetTimeScale(0, 8, 0, false, 0, 1);
    // A requested width of 0 is raised to 1, which keeps the scale from being empty.
    EXPECT_EQ(thin.ScaleWidth(), 1);
    EXPECT_EQ(thin.Picture()->height(), 18);
}

TEST_F(QPlaybackProgressBarTest, ClicksMapToTimesAtEveryZoomLevel)
{
    QSignalSpy chosen(&m_bar, &QPlaybackProgressBar::doubleclickSignal);
    // Level n shows (97 - n) quarter hours: level 1 is 96 * 900 = 86400 s, a whole day, and level
    // 96 is 900 s.
    for (int nLevel = 1; nLevel <= 96; ++nLevel) {
        if (nLevel > 1) {
            ASSERT_EQ(m_bar.Zoom(1, float(L + W / 2)), 0);
        }
        ASSERT_EQ(m_bar.GetZoomLevel(), nLevel);
        const double fSpan = (97 - nLevel) * 900.0;
        EXPECT_NEAR(86400.0 / m_bar.GetZoom(), fSpan, 0.5) << nLevel;
        // Both ends count as part of the scale, so L and L + W are clicked as well as points
        // between them.
        for (int x : {L, L + 1, L + 97, L + W / 2, L + W - 3, L + W}) {
            QTest::mouseDClick(&m_bar, Qt::LeftButton, Qt::NoModifier, QPoint(x, 25));
            ASSERT_FALSE(chosen.isEmpty());
            // Taking the signal out of the spy makes the next emptiness check speak for the next
            // click, and the final one show that no click signalled twice.
            const QNoDstDateTime t = chosen.takeLast().at(1).value<QNoDstDateTime>();
            EXPECT_EQ(t, m_bar.PosToTime(float(x)));
            // A second is at most this many pixels wide.
            const int nSlack = 1 + int(W / fSpan);
            // Going from pixel to time and back may lose part of a second. At level 96 a second is
            // 960 / 900 = 1.07 px, so the slack is 2 px; at level 1 it is 1 px.
            EXPECT_NEAR(m_bar.TimeToPos(t), x, nSlack) << nLevel << " " << x;
        }
    }
    // Zooming in at the highest level still returns 0 but leaves the level at 96.
    EXPECT_EQ(m_bar.Zoom(1, float(L)), 0);
    EXPECT_EQ(m_bar.GetZoomLevel(), 96);
    // Neither a click one pixel left of the scale nor a right double click on it may choose a
    // time.
    QTest::mouseDClick(&m_bar, Qt::LeftButton, Qt::NoModifier, QPoint(L - 1, 25));
    QTest::mouseDClick(&m_bar, Qt::RightButton, Qt::NoModifier, QPoint(L + 5, 25));
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(QPlaybackProgressBarTest, ZoomKeepsTheTimeUnderTheMouseAndTheDayWindow)
{
    const int x = L + 700;
    const QNoDstDateTime before = m_bar.PosToTime(float(x));
    m_bar.Zoom(10, float(x));
    // The time under the mouse is the fixed point of a zoom. Here that is 17:30 (700 px * 90 s
    // after midnight), and rounding may move it by up to 2 s.
    EXPECT_LE(qAbs(m_bar.PosToTime(float(x)).secsTo(before)), 2);
    // Zooming out near the start of the day window: the view begins at the window's start.
    m_bar.SetCentreTime(Noon());
    m_bar.Zoom(60, float(L + W / 2));
    m_bar.Zoom(-1, float(L));  // centre at 12:00, fine
    m_bar.SetCurrentTime(Noon());
    QPlaybackProgressBar bar;
    bar.SetTimeScale(960, 16, 130, true, 1, 0);
    bar.SetCentreTime(Noon());
    // Level 81 shows 16 * 900 s = 4 hours; with midnight held at the left end, the view is roughly
    // 00:00 to 04:00.
    bar.Zoom(80, float(bar.ScaleLeft()));  // zoom in at the left end: the view moves left
    ASSERT_LT(bar.GetStartTime(), Noon());
    const QNoDstDateTime dayBegin = Noon().addSecs(-43200);
    for (int i = 0; i < 30; ++i)
        bar.Zoom(-1, float(bar.ScaleLeft()));
    // 30 steps out lead to level 51, a view of 11.5 hours that must still begin at midnight and
    // not earlier.
    EXPECT_LE(qAbs(bar.GetStartTime().secsTo(dayBegin)), 1);
    // Out to level 1 from anywhere: the centre returns to the middle of the day window.
    bar.Zoom(-95, float(bar.ScaleLeft() + 3));
    EXPECT_EQ(bar.GetZoomLevel(), 1);
    EXPECT_EQ(bar.GetCentreTime(), Noon());
    EXPECT_EQ(bar.Zoom(-1, 0), 0);
    EXPECT_EQ(bar.GetZoomLevel(), 1);
}

TEST_F(QPlaybackProgressBarTest, WheelReportsWholeSteps)
{
    QSignalSpy wheel(&m_bar, &QPlaybackProgressBar::wheelSignal);
    // One wheel step is 120 units, and the division drops the remainder: 240 gives 2, 60 gives 0
    // and -120 gives -1. The signal is sent even when the result is 0.
    for (int nDelta : {240, 60, -120}) {
        QWheelEvent event(QPointF(L + 10, 20), QPointF(m_bar.mapToGlobal(QPoint(L + 10, 20))), QPoint(),
                          QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_bar, &event);
    }
    ASSERT_EQ(wheel.count(), 3);
    EXPECT_EQ(wheel.at(0).at(1).toInt(), 2);
    EXPECT_EQ(wheel.at(1).at(1).toInt(), 0);
    EXPECT_EQ(wheel.at(2).at(1).toInt(), -1);
    EXPECT_EQ(wheel.at(0).at(2).toInt(), L + 10);
}

TEST_F(QPlaybackProgressBarTest, FineScaleLabelsTheHours)
{
    m_bar.DrawProgress();
    // Pairs of x position and hour. They are sorted by position here, so the test does not depend
    // on the order in which the bar lists them.
    std::vector<std::pair<int, int>> labels = m_bar.HourLabels();
    std::sort(labels.begin(), labels.end());
    // Hours 0 to 23 and the following midnight, which falls exactly on the right end and is
    // labelled 0.
    ASSERT_EQ(labels.size(), 25u);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(labels[i].second, i);
    EXPECT_EQ(labels[24].second, 0);
    EXPECT_EQ(labels[0].first, L + 0);
    EXPECT_EQ(labels[24].first, L + W);

    // The view now runs from 12:30 to 12:30 of the next day, so its first full hour is 13 and
    // midnight lies inside it.
    m_bar.SetCentreTime(QNoDstDateTime(QDate(2024, 3, 5), QTime(0, 30, 0)));
    m_bar.DrawProgress();
    labels = m_bar.HourLabels();
    std::sort(labels.begin(), labels.end());
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[0].second, 13);
    const auto midnight =
        std::find_if(labels.begin(), labels.end(), [](const auto& l) { return l.second == 0; });
    ASSERT_NE(midnight, labels.end());
    // The hour count has to wrap at midnight: 22, 23, 0.
    EXPECT_EQ((midnight - 1)->second, 23);
    EXPECT_EQ((midnight - 2)->second, 22);
}

TEST_F(QPlaybackProgressBarTest, HourLabelsAndTicksReadOnTheDarkScale)
{
    using GXM::QSkinPalette;
    // The playback page's colours: the panel around the scale, the border colour in the band.
    m_bar.SetBackgroundColor(QSkinPalette::Color(QSkinPalette::Panel));
    m_bar.SetScaleColor(QSkinPalette::Color(QSkinPalette::Border));
    const int nGround = qGray(QSkinPalette::Color(QSkinPalette::Border).rgb());
    // Saving an image does not create missing directories.
    QDir().mkpath(KVA_ARTEFACT_DIR);
    // Where the labels' glyphs sit: rows nTop to nTop + nHeight - 1 of the picture.
    const struct {
        const char* pszName;
        int nMode;
        int nLayout;
        int nTop;
        int nHeight;
    } rows[] = {
        {"fine-above", 1, 0, 0, 12},
        {"coarse-in-band", 0, 0, 4, 11},
        {"coarse-below", 0, 1, 16, 10},
    };
    for (const auto& row : rows) {
        // Each row changes the scale's mode and layout, so positions are taken from the bar from
        // here on and not from L and W.
        m_bar.SetTimeScale(960, 16, 0, false, row.nMode, row.nLayout);
        m_bar.SetCentreTime(Noon());
        m_bar.DrawProgress();
        const QImage picture = m_bar.Picture()->toImage();
        const QString strName = QString("timebar-labels-%1").arg(row.pszName);
        picture.save(QString(KVA_ARTEFACT_DIR) + "/" + strName + ".png");
        const std::vector<std::pair<int, int>> labels = m_bar.HourLabels();
        ASSERT_GE(labels.size(), 3u) << row.pszName;
        int nBrightest = 0;
        for (const auto& label : labels) {
            // Labels are listed for ticks just past the scale's ends too.
            if (label.first < m_bar.ScaleLeft() || label.first > m_bar.ScaleLeft() + m_bar.ScaleWidth())
                continue;
            // A label's box lies right of its hour at the left end, left of it at the right end.
            const QRect rect = QRect(label.first - 11, row.nTop, 23, row.nHeight).intersected(picture.rect());
            // The brightest grey in the box stands for the glyph, since smoothed edges are dimmer
            // than the strokes.
            int nLabel = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    // The hour's grid line runs through its label in the band.
                    if (x != label.first)
                        nLabel = qMax(nLabel, qGray(picture.pixel(x, y)));
                }
            }
            // Measured against the band's grey, the label needs a clear margin to be legible and
            // not merely to differ from it.
            EXPECT_GT(nLabel, nGround + 60) << row.pszName << ": the label " << label.second << " reads; see "
                                            << strName.toStdString() << ".png";
            // Taken over all labels in view, because a single narrow figure may have no pixel in
            // the full text colour.
            nBrightest = qMax(nBrightest, nLabel);
        }
        // The brightest glyph pixel is the label colour itself, not something lighter.
        EXPECT_NEAR(nBrightest, qGray(QSkinPalette::Color(QSkinPalette::SecondaryText).rgb()), 12)
            << row.pszName;
    }
    // The ticks of the fine scale stand above the band, between the hours too.
    m_bar.SetTimeScale(960, 16, 0, false, 1, 0);
    m_bar.DrawProgress();
    const QImage fine = m_bar.Picture()->toImage();
    // 1800 s are 20 px at this zoom, halfway between two hour ticks 40 px apart.
    const int xHalf = m_bar.TimeToPos(Noon().addSecs(1800));
    EXPECT_GT(qGray(fine.pixel(xHalf, m_bar.BandTop() - 2)), nGround + 30) << "the half-hour tick";
}

TEST_F(QPlaybackProgressBarTest, FineScaleLabelsFitTheirBoxesAndTheFirstIsWhole)
{
    using GXM::QSkinPalette;
    m_bar.SetBackgroundColor(QSkinPalette::Color(QSkinPalette::Panel));
    m_bar.SetScaleColor(QSkinPalette::Color(QSkinPalette::Border));
    m_bar.SetTimeScale(960, 16, 0, false, 1, 0);
    m_bar.SetCentreTime(Noon());
    m_bar.DrawProgress();
    const QImage picture = m_bar.Picture()->toImage();
    const int nLeft = m_bar.ScaleLeft();
    // A pixel counts as ink when it is more than 40 grey levels brighter than the panel behind the
    // labels.
    const int nInk = qGray(QSkinPalette::Color(QSkinPalette::Panel).rgb()) + 40;
    // The labels' boxes are the 12 rows above the ticks.
    const int nBoxHeight = 12;
    // With the band at row 18, rows 0 to 11 stay clear of the ticks, which would otherwise be
    // counted as ink.
    ASSERT_GE(m_bar.BandTop() - 5, nBoxHeight);
    // Returns the smallest rectangle around all ink in a label's box. It starts out empty and
    // grows by one pixel at a time; a label that was not drawn leaves it empty.
    const auto inkOf = [&](int x) {
        QRect ink;
        for (int y = 0; y < nBoxHeight; ++y) {
            for (int i = qMax(0, x - 11); i <= qMin(picture.width() - 1, x + 11); ++i) {
                if (qGray(picture.pixel(i, y)) > nInk)
                    ink |= QRect(i, y, 1, 1);
            }
        }
        return ink;
    };
    std::vector<std::pair<int, int>> labels = m_bar.HourLabels();
    std::sort(labels.begin(), labels.end());
    ASSERT_EQ(labels.size(), 25u);
    ASSERT_EQ(labels.front(), std::make_pair(nLeft, 0));
    // Both outer labels read 0, which is what allows their shapes to be compared further down.
    ASSERT_EQ(labels.back(), std::make_pair(nLeft + m_bar.ScaleWidth(), 0));
    for (const auto& label : labels) {
        const QRect ink = inkOf(label.first);
        ASSERT_FALSE(ink.isEmpty()) << "the label " << label.second << "; see timebar-labels-fine-above.png";
        // A glyph cut by its box runs into the box's last row.
        EXPECT_LT(ink.bottom(), nBoxHeight - 1) << "the label " << label.second << " fits its box";
        EXPECT_GT(ink.top(), 0) << "the label " << label.second << " fits its box";
        // A minimum height catches a figure of which just a sliver was drawn; the margin checks
        // above would accept that.
        EXPECT_GE(ink.height(), 6) << "the label " << label.second << " is a whole figure";
    }
    // The first label's box is a few pixels wide at the left end: its 0 is as wide as the last one's.
    const QRect first = inkOf(labels.front().first);
    const QRect last = inkOf(labels.back().first);
    // Equal sizes mean that the first 0 lost no columns at the edge.
    EXPECT_EQ(first.size(), last.size()) << "see timebar-labels-fine-above.png";
    EXPECT_GE(first.left(), nLeft) << "drawn right of the left end";
}

TEST_F(QPlaybackProgressBarTest, PlayPositionAndMarksReadOnTheScaleAndTheRecords)
{
    using GXM::QSkinPalette;
    const QColor scale = QSkinPalette::Color(QSkinPalette::Border);
    const QColor accent = QSkinPalette::Color(QSkinPalette::Accent);
    m_bar.SetBackgroundColor(QSkinPalette::Color(QSkinPalette::Panel));
    m_bar.SetScaleColor(scale);
    // The playback page's records are in the accent: 10:00 to 11:00.
    QPixmap records(8, 16);
    records.fill(accent);
    m_bar.AddRecordType(1, records);
    const uint32_t noon = Noon().toTime_t();
    // Two hours to one hour before noon.
    ASSERT_EQ(m_bar.AddRecordRange(1, noon - 7200, noon - 3600), 0);
    ASSERT_TRUE(m_bar.SetCurrentTime(Noon().addSecs(-3600 * 6)));
    // 10:30 to 15:00, so the mark begins on the record and ends on the bare scale.
    ASSERT_TRUE(m_bar.SetMarkRange(Noon().addSecs(-5400), Noon().addSecs(3600 * 3)));
    m_bar.DrawProgress();
    const QImage picture = m_bar.Picture()->toImage();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    picture.save(QString(KVA_ARTEFACT_DIR) + QStringLiteral("/timebar-markers.png"));
    const struct {
        const char* pszName;
        int nSeconds;
        QColor under;
        QSkinPalette::Role hue;
    } rows[] = {
        {"the play position", -3600 * 6, scale, QSkinPalette::Alarm},
        {"the mark's begin, on a record", -5400, accent, QSkinPalette::Accent},
        {"the mark's end", 3600 * 3, scale, QSkinPalette::Accent},
    };
    const int y = m_bar.BandTop() + 8;
    for (const auto& row : rows) {
        // Samples the column just left of the exact position, where the marker's outline runs.
        const QColor marker = picture.pixelColor(m_bar.TimeToPos(Noon().addSecs(row.nSeconds)) - 1, y);
        const QColor hue = QSkinPalette::Color(row.hue);
        // The palette's colour or a lighter tint of it: its hue, no darker.
        EXPECT_NEAR(marker.hsvHue(), hue.hsvHue(), 4) << row.pszName << ": " << marker.name().toStdString();
        // Together with the hue check this admits the palette colour and lighter tints, but no
        // darker shade.
        EXPECT_GE(marker.value(), hue.value() - 2) << row.pszName << ": " << marker.name().toStdString();
        for (const QColor& ground : {row.under, QSkinPalette::Color(QSkinPalette::Panel)}) {
            // The mark's begin has the accent's hue on a record in the accent itself. Drawn in the
            // very same colour it would differ by 0, so it has to be a visibly lighter tint to
            // pass.
            EXPECT_GE(qAbs(qGray(marker.rgb()) - qGray(ground.rgb())), 50)
                << row.pszName << " " << marker.name().toStdString() << " reads on "
                << ground.name().toStdString() << "; see timebar-markers.png";
        }
    }
}

TEST_F(QPlaybackProgressBarTest, RangesTagsAndMarkersAreDrawnWhereTheyBelong)
{
    const uint32_t noon = Noon().toTime_t();
    m_bar.AddRecordType(1, Solid(Qt::green));
    m_bar.AddRecordType(2, Solid(Qt::red));
    // A range needs a registered type; type 9 is unknown, so it is refused with -1.
    EXPECT_EQ(m_bar.AddRecordRange(9, noon, noon + 60), -1);
    ASSERT_EQ(m_bar.AddRecordRange(1, noon - 7200, noon - 3600), 0);    // 10:00-11:00 green
    // The view begins at noon - 43200, so the last 3200 s of this range, about 35 px, are visible.
    ASSERT_EQ(m_bar.AddRecordRange(1, noon - 60000, noon - 40000), 0);  // starts before the view
    ASSERT_EQ(m_bar.AddRecordRange(1, noon + 3600, noon + 7200), 0);    // 13:00-14:00 green ...
    ASSERT_EQ(m_bar.AddRecordRange(2, noon + 5400, noon + 9000), 0);    // ... partly under red
    ASSERT_EQ(m_bar.AddRecordRange(1, noon - 90000, noon - 43200), 0);  // ends exactly at the left end
    m_bar.SetTagPixmap(QString());
    QPixmap tag(3, 5);
    tag.fill(Qt::yellow);
    // The bar takes its tag picture by file name, so the test writes one into its own directory.
    tag.save(m_dir.File("tag.png"));
    m_bar.SetTagPixmap(m_dir.File("tag.png"));
    m_bar.SetTag(1, noon + 43200);       // exactly at L + W
    // At 90 s per pixel, 91 s is just over one pixel past the right end.
    m_bar.SetTag(2, noon + 43200 + 91);  // beyond
    m_bar.SetTag(3, noon - 20000);
    // Renames tag 3 without adding another, and removing the unknown id 99 changes nothing. The
    // count is therefore 3, with the tag beyond the view included.
    m_bar.ChangeTagId(3, 4);
    m_bar.RemoveTag(99);
    EXPECT_EQ(m_bar.TagCount(), 3);
    m_bar.SetCurrentTime(Noon().addSecs(-3600 * 6));
    m_bar.DrawProgress();
    m_bar.update();
    const QImage picture = m_bar.Picture()->toImage();
    m_bar.grab().save(QString(KVA_ARTEFACT_DIR) + QStringLiteral("/timebar.png"));
    const int y = m_bar.BandTop() + 8;
    // Reads the pixel in the middle of the band at an offset in seconds from noon.
    const auto at = [&](int nSeconds) { return picture.pixel(m_bar.TimeToPos(Noon().addSecs(nSeconds)), y); };
    EXPECT_EQ(QColor(at(-5400)), QColor(Qt::green));
    // 4000 s lies before the red range begins at 5400, 6000 s lies in both ranges, and 8500 s is
    // past the end of the green one at 7200.
    EXPECT_EQ(QColor(at(4000)), QColor(Qt::green));
    EXPECT_EQ(QColor(at(6000)), QColor(Qt::red));  // the later type covers
    EXPECT_EQ(QColor(at(8500)), QColor(Qt::red));
    EXPECT_EQ(QColor(picture.pixel(L + 1, y)), QColor(Qt::green));  // clipped to L
    // 11:30 and about 17:33 have no record, so the band's own colour shows there.
    EXPECT_TRUE(guitest::Near(at(-1800), m_bar.ScaleColor(), 2));
    EXPECT_TRUE(guitest::Near(at(20000), m_bar.ScaleColor(), 2));
    // Tag 1 at L + W, tag 2 beyond it.
    EXPECT_EQ(picture.width(), L + W + 1);
    EXPECT_EQ(QColor(picture.pixel(L + W, m_bar.BandTop() + 16 - 2)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(picture.pixel(m_bar.TimeToPos(Noon().addSecs(-20000)) + 1, m_bar.BandTop() + 14)),
              QColor(Qt::yellow));
    // The play marker outline.
    EXPECT_EQ(QColor(picture.pixel(m_bar.TimeToPos(Noon().addSecs(-3600 * 6)) - 1, y)),
              GXM::QSkinPalette::Color(GXM::QSkinPalette::Alarm));
    // Above the band the scale is transparent except its ticks.
    EXPECT_EQ(qAlpha(picture.pixel(L + 202, 14)), 0);
    m_bar.ClearRecordRanges();
    m_bar.DrawProgress();
    EXPECT_TRUE(guitest::Near(m_bar.Picture()->toImage().pixel(m_bar.TimeToPos(Noon().addSecs(6000)), y),
                              m_bar.ScaleColor(), 2));
    EXPECT_EQ(m_bar.AddRecordRange(2, noon, noon + 1), 0);  // types stay registered
}

// A new lock range keeps just the parts not yet covered by stored ranges of the same key. One call
// can therefore add no entry, one entry or several.
TEST_F(QPlaybackProgressBarTest, LockRangesAreTrimmedPerKey)
{
    const struct {
        // The stored spans of a row do not overlap each other, so they go in untrimmed.
        std::vector<std::pair<uint32_t, uint32_t>> stored;
        uint32_t nStart, nEnd;
        std::vector<std::pair<uint32_t, uint32_t>> added;
    } rows[] = {
        {{{15, 30}}, 10, 20, {{10, 15}}},
        {{{10, 30}}, 15, 25, {}},
        {{{10, 30}}, 25, 40, {{30, 40}}},
        {{{40, 50}}, 10, 20, {{10, 20}}},
        {{}, 10, 20, {{10, 20}}},
        // A stored span strictly inside: both parts are kept.
        {{{20, 30}}, 10, 40, {{10, 20}, {30, 40}}},
        {{{20, 30}, {5, 15}}, 10, 40, {{15, 20}, {30, 40}}},
    };
    for (const auto& row : rows) {
        m_bar.ClearLockTimeRanges();
        for (const auto& s : row.stored)
            m_bar.AddLockTimeRange(Lock(s.first, s.second, "CAM-1"));
        m_bar.AddLockTimeRange(Lock(999, 1000, "other"));
        const size_t nBefore = m_bar.LockTimeRanges().size();
        // The key differs from the stored "CAM-1" in case alone and must still match it.
        m_bar.AddLockTimeRange(Lock(row.nStart, row.nEnd, "cam-1"));
        std::vector<std::pair<uint32_t, uint32_t>> added;
        // New parts are appended, so everything from the former size onwards came from the last
        // call.
        for (size_t i = nBefore; i < m_bar.LockTimeRanges().size(); ++i)
            added.push_back({m_bar.LockTimeRanges()[i].nStart, m_bar.LockTimeRanges()[i].nEnd});
        EXPECT_EQ(added, row.added) << row.nStart << "-" << row.nEnd;
    }
}

TEST_F(QPlaybackProgressBarTest, DraggingThePlayPosition)
{
    m_bar.SetCurrentTime(Noon());
    m_bar.DrawProgress();
    const int x = m_bar.TimeToPos(Noon());
    QSignalSpy chosen(&m_bar, &QPlaybackProgressBar::doubleclickSignal);
    // Two pixels right of the play position is too far to take hold of it, and the release must
    // not choose a time either.
    QTest::mousePress(&m_bar, Qt::LeftButton, Qt::NoModifier, QPoint(x + 2, 25));
    EXPECT_FALSE(m_bar.IsDragging());
    QTest::mouseRelease(&m_bar, Qt::LeftButton, Qt::NoModifier, QPoint(x + 2, 25));
    EXPECT_EQ(chosen.count(), 0);
    QTest::mousePress(&m_bar, Qt::LeftButton, Qt::NoModifier, QPoint(x - 1, 25));
    EXPECT_TRUE(m_bar.IsDragging());
    QMouseEvent move(QEvent::MouseMove, QPoint(x + 100, 25), m_bar.mapToGlobal(QPoint(x + 100, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The event is built by hand because it has to carry the left button as held during the move.
    QCoreApplication::sendEvent(&m_bar, &move);
    const QNoDstDateTime dragged = m_bar.PosToTime(float(x + 100));
    EXPECT_EQ(m_bar.GetCurrentTime(), dragged);
    // While the user drags, the play position belongs to the mouse: both setters return false and
    // leave it where it is, so playback updates cannot pull it away.
    EXPECT_FALSE(m_bar.SetCurrentTime(Noon()));
    EXPECT_FALSE(m_bar.SetMarkRange(Noon(), Noon()));
    EXPECT_EQ(m_bar.GetCurrentTime(), dragged);
    QTest::mouseRelease(&m_bar, Qt::LeftButton, Qt::NoModifier, QPoint(x + 100, 25));
    // Letting go reports the new time through the same signal as a double click, once.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(1).value<QNoDstDateTime>(), dragged);
    EXPECT_TRUE(m_bar.SetCurrentTime(Noon()));

    QSignalSpy right(&m_bar, &QPlaybackProgressBar::sgnRightClickSignal);
    QTest::mousePress(&m_bar, Qt::RightButton, Qt::NoModifier, QPoint(L - 1, 25));
    QTest::mousePress(&m_bar, Qt::RightButton, Qt::NoModifier, QPoint(L, 25));
    // The press at L - 1 lies outside the scale and is ignored; the one at L gives the start of
    // the view.
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right.at(0).at(1).value<QNoDstDateTime>(), m_bar.GetStartTime());
}

TEST_F(QPlaybackProgressBarTest, HoverShowsTimeLockTipAndPreview)
{
    const uint32_t noon = Noon().toTime_t();
    m_bar.AddRecordType(1, Solid(Qt::green));
    m_bar.AddRecordRange(1, noon - 600, noon + 600);
    m_bar.AddLockTimeRange(Lock(noon - 100, noon + 100, "a", QString(40, 'x')));
    // 41 characters against 40 above: the reason is broken after 40, so the last y goes to a line
    // of its own while the x line stays whole.
    m_bar.AddLockTimeRange(Lock(noon - 100, noon + 100, "b", QString(41, 'y')));
    QSignalSpy preview(&m_bar, &QPlaybackProgressBar::MouseStayTimeUp);
    QSignalSpy moved(&m_bar, &QPlaybackProgressBar::MouseMove);
    const int x = L + W / 2;
    QMouseEvent move(QEvent::MouseMove, QPoint(x, 25), m_bar.mapToGlobal(QPoint(x, 25)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_bar, &move);
    EXPECT_EQ(moved.count(), 1);
    // The read-out does not have to be there as soon as the move event returns, so the test waits
    // for it.
    ASSERT_TRUE(guitest::WaitFor([&]() { return m_bar.GetTimeBtn()->isVisible(); }));
    EXPECT_EQ(m_bar.GetTimeBtn()->text(), m_bar.PosToTime(float(x)).toString("hh:mm:ss"));
    EXPECT_EQ(m_bar.GetTimeBtn()->geometry(), QRect(x + 10, 18, 70, 15));
    const QString strTip = m_bar.LockTip();
    // Both locks cover noon, and the one added last comes first in the tip.
    EXPECT_TRUE(strTip.startsWith("Operator:admin\r\noperatorIP:10.0.0.1\r\nreason:" + QString(40, 'y') +
                                  "\r\ny\r\n\r\n"))
        << strTip.toStdString();
    EXPECT_TRUE(strTip.contains("reason:" + QString(40, 'x') + "\r\n\r\n"));
    ASSERT_TRUE(guitest::WaitFor([&]() { return preview.count() == 1; }));
    // The preview request carries the time under the resting mouse in epoch seconds.
    EXPECT_EQ(preview.at(0).at(0).toUInt(), m_bar.PosToTime(float(x)).toTime_t());
    EXPECT_EQ(preview.at(0).at(2).toInt(), 8);

    // Near the right end the read-out goes to the left of the mouse.
    const int xr = L + W - 50;
    QMouseEvent right(QEvent::MouseMove, QPoint(xr, 25), m_bar.mapToGlobal(QPoint(xr, 25)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_bar, &right);
    ASSERT_TRUE(guitest::WaitFor([&]() { return m_bar.GetTimeBtn()->x() == xr - 80; }));
    QSignalSpy left(&m_bar, &QPlaybackProgressBar::MouseLeave);
    QEvent leave(QEvent::Leave);
    // Leaving hides the read-out at once, with no waiting here.
    QCoreApplication::sendEvent(&m_bar, &leave);
    EXPECT_EQ(left.count(), 1);
    EXPECT_FALSE(m_bar.GetTimeBtn()->isVisible());
}

TEST_F(QPlaybackProgressBarTest, ButtonsReportThemselves)
{
    QSignalSpy filter(&m_bar, &QPlaybackProgressBar::FilterBtnClicked);
    QSignalSpy info(&m_bar, &QPlaybackProgressBar::InfoBtnClicked);
    m_bar.DrawProgress();
    m_bar.GetTypeBtn()->click();
    m_bar.GetChannelBtn()->click();
    EXPECT_EQ(filter.count(), 1);
    EXPECT_EQ(info.count(), 1);
    // One call switches the bar's buttons; the type button is the one looked at.
    m_bar.SetBtnEnabled(false);
    EXPECT_FALSE(m_bar.GetTypeBtn()->isEnabled());
}
