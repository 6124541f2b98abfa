// The live grid end to end: logged in to the platform simulator, the real
// live-stream component opens cameras whose media come from GStreamer's RTSP
// servers (one still, one scrolling) through media transit, the render
// component decodes them into the cells, the device data come from the real
// device-information component, and the cells are read back from what they paint.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "LogLines.h"
#include "SimLoginTest.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/CDBHandler.h"
#include "client/media/CPicAccessOperation.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/snapshot/QSnapPicCtrl.h"
#include "gui/common/videogrid/CWndZoomMgr.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"
#include "gui/support/TestPageServices.h"
#include "support/Process.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using GXM::QRealMonitorWnd;
namespace Grid = GXM::Grid;

// Two devices of eight cameras each, all online, every camera with the view right.
std::string Organisation()
{
    // Both texts grow in the same loop, so each device is a member of the department and has an
    // entry with its eight cameras. A camera's id is built from both counters, for example
    // DEV2$1$0$3.
    std::string devices;
    std::string members;
    for (int d = 1; d <= 2; ++d) {
        const std::string dev = "DEV" + std::to_string(d);
        members += "<Device id=\"" + dev + "\"/>";
        devices += "<Device id=\"" + dev + "\" name=\"dev" + std::to_string(d) +
                   "\" status=\"1\" type=\"1\"><UnitNodes type=\"1\">";
        for (int c = 0; c < 8; ++c) {
            devices += "<Channel id=\"" + dev + "$1$0$" + std::to_string(c) + "\" name=\"cam" +
                       std::to_string(c) + "\" channelType=\"1\" rights=\"1\"/>";
        }
        devices += "</UnitNodes></Device>";
    }
    return "<Organization><Department coding=\"001\">" + members + "</Department><Devices>" + devices +
           "</Devices></Organization>";
}

// Camera n of the sixteen; the even ones are served still, the odd ones scrolling.
QString WndChannel(int n)
{
    // Eight cameras go to each device: n = 9 gives device 9 / 8 + 1 = 2 and camera 9 % 8 = 1, so
    // DEV2$1$0$1. The organisation covers n from 0 to 15.
    return QString("DEV%1$1$0$%2").arg(n / 8 + 1).arg(n % 8);
}

// A camera whose bars scroll.
QString MovingChannel(int n)
{
    // The result is an odd camera from 1 to 15: n = 5 gives camera 11, which is DEV2$1$0$3. From n
    // = 8 on the cameras repeat, so a grid of 64 cells shows each of the eight scrolling ones
    // eight times.
    return WndChannel(2 * (n % 8) + 1);
}

// The base class is given this class as its template argument and takes the organisation and the
// servers from its static functions. The first server sends still bars, the second scrolling ones.
class LiveGrid : public live_test::LivePeersTest<LiveGrid> {
public:
    // The leading colons are needed: without them the function would call itself without end.
    static std::string Organisation() { return ::Organisation(); }
    static std::vector<live_test::LivePeers::Server> Servers() { return {{false}, {true}}; }

protected:
    void SetUp() override
    {
        // The peers and components come first, because the grid is built on them.
        // ASSERT_NO_FATAL_FAILURE ends the set-up if the base's own set-up failed.
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(
            grid_test::MakeGrid(m_pWnd, m_dir.path(), 64, 0, &m_stream, m_render, &m_info));
        ASSERT_TRUE(live_test::Show(*m_pWnd, 1280, 960));
    }
    void TearDown() override
    {
        // The grid is closed before the base takes down the stream and render components that the
        // grid uses.
        grid_test::CloseGrid(m_pWnd);
        LivePeersTest::TearDown();
    }

    std::string Describe(int n)
    {
        // This is meant for failure messages, so it must work for any cell: a cell without a
        // surface shows -1 frames.
        Grid::WndInfo info;
        m_pWnd->CopyCell(n, info);
        GXM::QCellVideoSurface* pSurface = m_pWnd->CellSurface(n);
        return "state " + std::to_string(info.nVideoState) + " failure " + std::to_string(info.nFailure) +
               " frames " + std::to_string(pSurface ? pSurface->FrameCount() : -1) + " title '" +
               m_pWnd->CellTitle(n).toStdString() + "'";
    }
    int State(int n)
    {
        // The -1 means that there is no such cell, which keeps it apart from a cell that is there
        // but idle.
        Grid::WndInfo info;
        return m_pWnd->CopyCell(n, info) ? info.nVideoState : -1;
    }
    // The picture cell n paints now.
    QImage Grab(int n) { return m_pWnd->GetWndHwnd(n)->grab().toImage(); }
    bool Playing(int n)
    {
        // A complete state alone is not enough. The surface must have a picture, and the title
        // must be empty, since the cell uses it for its waiting and failure texts.
        GXM::QCellVideoSurface* pSurface = m_pWnd->CellSurface(n);
        return State(n) == Grid::OpenVideo_Result_Complete && pSurface != nullptr && pSurface->HasFrame() &&
               m_pWnd->CellTitle(n).isEmpty();
    }
    // Every cell 0..n-1 draws the pattern, and a second later a changed picture of it.
    void ExpectMovingPattern(int nCells, const QString& strShot)
    {
        // The list is built only when the wait below fails, as the message after an ASSERT is not
        // evaluated otherwise. It names each cell that is not playing, with its state.
        auto notPlaying = [&] {
            std::string cells;
            for (int i = 0; i < nCells; ++i) {
                if (!Playing(i))
                    cells += "\n cell " + std::to_string(i) + ": " + Describe(i);
            }
            return cells;
        };
        // The cells are checked together in one wait, so the time limit holds for the whole grid
        // and not for each cell. An ASSERT here ends only this helper, and the calling test
        // continues.
        ASSERT_TRUE(live_test::WaitFor(
            [&] {
                for (int i = 0; i < nCells; ++i) {
                    if (!Playing(i))
                        return false;
                }
                return true;
            },
            120000))
            << "cells play; not playing:" << notPlaying();
        // Each cell is compared with its own earlier picture and its own frame count, since the
        // cells start at different moments.
        std::vector<QImage> first;
        std::vector<int> counts;
        for (int i = 0; i < nCells; ++i) {
            ASSERT_TRUE(live_test::WaitFor([&] { return live_test::ShowsBars(Grab(i)); })) << i;
            first.push_back(Grab(i));
            counts.push_back(m_pWnd->CellSurface(i)->FrameCount());
        }
        // The folder is made first, because saving a picture does not create it. The result of the
        // save is not checked, as the picture is only for people to look at.
        QDir().mkpath(KVA_ARTEFACT_DIR);
        m_pWnd->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + strShot);
        for (int i = 0; i < nCells; ++i) {
            // A second of pictures later the moving band stands elsewhere.
            ASSERT_TRUE(live_test::WaitFor(
                [&] { return m_pWnd->CellSurface(i)->FrameCount() >= counts[i] + 25; }, 60000))
                << i;
            // A rising frame count could also come from one picture repeated, so the painted
            // pictures must differ too, by a share above 0.01.
            ASSERT_TRUE(live_test::WaitFor([&] { return live_test::ChangedShare(first[i], Grab(i)) > 0.01; }))
                << i;
        }
    }

    // Members are destroyed in reverse order, so the folder outlives the grid that was given its
    // path.
    QTemporaryDir m_dir;
    std::unique_ptr<QRealMonitorWnd> m_pWnd;
};

