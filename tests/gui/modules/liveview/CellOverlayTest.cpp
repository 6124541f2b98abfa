// What the live grid lays over a cell and the cell controls behind it: the
// PTZ arrows, the instant playback bar, instant playback itself on a real
// stream, stream exchange, video lock, sharing, PTZ steering through the PTZ
// component and play modes through the render component. The cells play
// GStreamer's bars (TS over RTP) through the real live-stream component,
// logged in to the platform simulator; PTZ goes to stand-in SDK modules.
#include <gtest/gtest.h>

#include "Boxes.h"
#include "GridFixture.h"
#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "LogLines.h"
#include "Module/FacadeEnv.h"
#include "SimLoginTest.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/PtzMsg.h"
#include "client/components/CPtzOperation.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/Render.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QVideoColorAdjustCtrl.h"
#include "gui/modules/liveview/QInstantPlaybackBar.h"
#include "gui/modules/liveview/QPtzBtnMgr.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using GXM::QInstantPlaybackBar;
using GXM::QPtzBtnMgr;
using GXM::QRealMonitorWnd;
namespace Grid = GXM::Grid;

// Pins down three things per arrow: its place in Btns(), its direction code and the press/release
// code. The codes don't follow the order of the buttons, so a caller must not use an index as a
// direction: the first button, BTN_LEFTUP, reports 4, while BTN_UP at index 1 reports 0.
TEST(QPtzBtnMgr, ArrowsReportTheirDirectionOnPressAndRelease)
{
    QWidget parent;
    parent.resize(400, 300);
    QPtzBtnMgr mgr;
    mgr.SetBtnParent(&parent);
    // A null parent given after a real one must do no harm: CreateBtns() still returns 0 and makes
    // all eight arrows.
    mgr.SetBtnParent(nullptr);
    ASSERT_EQ(mgr.CreateBtns(), 0);
    ASSERT_EQ(mgr.Btns().size(), 8u);
    // The arrows are judged by isHidden(), the button's own flag. isVisible() would also depend on
    // the parent being on the screen.
    parent.show();
    ASSERT_TRUE(live_test::WaitFor([&] { return parent.isVisible(); }));
    for (QPushButton* pButton : mgr.Btns())
        EXPECT_TRUE(pButton->isHidden()) << "made hidden";
    mgr.ShowBtns(true);
    QSignalSpy clicks(&mgr, &QPtzBtnMgr::OnPtzBtnClick);
    live_test::LogLines log;
    // In the order of Btns(): the upper three from left to right, the left and right ones, then
    // the lower three.
    const struct {
        const char* pszName;
        int nDirection;
    } rows[] = {{"BTN_LEFTUP", 4}, {"BTN_UP", 0},       {"BTN_RIGHTUP", 6}, {"BTN_LEFT", 2},
                {"BTN_RIGHT", 3},  {"BTN_LEFTDOWN", 5}, {"BTN_DOWN", 1},    {"BTN_RIGHTDOWN", 7}};
    for (size_t i = 0; i < 8; ++i) {
        QPushButton* pButton = mgr.Btns()[i];
        EXPECT_EQ(pButton->objectName(), rows[i].pszName);
        EXPECT_FALSE(pButton->isHidden());
        // Emptied for each arrow, so that entry 0 is this arrow's press and entry 1 its release.
        clicks.clear();
        QTest::mousePress(pButton, Qt::LeftButton);
        QTest::mouseRelease(pButton, Qt::LeftButton);
        ASSERT_EQ(clicks.count(), 2) << rows[i].pszName;
        EXPECT_EQ(clicks.at(0).at(0).toInt(), rows[i].nDirection) << rows[i].pszName;
        // The second argument is 1 for a press and 2 for a release, the same pair that
        // PtzDirection() takes.
        EXPECT_EQ(clicks.at(0).at(1).toInt(), 1) << rows[i].pszName;
        EXPECT_EQ(clicks.at(1).at(0).toInt(), rows[i].nDirection) << rows[i].pszName;
        EXPECT_EQ(clicks.at(1).at(1).toInt(), 2) << rows[i].pszName;
    }
    // The left-up arrow's press and release reach the log at the information level.
    for (const char* pszLine :
         {"QPtzBtnMgr::OnClickLeftUpPressed()", "QPtzBtnMgr::OnClickLeftUpReleased()"}) {
        const std::string strLine = log.Line(pszLine);
        EXPECT_NE(strLine.find("[4] [QPtzBtnMgr] QPtzBtnMgr.cpp:"), std::string::npos) << strLine;
    }
    mgr.ShowBtns(false);
    for (QPushButton* pButton : mgr.Btns())
        EXPECT_TRUE(pButton->isHidden());
}

// Places arrows in a cell that starts at an origin inside the parent. Their right edge position is
// the width less 20, the lower row the height less 36, and the middle ones half of those. For
// 352x288: 352 - 20 = 332, 332 / 2 = 166, 288 - 36 = 252, 252 / 2 = 126.
TEST(QPtzBtnMgr, ArrowsSitOnTheEdgesAboveTheBottomRow)
{
    QWidget parent;
    QPtzBtnMgr mgr;
    mgr.SetBtnParent(&parent);
    mgr.CreateBtns();
    // The second row has odd sizes and an origin other than zero. Halves are cut down and the
    // origin is added last: (101 - 20) / 2 = 40 and 10 + 40 = 50 across, (77 - 36) / 2 = 20 and 20
    // + 20 = 40 down.
    const struct {
        QRect cell;
        QPoint origin;
        QPoint at[8];
    } rows[] = {
        {QRect(0, 0, 352, 288),
         QPoint(0, 0),
         {{0, 0}, {166, 0}, {332, 0}, {0, 126}, {332, 126}, {0, 252}, {166, 252}, {332, 252}}},
        {QRect(0, 0, 101, 77),
         QPoint(10, 20),
         {{10, 20}, {50, 20}, {91, 20}, {10, 40}, {91, 40}, {10, 61}, {50, 61}, {91, 61}}},
    };
    for (const auto& row : rows) {
        mgr.LayoutBtns(row.cell, row.origin);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(mgr.Btns()[i]->pos(), row.at[i]) << mgr.Btns()[i]->objectName().toStdString();
    }
}

// Holds a bare bar without a grid, so places on its scale can be worked out from fixed numbers:
// 300 pixels for 15 seconds, or 20 pixels a second.
class InstantBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_bar.resize(380, 20);  // a scale 300 pixels wide
        m_bar.show();
        ASSERT_TRUE(live_test::WaitFor([&] { return m_bar.isVisible(); }));
    }
    // The percentages emitted by double clicks at these places.
    std::vector<int> Clicks(std::initializer_list<int> xs, Qt::MouseButton button = Qt::LeftButton)
    {
        // One spy serves all the places and is cleared before each click, so a refused click can't
        // pick up the percentage of the one before.
        QSignalSpy spy(&m_bar, &QInstantPlaybackBar::sgnInstantPlayback);
        std::vector<int> out;
        for (int x : xs) {
            spy.clear();
            QTest::mouseDClick(&m_bar, button, Qt::NoModifier, QPoint(x, 10));
            // -1 stands for a click that emitted nothing. That keeps it apart from 0, which is a
            // real answer: play from the start.
            out.push_back(spy.isEmpty() ? -1 : spy.at(0).at(0).toInt());
        }
        return out;
    }
    QInstantPlaybackBar m_bar;
};

