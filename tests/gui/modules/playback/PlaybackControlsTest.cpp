// The playback page's own controls without a platform: the control bar, its
// split picker, the time line of 36 rows and the page base.
#include <gtest/gtest.h>

#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"
#include "gui/common/playwnd/LocalWndInfo.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/playback/QPlayBackBaseDlg.h"
#include "gui/modules/playback/QPlayBackCtrlBar.h"
#include "gui/modules/playback/QPlaybackProgressModule.h"
#include "gui/modules/playback/QPopupSplitDlg.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

using GXM::QPlayBackCtrlBar;
using GXM::QPlaybackProgressModule;
using GXM::QPopupSplitDlg;

// Speeds are whole numbers with 1024 as normal. Position 5 stands for 1024 and each position up
// doubles it, so 4096 is 1024 times 2 times 2 and lands on 7, while 64 is a sixteenth and lands on
// 1.
TEST(PlaybackCtrlBar, SpeedsMapToSliderPositionsAndLabels)
{
    // The last three rows are speeds the slider has no exact place for. 3 gives 1024 / 3 = 341 in
    // whole numbers, hence "1/341x", and falls to position 1. 1500 / 1024 is 1, so it reads as
    // normal speed. 32768 keeps its true label "32x" but is also shown at position 1, not at 9.
    struct Row {
        int nSpeed;
        int nPos;
        const char* pszLabel;
    } rows[] = {
        {1024, 5, "1x"}, {4096, 7, "4x"},  {256, 3, "1/4x"}, {64, 1, "1/16x"},  {16384, 9, "16x"},
        {2048, 6, "2x"}, {512, 4, "1/2x"}, {3, 1, "1/341x"}, {32768, 1, "32x"}, {1500, 5, "1x"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.nPos, QPlayBackCtrlBar::SpeedToSliderPos(row.nSpeed)) << row.nSpeed;
        EXPECT_EQ(QString(row.pszLabel), QPlayBackCtrlBar::SpeedText(row.nSpeed)) << row.nSpeed;
    }
    // Positions count from 1, so position n is found at index n - 1.
    const char* const positions[] = {"1/16x", "1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x", "16x"};
    for (int nPos = 1; nPos <= 9; ++nPos)
        EXPECT_EQ(QString(positions[nPos - 1]), QPlayBackCtrlBar::SliderPosText(nPos));
    // Positions outside 1 to 9 give an empty text instead of a clamped one.
    EXPECT_TRUE(QPlayBackCtrlBar::SliderPosText(0).isEmpty());
    EXPECT_TRUE(QPlayBackCtrlBar::SliderPosText(10).isEmpty());
    EXPECT_EQ(1, QPlayBackCtrlBar::SpeedToSliderPos(0)) << "no division by a zero speed";
}

// The bar lives inside a plain owner widget. Members are initialised in the order they are
// declared, so m_owner has to stay above m_pBar, whose initialiser takes its address.
class CtrlBar : public ::testing::Test {
protected:
    CtrlBar() : m_pBar(new QPlayBackCtrlBar(&m_owner)) { m_owner.resize(1000, 60); }
    QWidget m_owner;
    QPlayBackCtrlBar* m_pBar;
};

