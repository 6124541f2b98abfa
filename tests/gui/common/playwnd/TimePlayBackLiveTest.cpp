// The time playback grid end to end: the playback component asks the
// platform simulator for a device record, media transit plays it from
// GStreamer's RTSP server (a file-backed, seekable recording), the render
// component draws it into the cell, and the grid pauses, resumes, changes
// speed, seeks by a new start and closes from the cell's button.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "MediaServers.h"
#include "PageCallsLog.h"
#include "SimLoginTest.h"
#include "cfl/client/CFLCUStopPlayBack.h"
#include "cfl/client/CFLCUTimePlay.h"
#include "client/components/COprLogHandle.h"
#include "client/media/CPlayback.h"
#include "client/media/Render.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/playwnd/QPlaybackPageCalls.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/playwnd/QTimePlayBackWndBtnMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"

#include <QAbstractButton>

#include <QDir>
#include <QSignalSpy>

#include <memory>
#include <sstream>

namespace {

// The organisation's channel with the playback right.
const char* const kCamera = "DEV1$1$0$2";
// The record's first second in Unix time, shared by the server and the requests. The tests ask for
// offsets 0, 15, 22 and 27 of a record ending at 30, which show red, green, blue and blue.
const uint32_t kRecordStart = 1700000000;

using gui_test::Colour;
using gui_test::RecordServer;

using PageCalls = playwnd_test::PageCallsLog;

// Here the components are the real ones, logged in to the simulator, so a test can check a call in
// three places: the cell's record, the simulator's requests and the record server's log.
class TimePlayBackLive : public gui_test::SimLoginTest {
protected:
    void SetUp() override
    {
        // The record server starts first, because the address given to the simulator contains its
        // port.
        ASSERT_TRUE(m_server.Start());
        // A fatal failure inside a helper ends only that helper; the macro makes SetUp stop there
        // too.
        ASSERT_NO_FATAL_FAILURE(
            StartSim("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/rec/{begintime}"));
        ASSERT_NO_FATAL_FAILURE(LogIn(""));

        // The components are set up from the entity, so this has to follow the login.
        ASSERT_EQ(0, m_info.SetIRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_oprLog.Init(m_entity.get()));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_playback.Init(m_entity.get(), nullptr, 0));
        ASSERT_EQ(0, m_playback.AddListen(&m_listener, true));

        m_pGrid = std::make_unique<GXM::QTimePlayBackWnd>(nullptr, 4);
        ASSERT_EQ(0, m_pGrid->SetSplitNum(4));
        ASSERT_EQ(0, m_pGrid->SetPlaybackComponent(&m_playback, &m_render, &m_oprLog, &m_info, nullptr));
        // The grid gets the same listener that was added to the playback component above, so both
        // work with one object.
        ASSERT_EQ(0, m_pGrid->SetLastPlaybackListener(&m_listener));
        // This log is given the grid, so a click on the close button really stops the cell.
        m_page = std::make_unique<PageCalls>(m_pGrid.get());
        m_pGrid->SetPlayBackCtrl(m_page.get());
        ASSERT_TRUE(live_test::Show(*m_pGrid, 800, 600));
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp stopped early, in which case there may be no grid yet.
        if (m_pGrid) {
            // Cells are stopped while playback and login still work, so their sessions can be
            // closed properly. Stopping a cell that is not playing does no harm.
            for (unsigned i = 0; i < 4; ++i)
                m_pGrid->StopSinglePlay(i);
            m_pGrid->UnInit();
            m_pGrid.reset();
        }
        // The listener comes off only once the grid that used it is gone, and the login is taken
        // down last because the components depend on it.
        m_playback.DeleteListen(&m_listener);
        m_playback.DetachComponent();
        m_render.UnInit();
        m_oprLog.DetachComponent();
        SimLoginTest::TearDown();
    }
    // The tests below read 0 as red, 1 as green and 2 as blue, which tells which third of the
    // record is on show.
    int CellColour(int n) { return Colour(m_pGrid->CellSurface(n)->LastFrame()); }
    int Frames(int n) { return m_pGrid->CellSurface(n)->FrameCount(); }
    // As the page starts a cell: its record, then the start; a playing cell keeps its stream fields.
    int Start(int nFrom)
    {
        // Starting from the cell's present record matters for a seek: a blank record would lose
        // the session and port of the running stream, which the new start has to close.
        GXM::Grid::PlayCtrlInfo record;
        EXPECT_EQ(0, m_pGrid->GetWndInfo(0, &record));
        record.strCameraId = kCamera;
        record.nRecordSource = 2;
        record.nEndTime = int(kRecordStart + 30);
        EXPECT_EQ(0, m_pGrid->SetWndInfo(0, &record));
        // The offset is added to the record's start while the end stays fixed, so Start(15) asks
        // for 1700000015 to 1700000030.
        return m_pGrid->StartSinglePlay(0, QNoDstDateTime::fromTime_t(kRecordStart + uint32_t(nFrom)),
                                        QNoDstDateTime::fromTime_t(kRecordStart + 30), 0);
    }