TEST_F(InstantBar, ScaleCountsSecondsBackFromNow)
{
    EXPECT_EQ(m_bar.objectName(), "QInstantPlaybackBar");
    const auto labels = m_bar.Labels();
    ASSERT_EQ(labels.size(), 3u);
    const char* texts[] = {"15", "10", "5"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(labels[i].second, texts[i]);
        // The texts fall while the positions rise: the oldest second is at the left and the
        // present at the right end.
        if (i > 0) {
            EXPECT_GT(labels[i].first, labels[i - 1].first);
        }
    }
    // A window longer than the scale is not taken over: 100 is asked for and 15, the scale's
    // length, is what counts.
    m_bar.SetWindow(100);
    EXPECT_EQ(m_bar.Window(), 15);
    // A setting of 0 seconds would divide by zero: the scale keeps one second.
    m_bar.SetLength(0);
    EXPECT_EQ(m_bar.Length(), 1);
    m_bar.SetLength(15);
}

TEST_F(InstantBar, OnlyTheRecordedPartCanBePlayedBack)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The begin time is when recording started. AvailableLeft() is the pixel from which the scale
    // can be clicked; it moves left as recorded time grows, 20 pixels for each second.
    m_bar.SetBeginTime(now);
    m_bar.Redraw(true);
    EXPECT_EQ(m_bar.AvailableLeft(), 0) << "nothing elapsed: the whole scale";

    m_bar.SetBeginTime(now.addSecs(-3));
    m_bar.Redraw(false);
    // 3 s of 15 are the right fifth of the 300-pixel scale (4 s when the clock ticked meanwhile).
    const int x0 = m_bar.AvailableLeft();
    EXPECT_TRUE(x0 == 240 || x0 == 220) << x0;
    const QImage& scale = m_bar.ScalePicture();
    ASSERT_EQ(scale.width(), 360);
    // Both samples keep some pixels away from the edge at x0, so its exact drawing doesn't matter.
    // They are taken from x0 rather than from fixed places because x0 itself may be 240 or 220.
    const QColor left = scale.pixelColor(x0 - 15, 14);
    const QColor right = scale.pixelColor(x0 + 12, 14);
    const QColor ground = GXM::QSkinPalette::Color(GXM::QSkinPalette::Panel);
    EXPECT_EQ(left, ground);
    EXPECT_NE(right, ground) << "the available part shows the progress picture";
    // The picture is kept for a person to look at; no check depends on it.
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_bar.grab().save(QString(KVA_ARTEFACT_DIR) + "/instant-bar.png");

    // Left of the recorded part nothing; inside it playback from its start; the last 1/15 is empty.
    EXPECT_EQ(Clicks({100, 250, 270, 285, 299}), (std::vector<int>{-1, 0, 0, -1, -1}));
    EXPECT_EQ(Clicks({270}, Qt::RightButton), (std::vector<int>{-1}));
    EXPECT_EQ(Clicks({350}), (std::vector<int>{-1})) << "the buttons' place is not the scale";
}

// While a file plays, the percentage has another meaning than in live view: it is the place inside
// the span between begin and end time, and that span is drawn against the right end of the scale.
TEST_F(InstantBar, DuringPlaybackAClickSeeksInThePlayedSpan)
{
    const QDateTime begin = QDateTime::currentDateTime();
    m_bar.BeginPlayback();
    EXPECT_EQ(m_bar.State(), 1);
    EXPECT_TRUE(m_bar.StopButton()->isEnabled());
    m_bar.SetBeginTime(begin);
    m_bar.SetEndTime(begin.addSecs(15));
    // Fifteen seconds fill the whole scale, so the percentage is x / 3 cut down: 150 gives 50 and
    // 299 gives 99. A click on the scale thus doesn't reach 100.
    EXPECT_EQ(Clicks({150, 0, 299}), (std::vector<int>{50, 0, 99}));
    EXPECT_EQ(m_bar.Window(), 15);
    // Six seconds take 6 * 20 = 120 pixels, from 180 to 300. A click at 240 is (240 - 180) / 120 =
    // 50 percent, and one at 100 lies before the span.
    m_bar.SetEndTime(begin.addSecs(6));
    EXPECT_EQ(Clicks({100, 240}), (std::vector<int>{-1, 50})) << "the span starts at 180";

    QSignalSpy stop(&m_bar, &QInstantPlaybackBar::sgnOnStopPlayback);
    QSignalSpy pause(&m_bar, &QInstantPlaybackBar::sgnOnPausePlayback);
    QTest::mouseClick(m_bar.StopButton(), Qt::LeftButton);
    QTest::mouseClick(m_bar.PauseButton(), Qt::LeftButton);
    EXPECT_EQ(stop.count(), 1);
    EXPECT_EQ(pause.count(), 1);
    EXPECT_EQ(m_bar.PauseButton()->toolTip(), "pause");

    // The last argument is bounded like the one of SetWindow(): 100 leaves the window at 15.
    m_bar.SetButtonState(true, true, true, 100);
    EXPECT_EQ(m_bar.Window(), 15);
    // Ending playback must put every button back, including the pause button's check mark and
    // tooltip; otherwise the next playback would start with the look of the last one.
    m_bar.EndPlayback();
    EXPECT_EQ(m_bar.State(), 0);
    EXPECT_FALSE(m_bar.StopButton()->isEnabled());
    EXPECT_FALSE(m_bar.FastButton()->isEnabled());
    EXPECT_FALSE(m_bar.SlowButton()->isEnabled());
    EXPECT_FALSE(m_bar.PauseButton()->isChecked());
    EXPECT_EQ(m_bar.PauseButton()->toolTip(), "play");
}

// Two devices of two cameras; DEV1's cameras may be steered.
const char* kOverlayOrg =
    R"(<Organization><Department coding="001"><Device id="DEV1"/><Device id="DEV2"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" cameraType="1" rights="1001"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" cameraType="1" rights="1001"/>
  </UnitNodes><UnitNodes type="4" index="0">
    <Channel id="DEV1$4$0$0" name="out0" rights="10000000"/>
    <Channel id="DEV1$4$0$1" name="out1 with a name far too long for the menu's width" rights="10000000"/>
    <Channel id="DEV1$4$0$2" name="out2" rights="1"/>
    <Channel id="DEV1$4$0$3" name="out3" rights="10000000"/>
    <Channel id="DEV1$4$0$4" name="out4" rights="10000000"/>
    <Channel id="DEV1$4$0$5" name="out5" rights="10000000"/>
    <Channel id="DEV1$4$0$6" name="out6" rights="10000000"/>
  </UnitNodes></Device>
  <Device id="DEV2" name="dev2" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV2$1$0$0" name="cam0" channelType="1" rights="1"/>
  </UnitNodes><UnitNodes type="10" index="0" dynType="5" name="env">
    <Channel id="DEV2$10$0$0" name="siren" channelType="1850"/>
    <Channel id="DEV2$10$0$1" name="meter" channelType="1703"/>
    <Channel id="DEV2$10$0$2" name="fan" channelType="1851"/>
  </UnitNodes></Device>
</Devices></Organization>)";

