// Live cells against cameras that do not play as the platform's own media
// servers do, end to end: logged in to the platform simulator through the real
// SDK, the cells open GStreamer's RTSP servers through media transit, and each
// shows in a plain sentence what the operator can do nothing else to learn: a
// format the player cannot show, a server's refusal, a camera that went silent.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/RenderImp.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>

namespace {

using GXM::QRealMonitorWnd;
namespace Grid = GXM::Grid;

// One device of four cameras; each takes the server of its number.
const char* kFaultsOrg =
    R"(<Organization><Department coding="001"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$0" name="mjpeg" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$1" name="tcp only" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$2" name="two tracks" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$3" name="stalls" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$4" name="sound only" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$5" name="sound first" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)";

enum {
    kJpegCell = 0,
    kTcpOnlyCell = 1,
    kTwoTracksCell = 2,
    kStallCell = 3,
};
// Channels past the grid's four cells.
enum { kSoundOnlyChannel = 4, kSoundFirstChannel = 5 };

QString FaultChannel(int n)
{
    return QString("DEV1$1$0$%1").arg(n);
}

class CellStreamFaults : public live_test::LivePeersTest<CellStreamFaults> {
public:
    static std::string Organisation() { return kFaultsOrg; }
    static std::vector<live_test::LivePeers::Server> Servers()
    {
        auto camera = [](std::vector<std::string> options) {
            live_test::LivePeers::Server server;
            server.camera = std::move(options);
            return server;
        };
        return {camera({"--codec", "jpeg"}), camera({"--tcp-only"}),   camera({"--two-tracks"}),
                camera({"--codec", "h264"}), camera({"--audio-only"}), camera({"--audio-first"})};
    }

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());
        // The render's clock stands still unless a case moves it.
        m_render.Imp()->SetClock([this] { return m_nNowMs.load(); });
        ASSERT_EQ(0, m_stream.SetReGetStreamTime(1000));
        ASSERT_NO_FATAL_FAILURE(
            grid_test::MakeGrid(m_pWnd, m_dir.path(), 4, 4, &m_stream, m_render, &m_info));
        ASSERT_TRUE(live_test::Show(*m_pWnd, 800, 600));
    }
    void TearDown() override
    {
        grid_test::CloseGrid(m_pWnd);
        LivePeersTest::TearDown();
    }

    Grid::WndInfo Cell(int n) { return grid_test::Cell(*m_pWnd, n); }
    bool Playing(int n) { return grid_test::Playing(*m_pWnd, n, true); }
    QImage Grab(int n) { return m_pWnd->GetWndHwnd(n)->grab().toImage(); }
    // The cell draws its text over black: some light pixels, no bars.
    void ExpectTextOnly(int n)
    {
        const QImage image = Grab(n);
        EXPECT_FALSE(live_test::ShowsBars(image)) << "cell " << n << " shows its text, not a picture";
        int nLight = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                nLight += qGray(image.pixel(x, y)) > 150;
        EXPECT_GT(nLight, 10) << "cell " << n << " draws its text";
        EXPECT_EQ(qGray(image.pixel(image.width() / 2, 4)), 0) << "the background stays black";
    }
    // Returns once what the render has posted so far has reached the window: a
    // picture request of no port goes through the render's one message thread
    // behind it, then a call queued on the GUI thread behind the window's own.
    bool RenderSettled()
    {
        std::atomic<bool> seen{false};
        const GXM::RenderMsgCallBack marker = [](int, const GXM::RenderMsg* pMsg, void* pUser) {
            if (pMsg != nullptr && pMsg->nType == GXM::RenderMsg::kGetPicBuf && pMsg->nPort == kNoPort)
                static_cast<std::atomic<bool>*>(pUser)->store(true);
            return 0;
        };
        const std::shared_ptr<GXM::RenderImp> pRender = m_render.Imp();
        pRender->AddMsgListener(marker, &seen);
        pRender->GetPicBuf(kNoPort, nullptr, 0, nullptr, 1);
        const bool bThrough = live_test::WaitFor([&] { return seen.load(); }, 60000);
        pRender->RemoveMsgListener(marker, &seen);
        bool bRan = false;
        QMetaObject::invokeMethod(
            m_pWnd.get(), [&] { bRan = true; }, Qt::QueuedConnection);
        return bThrough && live_test::WaitFor([&] { return bRan; }, 60000);
    }
    static constexpr int kNoPort = -7;
    void Shoot(const QString& strName)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        m_pWnd->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + strName);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QRealMonitorWnd> m_pWnd;
    std::atomic<int64_t> m_nNowMs{1000000};
};