    RecordServer m_server{kRecordStart};
    GXM::COprLogHandle m_oprLog;
    GXM::Render m_render;
    GXM::CPlayback m_playback;
    GXM::QPlayBackListener m_listener;
    std::unique_ptr<GXM::QTimePlayBackWnd> m_pGrid;
    std::unique_ptr<PageCalls> m_page;
};

TEST_F(TimePlayBackLive, ARecordPlaysPausesChangesSpeedSeeksAndClosesFromTheCellButton)
{
    ASSERT_EQ(0, Start(0));
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 1));
    // The pointer is kept through pause, seek and close, so each step can be checked on the same
    // record.
    const GXM::Grid::PlayCtrlInfo* pCell = m_pGrid->Record(0);
    EXPECT_EQ(1, pCell->nPlayStatus);
    EXPECT_GT(pCell->nPort, 0);
    EXPECT_EQ(int64_t(kRecordStart), pCell->nBeginTime);
    ASSERT_TRUE(live_test::WaitFor([&] { return CellColour(0) == 0; }, 60000))
        << "the first third is red; frames " << Frames(0) << "; server saw " << m_server.Log();

    // The number of requests so far is taken before each command, and WaitRequest looks only from
    // there on. Without it, the PLAY that opened the stream would pass for the one sent by resume.
    size_t nSeen = m_server.Requests().size();
    ASSERT_EQ(0, m_pGrid->PauseWnd(0));
    EXPECT_EQ(2, pCell->nPlayStatus);
    EXPECT_TRUE(m_server.WaitRequest("PAUSE", nSeen));
    nSeen = m_server.Requests().size();
    ASSERT_EQ(0, m_pGrid->ResumeWnd(0));
    EXPECT_EQ(1, pCell->nPlayStatus);
    EXPECT_TRUE(m_server.WaitRequest("PLAY", nSeen));
    // More than ten new frames are asked for, so a few pictures already on their way are not taken
    // for a running stream.
    int nBefore = Frames(0);
    EXPECT_TRUE(live_test::WaitFor([&] { return Frames(0) > nBefore + 10; })) << "pictures flow again";

    // A single step holds the picture until play resumes.
    ASSERT_EQ(0, m_pGrid->StepWnd(0));
    EXPECT_EQ(3, pCell->nPlayStatus);
    // Resume ends stepping just as it ends a pause, bringing status 3 back to 1.
    ASSERT_EQ(0, m_pGrid->ResumeWnd(0));
    EXPECT_EQ(1, pCell->nPlayStatus);
    nBefore = Frames(0);
    EXPECT_TRUE(live_test::WaitFor([&] { return Frames(0) > nBefore + 10; })) << "playing again after a step";

    // Speed goes to the player and, as a new PLAY, to the record server.
    struct Speed {
        // From 1024 to 2048 is one doubling, and from 2048 to 512 two halvings.
        int value;
        const char* what;
    } speeds[] = {{2048, "twice as fast"}, {512, "half as fast"}};
    for (const Speed& speed : speeds) {
        nSeen = m_server.Requests().size();
        ASSERT_EQ(0, m_pGrid->SetWndSpeed(0, speed.value));
        EXPECT_EQ(speed.value, pCell->nSpeed);
        EXPECT_TRUE(m_server.WaitRequest("PLAY", nSeen)) << m_server.Log();
        nBefore = Frames(0);
        EXPECT_TRUE(live_test::WaitFor([&] { return Frames(0) > nBefore + 10; }))
            << speed.what << ", still flowing; server saw " << m_server.Log();
    }
    EXPECT_EQ(-1, m_pGrid->SetWndSpeed(0, 3000)) << "not reachable by doubling and halving";
    // The refused speed must leave the one in force untouched.
    EXPECT_EQ(512, pCell->nSpeed);
    nSeen = m_server.Requests().size();
    ASSERT_EQ(0, m_pGrid->SetWndSpeed(0, 1024));
    EXPECT_EQ(1024, pCell->nSpeed);
    EXPECT_TRUE(m_server.WaitRequest("PLAY", nSeen)) << m_server.Log();

    // A seek is a new start from the chosen time: the old session goes first.
    nSeen = m_server.Requests().size();
    ASSERT_EQ(0, Start(15));
    EXPECT_EQ(1024, pCell->nSpeed);
    // The simulator's counts run over the whole test: one stop for the old session and a second
    // play request for the new one.
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStopPlayBackRequest::kOperation, 1));
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 2));
    const std::vector<platformsim::Received> asked = m_sim.Requests();
    std::vector<std::string> begins;
    for (const platformsim::Received& r : asked)
        if (r.operation == CFLCUTimePlayRequest::kOperation)
            begins.push_back(r.fields.at("begintime"));
    // The start times are compared as a list, so an extra play request or a wrong order would fail
    // as well.
    EXPECT_EQ((std::vector<std::string>{std::to_string(kRecordStart), std::to_string(kRecordStart + 15)}),
              begins);
    EXPECT_TRUE(live_test::WaitFor([&] { return CellColour(0) == 1; }, 60000))
        << "second 15 is in the green third; colour " << CellColour(0);
    // The grid is saved as a picture for looking at after the run, and the folder is made first
    // because saving does not create it.
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pGrid->grab().save(QString(KVA_ARTEFACT_DIR) + "/time-playback-green.png"));

    // The close button of the hovered cell goes through the page.
    m_pGrid->OnSmartWndIn(0);
    m_pGrid->OnHideTimeOut();
    auto* pBar = qobject_cast<GXM::QTimePlayBackWndBtnMgr*>(m_pGrid->BtnMgr());
    ASSERT_NE(nullptr, pBar);
    ASSERT_TRUE(pBar->isVisible());
    auto* pClose = qobject_cast<QAbstractButton*>(pBar->Btn(GXM::QTimePlayBackWndBtnMgr::BtnClose));
    ASSERT_NE(nullptr, pClose);
    ASSERT_TRUE(pClose->isEnabled());
    pClose->click();
    // The log has been filling since SetUp, so exactly two calls also show that nothing before the
    // click went through the page.
    EXPECT_EQ((std::vector<std::string>{"select 0", "close 0"}), m_page->calls);
    // The cell is stopped within the click, so its record can be checked at once, while the
    // request to the simulator is waited for. It is the second stop, the first having come from
    // the seek.
    EXPECT_EQ(0, pCell->nPlayStatus);
    EXPECT_EQ(0, pCell->nPort);
    EXPECT_TRUE(m_sim.WaitForCount(CFLCUStopPlayBackRequest::kOperation, 2));
    EXPECT_FALSE(m_pGrid->CellSurface(0)->HasFrame()) << "the cell shows its background again";
    EXPECT_TRUE(m_pGrid->SmartWnd()->GetWndTitle(0).isEmpty());
}

