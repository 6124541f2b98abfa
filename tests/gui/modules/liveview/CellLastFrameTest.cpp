// The last pictures of live cells while a tour or plan replaces their video:
// the real live-stream component plays GStreamer's bars from the platform
// simulator's RTSP address, the render component decodes them into the
// cells, a closing cell asks for its last frame as JPEG and paints it as its
// own picture until the next stream draws.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/QSmartWndVideo.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using GXM::QRealMonitorWnd;
namespace Grid = GXM::Grid;

// One device with four channels, DEV1$1$0$0 to DEV1$1$0$3. The ids must stay equal to those
// Channel() composes, as the tests open cells by them.
std::string LastFrameOrganisation()
{
    std::string channels;
    for (int c = 0; c < 4; ++c) {
        channels += "<Channel id=\"DEV1$1$0$" + std::to_string(c) + "\" name=\"cam" + std::to_string(c) +
                    "\" channelType=\"1\" rights=\"1\"/>";
    }
    return "<Organization><Department coding=\"001\"><Device id=\"DEV1\"/></Department><Devices>"
           "<Device id=\"DEV1\" name=\"dev1\" status=\"1\" type=\"1\"><UnitNodes type=\"1\">" +
           channels + "</UnitNodes></Device></Devices></Organization>";
}

QString Channel(int n)
{
    return QString("DEV1$1$0$%1").arg(n);
}

class CellLastFrame : public live_test::LivePeersTest<CellLastFrame> {
public:
    // LivePeersTest takes this class as its template argument, so what it needs from the fixture
    // is static and can be had without an object.
    static std::string Organisation() { return LastFrameOrganisation(); }
    static std::vector<live_test::LivePeers::Server> Servers() { return {{false}}; }

protected:
    void SetUp() override
    {
        // A fatal assertion only leaves the function it stands in, so each helper is wrapped to
        // stop SetUp too. The base goes first: MakeGrid is handed its stream, render and device
        // components.
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(
            grid_test::MakeGrid(m_pWnd, m_dir.path(), 4, 4, &m_stream, m_render, &m_info));
        ASSERT_TRUE(live_test::Show(*m_pWnd, 800, 600));
    }
    void TearDown() override
    {
        // The grid uses the base's components, so it is closed before the base takes them down.
        grid_test::CloseGrid(m_pWnd);
        LivePeersTest::TearDown();
    }

    // Gives -1 for a cell that could not be copied.
    int State(int n)
    {
        Grid::WndInfo info;
        return m_pWnd->CopyCell(n, info) ? info.nVideoState : -1;
    }
    QImage Grab(int n) { return m_pWnd->GetWndHwnd(n)->grab().toImage(); }
    // The finished state alone does not prove a picture, so the surface must hold a frame too. The
    // null test comes before HasFrame().
    bool PlayerDraws(int n)
    {
        GXM::QCellVideoSurface* pSurface = m_pWnd->CellSurface(n);
        return State(n) == Grid::OpenVideo_Result_Complete && pSurface != nullptr && pSurface->HasFrame();
    }
    int PictureItems(int n) { return m_pWnd->SmartWnd()->Cell(n)->MainVideo()->PixmapItemCount(); }
    // The cell paints a kept picture of the pattern, not the player's.
    bool ShowsKeptPicture(int n)
    {
        // Bars alone prove nothing, as the live video shows the same pattern. Only an empty player
        // surface together with exactly one pixmap item tells the kept picture from the stream.
        return !m_pWnd->CellSurface(n)->HasFrame() && PictureItems(n) == 1 && live_test::ShowsBars(Grab(n));
    }
    // The channel comes first and the cell second: OpenAndWait(1, 2) plays channel 1 in cell 2.
    // Callers wrap the call, as its fatal assertions return only from here.
    void OpenAndWait(int nChannel, int n)
    {
        ASSERT_EQ(m_pWnd->OpenVideo(Channel(nChannel), 1, 1, n, true), 0);
        ASSERT_TRUE(
            live_test::WaitFor([&] { return PlayerDraws(n) && live_test::ShowsBars(Grab(n)); }, 60000))
            << "cell " << n << " state " << State(n);
    }

