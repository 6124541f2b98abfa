// The local-file window over ffmpeg-made recordings played by the real render
// component, its right-click menu, and the colour panel on a playing port.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "client/components/COprLogHandle.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/CPlayback.h"
#include "client/media/Render.h"
#include "gui/common/playwnd/QLPBRClickAction.h"
#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/common/playwnd/QLocalPlaybackMenu.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QColorAdjustHook.h"
#include "gui/common/videogrid/QVideoColorAdjustCtrl.h"

#include <QAction>
#include <QDir>
#include <QHoverEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

#include <memory>

namespace {

// Each test gets a real render component and one shown window that plays through it, and judges
// the window by three things: return codes, the live record and the surface's frame count. In that
// record nPlayStatus reads 0 stopped, 1 playing, 2 paused and 3 stepping. The render component is
// started before the window is attached to it and shut down only after the window is gone, so a
// test may end in any play state. Tests that need another window or a grid attach it to this same
// render component.
class LocalPlayBack : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_render.Init());
        m_pWnd = std::make_unique<GXM::QLocalPlayBackWnd>();
        ASSERT_TRUE(live_test::Show(*m_pWnd, 400, 300));
        ASSERT_EQ(0, m_pWnd->SetRenderComponent(&m_render));
    }
    void TearDown() override
    {
        // The result is ignored on purpose: after a test that already stopped the window this call
        // returns -1.
        m_pWnd->Stop();
        m_pWnd->ReleaseRenderComponent();
        m_pWnd.reset();
        m_render.UnInit();
    }
    // Points at the window's own record, not a copy, so each read shows the state after the latest
    // call and a write changes what the window works with.
    GXM::LocalWndInfo* Cell() const { return m_pWnd->Record(); }
    int Frames() const { return m_pWnd->Surface()->FrameCount(); }
    bool WaitFrames(int nMore)
    {
        // The baseline is taken at the call, so only new frames count: with 12 already shown,
        // WaitFrames(5) waits for 17. A picture left standing cannot satisfy it.
        const int nBefore = Frames();
        return live_test::WaitFor([&] { return Frames() >= nBefore + nMore; });
    }

    GXM::Render m_render;
    std::unique_ptr<GXM::QLocalPlayBackWnd> m_pWnd;
};

TEST_F(LocalPlayBack, RecordingsPlayPauseAndSeek)
{
    // Both containers run in the same window, so the second round also proves that a stopped
    // window takes a new file. The Stop at the end of the round is needed for that, as PlayFile
    // refuses while a file plays.
    for (const char* name : {"h264_aac.mp4", "h264_aac.ts"}) {
        SCOPED_TRACE(name);
        const QString strPath = QString::fromStdString(live_test::MediaPath(name));
        ASSERT_EQ(0, m_pWnd->PlayFile(strPath, 1));
        EXPECT_EQ(1, Cell()->nPlayStatus);
        EXPECT_EQ(strPath, Cell()->strFilePath);
        const int nPort = Cell()->nPort;
        EXPECT_GT(nPort, 0);
        ASSERT_TRUE(WaitFrames(5)) << "frames " << Frames();
        const QImage picture = m_pWnd->Surface()->LastFrame();
        EXPECT_GT(live_test::ChangedShare(picture, QImage(picture.size(), picture.format())), 0.2)
            << "a picture, not a blank cell";
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(m_pWnd->grab().save(QString(KVA_ARTEFACT_DIR) + "/local-" + name + ".png"));
        EXPECT_EQ(-1, m_pWnd->PlayFile(strPath, 1)) << "a playing file is not replaced";

        ASSERT_EQ(0, m_pWnd->Pause());
        EXPECT_EQ(2, Cell()->nPlayStatus);
        EXPECT_EQ(-1, m_pWnd->Pause());
        // Unlike the call on a playing file, this one returns 0, so only the unchanged path shows
        // that the new file was not taken.
        EXPECT_EQ(0, m_pWnd->PlayFile(QString::fromStdString(live_test::MediaPath("bars.h264")), 1));
        EXPECT_EQ(strPath, Cell()->strFilePath) << "a paused file stays";
        ASSERT_EQ(0, m_pWnd->Resume());
        EXPECT_EQ(1, Cell()->nPlayStatus);

        // The page seeks through the render component on the window's port: back from past the middle.
        ASSERT_TRUE(live_test::WaitFor([&] { return m_render.GetPlayPos(nPort) >= 0.5f; }))
            << m_render.GetPlayPos(nPort);
        EXPECT_EQ(1, m_render.SetPlayPos(nPort, 0.1f)) << "the player's true";
        // Playback was past 0.5 before the seek and only runs forward, so a position under 0.4 can
        // come from the seek alone. The gap between 0.1 and 0.4 leaves room for what plays before
        // the first poll.
        EXPECT_TRUE(live_test::WaitFor([&] { return m_render.GetPlayPos(nPort) < 0.4f; }))
            << m_render.GetPlayPos(nPort);
        EXPECT_TRUE(WaitFrames(3));
        EXPECT_EQ(1, Cell()->nPlayStatus);

        ASSERT_EQ(0, m_pWnd->Stop());
        EXPECT_EQ(0, Cell()->nPlayStatus);
        EXPECT_EQ(nPort, Cell()->nPort) << "port and path stay in the record";
        EXPECT_EQ(strPath, Cell()->strFilePath);
        EXPECT_FALSE(m_pWnd->Surface()->HasFrame());
        EXPECT_EQ(-1, m_pWnd->Stop());
    }
}