class CellControls : public live_test::LivePeersTest<CellControls> {
public:
    static std::string Organisation() { return kOverlayOrg; }
    // There is one server; the tests reach it as number 0 in Bars() and Restart().
    static std::vector<live_test::LivePeers::Server> Servers() { return {{false}}; }

protected:
    void SetUp() override
    {
        // A fatal check in a called function ends only that function. The wrapper makes SetUp()
        // stop too, so the grid isn't built on a base that failed to start.
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());
        m_env.SetLoggedIn(true);
        RWSdk::RWSDKEntityImpl* pEntity = m_env.m_entity.get();
        // The SDK entity gets the same text as Organisation() returns, so a channel id means the
        // same camera to the stream side and to the SDK side.
        ASSERT_NO_FATAL_FAILURE(gui_test::LoadOrganisation(pEntity, kOverlayOrg));
        ASSERT_EQ(0, m_ptz.Init(pEntity));
        m_ptz.SetDeviceInfoComponent(&m_info);

        // The temporary directory is where this grid records: instant playback files turn up below
        // its Record folder and vanish with the directory.
        ASSERT_NO_FATAL_FAILURE(
            grid_test::MakeGrid(m_pWnd, m_dir.path(), 4, 4, &m_stream, m_render, &m_info));
        ASSERT_EQ(m_pWnd->SetPtzComponent(&m_ptz), 0);
        ASSERT_TRUE(live_test::Show(*m_pWnd, 640, 480));
        // The spy collects from here to the end of the test, so a test that compares the whole
        // list clears it before each step.
        m_pNotices = std::make_unique<QSignalSpy>(m_pWnd.get(), &QRealMonitorWnd::sgnshowNotify);
        m_pBoxes = std::make_unique<page_test::Boxes>(*m_pWnd);
    }
    void TearDown() override
    {
        // The order matters: the box watcher was built on the window and goes before it, and the
        // grid is closed while the inherited stream and render components it was given are still
        // there.
        m_pBoxes.reset();
        grid_test::CloseGrid(m_pWnd);
        LivePeersTest::TearDown();
    }
    Grid::WndInfo Cell(int n)
    {
        // A copy, not a view: it stays as it was when the cell changes later. Tests use this to
        // remember a port or file name across a close, and must call Cell() again to see a new
        // state.
        Grid::WndInfo info;
        m_pWnd->CopyCell(n, info);
        return info;
    }
    // Provider kind 3: the server's stream is a transport stream.
    void OpenPlaying(int n, const QString& strChannel, int nKind = 1)
    {
        // The second argument is the stream type, 1 here, which the cell then shows as
        // nStreamType. StreamExchange starts from that value.
        ASSERT_EQ(m_pWnd->OpenVideo(strChannel, 1, nKind, n, true), 0);
        // A completed open doesn't yet mean a picture. The wait also asks for a frame, so what
        // follows can rely on a port that really decodes.
        ASSERT_TRUE(live_test::WaitFor([&] {
            GXM::QCellVideoSurface* pSurface = m_pWnd->CellSurface(n);
            return Cell(n).nVideoState == Grid::OpenVideo_Result_Complete && pSurface != nullptr &&
                   pSurface->HasFrame();
        })) << "cell "
            << n << " plays";
    }
    void MarkPlaying(int n, const QString& strChannel, bool bPreview = false)
    {
        // Reads the whole record, changes three fields and writes it back, so the other fields
        // keep their values. Nothing is opened: the cell has no port, and whatever needs a player
        // will refuse.
        Grid::WndInfo info = Cell(n);
        info.strChannelId = strChannel;
        info.nVideoState = Grid::OpenVideo_Result_Complete;
        info.nByPreview = bPreview ? 1 : 0;
        ASSERT_EQ(m_pWnd->SetWndInfo(n, &info), 0);
    }
    // The mouse comes into a cell, as the cell reports it.
    void Hover(int n)
    {
        // The event is sent straight to the cell, so the real pointer doesn't matter.
        // OnInstantPlayback() and SwitchVideoLock() take no cell number and work on the hovered
        // cell, which is why tests call this first.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(m_pWnd->SmartWnd()->Cell(n), &enter);
        ASSERT_EQ(m_pWnd->SmartWnd()->GetHoverWnd(), n);
    }
    QStringList Notices() const
    {
        QStringList out;
        for (const QList<QVariant>& args : *m_pNotices)
            out << args.at(0).toString();
        return out;
    }
    size_t PtzSent()
    {
        size_t n = 0;
        for (const rwsdktest::Received& r : m_env.Module(RWSdk::RWSDK_MDL_SERVER_MGR)->All())
            n += r.typeId == RWSdk::RWSDK_CMD_PTZ_DIRECTION;
        return n;
    }

    // Members are destroyed from the last to the first, so the spy, the window and whatever else
    // is left of the grid go before the PTZ component, the SDK environment and the directory they
    // use.
    QTemporaryDir m_dir;
    rwsdktest::FacadeEnv m_env;
    GXM::CPtzOperation m_ptz;
    std::unique_ptr<QRealMonitorWnd> m_pWnd;
    std::unique_ptr<QSignalSpy> m_pNotices;
    std::unique_ptr<page_test::Boxes> m_pBoxes;
};