    // Declared before the window and so destroyed after it: the folder given to MakeGrid outlives
    // the grid.
    QTemporaryDir m_dir;
    std::unique_ptr<QRealMonitorWnd> m_pWnd;
};

TEST_F(CellLastFrame, AClosedCellKeepsItsLastPictureUntilTheNextStreamDraws)
{
    m_pWnd->SetTaskLastFrameMode(true);
    m_pWnd->SetTourRunning(true);
    ASSERT_NO_FATAL_FAILURE(OpenAndWait(0, 0));

    ASSERT_EQ(m_pWnd->CloseVideoByWnd(0), 0);
    // The cell is free as soon as the close returns, while its picture arrives later and has to be
    // waited for.
    EXPECT_EQ(State(0), Grid::OpenVideo_None);
    EXPECT_TRUE(Peers().WaitOpenStreams(0)) << Peers().OpenStreams();
    // The values streamed into an assertion are evaluated only when it fails, so the grab is saved
    // to the temporary folder only then.
    ASSERT_TRUE(live_test::WaitFor([&] { return ShowsKeptPicture(0); }))
        << "items " << PictureItems(0) << ", player's picture " << m_pWnd->CellSurface(0)->HasFrame()
        << ", bars " << live_test::ShowsBars(Grab(0)) << ", saved "
        << Grab(0).save(QDir::tempPath() + "/kept-frame.png");
    EXPECT_TRUE(m_pWnd->CellTitle(0).isEmpty());
    // This counts entries still held for a cell, not painted pictures: it is 0 here while
    // PictureItems(0) is 1.
    EXPECT_EQ(m_pWnd->LastFramePicCount(), 0) << "a shown picture is freed";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pWnd->grab().save(QString(KVA_ARTEFACT_DIR) + "/live-last-frame.png");

    // The next stream's request leaves the picture; its first frame takes it away.
    ASSERT_EQ(m_pWnd->OpenVideo(Channel(1), 1, 1, 0, true), 0);
    EXPECT_EQ(PictureItems(0), 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return PlayerDraws(0); }, 60000)) << State(0);
    // Checked without waiting: once the player has drawn, the kept picture must be gone already.
    EXPECT_EQ(PictureItems(0), 0);
    EXPECT_TRUE(live_test::WaitFor([&] { return live_test::ShowsBars(Grab(0)); }));

    // Replacing a playing cell asks for its last picture on the way.
    ASSERT_EQ(m_pWnd->OpenVideo(Channel(2), 1, 1, 0, true), 0);
    // The entry exists from the request on, before any JPEG has come. That is why a count of 0
    // right after a close proves that nothing was asked for.
    EXPECT_EQ(m_pWnd->LastFramePicCount(), 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return PlayerDraws(0) && m_pWnd->LastFramePicCount() == 0; }, 60000))
        << "state " << State(0) << " pictures " << m_pWnd->LastFramePicCount();
    EXPECT_TRUE(live_test::WaitFor([&] { return PictureItems(0) == 0; }))
        << "no picture stays behind the video";
}