TEST_F(LiveGrid, SixteenCellsShowTheMovingPatternThenSixtyFourSubStreams)
{
    ASSERT_EQ(m_pWnd->SetSplitNum(16), 0);
    // Sixteen cells share eight cameras, two cells to each, and the platform must still show
    // sixteen open streams: every cell has a stream of its own.
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(m_pWnd->OpenVideo(MovingChannel(i), 1, 1, i, true), 0) << i;
    EXPECT_TRUE(Peers().WaitOpenStreams(16)) << Peers().OpenStreams();
    ExpectMovingPattern(16, "live-16.png");

    // The spy is set just before the closing, so it counts only these closes. The 48 cells that
    // never had a video report as well, which makes 64.
    QSignalSpy closed(m_pWnd.get(), &QRealMonitorWnd::sgnRealStreamCloseResult);
    ASSERT_EQ(m_pWnd->CloseAllVideo(0), 0);
    EXPECT_TRUE(Peers().WaitOpenStreams(0)) << Peers().OpenStreams();
    EXPECT_EQ(closed.count(), 64) << "every cell reports its close";
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(State(i), Grid::OpenVideo_None) << i;
        EXPECT_FALSE(m_pWnd->CellSurface(i)->HasFrame()) << i;
    }

    ASSERT_EQ(m_pWnd->SetSplitNum(64), 0);
    // The second argument is the stream type, here 2 instead of 1. Each camera now serves eight
    // cells.
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(m_pWnd->OpenVideo(MovingChannel(i), 2, 1, i, true), 0) << i;
    // The count runs from the start of the test: 16 requests of the first round and 64 of this one
    // make 80. A retry in either round would make the number too high.
    ASSERT_TRUE(live_test::WaitFor([&] { return Requests() == 80; })) << Requests();
    const std::vector<int> types = Peers().StreamTypes();
    // Only the last 64 types belong to this round; the 16 before them were asked with type 1.
    EXPECT_EQ(std::count(types.end() - 64, types.end(), 2), 64) << "the sub-streams are asked";
    ExpectMovingPattern(64, "live-64.png");
    ASSERT_EQ(m_pWnd->CloseAllVideo(0), 0);
    EXPECT_TRUE(Peers().WaitOpenStreams(0)) << Peers().OpenStreams();
}

TEST_F(LiveGrid, AFailedOpenShowsItsTextAndTheCellReopens)
{
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    // The platform refuses the first request: the video is locked.
    Peers().Sim().RefuseVideo("DEV1$0", 555);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(0), 1, 1, 0, true), 0);
    // The platform's code 555 gives the text which the code table at the end of this file has
    // under 1000555.
    const QString strFailed = "video has been locked";
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellTitle(0) == strFailed; }))
        << m_pWnd->CellTitle(0).toStdString();
    Grid::WndInfo info;
    ASSERT_TRUE(m_pWnd->CopyCell(0, info));
    // The state tells that the open ended badly and nFailure tells how. The running timer shows
    // that the grid means to ask again.
    EXPECT_EQ(info.nVideoState, Grid::OpenVideo_Result_Failed);
    EXPECT_EQ(info.nFailure, Grid::Failure_OpenFailed);
    EXPECT_TRUE(m_pWnd->ReopenTimerActive());
    // Asked again (by the component's retry or the grid's reopen timer), the stream comes.
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000)) << Describe(0);
    // The timer may still run for a while after the picture is back, so its end is waited for and
    // not read at once.
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_pWnd->ReopenTimerActive(); }, 30000))
        << "the timer stops once no cell needs it";
    EXPECT_TRUE(live_test::WaitFor([&] { return live_test::ShowsBars(Grab(0)); }));
}

// Cell 1's camera is on the scrolling server, cell 0's on the still one.
TEST_F(LiveGrid, AStoppedServerEndsItsCellsSessionAndTheCellComesBack)
{
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    // Cell 0 gets an even camera and cell 1 an odd one, so stopping one server must touch only one
    // of the two cells.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(i), 1, 1, i, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(1); }, 60000))
        << Describe(0) << " / " << Describe(1);
    Peers().Bars(1).Stop();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellTitle(1) == "Session has been removed"; }, 60000))
        << Describe(1);
    EXPECT_EQ(State(1), Grid::OpenVideo_Result_Failed);
    // The old picture must be gone from the painted cell; otherwise a dead stream would look like
    // a still camera.
    EXPECT_FALSE(live_test::ShowsBars(Grab(1))) << "the text, not the last picture";
    EXPECT_TRUE(Playing(0)) << "the other cell plays on";
    // Playing(0) would stay true on a frozen picture. The count has to rise by more than 10 to
    // show that cell 0 still receives.
    const int nFrames = m_pWnd->CellSurface(0)->FrameCount();
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellSurface(0)->FrameCount() > nFrames + 10; }));
    // The component asks again until the server is back.
    ASSERT_TRUE(Peers().Restart(1));
    // Nothing in the test opens the cell again, so a playing cell here means that the retry worked
    // without help.
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(1); }, 90000)) << Describe(1);
    EXPECT_TRUE(live_test::WaitFor([&] { return live_test::ShowsBars(Grab(1)); }));
}

// Cell 1's camera is on a port that takes the connection and never answers.
class LiveGridSilentSource : public live_test::LivePeersTest<LiveGridSilentSource> {
public:
    static std::string Organisation() { return ::Organisation(); }
    // The second flag makes the second server the silent one, so every odd camera is without an
    // answer and every even one sends still bars.
    static std::vector<live_test::LivePeers::Server> Servers() { return {{false}, {false, true}}; }

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());
        // The limit for the first data is cut to 3000 before any video is opened, so that the
        // tests reach the timeout soon, and more than once.
        ASSERT_EQ(0, m_stream.SetFirstDataTimeOut(3000));
        // The grid is built with four cells and a split of four, so the tests below need no
        // SetSplitNum.
        ASSERT_NO_FATAL_FAILURE(
            grid_test::MakeGrid(m_pWnd, m_dir.path(), 4, 4, &m_stream, m_render, &m_info));
        ASSERT_TRUE(live_test::Show(*m_pWnd, 800, 600));
    }
    void TearDown() override
    {
        grid_test::CloseGrid(m_pWnd);
        LivePeersTest::TearDown();
    }
    // These forward to the shared helpers for a single cell, so the two fixtures read a cell in
    // the same terms.
    Grid::WndInfo Cell(int n) { return grid_test::Cell(*m_pWnd, n); }
    bool Playing(int n) { return grid_test::Playing(*m_pWnd, n, false); }

    QTemporaryDir m_dir;
    std::unique_ptr<QRealMonitorWnd> m_pWnd;
};