TEST_F(CtrlBar, TheSelectedWindowsStateSetsTheControls)
{
    // A bar without a parent refuses the update with -1, whereas the same call on the bar inside
    // m_owner returns 0.
    QPlayBackCtrlBar orphan;
    EXPECT_EQ(-1, orphan.UpdateCtrlState(nullptr, false));

    // A null window is a valid state, not an error: the call succeeds and switches the controls
    // off.
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(nullptr, false));
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pBar->PlayButton()), static_cast<QWidget*>(m_pBar->StopButton()),
          static_cast<QWidget*>(m_pBar->SpeedSlider()), static_cast<QWidget*>(m_pBar->DownloadButton())})
        EXPECT_FALSE(pWidget->isEnabled()) << pWidget->objectName().toStdString();

    // A stopped window shows normal speed whatever its record holds, and may start.
    GXM::Grid::PlayCtrlInfo cell;
    cell.nRecordKind = 1;
    cell.strCameraId = "DEV1$1$0$2";
    // An empty entry will do here, as nothing inside it is filled in for the checks that follow.
    cell.mapRecordFile.emplace(1, std::make_shared<GXM::Grid::RecordFileEntry>());
    cell.nSpeed = 4096;
    // Source 3 lets the back button be offered. The same cell is switched to source 2 further
    // down, where the button is disabled although nothing is in step.
    cell.nRecordSource = 3;
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&cell, false));
    EXPECT_EQ(QString("1x"), m_pBar->SpeedLabel()->text());
    EXPECT_TRUE(m_pBar->PlayButton()->isEnabled());
    EXPECT_FALSE(m_pBar->PlayButton()->isChecked());
    EXPECT_FALSE(m_pBar->StopButton()->isEnabled());
    EXPECT_FALSE(m_pBar->SyncButton()->isEnabled());
    EXPECT_TRUE(m_pBar->BackButton()->isEnabled());
    EXPECT_TRUE(m_pBar->DownloadButton()->isEnabled());

    // Playing at 4x, sound on at half volume.
    cell.nPlayStatus = 1;
    cell.bAudioOpen = true;
    cell.nVolume = 32768;
    // The spy is attached before the update, so a signal caused by the slider moving from 5 to 7
    // would be counted. An echo like that would turn a mere refresh of the bar into a speed
    // request.
    QSignalSpy speed(m_pBar, &QPlayBackCtrlBar::sgnSpeedChanged);
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&cell, false));
    EXPECT_EQ(0, speed.count()) << "showing a speed is no request for one";
    EXPECT_EQ(7, m_pBar->SpeedSlider()->value());
    EXPECT_EQ(QString("4x"), m_pBar->SpeedLabel()->text());
    EXPECT_TRUE(m_pBar->PlayButton()->isChecked());
    EXPECT_EQ(QString("Pause"), m_pBar->PlayButton()->toolTip());
    EXPECT_TRUE(m_pBar->StopButton()->isEnabled());
    // The button is checked while the sound is on, following bAudioOpen directly.
    EXPECT_TRUE(m_pBar->SilenceButton()->isChecked());
    EXPECT_TRUE(m_pBar->VolumeSlider()->isEnabled());
    // The record's volume is scaled down for the slider: 32768 shows as 2.
    EXPECT_EQ(2, m_pBar->VolumeSlider()->value());

    // Reverse play takes the sound controls away even while playing.
    cell.bBackPlay = true;
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&cell, false));
    EXPECT_TRUE(m_pBar->BackButton()->isChecked());
    EXPECT_EQ(QString("Pause Back"), m_pBar->BackButton()->toolTip());
    EXPECT_FALSE(m_pBar->SilenceButton()->isEnabled());
    EXPECT_FALSE(m_pBar->VolumeSlider()->isEnabled());

    // In step, the back button goes; device records never offer it.
    cell.bBackPlay = false;
    // The second argument tells the bar that the windows play in step. It alone checks the sync
    // button and disables the back button here, since the cell is still playing forward from
    // source 3.
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&cell, true));
    EXPECT_TRUE(m_pBar->SyncButton()->isChecked());
    EXPECT_FALSE(m_pBar->BackButton()->isEnabled());
    cell.nRecordSource = 2;
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&cell, false));
    EXPECT_FALSE(m_pBar->BackButton()->isEnabled());

    // Paused: no steps and no speed.
    cell.nPlayStatus = 2;
    // The cell still has nSpeed 4096 and source 2; only the status went from 1 to 2, so the
    // disabled step button and slider come from the pause.
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&cell, false));
    EXPECT_FALSE(m_pBar->PlayButton()->isChecked());
    EXPECT_FALSE(m_pBar->OneAheadButton()->isEnabled());
    EXPECT_FALSE(m_pBar->SpeedSlider()->isEnabled());
}