// Goes through the whole life of an instant playback: recording is switched on, the recorded
// seconds go to a file, a second port plays that file while the live port stays open, and stopping
// returns to live with the recording still running.
TEST_F(CellControls, InstantPlaybackPlaysTheRecentPastInTheCell)
{
    OpenPlaying(0, "DEV1$1$0$0", 3);
    // Pressed twice without playing: recording on, then off again.
    ASSERT_EQ(m_pWnd->OpenInstancePlayBack(0), 0);
    EXPECT_TRUE(m_pWnd->IsInstantPlayback(0));
    ASSERT_EQ(m_pWnd->OpenInstancePlayBack(0), 0);
    EXPECT_FALSE(m_pWnd->IsInstantPlayback(0));

    ASSERT_EQ(m_pWnd->OpenInstancePlayBack(0), 0);
    // Read after the third press, so it belongs to the recording that will be played and not to
    // the one just dropped.
    const QDateTime start = Cell(0).dtInstantRecordStart;
    // Some seconds of live video reach the recording: the recording itself spans them
    // (pictures drawn may have come before it, on a slow machine), and the port draws.
    GXM::QCellVideoSurface* pLive = m_pWnd->CellSurface(0);
    ASSERT_NE(pLive, nullptr);
    const int nLiveFrames = pLive->FrameCount();
    // Three conditions together: six seconds by the clock, five seconds inside the recording and
    // 75 new pictures. The clock alone would pass even if no data had arrived.
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            return start.secsTo(QDateTime::currentDateTime()) >= 6 &&
                   m_render.TimeRecordSpan(Cell(0).nPort) >= 5 && pLive->FrameCount() >= nLiveFrames + 75;
        },
        90000));
    // The playback call has no cell argument, so the hover decides that cell 0 is meant; 50 is a
    // percentage like those the bar emits.
    Hover(0);
    m_pWnd->OnInstantPlayback(50);
    // This copy is needed after the stop, when the cell has already forgotten its port and file
    // name.
    const Grid::WndInfo playing = Cell(0);
    ASSERT_NE(playing.nInstantPort, 0);
    EXPECT_NE(playing.nInstantPort, playing.nPort);
    EXPECT_EQ(playing.nInstantPlayState, 1);
    ASSERT_TRUE(QFile::exists(playing.strInstantFile)) << playing.strInstantFile.toStdString();
    EXPECT_GT(QFile(playing.strInstantFile).size(), 0) << "what was recorded went to the file";
    EXPECT_TRUE(playing.strInstantFile.startsWith(m_dir.path() + "/Record/"));
    EXPECT_EQ(m_pWnd->InstantBar()->State(), 1);
    EXPECT_TRUE(playing.strInstantFile.endsWith(".ts")) << "named for the stream's kind";
    // Speed is counted in 1024ths and each step doubles it: 1024, 2048, 4096, 8192, 16384. The
    // last is 16 times, the limit, so the fast button goes off exactly there.
    const struct {
        int nSpeed;
        bool bFastEnabled;
    } steps[] = {{2048, true}, {4096, true}, {8192, true}, {16384, false}};
    for (const auto& step : steps) {
        m_pWnd->OnFastInstantPlayback();
        EXPECT_EQ(Cell(0).nInstantSpeed, step.nSpeed);
        EXPECT_EQ(m_pWnd->InstantBar()->FastButton()->isEnabled(), step.bFastEnabled) << step.nSpeed;
    }
    // Called directly although the button is off: the limit has to hold in the method itself, not
    // just in the button.
    m_pWnd->OnFastInstantPlayback();
    EXPECT_EQ(Cell(0).nInstantSpeed, 16384) << "no faster than 16 times";
    m_pWnd->OnPauseInstantPlayback();
    EXPECT_EQ(Cell(0).nInstantPlayState, 2);
    EXPECT_TRUE(m_pWnd->InstantBar()->PauseButton()->isChecked());
    // A slow step halves the speed, 16384 to 8192, and it also ends the pause, so state 2 becomes
    // 1 again.
    m_pWnd->OnSlowInstantPlayback();
    EXPECT_EQ(Cell(0).nInstantPlayState, 1) << "a speed step resumes";
    EXPECT_EQ(Cell(0).nInstantSpeed, 8192);

    // Stopping ends the second port and its file but not the feature: the recording of the live
    // stream stays on until it is switched off.
    m_pWnd->OnStopInstantPlayback();
    EXPECT_EQ(Cell(0).nInstantPort, 0);
    EXPECT_FALSE(QFile::exists(playing.strInstantFile)) << "the played file is removed";
    EXPECT_TRUE(m_pWnd->IsInstantPlayback(0)) << "live recording goes on";
    EXPECT_EQ(m_pWnd->InstantBar()->State(), 0);
    // The live port draws again.
    GXM::QCellVideoSurface* pSurface = m_pWnd->CellSurface(0);
    // The counter isn't reset by the playback, so only growth from this reading shows that live
    // pictures are being drawn again.
    const int nFrames = pSurface->FrameCount();
    EXPECT_TRUE(live_test::WaitFor([&] { return pSurface->FrameCount() > nFrames + 10; }, 60000));
    ASSERT_EQ(m_pWnd->SetInstantPlayback(0), 0);
    EXPECT_FALSE(m_pWnd->IsInstantPlayback(0)) << "switching the feature off ends the recording";
}

// However a cell lets go of its video, a running instant playback ends with it: the second port
// closes, its file goes and the cell records no more.
TEST_F(CellControls, ClosingACellEndsItsInstantPlayback)
{
    // Each row is one way to lose the video, run against a fresh playback. To cover another way,
    // add a row; one that stops the server must set bStopsServer so that the following rows find
    // it running.
    const struct {
        const char* pszWay;
        std::function<void(QRealMonitorWnd&, live_test::LivePeers&)> close;
        bool bStopsServer;
    } ways[] = {
        {"close the cell", [](QRealMonitorWnd& wnd, live_test::LivePeers&) { wnd.CloseVideoByWnd(0); },
         false},
        {"close all", [](QRealMonitorWnd& wnd, live_test::LivePeers&) { wnd.CloseAllVideo(0); }, false},
        {"close for reopening", [](QRealMonitorWnd& wnd, live_test::LivePeers&) { wnd.CloseAllVideo(1); },
         false},
        {"device removed",
         [](QRealMonitorWnd& wnd, live_test::LivePeers&) { wnd.CloseVideoOfDevice("DEV1", 1); }, false},
        {"device offline",
         [](QRealMonitorWnd& wnd, live_test::LivePeers&) { wnd.CloseVideoOfDevice("DEV1", 0); }, false},
        {"session ended by the server",
         [](QRealMonitorWnd& wnd, live_test::LivePeers& peers) {
             // The spy exists before the server stops, so the signal can't be missed. The wait
             // belongs to this step: the cell learns of the end later, and the checks after it
             // need the cell to have dealt with it.
             QSignalSpy ended(&wnd, &QRealMonitorWnd::sgnOnStreamRunState);
             peers.Bars(0).Stop();
             ASSERT_TRUE(live_test::WaitFor([&] { return ended.count() == 1; }, 60000));
         },
         true},
    };
    for (const auto& way : ways) {
        // Names the way in each failure message, since all rows share the same checks.
        SCOPED_TRACE(way.pszWay);
        OpenPlaying(0, "DEV1$1$0$0", 3);
        ASSERT_EQ(m_pWnd->OpenInstancePlayBack(0), 0);
        // Some live data reaches the recording: five seconds of the stream (a key frame a
        // second), as much as the instant player needs to open the file. The recording's own
        // span tells it; pictures drawn meanwhile may have come before it on a slow machine.
        GXM::QCellVideoSurface* pSurface = m_pWnd->CellSurface(0);
        const int nFrames = pSurface->FrameCount();
        ASSERT_TRUE(live_test::WaitFor([&] {
            return m_render.TimeRecordSpan(Cell(0).nPort) >= 5 && pSurface->FrameCount() > nFrames + 25;
        }));
        Hover(0);
        m_pWnd->OnInstantPlayback(0);
        // Taken before closing: the port and file have to be there now, or finding them gone
        // afterwards would prove nothing.
        const Grid::WndInfo playing = Cell(0);
        ASSERT_NE(playing.nInstantPort, 0);
        ASSERT_NE(m_render.GetPlayer(playing.nInstantPort), nullptr);
        ASSERT_TRUE(QFile::exists(playing.strInstantFile));

        way.close(*m_pWnd, Peers());
        EXPECT_EQ(m_render.GetPlayer(playing.nInstantPort), nullptr) << "the instant port is closed";
        EXPECT_FALSE(QFile::exists(playing.strInstantFile)) << "its file is deleted";
        const Grid::WndInfo after = Cell(0);
        EXPECT_EQ(after.nInstantPort, 0);
        EXPECT_TRUE(after.strInstantFile.isEmpty());
        EXPECT_FALSE(m_pWnd->IsInstantPlayback(0));
        EXPECT_EQ(m_pWnd->InstantBar()->State(), 0);
        // Leaves the grid empty whatever the row did, and the wait for zero open streams keeps an
        // old session from reaching into the next round.
        m_pWnd->CloseAllVideo(0);
        EXPECT_TRUE(Peers().WaitOpenStreams(0)) << Peers().OpenStreams();
        if (way.bStopsServer) {
            ASSERT_TRUE(Peers().Restart(0));
        }
    }
}