TEST_F(CellStreamFaults, AnMjpegCameraIsSaidToBeInAFormatThatIsNotSupported)
{
    ASSERT_EQ(m_pWnd->OpenVideo(FaultChannel(kJpegCell), 1, 1, kJpegCell, true), 0);
    const QString strText = "This camera's video format is not supported.";
    // The player may tell the format before the cell has taken the stream's first data.
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            return m_pWnd->CellTitle(kJpegCell) == strText &&
                   Cell(kJpegCell).nVideoState == Grid::OpenVideo_Result_Complete;
        },
        60000))
        << m_pWnd->CellTitle(kJpegCell).toStdString() << ", state " << Cell(kJpegCell).nVideoState;
    // The stream runs (its first data came) and stays said so, past the time a
    // picture takes: a block taken after the clock passed it, and all that the
    // render posted, have reached the cell, and nothing is drawn.
    m_nNowMs += GXM::RenderImp::kNoVideoMs;
    const int nPort = Cell(kJpegCell).nPort;
    const int64_t nTaken = m_render.Imp()->TakenBlocks(nPort);
    ASSERT_GE(nTaken, 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_render.Imp()->TakenBlocks(nPort) > nTaken; }, 60000));
    ASSERT_TRUE(RenderSettled());
    EXPECT_EQ(m_pWnd->CellTitle(kJpegCell).toStdString(), strText.toStdString());
    EXPECT_FALSE(m_pWnd->CellSurface(kJpegCell)->HasFrame());
    Shoot("live-cell-mjpeg.png");
    ExpectTextOnly(kJpegCell);
    EXPECT_EQ(m_pWnd->CloseVideoByWnd(kJpegCell), 0);
}

// A camera that sets up its sound track alone, or first for the whole stream: its A-law packets come,
// the stream has its first data, and once the render's clock has passed the time a picture takes to
// come with none, the cell says there is no video. A camera with video is never said to have none.
TEST_F(CellStreamFaults, ACameraSendingSoundAloneIsSaidToSendNoVideo)
{
    const QString strText = "This camera sends no video.";
    ASSERT_EQ(m_pWnd->OpenVideo(FaultChannel(kStallCell), 1, 1, kStallCell, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(kStallCell); }, 60000))
        << m_pWnd->CellTitle(kStallCell).toStdString();
    // The grid has four cells: the sound cameras play in the first two.
    const int nCells[] = {0, 1};
    for (int nCell : nCells) {
        const int nChannel = nCell == 0 ? kSoundOnlyChannel : kSoundFirstChannel;
        SCOPED_TRACE(nChannel);
        ASSERT_EQ(m_pWnd->OpenVideo(FaultChannel(nChannel), 1, 1, nCell, true), 0);
        ASSERT_TRUE(live_test::WaitFor(
            [&] { return Cell(nCell).nVideoState == Grid::OpenVideo_Result_Complete; }, 60000))
            << m_pWnd->CellTitle(nCell).toStdString() << ", state " << Cell(nCell).nVideoState;
        EXPECT_NE(m_pWnd->CellTitle(nCell), strText) << "not while the clock stands";
        // Each look moves the clock past the wait, so that the data after the first decides.
        ASSERT_TRUE(live_test::WaitFor(
            [&] {
                m_nNowMs += GXM::RenderImp::kNoVideoMs;
                return m_pWnd->CellTitle(nCell) == strText;
            },
            60000))
            << m_pWnd->CellTitle(nCell).toStdString();
        EXPECT_TRUE(m_pWnd->GetWndHwnd(nCell)->isVisible());
        ExpectTextOnly(nCell);
        EXPECT_EQ(Cell(nCell).nVideoState, Grid::OpenVideo_Result_Complete) << "said, not reopened";
        EXPECT_FALSE(m_pWnd->CellSurface(nCell)->HasFrame());
    }
    Shoot("live-cell-sound-only.png");
    EXPECT_NE(m_pWnd->CellTitle(kStallCell), strText);
    EXPECT_TRUE(live_test::ShowsBars(Grab(kStallCell)));
    for (int nCell : {nCells[0], nCells[1], int(kStallCell)})
        EXPECT_EQ(m_pWnd->CloseVideoByWnd(nCell), 0);
}