TEST_F(CtrlBar, LocalFilesOfferReverseOnlyWhenIndexed)
{
    // Local mode is set before the first update, and the updates then take a LocalWndInfo in place
    // of a grid cell.
    m_pBar->SetLocalMode(true);
    GXM::LocalWndInfo file;
    file.strFilePath = "/tmp/a.ZAV";
    file.nPlayStatus = 1;
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&file, false));
    // isHidden() is used because the owner is never shown in this test. isVisible() would be false
    // for a child of an unshown window whatever the bar had decided.
    EXPECT_FALSE(m_pBar->BackButton()->isHidden()) << "an indexed file shows the button";
    EXPECT_FALSE(m_pBar->BackButton()->isEnabled()) << "before its index is built";
    m_pBar->SetRefFinished(true);
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&file, false));
    EXPECT_TRUE(m_pBar->BackButton()->isEnabled());
    // Any other file: the button comes once the player has indexed it.
    file.strFilePath = "/tmp/a.mp4";
    // Clears the finished flag left by the .ZAV file, so the button's absence below is due to the
    // new file and not to old state.
    m_pBar->SetRefFinished(false);
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&file, false));
    EXPECT_TRUE(m_pBar->BackButton()->isHidden());
    // This is enough to bring the button up and enable it at the next update, even though
    // SetRefFinished(false) was the last word on the index.
    m_pBar->EnableBackBtn();
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&file, false));
    EXPECT_FALSE(m_pBar->BackButton()->isHidden());
    EXPECT_TRUE(m_pBar->BackButton()->isEnabled());
    EXPECT_FALSE(m_pBar->DownloadButton()->isEnabled());

    // The loop is checked while the file still plays, so that the change to status 0 is what
    // clears it.
    m_pBar->LoopButton()->setChecked(true);
    file.nPlayStatus = 0;
    ASSERT_EQ(0, m_pBar->UpdateCtrlState(&file, false));
    EXPECT_FALSE(m_pBar->IsLoopChecked()) << "a stopped file ends its loop";
}

TEST_F(CtrlBar, AClickOnTheSpeedTrackJumpsThereAndTheSplitPickerReports)
{
    // The owner has to be on screen here: the clicks are sent to the slider at pixel positions
    // that depend on its laid-out size, and the picker's visibility is checked later.
    m_owner.show();
    GXM::Grid::PlayCtrlInfo cell;
    cell.nRecordKind = 1;
    cell.strCameraId = "c";
    cell.nPlayStatus = 1;
    m_pBar->UpdateCtrlState(&cell, false);
    QSlider* pSlider = m_pBar->SpeedSlider();
    ASSERT_TRUE(pSlider->isEnabled());
    QSignalSpy speed(m_pBar, &QPlayBackCtrlBar::sgnSpeedChanged);
    // Two pixels from the right edge is the far end of the track. The handle stands at 5 for
    // normal speed, so an ordinary page step could not be told from a jump unless the reported
    // position were checked.
    QTest::mouseClick(pSlider, Qt::LeftButton, {}, QPoint(pSlider->width() - 2, pSlider->height() / 2));
    // More than one signal is allowed, but the first must already carry 9, which shows that the
    // slider did not pass through positions on the way.
    ASSERT_GE(speed.count(), 1);
    EXPECT_EQ(9, speed.first()[0].toInt());
    EXPECT_EQ(QString("16x"), m_pBar->SpeedLabel()->text());

    // A disabled slider takes no click.
    m_pBar->UpdateCtrlState(nullptr, false);
    // Cleared after the update, so the count below belongs to the click alone.
    speed.clear();
    QTest::mouseClick(pSlider, Qt::LeftButton, {}, QPoint(2, pSlider->height() / 2));
    EXPECT_EQ(0, speed.count());

    QSignalSpy split(m_pBar, &QPlayBackCtrlBar::sgnSplitChanged);
    m_pBar->SplitButton()->click();
    EXPECT_TRUE(m_pBar->SplitPicker()->isVisible());
    // The click lands in the picker, and the bar passes the count on through its own
    // sgnSplitChanged, so an owner need not connect to the picker.
    m_pBar->SplitPicker()->SplitButton(16)->click();
    ASSERT_EQ(1, split.count());
    EXPECT_EQ(16, split[0][0].toInt());
    // An open popup takes mouse input for itself, so it is closed before the test ends.
    m_pBar->SplitPicker()->hide();
}