TEST_F(CellControls, StreamExchange)
{
    OpenPlaying(0, "DEV1$1$0$0");
    // The session number tells a kept stream from a reopened one: it stays when the same type is
    // asked for and changes with a real exchange.
    const int nSession = Cell(0).nSession;
    EXPECT_EQ(m_pWnd->ExchangeStream(0, 1), 0) << "the stream it has";
    EXPECT_EQ(Cell(0).nSession, nSession);
    EXPECT_EQ(m_pWnd->ExchangeStream(3, 2), -7906) << "nothing plays there";
    // The refusal still returns 0. Only the message box and the unchanged stream type show that
    // nothing was exchanged, so a caller can't rely on the result alone.
    ASSERT_EQ(m_pWnd->ChangeToAssistStream(0), 0);
    EXPECT_EQ(m_pBoxes->m_texts, QStringList{"This device has no AssisStream!"});
    EXPECT_EQ(Cell(0).nStreamType, 1);

    // ExchangeStream() doesn't put up that refusal: it opens a new session with type 2 and
    // remembers type 1 as the previous one.
    ASSERT_EQ(m_pWnd->ExchangeStream(0, 2), 0);
    EXPECT_NE(Cell(0).nSession, nSession);
    EXPECT_EQ(Cell(0).nStreamType, 2);
    EXPECT_EQ(Cell(0).nPrevStreamType, 1);
    EXPECT_TRUE(live_test::WaitFor([&] { return Peers().StreamTypes().back() == 2; }))
        << "the assist stream is asked";
    ASSERT_TRUE(live_test::WaitFor([&] { return Notices().contains("Exchange Assist Stream Succeed"); }));
    GXM::QCellVideoSurface* pSurface = m_pWnd->CellSurface(0);
    const int nFrames = pSurface->FrameCount();
    EXPECT_TRUE(live_test::WaitFor([&] { return pSurface->FrameCount() > nFrames + 10; })) << "plays again";
    // One open stream, not two: the session of the old type has to be given up once the new one
    // plays.
    EXPECT_TRUE(Peers().WaitOpenStreams(1)) << Peers().OpenStreams();
}

// A lock belongs to a channel, not to a cell. Cells 0 and 1 show the same camera and must change
// together, while cell 2 with another camera stays untouched.
TEST_F(CellControls, VideoLockFollowsTheChannel)
{
    MarkPlaying(0, "DEV1$1$0$0");
    MarkPlaying(1, "DEV1$1$0$0");
    MarkPlaying(2, "DEV1$1$0$1");
    QSignalSpy failed(m_pWnd.get(), &QRealMonitorWnd::sgnLockVideoFailed);
    // A result other than 0 is a failure and is passed on as a signal.
    m_pWnd->OnVideoLockResult(1000555, "DEV1$1$0$0", true);
    EXPECT_EQ(failed.count(), 1);
    m_pWnd->OnVideoLockResult(0, "DEV1$1$0$0", true);
    EXPECT_EQ(Cell(0).byVideoLocked, 1);
    EXPECT_EQ(Cell(1).byVideoLocked, 1);
    EXPECT_EQ(Cell(2).byVideoLocked, 0);
    // The switch has no argument either: it takes the channel of hovered cell 1, finds it locked
    // and unlocks it, which also has to reach cell 0.
    Hover(1);
    ASSERT_EQ(m_pWnd->SwitchVideoLock(), 0);
    EXPECT_EQ(Cell(0).byVideoLocked, 0) << "unlocking clears every cell of the channel";
    EXPECT_EQ(Cell(1).byVideoLocked, 0);

    QSignalSpy locked(m_pWnd.get(), &QRealMonitorWnd::sgnLockVideoNotify);
    m_pWnd->OnVideoLockedNotify("DEV1$1$0$0", true);
    EXPECT_EQ(locked.count(), 1);
    EXPECT_TRUE(Cell(0).strChannelId.isEmpty()) << "another user's lock closes the channel's cells";
    EXPECT_TRUE(Cell(1).strChannelId.isEmpty());
    EXPECT_EQ(Cell(2).strChannelId, "DEV1$1$0$1");
}

// Four cells give two records: cells 0 and 1 hold the same channel and count once, and cell 3 is a
// preview, which can't be shared and only leads to a notice.
TEST_F(CellControls, SharingOffersEachChannelOnce)
{
    MarkPlaying(0, "DEV1$1$0$0");
    MarkPlaying(1, "DEV1$1$0$0");
    MarkPlaying(2, "DEV1$1$0$1");
    MarkPlaying(3, "DEV2$1$0$0", true);
    QSignalSpy shared(m_pWnd.get(), &QRealMonitorWnd::sgnOpenShareVideoDlg);
    // True with -1 means all cells; false with a number means just that cell.
    ASSERT_EQ(m_pWnd->ShareVideo(true, -1), 0);
    ASSERT_EQ(shared.count(), 1);
    // The signal carries the list inside a QVariant. A type that didn't match would give an empty
    // list, so the size is checked before the records are read.
    const auto records = shared.at(0).at(0).value<QVector<RWSdk::ShareVideoInfo>>();
    ASSERT_EQ(records.size(), 2);
    EXPECT_STREQ(records[0].szCameraId, "DEV1$1$0$0");
    EXPECT_STREQ(records[1].szCameraId, "DEV1$1$0$1");
    EXPECT_EQ(records[0].nSubStream, 1);
    EXPECT_EQ(Notices(), QStringList{"Can not share multi-frame video."}) << "the preview cell is left out";
    m_pNotices->clear();
    // Asked for alone, the preview cell makes the call fail, while among others it is just
    // skipped.
    EXPECT_EQ(m_pWnd->ShareVideo(false, 3), -1);
    EXPECT_EQ(Notices(), QStringList{"Can not share multi-frame video."});

    // An id too long for the record's text is not cut into another channel's.
    MarkPlaying(2, QString(70, 'X'));
    shared.clear();
    EXPECT_EQ(m_pWnd->ShareVideo(false, 2), -1);
    EXPECT_TRUE(shared.isEmpty());
}

// PtzDirection() takes a direction, 1 for start or 2 for stop, and the cell. Direction 3 is right,
// as the right arrow reports it, and cell 64 is outside the grid.
TEST_F(CellControls, HeldPtzArrowRepeatsUntilReleased)
{
    MarkPlaying(0, "DEV1$1$0$0");
    QSignalSpy stopAuto(m_pWnd.get(), &QRealMonitorWnd::sgnStopAuto);
    EXPECT_EQ(m_pWnd->PtzDirection(0, 1, 64), -1);
    ASSERT_EQ(m_pWnd->PtzDirection(3, 1, 0), 0);
    EXPECT_EQ(stopAuto.count(), 1);
    EXPECT_TRUE(m_pWnd->PtzTimerActive());
    // The start goes out again every 200 ms while the arrow is held.
    ASSERT_TRUE(live_test::WaitFor([&] { return PtzSent() >= 4; }));
    ASSERT_EQ(m_pWnd->PtzDirection(3, 2, 0), 0);
    EXPECT_FALSE(m_pWnd->PtzTimerActive());
    const size_t nSent = PtzSent();
    ASSERT_TRUE(live_test::WaitFor([&] {
        const auto all = m_env.Module(RWSdk::RWSDK_MDL_SERVER_MGR)->All();
        return !all.empty() && all.back().typeId == RWSdk::RWSDK_CMD_PTZ_DIRECTION;
    }));
    EXPECT_GE(PtzSent(), nSent);
    EXPECT_EQ(stopAuto.count(), 1) << "a stop does not stop the automatic moves again";
}