TEST_F(LiveGridSilentSource, AStreamWithoutPicturesTimesOutAndIsAskedForAgain)
{
    // The two cells differ only in their camera: cell 0 is served and must play, cell 1 waits for
    // data that does not come.
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(0), 1, 1, 0, true), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(1), 1, 1, 1, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellTitle(1) == "requset timeout"; }, 60000))
        << m_pWnd->CellTitle(1).toStdString();
    // A timeout has a failure value of its own, apart from the refused open, but it starts the
    // reopen timer just the same.
    EXPECT_EQ(Cell(1).nFailure, Grid::Failure_TimedOut);
    EXPECT_TRUE(m_pWnd->ReopenTimerActive());
    EXPECT_FALSE(live_test::ShowsBars(m_pWnd->GetWndHwnd(1)->grab().toImage())) << "the text, no picture";
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000)) << "the other cell plays on";
    // While the source stays silent, the reopen timer asks again and each request times out.
    const int nAsked = Requests();
    // The repeat is followed in three steps: one more request reaches the platform, the timeout
    // text gives way to that of the new request, and then the timeout text returns. Without the
    // middle step the old text could be taken for the second timeout.
    ASSERT_TRUE(live_test::WaitFor([&] { return Requests() > nAsked; }, 60000));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellTitle(1) != "requset timeout"; }, 60000))
        << "the new request shows";
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellTitle(1) == "requset timeout"; }, 60000))
        << m_pWnd->CellTitle(1).toStdString();
    EXPECT_TRUE(Playing(0));
}

// A request that times out under a recording cell ends the cell's recording mark.
TEST_F(LiveGridSilentSource, ATimedOutCellStopsItsRecording)
{
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(1), 1, 1, 1, true), 0);
    // A recording begun while the stream is asked for (the recorder itself is not wanted here).
    Grid::WndInfo info = Cell(1);
    // The cell is copied and written back with only the mark changed. This must happen before the
    // timeout, so that the mark is there for the grid to clear.
    info.byLocalRecord = 1;
    ASSERT_EQ(m_pWnd->SetWndInfo(1, &info), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellTitle(1) == "requset timeout"; }, 60000))
        << m_pWnd->CellTitle(1).toStdString();
    EXPECT_EQ(Cell(1).nFailure, Grid::Failure_TimedOut);
    // Nothing in the test takes the mark back, so a 0 here comes from the grid's handling of the
    // timeout.
    EXPECT_EQ(Cell(1).byLocalRecord, 0);
}

// A new custom delay goes to the port of every cell that plays with it; a port that refuses it is
// logged and the others still take it.
TEST_F(LiveGrid, ANewDelayThatAPortRefusesIsLogged)
{
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(0), 1, 1, 0, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000)) << Describe(0);
    // Both cells are marked as playing with the custom delay, which makes SetDelayTime choose
    // them. Cell 0 has a real port; cell 2 was not opened and gets a port that the render refuses.
    for (int n : {0, 2}) {
        Grid::WndInfo info = grid_test::Cell(*m_pWnd, n);
        info.nDelayIndex = 1;
        info.nVideoState = Grid::OpenVideo_Result_Complete;
        if (n == 2)
            info.nPort = 9999;  // a port the render does not have
        ASSERT_EQ(m_pWnd->SetWndInfo(n, &info), 0);
    }
    // The log is collected from here on, so earlier errors do not count.
    live_test::LogLines log;
    // One refusing port does not fail the call: the result is still 0, and the refusal shows only
    // in the log.
    ASSERT_EQ(m_pWnd->SetDelayTime(800), 0);
    EXPECT_EQ(log.Count(wbl::DPrintLog::LEVEL_ERROR, "Change delay time failed! "), 1)
        << "only the port that is not there";
    // A negative delay is refused as a whole with -1, and cell 0 keeps playing.
    EXPECT_EQ(m_pWnd->SetDelayTime(-1), -1);
    EXPECT_TRUE(Playing(0));
}

TEST_F(LiveGrid, AnOfflineDeviceWaitsUntilItIsBack)
{
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(0), 1, 1, 0, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    // The second argument tells why the device is gone. With 0 it is offline: the stream closes,
    // but the cell keeps its channel, so ReOpenVideoOfDevice can ask for it again.
    ASSERT_EQ(m_pWnd->CloseVideoOfDevice("DEV1", 0), 0);
    EXPECT_EQ(m_pWnd->CellTitle(0), "Device is offline");
    EXPECT_TRUE(Peers().WaitOpenStreams(0)) << Peers().OpenStreams();
    Grid::WndInfo info;
    ASSERT_TRUE(m_pWnd->CopyCell(0, info));
    EXPECT_EQ(info.nVideoState, Grid::OpenVideo_None);
    EXPECT_EQ(info.nFailure, Grid::Failure_RequestFailed);
    EXPECT_EQ(info.strChannelId, WndChannel(0));
    ASSERT_EQ(m_pWnd->ReOpenVideoOfDevice("DEV1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));

    // With 1 the device has been removed, so the cell also forgets its channel and has nothing
    // left to reopen.
    ASSERT_EQ(m_pWnd->CloseVideoOfDevice("DEV1", 1), 0);
    EXPECT_EQ(m_pWnd->CellTitle(0), "Device has been removed");
    ASSERT_TRUE(m_pWnd->CopyCell(0, info));
    EXPECT_TRUE(info.strChannelId.isEmpty());
}

TEST_F(LiveGrid, CloseAllForReopenBringsBackTheSameStreams)
{
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(0), 1, 1, 0, true), 0);
    // Cell 1 is left empty between the two, and the stream types differ, so the test can tell
    // whether each cell comes back with its own settings.
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(9), 2, 1, 2, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(2); }, 60000));
    // The argument 1 closes the streams but keeps each cell's channel and stream type, marked as
    // closed for reopening.
    ASSERT_EQ(m_pWnd->CloseAllVideo(1), 0);
    EXPECT_TRUE(Peers().WaitOpenStreams(0)) << Peers().OpenStreams();
    Grid::WndInfo info;
    ASSERT_TRUE(m_pWnd->CopyCell(2, info));
    EXPECT_EQ(info.nFailure, Grid::Failure_ClosedForReopen);
    EXPECT_EQ(info.nStreamType, 2);
    ASSERT_TRUE(m_pWnd->CopyCell(1, info));
    EXPECT_TRUE(info.strChannelId.isEmpty());
    const int nBefore = Requests();
    m_pWnd->ReOpenAllVideo(true);
    // Only the two cells that had a video are asked for again. The count is taken after the
    // closing, so both requests belong to the reopening.
    ASSERT_TRUE(live_test::WaitFor([&] { return Requests() == nBefore + 2; })) << Requests();
    const std::vector<int> types = Peers().StreamTypes();
    // The last two requests are compared in order: type 1 for cell 0, then type 2 for cell 2.
    EXPECT_EQ(std::vector<int>(types.end() - 2, types.end()), (std::vector<int>{1, 2}))
        << "each cell asks for its own stream type";
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(2); }, 60000));
}