TEST(PopupSplitDlg, EachButtonSendsItsCountAndEditOnlyAsksForACustomSplit)
{
    QPopupSplitDlg picker;
    EXPECT_EQ(QSize(50, 316), picker.size());
    EXPECT_TRUE(picker.windowFlags() & Qt::Popup);
    QSignalSpy normal(&picker, &QPopupSplitDlg::sgnOnNormalSplit);
    QSignalSpy custom(&picker, &QPopupSplitDlg::sgnOnCustomSplit);
    QSignalSpy edit(&picker, &QPopupSplitDlg::sgnCustomSplitClicked);
    const int counts[] = {1, 4, 6, 8, 9, 16, 25, 36};
    for (int nCount : counts) {
        QPushButton* pBtn = picker.SplitButton(nCount);
        ASSERT_NE(nullptr, pBtn) << nCount;
        EXPECT_FALSE(pBtn->toolTip().isEmpty());
        // Emptied in each round, so index 0 is always the signal of the current button.
        normal.clear();
        pBtn->click();
        ASSERT_EQ(1, normal.count()) << nCount;
        EXPECT_EQ(nCount, normal[0][0].toInt());
    }
    // Counts without a button are still reachable for an owner that asks.
    for (int nCount : {13, 20, 64}) {
        EXPECT_EQ(nullptr, picker.SplitButton(nCount));
        normal.clear();
        // The slot is looked up by its name, for example OnSplit_13. invokeMethod returns false
        // when no such method is known to the meta-object, so renaming a slot shows up here at run
        // time and not when compiling.
        ASSERT_TRUE(QMetaObject::invokeMethod(&picker, QStringLiteral("OnSplit_%1").arg(nCount).toLatin1()));
        ASSERT_EQ(1, normal.count());
        EXPECT_EQ(nCount, normal[0][0].toInt());
    }
    // The edit button must stay apart from the split signals: it asks for the editor and selects
    // no split itself.
    normal.clear();
    picker.EditButton()->click();
    EXPECT_EQ(1, edit.count());
    EXPECT_EQ(0, normal.count());
    EXPECT_EQ(0, custom.count());
}

// Sets up 36 rows shown four at a time around noon, with the whole day in view at level 1. The
// widget is shown so that row visibility, geometry and hit tests are real.
class TimeLine : public ::testing::Test {
protected:
    static constexpr uint32_t kNoon = 1700049600;  // 2023-11-15 12:00 UTC
    void SetUp() override
    {
        m_line.resize(1200, 130);
        m_day = QNoDstDateTime::fromTime_t(kNoon);
        m_line.InitProgressBars(m_day, 36, 4);
        m_line.show();
    }
    QPlaybackProgressModule m_line;
    QNoDstDateTime m_day;
};