// The menu's "VideoAdjust" shows the colour panel for the selected cell; its sliders set that
// cell's colours in the cell's player, and a click on another cell points the panel there.
TEST_F(CellControls, VideoAdjustFromTheMenuColoursTheSelectedCell)
{
    OpenPlaying(1, "DEV1$1$0$1");
    m_pWnd->SelectWnd(1);
    // Right-click mode creates the action object as a child of the window, so findChild() has
    // something to find only after this call.
    m_pWnd->SetRClickMode(true, nullptr);
    auto* pAction = m_pWnd->findChild<GXM::QRMRClickAction*>();
    ASSERT_NE(pAction, nullptr);
    // The menu is built from the cell's state at that moment. The cell must already be playing, or
    // the entry would not be a fair test of the enabled case.
    pAction->Menu()->BuildMenu(pAction->CollectState(1));
    QAction* pEntry = pAction->Menu()->Entry(23);
    ASSERT_NE(pEntry, nullptr);
    ASSERT_TRUE(pEntry->isEnabled());
    pAction->ExecCommand(pEntry, 0, 0);
    GXM::QVideoColorAdjustCtrl* pPanel = m_pWnd->ColorAdjust();
    ASSERT_NE(pPanel, nullptr);
    ASSERT_TRUE(live_test::WaitFor([&] { return pPanel->isVisible(); }));
    EXPECT_TRUE(pPanel->isWindow());
    const int nPort = Cell(1).nPort;
    EXPECT_EQ(pPanel->Port(), nPort);
    EXPECT_TRUE(pPanel->Slider(0)->isEnabled());
    // Setting a value by code moves the slider as a user would, so the change goes on to the
    // player of the panel's port.
    pPanel->Slider(0)->setValue(100);
    pPanel->Slider(3)->setValue(20);
    auto colours = [&](int nOfPort) {
        // Starts with -1, which no slider here sets, so a colour the player didn't fill in would
        // show.
        int c[4] = {-1, -1, -1, -1};
        EXPECT_EQ(m_render.GetColor(nOfPort, &c[0], &c[1], &c[2], &c[3]), 0);
        return std::vector<int>(c, c + 4);
    };
    // Sliders 0 and 3 were moved; the two between them still have the 64 they started with.
    EXPECT_EQ(colours(nPort), std::vector<int>({100, 64, 64, 20}));

    // An empty cell clicked: the sliders are off and the playing cell keeps its colours.
    auto click = [&](int n) {
        GXM::QSmartPlayMgr* pCell = m_pWnd->SmartWnd()->Cell(n);
        QTest::mouseClick(pCell, Qt::LeftButton, Qt::NoModifier, pCell->rect().center());
    };
    click(0);
    EXPECT_EQ(pPanel->Port(), -1);
    EXPECT_FALSE(pPanel->Slider(0)->isEnabled());
    // Pointing the panel at an empty cell must not write to the port it leaves, even though its
    // sliders change.
    EXPECT_EQ(colours(nPort), std::vector<int>({100, 64, 64, 20}));
    // Back on the playing cell, the panel shows that cell's colours.
    click(1);
    EXPECT_EQ(pPanel->Port(), nPort);
    EXPECT_TRUE(pPanel->Slider(0)->isEnabled());
    // The values come back from the player, which kept them while the panel was away; the panel
    // itself had no port in between.
    EXPECT_EQ(pPanel->Slider(0)->value(), 100);
    EXPECT_EQ(pPanel->Slider(3)->value(), 20);
    pPanel->close();
}

TEST_F(CellControls, PlayModeFromTheMenu)
{
    MarkPlaying(0, "DEV1$1$0$0");
    m_pWnd->SelectWnd(0);
    m_pWnd->SetRClickMode(true, nullptr);
    auto* pAction = m_pWnd->findChild<GXM::QRMRClickAction*>();
    ASSERT_NE(pAction, nullptr);
    // The cell has no port: the render component refuses, the mode stays.
    pAction->Cmd()->Run(25, 0, 0);
    EXPECT_EQ(Notices(), QStringList{"Exchange Poise Failed"});
    EXPECT_EQ(Cell(0).nPlayMode, 0);
    m_pNotices->clear();
    // Command 8 stands for mode 0, which the cell already has, so nothing is tried and no notice
    // appears. On a cell without a port a real attempt would have failed as above.
    pAction->Cmd()->Run(8, 0, 0);
    EXPECT_TRUE(Notices().isEmpty()) << "the mode it has";

    OpenPlaying(1, "DEV1$1$0$1");
    m_pWnd->SelectWnd(1);
    // Ties each menu command to its mode and notice. Mode 0 comes last on purpose for the order to
    // work: a cell starts in it, and asking for it first would change nothing and give no notice.
    const struct {
        int nId;
        int nMode;
        const char* pszNotice;
    } rows[] = {{9, 1, "Exchange RealModule_File Succeed"},
                {25, 2, "Exchange Poise Succeed"},
                {32, 3, "Exchange Userdefine Succeed"},
                {8, 0, "Exchange Realtime Succeed"}};
    for (const auto& row : rows) {
        m_pNotices->clear();
        pAction->Cmd()->Run(row.nId, 0, 0);
        EXPECT_EQ(Notices(), QStringList{row.pszNotice});
        EXPECT_EQ(Cell(1).nPlayMode, row.nMode);
    }
    EXPECT_EQ(m_pWnd->ChangePlayMode(1, 0), 0) << "the mode it has";
    EXPECT_EQ(m_pWnd->ChangePlayMode(64, 1), -7001);
}

TEST_F(CellControls, OverlaySwitchesAndClickModes)
{
    MarkPlaying(0, "DEV1$1$0$0");
    // 64 lies outside the grid and 3 is an empty cell; both are refused before a flag is touched.
    // In cell 0 one call leaves the flag at 0.
    EXPECT_EQ(m_pWnd->SetIvsRule(64), -1);
    EXPECT_EQ(m_pWnd->SetIvsRule(3), -1) << "nothing plays there";
    ASSERT_EQ(m_pWnd->SetIvsRule(0), 0);
    EXPECT_EQ(Cell(0).nIvsRuleShow, 0);
    ASSERT_EQ(m_pWnd->SetIvsObj(0), 0);
    EXPECT_EQ(Cell(0).nIvsObjShow, 0);

    // Both modes decide what a click in the cell does, so switching manual tracking on has to
    // clear point tracking.
    ASSERT_EQ(m_pWnd->SwitchMSPointTrack(0), 0);
    EXPECT_EQ(Cell(0).byPointTrack, 1);
    ASSERT_EQ(m_pWnd->SwitchManualTrack(0), 0);
    EXPECT_EQ(Cell(0).byManualTrack, 1);
    EXPECT_EQ(Cell(0).byPointTrack, 0) << "one click mode at a time";
    EXPECT_EQ(m_pWnd->SwitchManualTrack(2), -1);
}