TEST_F(LiveGrid, ChannelsWithoutTheViewRightAreNotAsked)
{
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    QSignalSpy results(m_pWnd.get(), &QRealMonitorWnd::sgnRealStreamResult);
    // The channel is not in the organisation, so no right is found for it. The refusal happens in
    // the grid: the cell shows the text, the platform gets no request and no result is signalled.
    EXPECT_EQ(m_pWnd->OpenVideo("NOSUCH$1$0$0", 1, 1, 1, true), -1);
    EXPECT_EQ(m_pWnd->CellTitle(1), "No device right");
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(results.count(), 0);
    // A cell number outside the grid gives -7001, not the -1 of a missing right, so callers can
    // tell the two apart.
    EXPECT_EQ(m_pWnd->OpenVideo(WndChannel(0), 1, 1, 99, true), -7001) << "no such cell";
}

TEST_F(LiveGrid, DraggingACellOntoAnotherSwapsThemAndBothPlayOn)
{
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(0), 1, 1, 0, true), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(5), 1, 1, 3, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(3); }, 60000));
    // The surfaces are noted before the swap, because the test must show that they change places
    // and are not made anew.
    QWidget* pSurface0 = m_pWnd->GetWndHwnd(0);
    QWidget* pSurface3 = m_pWnd->GetWndHwnd(3);
    const QRect rect0 = m_pWnd->SmartWnd()->Cell(0)->geometry();

    m_pWnd->SetTourRunning(true);
    // The signal is sent directly in place of a drag, so this test checks only what the grid does
    // with it; the test with the real pointer covers the drag.
    emit m_pWnd->SmartWnd()->sgnChangeWndOrder(0, 3);
    Grid::WndInfo info;
    ASSERT_TRUE(m_pWnd->CopyCell(0, info));
    EXPECT_EQ(info.strChannelId, WndChannel(0)) << "no swap while a tour runs";
    m_pWnd->SetTourRunning(false);

    emit m_pWnd->SmartWnd()->sgnChangeWndOrder(0, 3);
    ASSERT_TRUE(m_pWnd->CopyCell(0, info));
    EXPECT_EQ(info.strChannelId, WndChannel(5));
    // The channel and the surface move, but the index belongs to the place: cell 0 must still say
    // 0 after it took over the video of cell 3.
    EXPECT_EQ(info.nWndIndex, 0);
    EXPECT_EQ(info.hWnd, pSurface3) << "the surface moved with its cell";
    ASSERT_TRUE(m_pWnd->CopyCell(3, info));
    EXPECT_EQ(info.strChannelId, WndChannel(0));
    EXPECT_EQ(m_pWnd->GetWndHwnd(3), pSurface0);
    EXPECT_EQ(m_pWnd->SmartWnd()->Cell(0)->geometry(), rect0);
    // The focus follows the dragged video to cell 3, where it now plays.
    EXPECT_EQ(m_pWnd->SmartWnd()->GetFocusWnd(), 3);
    for (int n : {0, 3}) {
        // The surfaces are fetched again by cell number, so this follows the swapped ones. More
        // than 10 new pictures show that decoding goes on, and the zoom must still know each
        // surface at its new place.
        const int nFrames = m_pWnd->CellSurface(n)->FrameCount();
        EXPECT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellSurface(n)->FrameCount() > nFrames + 10; }))
            << n;
        EXPECT_TRUE(m_pWnd->ZoomMgr()->Has(m_pWnd->GetWndHwnd(n))) << n;
    }
}

// Drives the X server's pointer with xdotool one step at a time: a step
// starts once the event that the step before it causes has reached the
// application, so nothing waits on the clock.
class PointerSteps : public QObject {
public:
    // A step pairs the arguments of one xdotool call with the test for the event that this call
    // must cause.
    struct Step {
        QStringList args;
        // True for the event this step is waiting for.
        std::function<bool(QObject*, QEvent*)> arrived;
    };
    explicit PointerSteps(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        // A filter on the application sees the events of every object in it, so one filter can
        // follow the pointer from cell to cell.
        qApp->installEventFilter(this);
        // A drag still open after 40 s is let go, so that a lost event never keeps
        // the drag's own loop running.
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [] {
            QProcess::execute("xdotool", {"key", "Escape", "mouseup", "1"});
        });
    }
    ~PointerSteps() override
    {
        // The filter goes first, so no late event can start another step. Each program then gets
        // up to 10 s to end before its object is deleted; the objects' finished signals use this
        // object, so they must not outlive it.
        qApp->removeEventFilter(this);
        for (QProcess* pProcess : m_processes)
            pProcess->waitForFinished(10000);
        qDeleteAll(m_processes);
    }
    void Start()
    {
        // The watchdog starts before the first step, so its 40 s cover the whole sequence.
        // Starting is kept out of the constructor so that the caller decides when the pointer
        // moves.
        m_watchdog.start(40000);
        Run();
    }
    // The steps are done when the index has passed the last one, so with five steps Done becomes
    // true at 5.
    bool Done() const { return m_nNext == int(m_steps.size()); }
    // The step that has not arrived yet, for the failure message.
    int Waiting() const { return m_nNext; }
    // This tells only that an xdotool call ended badly. A call that ended well but caused no event
    // shows as a step that keeps waiting.
    bool Failed() const { return m_bFailed; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        // Done is asked first, because after the last step the index points past the end of the
        // list. The running mark makes sure that one event completes at most one step.
        if (!Done() && m_bRunning && m_steps[m_nNext].arrived(pObject, pEvent)) {
            m_bRunning = false;
            // The index moves on before the next step starts. After the last step the watchdog
            // stops, so it cannot send its Escape into what follows.
            if (++m_nNext == int(m_steps.size()))
                m_watchdog.stop();
            else
                Run();
        }
        // The filter only watches. Returning true would swallow the event, and the cell would not
        // get the press or the drop that the test is about.
        return false;
    }

private:
    void Run()
    {
        // The program runs beside the application and is not waited for here: the event loop must
        // stay free to receive the event that the program causes.
        auto* pProcess = new QProcess;
        m_processes.push_back(pProcess);
        QObject::connect(pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                         [this](int nCode, QProcess::ExitStatus eStatus) {
                             if (nCode != 0 || eStatus != QProcess::NormalExit)
                                 m_bFailed = true;
                         });
        // The mark is set before the program starts, so that an event that comes quickly is not
        // missed.
        m_bRunning = true;
        pProcess->start("xdotool", m_steps[m_nNext].args);
    }

    std::vector<Step> m_steps;
    std::vector<QProcess*> m_processes;
    QTimer m_watchdog;
    int m_nNext = 0;
    bool m_bRunning = false;
    bool m_bFailed = false;
};

// The object is the widget or one inside it.
bool Within(QObject* pObject, QWidget* pWidget)
{
    // The application's filter also sees events of objects that are not widgets, such as windows
    // and timers. The cast gives null for them, and they do not count.
    auto* pTarget = qobject_cast<QWidget*>(pObject);
    return pTarget != nullptr && (pTarget == pWidget || pWidget->isAncestorOf(pTarget));
}