TEST_F(TimeLine, ZoomStopsAtBothEndsAndMovesEveryRowTogether)
{
    ASSERT_EQ(36, m_line.BarCount());
    EXPECT_EQ(1, m_line.ZoomLevel());
    m_line.ZoomOutButton()->click();
    EXPECT_EQ(1, m_line.ZoomLevel()) << "nothing below the whole day";
    // Each click is one level: a span of 900 s times (97 - level).
    m_line.ZoomInButton()->click();
    EXPECT_EQ(2, m_line.ZoomLevel());
    EXPECT_EQ(2, m_line.ZoomSlider()->value());
    for (int i : {0, 5, 35})
        EXPECT_EQ(2, m_line.Bar(i)->GetZoomLevel()) << "row " << i << " follows";
    // At level 2 the span is 95 * 900 = 85500 seconds. Start to centre is half of that, so it is
    // doubled before comparing, and 60 seconds are allowed for rounding.
    EXPECT_NEAR(95 * 900, m_line.Bar(0)->GetStartTime().secsTo(m_line.Bar(0)->GetCentreTime()) * 2, 60);
    // Starting at 93 lets five clicks cross the upper end: three reach 96 and the last two must
    // leave it there.
    m_line.ZoomSlider()->setValue(93);
    std::vector<int> levels;
    for (int i = 0; i < 5; ++i) {
        m_line.ZoomInButton()->click();
        levels.push_back(m_line.ZoomLevel());
    }
    EXPECT_EQ((std::vector<int>{94, 95, 96, 96, 96}), levels) << "nothing past the 15 minutes of level 96";
    m_line.ZoomOutButton()->click();
    EXPECT_EQ(95, m_line.ZoomLevel());
    // A wheel notch is a click's step, around the mouse.
    emit m_line.Bar(3)->wheelSignal(m_line.Bar(3), -1, 300);
    // The second argument is the number of levels to add: -1 takes 95 to 94, and the 2 that
    // follows takes 94 to 96.
    EXPECT_EQ(94, m_line.ZoomLevel());
    emit m_line.Bar(3)->wheelSignal(m_line.Bar(3), 2, 300);
    EXPECT_EQ(96, m_line.ZoomLevel());
    for (int i : {0, 20})
        EXPECT_EQ(96, m_line.Bar(i)->GetZoomLevel()) << "row " << i << " follows";
    // The slider still reaches every level.
    m_line.ZoomSlider()->setValue(2);
    EXPECT_EQ(2, m_line.Bar(7)->GetZoomLevel());
    m_line.ZoomSlider()->setValue(96);
    EXPECT_EQ(96, m_line.ZoomLevel());
    m_line.ZoomInButton()->click();
    EXPECT_EQ(96, m_line.ZoomLevel());
    // A wheel past either end leaves the level at the end.
    emit m_line.Bar(3)->wheelSignal(m_line.Bar(3), 7, 300);
    // 96 + 7 is held at 96, and the -200 below is held at 1. The slider and the rows have to agree
    // with the clamped level, not with the requested one.
    EXPECT_EQ(96, m_line.ZoomLevel());
    emit m_line.Bar(3)->wheelSignal(m_line.Bar(3), -200, 300);
    EXPECT_EQ(1, m_line.ZoomLevel());
    EXPECT_EQ(1, m_line.ZoomSlider()->value());
    EXPECT_EQ(1, m_line.Bar(20)->GetZoomLevel());
}

TEST_F(TimeLine, ADoubleClickSelectsItsRowsPageAndARightClickDoesNot)
{
    QSignalSpy seek(&m_line, &QPlaybackProgressModule::ProgressBarDoubleClicked);
    QSignalSpy right(&m_line, &QPlaybackProgressModule::sgnProgressBarRightClicked);
    QSignalSpy preview(&m_line, &QPlaybackProgressModule::ShowRealTimePlayBack);
    QSignalSpy filter(&m_line, &QPlaybackProgressModule::FilterBtnClicked);
    // Ten minutes after noon, so the time reported must come from the signal and cannot be
    // mistaken for the centre of the view.
    const QNoDstDateTime t = m_day.addSecs(600);

    emit m_line.Bar(9)->sgnRightClickSignal(m_line.Bar(9), t);
    ASSERT_EQ(1, right.count());
    EXPECT_EQ(9, right[0][0].toInt());
    EXPECT_EQ(int64_t(kNoon + 600), right[0][1].value<int64_t>());
    // Row 9 is off the first page, yet the view stays: a right click reports the row without
    // selecting it.
    EXPECT_EQ(0, m_line.FirstVisible());

    emit m_line.Bar(6)->doubleclickSignal(m_line.Bar(6), t);
    ASSERT_EQ(1, seek.count());
    EXPECT_EQ(6, seek[0][0].toInt());
    EXPECT_EQ(int64_t(kNoon + 600), seek[0][1].value<int64_t>());
    // Pages start at multiples of four, so row 6 brings up rows 4 to 7 and the first visible row
    // is 4, not 6.
    EXPECT_EQ(4, m_line.FirstVisible());
    EXPECT_EQ(4, m_line.WindowScrollBar()->value());
    EXPECT_TRUE(m_line.Bar(6)->GetChannelBtn()->isChecked());
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(i >= 4 && i < 8, m_line.IsBarShown(i)) << i;
    // IsBarShown is the module's own answer; these two lines check that the row widgets really
    // follow it.
    EXPECT_TRUE(m_line.Bar(4)->isVisible());
    EXPECT_FALSE(m_line.Bar(0)->isVisible());

    // Row 33 is not on the page in view, which tells an index among all rows from a position on
    // the page.
    emit m_line.Bar(33)->MouseStayTimeUp(kNoon, 400, 10);
    ASSERT_EQ(1, preview.count());
    EXPECT_EQ(33, preview[0][1].toInt()) << "counted among all 36 rows";

    emit m_line.Bar(2)->FilterBtnClicked(m_line.Bar(2));
    m_line.FilterButton()->click();
    ASSERT_EQ(2, filter.count());
    // A row's filter button sends the row's index, while the common button sends -1 because it
    // belongs to no row.
    EXPECT_EQ(2, filter[0][0].toInt());
    EXPECT_EQ(-1, filter[1][0].toInt());

    // A bad index changes nothing and does not crash.
    m_line.SelectProgressBar(36);
    m_line.SelectProgressBar(-1);
    EXPECT_EQ(-1, m_line.AddRecordRange(40, 1, kNoon, kNoon + 5));
    EXPECT_EQ(4, m_line.FirstVisible());
}