// Over UDP a server that sends over TCP only refuses the set-up; the cell says why and keeps asking,
// and once TCP is chosen the video comes.
TEST_F(CellStreamFaults, ATcpOnlyServersRefusalIsShownAndTheCellPlaysOnceTcpIsChosen)
{
    ASSERT_EQ(0, m_stream.SetDefaultMediaTran(0, 3));
    ASSERT_EQ(m_pWnd->OpenVideo(FaultChannel(kTcpOnlyCell), 1, 1, kTcpOnlyCell, true), 0);
    const QString strText = "The server refused the video: unsupported transport; switch TCP/UDP.";
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellTitle(kTcpOnlyCell) == strText; }, 60000))
        << m_pWnd->CellTitle(kTcpOnlyCell).toStdString();
    EXPECT_EQ(Cell(kTcpOnlyCell).nFailure, Grid::Failure_OpenFailed);
    Shoot("live-cell-tcp-only.png");
    ExpectTextOnly(kTcpOnlyCell);
    // Asked again, as a failed open is, while the device is online.
    const int nAsked = Requests();
    ASSERT_TRUE(live_test::WaitFor([&] { return Requests() >= nAsked + 2; }, 60000)) << Requests();
    EXPECT_TRUE(m_pWnd->ReopenTimerActive());

    ASSERT_EQ(0, m_stream.SetDefaultMediaTran(1, 3));
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(kTcpOnlyCell); }, 60000))
        << m_pWnd->CellTitle(kTcpOnlyCell).toStdString();
    EXPECT_TRUE(live_test::WaitFor([&] { return live_test::ShowsBars(Grab(kTcpOnlyCell)); }));
    EXPECT_EQ(m_pWnd->CloseVideoByWnd(kTcpOnlyCell), 0);
}

TEST_F(CellStreamFaults, AServerThatWantsEachTrackSetUpSaysSo)
{
    ASSERT_EQ(m_pWnd->OpenVideo(FaultChannel(kTwoTracksCell), 1, 1, kTwoTracksCell, true), 0);
    const QString strText = "The server refused the video: stream not found.";
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellTitle(kTwoTracksCell) == strText; }, 60000))
        << m_pWnd->CellTitle(kTwoTracksCell).toStdString();
    Shoot("live-cell-two-tracks.png");
    ExpectTextOnly(kTwoTracksCell);
    EXPECT_EQ(m_pWnd->CloseVideoByWnd(kTwoTracksCell), 0);
}

// The camera stops sending and keeps its connection: after the set time the cell shows the loss, and
// it plays again once the camera sends again.
TEST_F(CellStreamFaults, ACameraThatGoesSilentIsShownLostAndComesBack)
{
    constexpr int kNoMediaMs = 2000;
    ASSERT_EQ(0, m_stream.SetNoMediaTimeOut(kNoMediaMs));
    ASSERT_EQ(m_pWnd->OpenVideo(FaultChannel(kStallCell), 1, 1, kStallCell, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(kStallCell); }, 60000))
        << m_pWnd->CellTitle(kStallCell).toStdString();

    // The silence is timed on the stream watch's clock, which StreamWatchClock drives to the set
    // time: the loss is judged here by what the cell shows, never by a duration the case measures
    // (the camera may have sent its last picture well before the signal, on a busy machine). How
    // soon it shows is a figure.
    QElapsedTimer silent;
    silent.start();
    ASSERT_TRUE(Peers().Bars(kStallCell).Signal(SIGUSR1));
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return m_pWnd->CellTitle(kStallCell) == "Session has been removed"; }, 30000))
        << m_pWnd->CellTitle(kStallCell).toStdString();
    RecordProperty("lost_after_ms", int(silent.elapsed()));
    EXPECT_EQ(Cell(kStallCell).nVideoState, Grid::OpenVideo_Result_Failed);
    Shoot("live-cell-silent-camera.png");
    ExpectTextOnly(kStallCell);

    ASSERT_TRUE(Peers().Bars(kStallCell).Signal(SIGUSR2));
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(kStallCell); }, 60000))
        << m_pWnd->CellTitle(kStallCell).toStdString();
    EXPECT_TRUE(live_test::WaitFor([&] { return live_test::ShowsBars(Grab(kStallCell)); }));
    EXPECT_EQ(m_pWnd->CloseVideoByWnd(kStallCell), 0);
}

}  // namespace