QStringList MoveTo(const QPoint& at)
{
    // The numbers are positions on the whole screen, so callers pass points that went through
    // mapToGlobal.
    return {"mousemove", QString::number(at.x()), QString::number(at.y())};
}

// The real pointer of the X server presses on cell 0, drags it over cell 3 and
// lets go there: the two cells trade their streams, which play on.
TEST_F(LiveGrid, ARealPointerDragOfOneCellOntoAnotherSwapsTheirVideos)
{
    // The test needs a real X server and the xdotool program. Without them it is skipped and not
    // failed, since neither says anything about the grid.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "no X server (Xvfb) for a real pointer";
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "no xdotool to move the pointer";
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(0), 1, 1, 0, true), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(5), 1, 1, 3, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(3); }, 60000))
        << Describe(0) << " / " << Describe(3);
    // The window goes to a known place on top of the others, because the real pointer hits
    // whatever lies at a position on the screen.
    m_pWnd->window()->move(0, 0);
    m_pWnd->window()->raise();
    m_pWnd->window()->activateWindow();
    // Moving and showing are requests to the window system. The cells' positions may be turned
    // into screen positions only after both have taken effect.
    ASSERT_TRUE(live_test::WaitFor([&] {
        QWindow* pWindow = m_pWnd->window()->windowHandle();
        return pWindow != nullptr && pWindow->isExposed() && m_pWnd->window()->pos() == QPoint(0, 0);
    }));
    // Both cells are copied before the drag, to compare their sessions and surfaces afterwards.
    Grid::WndInfo before0;
    Grid::WndInfo before3;
    ASSERT_TRUE(m_pWnd->CopyCell(0, before0));
    ASSERT_TRUE(m_pWnd->CopyCell(3, before3));
    GXM::QSmartPlayMgr* pCell0 = m_pWnd->SmartWnd()->Cell(0);
    GXM::QSmartPlayMgr* pCell3 = m_pWnd->SmartWnd()->Cell(3);
    const QPoint from = pCell0->mapToGlobal(pCell0->rect().center());
    const QPoint to = pCell3->mapToGlobal(pCell3->rect().center());
    // If another window covered the point, the press would go there and the steps would wait in
    // vain, so this is ruled out first.
    ASSERT_EQ(QGuiApplication::topLevelAt(from), m_pWnd->window()->windowHandle());
    QSignalSpy swaps(m_pWnd->SmartWnd(), &GXM::QSmartWnd::sgnChangeWndOrder);

    // The inner lambda takes the type and the widget by value, because it is stored in a step and
    // used long after this call has returned.
    auto is = [](QEvent::Type eType, QWidget* pWidget) {
        return [eType, pWidget](QObject* pObject, QEvent* pEvent) {
            return pEvent->type() == eType && Within(pObject, pWidget);
        };
    };
    PointerSteps pointer({
        {MoveTo(from), is(QEvent::MouseMove, pCell0)},
        {{"mousedown", "1"}, is(QEvent::MouseButtonPress, pCell0)},
        // Past the cell's drag distance: the cell starts its drag, which enters the cell first.
        {MoveTo(from + QPoint(60, 45)), is(QEvent::DragEnter, pCell0)},
        {MoveTo(to), is(QEvent::DragMove, pCell3)},
        {{"mouseup", "1"}, is(QEvent::Drop, pCell3)},
    });
    pointer.Start();
    // Both conditions are needed: the filter sees the drop before the cell handles it, so the
    // steps are done a moment before the swap is signalled.
    ASSERT_TRUE(live_test::WaitFor([&] { return pointer.Done() && swaps.count() == 1; }, 60000))
        << "waiting for pointer step " << pointer.Waiting() << ", swaps " << swaps.count();
    EXPECT_FALSE(pointer.Failed());
    // The signal carries the cell where the drag began and then the one where it ended.
    EXPECT_EQ(swaps.at(0).at(0).toInt(), 0);
    EXPECT_EQ(swaps.at(0).at(1).toInt(), 3);

    Grid::WndInfo info;
    ASSERT_TRUE(m_pWnd->CopyCell(0, info));
    EXPECT_EQ(info.strChannelId, WndChannel(5));
    EXPECT_EQ(info.nSession, before3.nSession) << "the stream moved, not reopened";
    EXPECT_EQ(info.hWnd, before3.hWnd);
    ASSERT_TRUE(m_pWnd->CopyCell(3, info));
    EXPECT_EQ(info.strChannelId, WndChannel(0));
    EXPECT_EQ(info.nSession, before0.nSession);
    EXPECT_EQ(info.hWnd, before0.hWnd);
    EXPECT_EQ(m_pWnd->SmartWnd()->GetFocusWnd(), 3);
    for (int n : {0, 3}) {
        const int nFrames = m_pWnd->CellSurface(n)->FrameCount();
        EXPECT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellSurface(n)->FrameCount() > nFrames + 10; }))
            << Describe(n);
        EXPECT_TRUE(live_test::WaitFor([&] { return live_test::ShowsBars(Grab(n)); })) << n;
    }
}