TEST_F(TimePlayBackLive, APreviewPlaysInTheCallersWindowAndCloses)
{
    // The preview takes its channel and record source from cell 1's record, so that has to be
    // filled in although the cell never plays.
    GXM::Grid::PlayCtrlInfo record;
    ASSERT_EQ(0, m_pGrid->GetWndInfo(1, &record));
    record.strCameraId = kCamera;
    record.nRecordSource = 2;
    record.nEndTime = int(kRecordStart + 30);
    ASSERT_EQ(0, m_pGrid->SetWndInfo(1, &record));
    QWidget window;
    window.resize(160, 120);
    window.show();
    // The surface is put on the window before the preview starts, so it is there to receive the
    // pictures. Declared after the window, it is also destroyed before it.
    GXM::QCellVideoSurface surface(&window);
    ASSERT_EQ(0, m_pGrid->PlayBackPreview(int64_t(kRecordStart) + 22, 1, &window));
    EXPECT_GT(m_pGrid->GetPreviewSessionId(), 0);
    EXPECT_GT(m_pGrid->GetPreviewPort(), 0);
    EXPECT_EQ(0, m_pGrid->Record(1)->nPlayStatus) << "the cell itself does not play";
    ASSERT_TRUE(live_test::WaitFor([&] { return Colour(surface.LastFrame()) == 2; }, 60000))
        << "second 22 is in the blue third; server saw " << m_server.Log();
    const std::vector<platformsim::Received> asked = m_sim.Requests();
    ASSERT_FALSE(asked.empty());
    // CloseBackPreview answers -1 here although a session was open, the same as without one. The
    // result says nothing about success, so the cleared ids and the stop request are checked
    // instead.
    EXPECT_EQ(-1, m_pGrid->CloseBackPreview());
    EXPECT_EQ(-1, m_pGrid->GetPreviewSessionId());
    EXPECT_EQ(-1, m_pGrid->GetPreviewPort());
    EXPECT_TRUE(m_sim.WaitForCount(CFLCUStopPlayBackRequest::kOperation, 1));
}

TEST_F(TimePlayBackLive, TheEndOfTheRecordStopsTheCell)
{
    // The spy is in place before the start, so the finish signal cannot be missed.
    QSignalSpy finished(m_pGrid.get(), &GXM::QTimePlayBackWnd::sgnPlayFinish);
    // Starting at second 27 leaves only three seconds to play before the end at 30.
    ASSERT_EQ(0, Start(27));
    // Blue has to be seen first, which shows that the finish follows real playback and not a
    // stream that never began.
    ASSERT_TRUE(live_test::WaitFor([&] { return CellColour(0) == 2; }, 60000)) << m_server.Log();
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }, 60000)) << m_server.Log();
    EXPECT_EQ(0, finished[0][0].toInt());
    // No stop is called in this test, so the cell went back to status 0 because the record ended.
    EXPECT_EQ(0, m_pGrid->Record(0)->nPlayStatus);
}

}  // namespace