// Follows three values of the cell: the mode (1 mount correction, 2 electronic focus, 3 off), the
// mount and the view. The views a mount offers differ, so changing the mount must reset a view the
// new one may lack.
TEST_F(CellControls, FishEyeMountAndDisplayFromTheMenu)
{
    MarkPlaying(0, "DEV1$1$0$0");
    m_pWnd->SelectWnd(0);
    m_pWnd->SetRClickMode(true, nullptr);
    auto* pCmd = m_pWnd->findChild<GXM::QRMRClickAction*>()->Cmd();
    QSignalSpy changed(m_pWnd.get(), &QRealMonitorWnd::sgnFisheyeModeChanged);

    pCmd->SetFishEyeMount(1, 5, 5);
    EXPECT_EQ(Cell(0).nFisheyeMode, 1);
    EXPECT_EQ(Cell(0).nFisheyeView, 5) << "correction starts with the raw view";
    ASSERT_EQ(changed.count(), 1);
    pCmd->SetFishEyeDisplay(1, 5, 5);
    EXPECT_EQ(Cell(0).nFisheyeView, 1);
    // The wall mount has no 2P view: choosing it moves to the raw view, and 2P becomes 1P.
    pCmd->SetFishEyeMount(0, 5, 5);
    EXPECT_EQ(Cell(0).nFisheyeMount, 0);
    EXPECT_EQ(Cell(0).nFisheyeView, 5);
    // The same choice, 1, gives view 1 under the first mount but view 0 here, because the display
    // is fitted to the mount.
    pCmd->SetFishEyeDisplay(1, 5, 5);
    EXPECT_EQ(Cell(0).nFisheyeView, 0);
    // Read just before the mount is chosen again, since turning correction off must not send
    // another mode change.
    const int nChanges = changed.count();
    // The active mount again turns correction off, without a new mode.
    pCmd->SetFishEyeMount(0, 5, 5);
    EXPECT_EQ(Cell(0).nFisheyeMode, 3);
    EXPECT_EQ(changed.count(), nChanges);
    // The same call switches electronic focus on from mode 3 and off again, back to 3.
    pCmd->SwitchElcFocus(5, 5);
    EXPECT_EQ(Cell(0).nFisheyeMode, 2);
    pCmd->SwitchElcFocus(5, 5);
    EXPECT_EQ(Cell(0).nFisheyeMode, 3);
}

}  // namespace

namespace {

TEST_F(CellControls, HoverControlsComeOnAPlayingCellAndGoWhenTheMouseRests)
{
    MarkPlaying(0, "DEV1$1$0$0");
    MarkPlaying(1, "DEV2$1$0$0");
    // A marked cell was never opened, so it has no PTZ capability. The bit is added to what is
    // there, leaving the others as they are; cell 1 goes without it for the opposite case.
    Grid::WndInfo info = Cell(0);
    info.nCapability |= 0x100000;  // opened with the PTZ right
    ASSERT_EQ(m_pWnd->SetWndInfo(0, &info), 0);
    ASSERT_EQ(m_pWnd->InstallPtzBtnMgr(), 0);
    ASSERT_EQ(m_pWnd->InstallPtzBtnMgr(), 0) << "made once";
    QWidget* pBar = qobject_cast<GXM::QRealMonitorWndBtnMgr*>(m_pWnd->BtnMgr());
    ASSERT_NE(pBar, nullptr);
    // Index 1 is the upper middle arrow, one of those that would collide with the strip; index 7,
    // used below, is the lower right one and reaches furthest down.
    QPushButton* pArrow = m_pWnd->PtzBtnMgr()->Btns().at(1);

    Hover(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->isVisible() && pArrow->isVisible(); }))
        << "strip and arrows over the PTZ cell";
    // The arrows stay inside the cell, below the strip.
    QRect cell;
    QPoint origin;
    // The arrows' positions are in the parent's coordinates, so the cell's origin has to be added
    // to its height and to the strip's before comparing.
    ASSERT_EQ(m_pWnd->GetWndRect(0, &cell, &origin), 0);
    EXPECT_GE(pArrow->y(), origin.y() + pBar->height());
    EXPECT_LE(m_pWnd->PtzBtnMgr()->Btns().at(7)->geometry().bottom(), origin.y() + cell.height());

    Hover(1);
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->isVisible(); }));
    EXPECT_FALSE(pArrow->isVisible()) << "no arrows where PTZ is not allowed";
    // With the mouse still for more than two seconds everything goes.
    EXPECT_TRUE(live_test::WaitFor([&] { return !pBar->isVisible(); }));
    EXPECT_FALSE(pArrow->isVisible());
}

}  // namespace

namespace {

// The entries of an alarm output's own submenu, by text.
QStringList OutputEntries(QMenu* pMenu, int nAt)
{
    QStringList out;
    const QList<QAction*> outputs = pMenu->actions();
    // A place past the end, or an entry without a submenu such as "More...", gives an empty list
    // rather than a crash, so the caller's comparison fails with a readable text.
    if (nAt >= outputs.size() || outputs[nAt]->menu() == nullptr)
        return out;
    for (QAction* pAction : outputs[nAt]->menu()->actions())
        out << pAction->text();
    return out;
}

TEST_F(CellControls, AlarmOutputsOfTheCellsDeviceInTheMenu)
{
    MarkPlaying(0, "DEV1$1$0$0");
    MarkPlaying(1, "DEV2$1$0$0");
    m_pWnd->SetRClickMode(true, nullptr);
    auto* pAction = m_pWnd->findChild<GXM::QRMRClickAction*>();
    ASSERT_NE(pAction, nullptr);
    // The outputs come from the organisation held by the SDK entity, so the window needs it before
    // a menu is built.
    ASSERT_EQ(m_pWnd->SetRWSDKEntity(m_env.m_entity.get()), 0);
    GXM::QRealMonitorMenu* pMenu = pAction->Menu();

    // Six outputs with the right: five shown, then "More...".
    pMenu->BuildMenu(pAction->CollectState(0));
    QMenu* pOutputs = pMenu->AlarmOutMenu();
    ASSERT_NE(pOutputs, nullptr);
    const QList<QAction*> entries = pOutputs->actions();
    // DEV1 has seven outputs; out2 lacks the right, which leaves six. Five of them, out0, out1,
    // out3, out4 and out5, plus "More..." make the six entries.
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[0]->text(), "out0");
    EXPECT_TRUE(entries[1]->text().endsWith(QChar(0x2026))) << "a long name is cut to the menu's width";
    EXPECT_EQ(entries[2]->text(), "out3") << "an output without the right is left out";
    EXPECT_EQ(entries[5]->text(), "More...");
    EXPECT_EQ(OutputEntries(pOutputs, 0), (QStringList{"Open", "Close"}));

    // A dynamic-environment output of the first kind only opens; other kinds are no outputs.
    pMenu->BuildMenu(pAction->CollectState(1));
    // Fetched again after each build: the answer belongs to the last built state and is null for a
    // cell without outputs.
    pOutputs = pMenu->AlarmOutMenu();
    ASSERT_NE(pOutputs, nullptr);
    // Of DEV2's three channels the siren (1850) and the fan (1851) are outputs, and the meter
    // (1703) is not. The siren offers just "Open".
    ASSERT_EQ(pOutputs->actions().size(), 2);
    EXPECT_EQ(OutputEntries(pOutputs, 0), QStringList{"Open"});
    EXPECT_EQ(OutputEntries(pOutputs, 1), (QStringList{"Open", "Close"}));

    // An empty cell has none.
    pMenu->BuildMenu(pAction->CollectState(3));
    EXPECT_EQ(pMenu->AlarmOutMenu(), nullptr);

    // Choosing "Open" switches the output through the platform.
    pMenu->BuildMenu(pAction->CollectState(0));
    QAction* pOpen = pMenu->AlarmOutMenu()->actions().at(0)->menu()->actions().at(0);
    pAction->ExecCommand(pOpen, 0, 0);
    rwsdktest::StandInModule* pModule = m_env.Module(RWSdk::RWSDK_MDL_SERVER_MGR);
    // The request reaches the module some time after the call returns, so it is waited for and not
    // read at once.
    ASSERT_TRUE(live_test::WaitFor([&] {
        for (const rwsdktest::Received& r : pModule->All())
            if (r.typeId == RWSdk::RWSDK_CMD_PTZ_CTRL_OUT)
                return true;
        return false;
    }));
}