TEST_F(LocalPlayBack, TheEndOfTheFileStopsTheWindowAndOtherNoticesAreIgnored)
{
    // The spy is attached before the file starts, so an early end cannot be missed.
    QSignalSpy finished(m_pWnd.get(), &GXM::QLocalPlayBackWnd::sgnPlayFinish);
    ASSERT_EQ(0, m_pWnd->PlayFile(QString::fromStdString(live_test::MediaPath("h264_aac.mp4")), 1));
    const int nPort = Cell()->nPort;
    // Two near misses of the end notice: the right kind for a foreign port, then another kind for
    // the window's own port. Neither may stop the window or emit the finish signal.
    m_pWnd->OnRenderDataNotify(1, nPort + 1);
    m_pWnd->OnRenderDataNotify(2, nPort);
    EXPECT_EQ(1, Cell()->nPlayStatus);
    EXPECT_EQ(0, finished.count());
    // Normal speed is 1024, so this plays at four times the pace and shortens the wait for the
    // end. It also gives the later check a value to see reset.
    ASSERT_EQ(0, m_pWnd->SetSpeed(4096));
    EXPECT_EQ(4096, Cell()->nSpeed);
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }, 60000));
    EXPECT_EQ(0, Cell()->nPlayStatus);
    EXPECT_EQ(1024, Cell()->nSpeed);
}

TEST_F(LocalPlayBack, AWindowGoneWhilePlayingClosesItsPort)
{
    auto pOther = std::make_unique<GXM::QLocalPlayBackWnd>();
    pOther->show();
    ASSERT_EQ(0, pOther->SetRenderComponent(&m_render));
    ASSERT_EQ(0, pOther->PlayFile(QString::fromStdString(live_test::MediaPath("h264_aac.mp4")), 1));
    // Read now because the record goes away with the window. The player is checked to exist first,
    // otherwise its absence afterwards would prove nothing.
    const int nPort = pOther->Record()->nPort;
    ASSERT_NE(nullptr, m_render.GetPlayer(nPort));
    pOther.reset();
    EXPECT_EQ(nullptr, m_render.GetPlayer(nPort));
}