// A single cell is used, so the zoomed picture is large enough to check its colours at chosen
// points.
TEST_F(LiveGrid, WheelZoomDrawsTheRegionUnderTheCursor)
{
    ASSERT_EQ(m_pWnd->SetSplitNum(1), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(0), 1, 1, 0, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    QWidget* pSurface = m_pWnd->GetWndHwnd(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return live_test::ShowsBars(Grab(0)); }));
    const QPoint centre = pSurface->mapToGlobal(pSurface->rect().center());
    GXM::CWndZoomMgr* pZoom = m_pWnd->ZoomMgr();
    // Zooming out at the full picture is accepted and changes nothing, so the next step in is the
    // first level.
    EXPECT_EQ(pZoom->ZoomAt(pSurface, false, centre), 0) << "nothing to zoom out of";
    ASSERT_EQ(pZoom->ZoomAt(pSurface, true, centre), 0);
    GXM::WndZoomInfo info;
    ASSERT_TRUE(pZoom->GetZoomInfo(pSurface, info));
    EXPECT_EQ(info.nLevel, 1);
    // One level keeps nine tenths of the 320 by 240 picture: 288 by 216. Centred on the cursor at
    // (160, 120), the region begins at 160 - 144 = 16 and 120 - 108 = 12. One pixel is allowed
    // because the centre of a widget falls on a whole pixel.
    EXPECT_NEAR(info.rcLeft, 16, 1);
    EXPECT_NEAR(info.rcTop, 12, 1);
    EXPECT_EQ(info.rcRight - info.rcLeft, 288);
    EXPECT_EQ(info.rcBottom - info.rcTop, 216);
    // The point lies above and to the left of the surface, and a zoom there is refused with -1.
    EXPECT_EQ(pZoom->ZoomAt(pSurface, true, pSurface->mapToGlobal(QPoint(-5, -5))), -1) << "outside the cell";

    // Zoomed far in at the right edge only the blue bar is left to draw.
    const QPoint right = pSurface->mapToGlobal(QPoint(pSurface->width() - 2, pSurface->height() / 2));
    // The zoom stands at level 1 already, so nine more steps ask for level 10. The level read
    // afterwards is 9, which shows that it stops there.
    for (int i = 0; i < 9; ++i)
        pZoom->ZoomAt(pSurface, true, right);
    ASSERT_TRUE(pZoom->GetZoomInfo(pSurface, info));
    EXPECT_EQ(info.nLevel, 9);
    // Two points far apart, at a quarter and at three quarters of the width, must both be blue:
    // then the one bar fills the cell. The limits leave room for the colour changes of the coded
    // video.
    auto blueDrawn = [&] {
        const QImage image = Grab(0);
        for (int x : {pSurface->width() / 4, pSurface->width() * 3 / 4}) {
            const QColor c = image.pixelColor(x, pSurface->height() / 3);
            if (c.red() > 70 || c.green() > 70 || c.blue() < 140)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(live_test::WaitFor(blueDrawn)) << "left " << info.rcLeft << " right " << info.rcRight;
    // After the reset all bars must show again, so the zoom has only chosen what is drawn and left
    // the stream as it was.
    ASSERT_EQ(pZoom->ResetZoom(pSurface), 0);
    EXPECT_TRUE(live_test::WaitFor([&] { return live_test::ShowsBars(Grab(0)); })) << "whole picture again";
}

// The picture component of the snapshots over the grid's render, with its
// local database in the test's folder.
struct SnapPictures {
    // The database is declared before the component that uses it, so it is destroyed after it.
    GXM::CDBHandler db;
    GXM::CPicAccessOperation pictures;
    QString strDatabase;
    SnapPictures(GXM::IRenderComponent* pRender, const QString& strFolder)
    {
        // The component must have its database before InitPicAccess, and the path is read
        // afterwards. These checks are EXPECTs, because an ASSERT cannot be used in a constructor.
        pictures.SetDBHandler(&db);
        const QByteArray folder = QFile::encodeName(strFolder);
        EXPECT_EQ(pictures.InitPicAccess(pRender, "127.0.0.1", folder.constData()), 0);
        pictures.SetFileSave(db.FileSave());
        strDatabase = QFile::decodeName(QByteArray::fromStdString(db.Path()));
    }
    // The component is shut down here, while both members still exist.
    ~SnapPictures() { pictures.UnInitPicAccess(); }
    // One line a row: the columns named, '|' between them, read by the sqlite3 program.
    std::vector<std::string> Rows(const std::string& columns)
    {
        // The rows come from a separate program, so the test sees what is really stored in the
        // file and not what the component remembers.
        std::string out;
        EXPECT_EQ(kva_test::RunProgram({"sqlite3", strDatabase.toStdString(),
                                        "SELECT " + columns + " FROM PicCapture ORDER BY nID"},
                                       &out),
                  0);
        std::vector<std::string> rows;
        // Each line break ends one row: "a|b" and "c|d", each with its break, give two rows. A
        // table without rows prints nothing and gives an empty list. Text without a closing line
        // break would be left out.
        size_t begin = 0;
        for (size_t end; (end = out.find('\n', begin)) != std::string::npos; begin = end + 1)
            rows.push_back(out.substr(begin, end - begin));
        return rows;
    }
};

TEST_F(LiveGrid, SnapshotWritesAJpegOfTheStreamSize)
{
    GXM::QSnapPic snap;
    SnapPictures component(&m_render, m_dir.path());
    ASSERT_EQ(snap.SetPicAccessComponent(&component.pictures), 0);
    snap.SetUploadPath(m_dir.path() + "/Picture");
    QSignalSpy saved(&snap, &GXM::QSnapPic::sgnPictureSaved);
    ASSERT_EQ(m_pWnd->SetSnapPicture(&snap), 0);
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    // Without a playing video there is nothing to take, so the capture is refused at once and no
    // file is made.
    EXPECT_EQ(m_pWnd->CapturePicture(0), -1) << "nothing plays";
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(3), 1, 1, 0, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    ASSERT_EQ(m_pWnd->CapturePicture(0), 0);
    // The 0 from CapturePicture means only that the capture was accepted; the picture is written
    // later and announced by the signal.
    ASSERT_TRUE(live_test::WaitFor([&] { return saved.size() == 1; }, 30000));
    const QString strFile = snap.LastFile();
    EXPECT_EQ(saved.at(0).at(0).toString(), strFile);
    ASSERT_TRUE(strFile.startsWith(m_dir.path() + "/Picture/")) << strFile.toStdString();
    std::string out;
    // Another program reads the file, so the format and the size are confirmed without the code
    // that wrote them.
    ASSERT_EQ(
        kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height", "-of", "csv=p=0", strFile.toStdString()},
                             &out),
        0);
    // The line break at the end of the program's output is cut off first. The size is that of the
    // stream, 320 by 240, not that of the cell on the screen.
    EXPECT_EQ(out.substr(0, out.find_last_not_of("\r\n") + 1), "mjpeg,320,240");
    // Saved silently: its row has neither reason nor remark.
    const std::vector<std::string> rows = component.Rows("nType, szFileName, szCatchReason, szRemark");
    ASSERT_EQ(rows.size(), 1u);
    // The type is 1 for this JPEG. The two bars at the end enclose and follow empty columns, the
    // reason and the remark.
    EXPECT_EQ(rows[0], "1|" + QFileInfo(strFile).fileName().toStdString() + "||");
}