TEST_F(CellLastFrame, OnlyATourOrPlanWithTheSettingKeepsThePicture)
{
    // The setting and a running tour or plan are needed together. Row one has the setting and a
    // plan, row two a tour without the setting, row three the setting with neither.
    const struct {
        bool bTour;
        bool bPlan;
        bool bKeep;
        bool bKept;
    } rows[] = {
        {false, true, true, true},
        {true, false, false, false},
        {false, false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "tour " << row.bTour << " plan " << row.bPlan << " keep " << row.bKeep);
        m_pWnd->SetTourRunning(row.bTour);
        m_pWnd->SetPlanRunning(row.bPlan);
        m_pWnd->SetTaskLastFrameMode(row.bKeep);
        ASSERT_NO_FATAL_FAILURE(OpenAndWait(0, 1));
        ASSERT_EQ(m_pWnd->CloseVideoByWnd(1), 0);
        if (row.bKept) {
            EXPECT_TRUE(live_test::WaitFor([&] { return ShowsKeptPicture(1); }));
        } else {
            EXPECT_EQ(m_pWnd->LastFramePicCount(), 0) << "nothing asked for";
            EXPECT_FALSE(m_pWnd->CellSurface(1)->HasFrame());
            EXPECT_FALSE(live_test::ShowsBars(Grab(1)));
        }
        // The rows share cell 1, so each ends with an empty cell and a kept picture cannot pass
        // into the next.
        ASSERT_EQ(m_pWnd->CloseAllVideo(0), 0);
        EXPECT_FALSE(live_test::ShowsBars(Grab(1))) << "closing all clears every cell";
    }
}

TEST_F(CellLastFrame, APictureNotShownIsFreedWhenAllCellsClose)
{
    m_pWnd->SetTaskLastFrameMode(true);
    m_pWnd->SetTourRunning(true);
    ASSERT_NO_FATAL_FAILURE(OpenAndWait(0, 2));
    // Counted on this thread after the window's own slot, which was connected first.
    int nArrived = 0;
    // Destroyed before nArrived, which ends the connection before the counter it writes to is
    // gone.
    QObject context;
    QObject::connect(
        m_pWnd.get(), &QRealMonitorWnd::sgnLastFramePic, &context, [&] { ++nArrived; }, Qt::QueuedConnection);
    ASSERT_EQ(m_pWnd->CloseVideoByWnd(2), 0);
    // The tour ends before the picture comes: it is refused and waits in the list.
    m_pWnd->SetTourRunning(false);
    // When the counter moves, the window's own slot has already had its turn, so the checks below
    // need no wait.
    ASSERT_TRUE(live_test::WaitFor([&] { return nArrived == 1; }));
    EXPECT_EQ(m_pWnd->LastFramePicCount(), 1);
    EXPECT_EQ(PictureItems(2), 0);
    ASSERT_EQ(m_pWnd->CloseAllVideo(0), 0);
    EXPECT_EQ(m_pWnd->LastFramePicCount(), 0);

    // Turned off, the window lets go of the render component's events: a close asks for nothing.
    m_pWnd->SetTaskLastFrameMode(false);
    // The tour runs again, so only the setting can be the reason for the zero below.
    m_pWnd->SetTourRunning(true);
    ASSERT_NO_FATAL_FAILURE(OpenAndWait(1, 2));
    ASSERT_EQ(m_pWnd->CloseVideoByWnd(2), 0);
    EXPECT_EQ(m_pWnd->LastFramePicCount(), 0);
}

TEST_F(CellLastFrame, CellsAreFoundBySession)
{
    // Cell 0 plays as well, so a search that simply gave back the first playing cell would fail.
    ASSERT_NO_FATAL_FAILURE(OpenAndWait(0, 0));
    ASSERT_NO_FATAL_FAILURE(OpenAndWait(3, 3));
    Grid::WndInfo playing;
    ASSERT_TRUE(m_pWnd->CopyCell(3, playing));
    Grid::WndInfo found;
    EXPECT_EQ(m_pWnd->CopyWndInfoBySession(playing.nSession, &found), 0);
    EXPECT_EQ(found.nWndIndex, 3);
    EXPECT_EQ(found.strChannelId, Channel(3));
    EXPECT_EQ(found.nPort, playing.nPort);
    for (int nSession : {0, -1, playing.nSession + 1000})
        EXPECT_EQ(m_pWnd->CopyWndInfoBySession(nSession, &found), -1) << nSession;
    // The session is a valid one here, so the -1 can only come from the null target.
    EXPECT_EQ(m_pWnd->CopyWndInfoBySession(playing.nSession, nullptr), -1);
}

}  // namespace