TEST_F(TimeLine, RangesNeedTheirPictureAndWidenTheScrollRange)
{
    EXPECT_EQ(-1, m_line.AddRecordRange(0, 1, kNoon, kNoon + 60)) << "no picture for the type yet";
    QPixmap green(25, 12);
    green.fill(Qt::green);
    // The picture has to be registered before ranges of its type are added; the same type was
    // refused just above.
    m_line.SetRecordTypePixmap(1, green);
    // Three days before noon lies outside the day set up at the start, so accepting the range has
    // to pull the scroll start back to exactly where the range begins.
    EXPECT_EQ(0, m_line.AddRecordRange(0, 1, kNoon - 86400 * 3, kNoon - 86400 * 3 + 60));
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kNoon - 86400 * 3), m_line.ScrollStart());

    // Two days past the end: the end lies half a day after the new centre.
    const QNoDstDateTime later = m_line.ScrollEnd().addSecs(2 * 86400);
    m_line.MoveToTime(later);
    EXPECT_EQ(later, m_line.Bar(0)->GetCentreTime());
    EXPECT_EQ(later, m_line.Bar(35)->GetCentreTime());
    // At level 1 the view spans 86400 seconds, so its right half is 43200 seconds past the centre,
    // and the scroll end moves out to hold it.
    EXPECT_EQ(later.addSecs(43200), m_line.ScrollEnd());
    QScrollBar* pScroll = m_line.TimeScrollBar();
    EXPECT_GT(pScroll->value(), 0);
    EXPECT_LE(pScroll->value(), pScroll->maximum());
    EXPECT_EQ(later.toString("yyyy-MM-dd hh:mm:ss"), m_line.DateText());

    // The page buttons stop at the range's ends.
    for (int i = 0; i < 20; ++i)
        m_line.PageForwardButton()->click();
    EXPECT_EQ(pScroll->maximum(), pScroll->value());
    for (int i = 0; i < 20; ++i)
        m_line.PageBackButton()->click();
    EXPECT_EQ(0, pScroll->value());
    // Scroll value 0 means that the view's left edge, not its centre, stands at the start of the
    // range.
    EXPECT_EQ(m_line.ScrollStart(), m_line.Bar(0)->GetStartTime());

    m_line.SetCtrlEnabled(false);
    EXPECT_FALSE(m_line.ZoomSlider()->isEnabled());
    EXPECT_FALSE(m_line.FilterButton()->isEnabled());
    // The directory is made first because saving a picture does not create missing folders.
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_line.grab().save(QString(KVA_ARTEFACT_DIR) + "/playback-time-line.png"));
}