// The operator sees the picture with its channel, gives a reason and a remark,
// and only then is the file written, with its row in the local database; a
// remark with markup is refused first.
TEST_F(LiveGrid, SnapshotDialogAsksBeforeSaving)
{
    GXM::QSnapPic snap;
    SnapPictures component(&m_render, m_dir.path());
    ASSERT_EQ(snap.SetPicAccessComponent(&component.pictures), 0);
    snap.SetUploadPath(m_dir.path() + "/Picture");
    snap.SetShowDialog(true);
    snap.SetOperator("operator one");
    // The message boxes are answered with Ok by the callback, which notes their texts. Otherwise a
    // box would wait for a user who is not there.
    std::vector<QString> boxes;
    auto pBoxes =
        std::make_unique<guitest::ProgramServices>(guitest::AsOperator([&boxes](QMessageBoxEx& box) {
            boxes.push_back(box.m_txtMsg->text());
            return GXM::Answer::Ok;
        }));
    ASSERT_EQ(m_pWnd->SetSnapPicture(&snap), 0);
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(3), 1, 1, 0, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    ASSERT_EQ(m_pWnd->CapturePicture(0), 0);
    // The dialog opens only after the picture has been taken, so it may not exist yet when
    // CapturePicture returns. The pointer is tested before it is used.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return snap.Dialog() != nullptr && snap.Dialog()->isVisible(); }, 30000));
    GXM::QSnapPicCtrl* pDialog = snap.Dialog();
    EXPECT_TRUE(snap.LastFile().isEmpty()) << "nothing written before Save";
    EXPECT_EQ(pDialog->m_editPictureSize->text(), "320*240");
    EXPECT_EQ(pDialog->m_editOperatorName->text(), "operator one");
    // The name is kept, because the file name and the database row must both contain it later.
    const QString strChannel = pDialog->Channel().strChannelName;
    EXPECT_FALSE(strChannel.isEmpty());
    QApplication::processEvents();
    const QImage shot = pDialog->grab().toImage();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    shot.save(QString(KVA_ARTEFACT_DIR) + "/snapshot-dialog.png");
    // The stretched video fills the picture area: not the black of an empty one.
    const QImage area = pDialog->m_pPicDisplay->grab().toImage();
    // One point in every 40 by 40 pixels is tested. A brightness above 40 counts as lit, and more
    // than 10 such points are needed, so an empty black area fails.
    int nLit = 0;
    for (int y = 10; y < area.height(); y += 40)
        for (int x = 10; x < area.width(); x += 40)
            nLit += qGray(area.pixel(x, y)) > 40 ? 1 : 0;
    EXPECT_GT(nLit, 10);

    QTest::mouseClick(pDialog->m_editCaptureRemark->viewport(), Qt::LeftButton);
    pDialog->m_editCaptureRemark->setPlainText("<img src=x>");
    // The refused save leaves everything as it was: one message, the dialog still open, no file
    // and no row. The operator can correct the remark and try again.
    pDialog->m_btnSave->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Can't fill in \"");
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_TRUE(snap.LastFile().isEmpty());
    EXPECT_TRUE(component.Rows("nID").empty());

    // Entry 1 of the reasons is the one that LastReason and the row give back below.
    pDialog->m_comboReason->setCurrentIndex(1);
    pDialog->m_editCaptureRemark->setPlainText("gate left open");
    pDialog->m_btnSave->click();
    pBoxes.reset();
    EXPECT_FALSE(pDialog->isVisible());
    const QString strFile = snap.LastFile();
    ASSERT_TRUE(QFileInfo(strFile).isFile()) << strFile.toStdString();
    // The file name is made with the channel's name, so a picture can be found by its camera.
    EXPECT_TRUE(QFileInfo(strFile).fileName().contains(strChannel)) << strFile.toStdString();
    EXPECT_EQ(snap.LastReason(), "ararm");
    EXPECT_EQ(snap.LastRemark(), "gate left open");
    QImage saved;
    ASSERT_TRUE(saved.load(strFile));
    EXPECT_EQ(saved.size(), QSize(320, 240));
    // The row keeps what the operator gave, beside the picture's channel and file.
    const std::vector<std::string> rows =
        component.Rows("szCatchReason, szRemark, szChnlTitle, szFilePath, szFileName, nLenth");
    ASSERT_EQ(rows.size(), 1u);
    // The last column is the length in bytes and is compared with the file on the disk. The path
    // column holds the folder alone and the name has a column of its own.
    EXPECT_EQ(rows[0], "ararm|gate left open|" + strChannel.toStdString() + "|" +
                           (m_dir.path() + "/Picture").toStdString() + "|" +
                           QFileInfo(strFile).fileName().toStdString() + "|" +
                           std::to_string(QFileInfo(strFile).size()));

    // Cancel throws the next one away.
    const int nFiles = QDir(m_dir.path() + "/Picture").entryList(QDir::Files).size();
    // The same dialog is used for the next picture. After Cancel, neither the number of files nor
    // the number of rows may have grown.
    ASSERT_EQ(m_pWnd->CapturePicture(0), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pDialog->isVisible(); }, 30000));
    pDialog->m_btnCancel->click();
    EXPECT_EQ(QDir(m_dir.path() + "/Picture").entryList(QDir::Files).size(), nFiles);
    EXPECT_EQ(component.Rows("nID").size(), 1u);
}

// The picture format setting: a BMP of the stream's size, named as such; a
// format the player does not know is kept, and the capture in it refused.
TEST_F(LiveGrid, SnapshotInTheChosenFormat)
{
    GXM::QSnapPic snap;
    SnapPictures component(&m_render, m_dir.path());
    ASSERT_EQ(snap.SetPicAccessComponent(&component.pictures), 0);
    snap.SetUploadPath(m_dir.path() + "/Bmp");
    // The setter takes the value without asking the player, so the refusal comes only with the
    // capture.
    ASSERT_EQ(snap.SetPicFormat(2), 0);
    EXPECT_EQ(snap.PicFormat(), 2);
    QSignalSpy saved(&snap, &GXM::QSnapPic::sgnPictureSaved);
    ASSERT_EQ(m_pWnd->SetSnapPicture(&snap), 0);
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(3), 1, 1, 0, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    EXPECT_EQ(m_pWnd->CapturePicture(0), -1) << "the player refuses the format";
    // The format can be changed while the video plays, and the next capture uses it without
    // reopening the cell.
    ASSERT_EQ(snap.SetPicFormat(GXM::QSnapPic::kBmp), 0);
    ASSERT_EQ(m_pWnd->CapturePicture(0), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return saved.size() == 1; }, 30000));
    const QString strFile = snap.LastFile();
    EXPECT_TRUE(strFile.endsWith(".bmp")) << strFile.toStdString();
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A BMP file begins with the letters BM, so the content is checked as well as the ending of
    // the name.
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    QImage picture;
    ASSERT_TRUE(picture.load(strFile));
    EXPECT_EQ(picture.size(), QSize(320, 240));
    // A BMP has the type 0, where the JPEG had 1. The single row also shows that the refused
    // capture left none.
    EXPECT_EQ(component.Rows("nType"), std::vector<std::string>{"0"});
}

// A series asked for while one runs is refused with a reason; once it is done
// the next one is taken. A series is never shown in the capture dialog; the
// component writes its pictures and their rows.
TEST_F(LiveGrid, OneSnapshotSeriesAtATime)
{
    GXM::QSnapPic snap;
    SnapPictures component(&m_render, m_dir.path());
    ASSERT_EQ(snap.SetPicAccessComponent(&component.pictures), 0);
    const QString strFolder = m_dir.path() + "/Series";
    snap.SetUploadPath(strFolder);
    // The dialog is switched on so that the test can show that a series passes it by.
    snap.SetShowDialog(true);
    // The second number is how many pictures a series has; the file counts below, 3 and then 6,
    // follow from it.
    ASSERT_EQ(snap.SetContinuousCount(300, 3), 0);
    QSignalSpy failures(&snap, &GXM::QSnapPic::sgnPictureFailed);
    QSignalSpy saved(&snap, &GXM::QSnapPic::sgnPictureSaved);
    ASSERT_EQ(m_pWnd->SetSnapPicture(&snap), 0);
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(3), 1, 1, 0, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    auto files = [&] { return QDir(strFolder).entryList(QDir::Files).size(); };

    // The two calls follow each other without a turn of the event loop, so the first series is
    // sure to be running when the second is asked for.
    ASSERT_EQ(m_pWnd->ContinueCapturePicture(0), 0);
    EXPECT_EQ(m_pWnd->ContinueCapturePicture(0), -1);
    ASSERT_EQ(failures.size(), 1);
    // The refusal is both returned and signalled, with the reason as the second argument of the
    // signal.
    EXPECT_EQ(failures.at(0).at(1).toString(), "Be multisnaping ,please wait!");
    ASSERT_TRUE(live_test::WaitFor([&] { return !snap.SeriesRunning(); }, 30000))
        << "ends with its last picture";
    EXPECT_EQ(files(), 3);
    // The signals may come after the series has ended, so they are waited for, while the files are
    // already counted.
    EXPECT_TRUE(live_test::WaitFor([&] { return saved.size() == 3; }, 30000)) << "each picture told";
    EXPECT_EQ(component.Rows("nID").size(), 3u);
    // A null dialog means that it was not even created, which says more than that it is hidden.
    EXPECT_EQ(snap.Dialog(), nullptr);
    ASSERT_EQ(m_pWnd->ContinueCapturePicture(0), 0);
    // The second series adds its 3 pictures to the 3 in the folder, so no file is overwritten, and
    // the number of failures stays at 1.
    EXPECT_TRUE(live_test::WaitFor([&] { return files() == 6; }, 30000));
    EXPECT_EQ(failures.size(), 1);
}