// Runs fn on the alarm-output list once it runs modally, then closes it.
class ModalOutputList {
public:
    explicit ModalOutputList(std::function<void(GXM::QAlarmManageAlarmOutListDlg&)> fn) : m_fn(std::move(fn))
    {
        m_timer.setInterval(10);
        // Capturing this is sound because the timer is a member: it ends with the object, and the
        // connection with it.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pDlg = qobject_cast<GXM::QAlarmManageAlarmOutListDlg*>(QApplication::activeModalWidget());
            if (pDlg == nullptr)
                return;
            ++m_nShown;
            m_fn(*pDlg);
            // Ends the dialog's loop and lets the blocked caller return. Without it the test would
            // hang.
            pDlg->reject();
        });
        m_timer.start();
    }
    int Shown() const { return m_nShown; }

private:
    std::function<void(GXM::QAlarmManageAlarmOutListDlg&)> m_fn;
    QTimer m_timer;
    int m_nShown = 0;
};

// The switching requests that reached the platform, as channel and command.
std::vector<std::pair<std::string, int>> OutputRequests(rwsdktest::StandInModule* pModule)
{
    std::vector<std::pair<std::string, int>> out;
    // Keeps the order of arrival, on which the comparison in the test depends. Messages of other
    // types, or with another payload, are passed over.
    for (const rwsdktest::Received& r : pModule->All())
        if (r.typeId == RWSdk::RWSDK_CMD_PTZ_CTRL_OUT)
            if (auto* pMsg = dynamic_cast<RWSdk::PtzCtrlOutMsg*>(r.Payload()))
                out.emplace_back(pMsg->m_szChannelId, pMsg->m_nCommand);
    return out;
}

TEST_F(CellControls, MoreListsEveryAlarmOutputOfTheDevice)
{
    MarkPlaying(0, "DEV1$1$0$0");
    m_pWnd->SetRClickMode(true, nullptr);
    auto* pAction = m_pWnd->findChild<GXM::QRMRClickAction*>();
    ASSERT_NE(pAction, nullptr);
    ASSERT_EQ(m_pWnd->SetRWSDKEntity(m_env.m_entity.get()), 0);
    GXM::QRealMonitorMenu* pMenu = pAction->Menu();
    m_pWnd->SelectWnd(0);
    pMenu->BuildMenu(pAction->CollectState(0));
    QAction* pMore = pMenu->Entry(38);
    ASSERT_NE(pMore, nullptr);

    QStringList names;
    QStringList ids;
    // Both start with 1, a value neither call is expected to return, so a callback that never ran
    // can't look like success.
    int nOpen = 1;
    int nClose = 1;
    // Must exist before the command runs, since ExecCommand() comes back only when the dialog is
    // closed. The results are carried out through the captured references and checked afterwards.
    ModalOutputList driver([&](GXM::QAlarmManageAlarmOutListDlg& dlg) {
        const int nRows = dlg.Model()->rowCount();
        for (int i = 0; i < nRows; ++i) {
            names << dlg.Model()->item(i, 1)->text();
            ids << dlg.OutputId(i);
        }
        // The last one, beyond what the submenu shows, on and off with the dialog's buttons.
        const QModelIndex last = dlg.Model()->index(nRows - 1, 2);
        dlg.OnTableViewClicked(last);
        dlg.OnOperationOkClicked();
        dlg.OnTableViewClicked(last);
        // Index 0, "Open", was taken by the first round; index 1 is "Close". The cell is clicked
        // again first because each confirmation handles one choice.
        dlg.OperationCombo()->setCurrentIndex(1);
        dlg.OnOperationOkClicked();
        nOpen = dlg.SwitchOutput(0, true);
        nClose = dlg.SwitchOutput(nRows, false);
    });
    pAction->ExecCommand(pMore, 0, 0);
    ASSERT_EQ(driver.Shown(), 1);
    EXPECT_EQ(names, (QStringList{"out0", "out1 with a name far too long for the menu's width", "out3",
                                  "out4", "out5", "out6"}))
        << "every output with the right, names in full";
    EXPECT_EQ(ids.last(), "DEV1$4$0$6");
    EXPECT_EQ(nOpen, 0);
    EXPECT_EQ(nClose, -1) << "a row past the list";

    rwsdktest::StandInModule* pModule = m_env.Module(RWSdk::RWSDK_MDL_SERVER_MGR);
    // Three requests from four attempts: the last output on and off, then the first on. The row
    // past the list must send nothing, and the exact comparison would show an extra request.
    const std::vector<std::pair<std::string, int>> expected = {
        {"DEV1$4$0$6", 1}, {"DEV1$4$0$6", 2}, {"DEV1$4$0$0", 1}};
    ASSERT_TRUE(live_test::WaitFor([&] { return OutputRequests(pModule).size() >= expected.size(); }));
    EXPECT_EQ(OutputRequests(pModule), expected) << "on is 1, off is 2";
}

TEST_F(CellControls, MoreShowsNothingWithoutADevice)
{
    MarkPlaying(2, "NODEV$1$0$0");
    ASSERT_EQ(m_pWnd->SetRWSDKEntity(m_env.m_entity.get()), 0);
    // The callback does nothing, yet the driver is needed: a list that did appear would be counted
    // and closed instead of blocking the test.
    ModalOutputList driver([](GXM::QAlarmManageAlarmOutListDlg&) {});
    // A cell whose channel has no device record, and an empty cell.
    for (int n : {2, 3}) {
        m_pWnd->SelectWnd(n);
        EXPECT_NE(m_pWnd->ShowAlarmOutList(), 0) << "cell " << n;
    }
    EXPECT_EQ(driver.Shown(), 0);
}

TEST_F(CellControls, OutputListOfAnOnlyOpeningOutput)
{
    ASSERT_EQ(m_pWnd->SetRWSDKEntity(m_env.m_entity.get()), 0);
    GXM::QAlarmManageAlarmOutListDlg dlg(m_pWnd.get());
    // The result is the number of outputs listed, here the siren and the fan. The list is filled
    // directly without the modal loop, so no driver is needed.
    ASSERT_EQ(dlg.ShowAlarmOutList(m_env.m_entity.get(), &m_info, "DEV2"), 2);
    EXPECT_EQ(dlg.Model()->item(0, 1)->text(), "siren");
    dlg.OnTableViewClicked(dlg.Model()->index(0, 2));
    ASSERT_NE(dlg.OperationCombo(), nullptr);
    EXPECT_EQ(dlg.OperationCombo()->count(), 1) << "the siren only opens";
    // The refusal holds in the method too, not just in the shorter choice: closing an output that
    // only opens gives -1.
    EXPECT_EQ(dlg.SwitchOutput(0, false), -1);
    dlg.OnTableViewClicked(dlg.Model()->index(1, 2));
    ASSERT_NE(dlg.OperationCombo(), nullptr);
    EXPECT_EQ(dlg.OperationCombo()->count(), 2);
    // An unknown device gives 0 and must also clear the rows of DEV2, or old outputs would stay on
    // offer.
    EXPECT_EQ(dlg.ShowAlarmOutList(m_env.m_entity.get(), &m_info, "NODEV"), 0);
    EXPECT_EQ(dlg.Model()->rowCount(), 0);
}

}  // namespace