TEST_F(LocalPlayBack, RefusalsOfTheWindow)
{
    GXM::QLocalPlayBackWnd bare;
    const QString strMp4 = QString::fromStdString(live_test::MediaPath("h264_aac.mp4"));
    // The calls run in row order while the table is initialised, all before the loop compares
    // anything, and those on m_pWnd share its state. The first volume argument picks the cell: 65
    // is out of range and gives -1, cell 1 is in range but has no record and gives -7001, cell 0
    // has a record but is stopped and gives -1. Doubling from 1024 gives 2048 and 4096, which
    // skips 3000.
    struct Row {
        const char* what;
        int got;
        int want;
    } rows[] = {
        {"without render", bare.PlayFile(strMp4, 1), -1},
        {"release without render", bare.ReleaseRenderComponent(), -1},
        {"null render", bare.SetRenderComponent(nullptr), -1},
        {"null path", m_pWnd->PlayFile(QString(), 1), -1},
        {"missing file", m_pWnd->PlayFile("/nonexistent/none.mp4", 1), -1},
        {"pause when stopped", m_pWnd->Pause(), -1},
        {"resume when stopped", m_pWnd->Resume(), -1},
        {"step when stopped", m_pWnd->StepForward(), -1},
        {"step back when stopped", m_pWnd->StepBackward(), -1},
        {"volume above 64", m_pWnd->SetVolume(65, 1), -1},
        {"volume of a cell without record", m_pWnd->SetVolume(1, 1), -7001},
        {"volume when stopped", m_pWnd->SetVolume(0, 1), -1},
        {"negative speed", m_pWnd->SetSpeed(-1), -1},
        {"speed never reached by doubling", m_pWnd->SetSpeed(3000), -1},
        {"ivs rule when stopped", m_pWnd->SetIvsRule(-1), -1},
        {"ivs rule above 64", m_pWnd->SetIvsRule(65), -1},
        {"ivs object without record", m_pWnd->SetIvsObj(3), -7001},
        {"null record", m_pWnd->SetWndInfo(0, nullptr), -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.want, row.got) << row.what;
    EXPECT_EQ(0, Cell()->nPlayStatus) << "a failed open leaves the window stopped";
    EXPECT_EQ(2, Cell()->nRecordKind);
}

TEST_F(LocalPlayBack, StepsSpeedAndVolumeOfAPlayingFile)
{
    ASSERT_EQ(0, m_pWnd->PlayFile(QString::fromStdString(live_test::MediaPath("h264_aac.ts")), 1));
    ASSERT_TRUE(WaitFrames(2));
    // A quarter of normal speed, so that the step's return to 1024 is visible.
    ASSERT_EQ(0, m_pWnd->SetSpeed(256));
    ASSERT_EQ(0, m_pWnd->StepForward());
    EXPECT_EQ(3, Cell()->nPlayStatus);
    EXPECT_EQ(1024, Cell()->nSpeed) << "a step returns to normal speed first";
    EXPECT_FALSE(Cell()->bBackward);
    ASSERT_EQ(0, m_pWnd->SetSpeed(2048));
    EXPECT_EQ(1, Cell()->nPlayStatus) << "speed brings a stepping file back to play";
    EXPECT_EQ(2048, Cell()->nSpeed);
    // Levels 0 to 5 are spread evenly over 0 to 65535, so one level is 65535 / 5 = 13107.
    struct Volume {
        int level;
        int stored;
    } volumes[] = {{5, 65535}, {1, 13107}, {0, 0}};
    for (const Volume& v : volumes) {
        EXPECT_EQ(0, m_pWnd->SetVolume(0, v.level));
        EXPECT_EQ(v.stored, Cell()->nVolume);
    }
    // A record copied in keeps the window's port and window.
    GXM::LocalWndInfo copy;
    copy.nPlayerType = 2;
    copy.nPlayStatus = 1;
    copy.strFilePath = "other";
    const int nPort = Cell()->nPort;
    // The copy carries its own port value, yet the port in use must survive, or later calls would
    // no longer reach the playing file. Other fields, such as the player kind, are taken over.
    ASSERT_EQ(0, m_pWnd->SetWndInfo(0, &copy));
    EXPECT_EQ(nPort, Cell()->nPort);
    EXPECT_EQ(2, Cell()->nPlayerType);
    m_pWnd->StepBackward();
    EXPECT_EQ(3, Cell()->nPlayStatus);
    EXPECT_FALSE(Cell()->bBackward) << "player kind 2 never runs backwards";
    // The direction switch flips the flag even for player kind 2, which the backward step left
    // alone.
    m_pWnd->SwitchPlayDirection();
    EXPECT_TRUE(Cell()->bBackward);
}

TEST_F(LocalPlayBack, TheMenuOfAStoppedCellShowsTheOverlayStatesDisabled)
{
    auto* pAction = m_pWnd->findChild<GXM::QLPBRClickAction*>();
    ASSERT_NE(nullptr, pAction);
    // Turned off in the record before the menu is built, so the two overlay entries must differ:
    // the rule stays checked, the object does not.
    Cell()->nIvsObjShow = 0;
    pAction->BuildFor(0);
    // value(0) yields null for an empty menu, so the assertion below fails cleanly instead of
    // reading past the list.
    QAction* pCover = pAction->Menu()->actions().value(0);
    ASSERT_NE(nullptr, pCover);
    EXPECT_EQ(QString("IVS Cover"), pCover->text());
    EXPECT_FALSE(pCover->isEnabled());
    QAction* pRule = pAction->Menu()->FindAction(21);
    QAction* pObject = pAction->Menu()->FindAction(22);
    ASSERT_NE(nullptr, pRule);
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(pRule->isCheckable());
    EXPECT_TRUE(pRule->isChecked());
    EXPECT_TRUE(pObject->isCheckable());
    EXPECT_FALSE(pObject->isChecked());
    // Rebuilt on every click: one entry, not two.
    pAction->BuildFor(0);
    EXPECT_EQ(1, pAction->Menu()->actions().size());
    // Playing, the rule entry toggles the overlay.
    ASSERT_EQ(0, m_pWnd->PlayFile(QString::fromStdString(live_test::MediaPath("h264_aac.mp4")), 1));
    pAction->BuildFor(0);
    EXPECT_TRUE(pAction->Menu()->actions().value(0)->isEnabled());
    // The entry is looked up again because the menu has been rebuilt since pRule was fetched. The
    // overlay was on, so one run of the command turns it off.
    pAction->ExecCommand(pAction->Menu()->FindAction(21));
    EXPECT_EQ(0, Cell()->nIvsRuleShow);
}

// The colour panel on a playback cell whose port plays a file.
TEST_F(LocalPlayBack, TheColourPanelSendsItsSlidersToTheCellsPort)
{
    GXM::CPlayback playback;
    GXM::COprLogHandle oprLog;
    GXM::CDeviceInfoOper info;
    // Declared after the components it is given, so it is destroyed before them.
    GXM::QTimePlayBackWnd grid(nullptr, 4);
    grid.resize(400, 300);
    grid.show();
    ASSERT_EQ(0, grid.SetPlaybackComponent(&playback, &m_render, &oprLog, &info, nullptr));
    int nPort = 0;
    // The test opens the port itself on cell 0's window, so the grid knows nothing of it until the
    // port and the playing state are written into the cell's record below.
    ASSERT_EQ(0, m_render.OpenPort(1, reinterpret_cast<PlayWnd>(grid.GetWndHwnd(0)), &nPort, false));
    ASSERT_GE(m_render.OpenFile(nPort, live_test::MediaPath("h264_aac.mp4").c_str()), 0);
    GXM::Grid::PlayCtrlInfo record;
    ASSERT_EQ(0, grid.GetWndInfo(0, &record));
    record.nPort = nPort;
    record.nPlayStatus = 1;
    record.strCameraId = "DEV1$1$0$2";
    ASSERT_EQ(0, grid.SetWndInfo(0, &record));
    grid.SelectWnd(0);
    ASSERT_EQ(0, grid.ShowColorAdjust());
    GXM::QVideoColorAdjustCtrl* pPanel = grid.ColorAdjust();
    ASSERT_TRUE(pPanel->isVisible());
    EXPECT_EQ(nPort, pPanel->Port());
    EXPECT_TRUE(pPanel->Slider(0)->isEnabled());

    // Setting a slider from code is enough to send the colour to the port; no separate apply is
    // needed. Slider 0 arrives as the first value of GetColor and slider 3 as the fourth.
    pPanel->Slider(0)->setValue(100);
    pPanel->Slider(3)->setValue(20);
    int b = 0, c = 0, s = 0, h = 0;
    ASSERT_EQ(0, m_render.GetColor(nPort, &b, &c, &s, &h));
    EXPECT_EQ(100, b);
    EXPECT_EQ(20, h);
    pPanel->findChild<QPushButton*>("m_BtnDefault")->click();
    ASSERT_EQ(0, m_render.GetColor(nPort, &b, &c, &s, &h));
    EXPECT_EQ((std::vector<int>{64, 64, 64, 64}), (std::vector<int>{b, c, s, h}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(64, pPanel->Slider(i)->value());

    // The slider's tool tip names the value under the mouse.
    QSlider* pSlider = pPanel->Slider(1);
    // With 129 pixels for the values 0 to 128, each pixel is one value, so the mouse at x = 64
    // must read 64.
    pSlider->setFixedWidth(129);
    QHoverEvent hover(QEvent::HoverMove, QPointF(64, 3), QPointF(0, 3));
    QCoreApplication::sendEvent(pSlider, &hover);
    EXPECT_EQ(QString("64"), pSlider->toolTip());
    EXPECT_EQ(64, GXM::QVideoColorAdjustCtrl::HoverValue(128, 64, 129));
    EXPECT_EQ(1, GXM::QVideoColorAdjustCtrl::HoverValue(128, 1, 129));

    // Without the render component nothing reaches the port.
    EXPECT_EQ(0, pPanel->ClearRender());
    // The slider moves to 10, but the port keeps the 64 set by the default button. ApplyColor
    // still returns 0, so the port's colour is the real check.
    pPanel->Slider(2)->setValue(10);
    EXPECT_EQ(0, pPanel->ApplyColor());
    ASSERT_EQ(0, m_render.GetColor(nPort, &b, &c, &s, &h));
    EXPECT_EQ(64, s);

    // A stopped cell: the sliders are disabled and no port is adjusted.
    pPanel->SetRender(&m_render);
    record.nPlayStatus = 0;
    ASSERT_EQ(0, grid.SetWndInfo(0, &record));
    // The click makes the panel follow the changed record.
    grid.OnVideoWndClick(0, 0, 0);
    EXPECT_FALSE(pPanel->Slider(0)->isEnabled());
    EXPECT_EQ(-1, pPanel->Port());
    ASSERT_EQ(0, m_render.GetColor(nPort, &b, &c, &s, &h));
    EXPECT_EQ(64, s);
    pPanel->findChild<QPushButton*>("m_BtnQuit")->click();
    EXPECT_FALSE(pPanel->isVisible());

    // The test opened this port, so it closes it too, in reverse order of opening and while the
    // grid window it draws on still exists.
    m_render.Stop(nPort);
    m_render.CloseFile(nPort);
    m_render.ClosePort(nPort, false);
    grid.UnInit();
}

}  // namespace