TEST_F(LiveGrid, StreamInformationAndPlayingChannels)
{
    ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
    // Cells 0 and 1 show the same camera with different stream types, and cell 2 shows another.
    // The channel counts at the end depend on this.
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(0), 2, 1, 0, true), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(0), 1, 1, 1, true), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(WndChannel(1), 1, 1, 2, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(1) && Playing(2); }, 60000));
    // The text is filled in some time after the first picture, so playing alone does not promise
    // it.
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_pWnd->CellInfoText(0).isEmpty(); }));
    const QString strInfo = m_pWnd->CellInfoText(0);
    // Only the beginning and the end are compared, as the bit rate between them changes from
    // moment to moment.
    EXPECT_TRUE(strInfo.startsWith("Assist Stream(")) << strInfo.toStdString();
    EXPECT_TRUE(strInfo.endsWith("kbps, 320*240)")) << strInfo.toStdString();
    // The tool strip comes over the playing cell the mouse rests on, with its stream text.
    auto* pBar = qobject_cast<GXM::QRealMonitorWndBtnMgr*>(m_pWnd->BtnMgr());
    ASSERT_NE(pBar, nullptr);
    // The signal stands in for the mouse, so the test does not depend on where the real pointer
    // is.
    emit m_pWnd->SmartWnd()->sgnEnterEvent(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->isVisible(); }));
    EXPECT_TRUE(pBar->Btn(GXM::QRealMonitorWndBtnMgr::BtnClose)->isEnabled());
    EXPECT_TRUE(pBar->Btn(GXM::QRealMonitorWndBtnMgr::BtnPic)->isEnabled());
    // The strip's text may be newer than the one read before, with another bit rate, so only the
    // first six letters are compared.
    EXPECT_EQ(pBar->TitleLabel()->text().left(6), strInfo.left(6));
    emit m_pWnd->SmartWnd()->sgnEnterEvent(3);
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->isHidden(); })) << "no strip over an empty cell";
    std::vector<std::string> channels;
    m_pWnd->GetPlayingChannels(channels, false);
    // With false a camera shown twice counts once, which gives 2; with true each playing cell
    // counts, which gives 3. The list is emptied in between so that the second count stands alone.
    EXPECT_EQ(channels.size(), 2u);
    channels.clear();
    m_pWnd->GetPlayingChannels(channels, true);
    EXPECT_EQ(channels.size(), 3u);
}

TEST(QRealMonitorWndTexts, ErrorTextsFollowTheCodeTable)
{
    struct Row {
        int nCode;
        int nKind;
        const char* pszText;
    };
    // The kind chooses between texts for code 0: waiting, none, reconnected or opened. The other
    // codes are tried with kind 0. A code without a text of its own, such as 99 or -3, falls back
    // to the general failure text.
    const Row rows[] = {
        {0, 0, "waitting for video"},
        {0, 1, ""},
        {0, 2, "video reconnect successfull"},
        {0, 7, "video open  successfull"},
        {1, 0, "Client Exception"},
        {13, 0, "Server Exception"},
        {7, 0, "No device right"},
        {10, 0, "Device is offline"},
        {16, 0, "Unknow Session"},
        {1000555, 0, "video has been locked"},
        {99, 0, "Fail to open video"},
        {-3, 0, "Fail to open video"},
    };
    // EXPECT lets the loop go on after a wrong text, and the code in the message tells which row
    // it was.
    for (const Row& row : rows)
        EXPECT_EQ(QRealMonitorWnd::GetErrorText(row.nCode, row.nKind).toStdString(), row.pszText)
            << row.nCode;
}

TEST(QRealMonitorWndBasics, SelectionMovesInSquareGridsOnly)
{
    QRealMonitorWnd wnd;
    ASSERT_EQ(wnd.InitWndCount(64), 0);
    struct Row {
        int nSplit;
        int nFrom;
        int nDirection;
        int nTo;
    };
    // The directions are 0 up, 1 down, 2 left and 3 right. In a split of 9, cell 4 goes up to 1
    // and down to 7, and a move over the edge, as from 7 down or 8 right, stays. In a split of 16
    // a step down adds 4, so 5 becomes 9. In the uneven split of 6, up and down do nothing, while
    // right still goes from 3 to 4.
    const Row rows[] = {{9, 4, 0, 1}, {9, 4, 1, 7}, {9, 7, 1, 7}, {9, 4, 2, 3},  {9, 8, 3, 8},
                        {6, 3, 0, 3}, {6, 3, 1, 3}, {6, 3, 3, 4}, {16, 5, 1, 9}, {16, 0, 2, 0}};
    for (const Row& row : rows) {
        // The split is set anew for each row, and the selection after it, so no row depends on
        // where the one before ended.
        ASSERT_EQ(wnd.SetSplitNum(row.nSplit), 0);
        wnd.SelectWnd(row.nFrom);
        wnd.MoveSelection(row.nDirection);
        EXPECT_EQ(wnd.SmartWnd()->GetFocusWnd(), row.nTo)
            << row.nSplit << " " << row.nFrom << " " << row.nDirection;
    }
    // Null components are refused, so the grid is still without them when OpenVideo is tried next.
    EXPECT_EQ(wnd.SetRealStreamComponent(nullptr, nullptr), -7001);
    EXPECT_EQ(wnd.OpenVideo("A$1$0$0", 1, 1, 0, true), -7001) << "no components";
    // 64 is one past the last cell. It is tried with null and then with a real record, so the
    // second call shows that the number alone is enough for a refusal; cell 3 then takes the same
    // record.
    EXPECT_EQ(wnd.SetWndInfo(64, nullptr), -1);
    Grid::WndInfo info;
    EXPECT_EQ(wnd.SetWndInfo(64, &info), -1);
    EXPECT_EQ(wnd.SetWndInfo(3, &info), 0);
    wnd.show();
    ASSERT_TRUE(live_test::WaitFor([&] { return wnd.isVisible(); }));
    // The grid must be on the screen before it is closed, or the check that it stays visible would
    // prove nothing.
    wnd.close();
    EXPECT_TRUE(wnd.isVisible()) << "a close leaves it open";
}

}  // namespace