// The lower strip under the rows, clicked where an operator clicks: each
// control gets the click, not the rows that reach down over it.
TEST_F(TimeLine, TheLowerStripTakesTheMouse)
{
    QPixmap green(25, 12);
    green.fill(Qt::green);
    m_line.SetRecordTypePixmap(1, green);
    // The early record widens the scroll range. Without it the scroll bar might have no room to
    // move back, and the paging checks below need that room.
    ASSERT_EQ(0, m_line.AddRecordRange(0, 1, kNoon - 86400 * 3, kNoon - 86400 * 3 + 60));
    // Finds the widget that is really on top at the point and clicks that one. Sending the click
    // straight to the control would pass even with a row lying over it. A child of the control
    // counts as the control, and both points are converted through the time line's coordinates.
    const auto clickOn = [&](QWidget* pControl, QPoint at) {
        const QPoint inLine = pControl->mapTo(&m_line, at);
        QWidget* pHit = m_line.childAt(inLine);
        EXPECT_TRUE(pHit == pControl || pControl->isAncestorOf(pHit))
            << pControl->objectName().toStdString() << " is covered by "
            << (pHit != nullptr ? pHit->metaObject()->className() : "nothing");
        if (pHit != nullptr)
            QTest::mouseClick(pHit, Qt::LeftButton, {}, pHit->mapFrom(&m_line, inLine));
    };
    clickOn(m_line.ZoomInButton(), m_line.ZoomInButton()->rect().center());
    EXPECT_EQ(2, m_line.ZoomLevel());
    clickOn(m_line.ZoomOutButton(), m_line.ZoomOutButton()->rect().center());
    EXPECT_EQ(1, m_line.ZoomLevel());
    // The slider's track right of its handle pages it up.
    QSlider* pSlider = m_line.ZoomSlider();
    clickOn(pSlider, QPoint(pSlider->width() - 2, pSlider->height() / 2));
    EXPECT_GT(m_line.ZoomLevel(), 1);
    // At the day's end of the range: the page arrow and the scroll bar's track move the view back.
    QScrollBar* pScroll = m_line.TimeScrollBar();
    const int nEnd = pScroll->value();
    ASSERT_GT(nEnd, 0);
    clickOn(m_line.PageBackButton(), m_line.PageBackButton()->rect().center());
    EXPECT_LT(pScroll->value(), nEnd);
    const int nPaged = pScroll->value();
    // Three bar heights from the left edge is meant to be clear of the arrow at the end and still
    // left of the handle, so the click pages the view back.
    clickOn(pScroll, QPoint(3 * pScroll->height(), pScroll->height() / 2));
    EXPECT_LT(pScroll->value(), nPaged);
    const int nBack = pScroll->value();
    clickOn(m_line.PageForwardButton(), m_line.PageForwardButton()->rect().center());
    EXPECT_GT(pScroll->value(), nBack);
}

// A page that builds nothing and writes a letter for each build step, so that the base's order of
// calls can be read from m_order.
class EmptyPage : public GXM::QPlayBackBaseDlg {
public:
    using QPlayBackBaseDlg::QPlayBackBaseDlg;
    void InitWidgets(int nBar, int nProgress) override
    {
        m_nBar = nBar;
        m_nProgress = nProgress;
        m_order += "w";
    }
    int InitLayout() override
    {
        m_order += "l";
        return 0;
    }
    int InitConnect() override
    {
        m_order += "c";
        return 0;
    }
    int m_nBar = 0;
    int m_nProgress = 0;
    QString m_order;
};

TEST(PlayBackBaseDlg, BuildsInOrderAndAnEmbeddedPageStaysPut)
{
    QWidget window;
    window.resize(600, 400);
    auto* pPage = new EmptyPage(&window);
    pPage->setGeometry(0, 0, 600, 400);
    window.show();
    // The base class cannot reach these overrides from its constructor, as virtual calls there do
    // not go to a derived class. By the time this call returns, all three steps must have run
    // once, with 60 and 120 as the bar and progress sizes passed in.
    EXPECT_EQ(0, pPage->InitWindowSize());
    EXPECT_EQ(QString("wlc"), pPage->m_order);
    EXPECT_EQ(60, pPage->m_nBar);
    EXPECT_EQ(120, pPage->m_nProgress);
    EXPECT_FALSE(pPage->isWindow());

    GXM::Grid::PlayCtrlInfo cell;
    // 7 is an arbitrary mark: the base has no windows to describe, so it returns -1 and must not
    // write to the caller's record.
    cell.nPlayStatus = 7;
    EXPECT_EQ(-1, pPage->GetWndInfo(0, &cell));
    EXPECT_EQ(7, cell.nPlayStatus) << "left untouched";

    // The drag covers 200 by 150 pixels. Neither the window around the page nor the page inside it
    // may move, so both positions are compared afterwards.
    const QPoint before = window.pos();
    QTest::mousePress(pPage, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(pPage, QPoint(300, 250));
    QTest::mouseRelease(pPage, Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(before, window.pos());
    EXPECT_EQ(QPoint(0, 0), pPage->pos());
}

}  // namespace
