// The live grid's colour panel on a port that plays an ffmpeg-made file.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "client/media/Render.h"
#include "gui/common/videogrid/QColorAdjustHook.h"
#include "gui/common/videogrid/QVideoColorAdjustCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QSlider>

namespace {

// Each test gets a fresh Render that is up before the body runs; when Init fails, the fatal
// failure in SetUp skips the body, and TearDown still runs.
class LiveGridColourPanel : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_render.Init()); }
    void TearDown() override { m_render.UnInit(); }

    GXM::Render m_render;
};

// The playback grids' panel, here enabled only while the cell's video is complete.
TEST_F(LiveGridColourPanel, FollowsTheCellsVideoState)
{
    GXM::QRealMonitorWnd grid;
    ASSERT_EQ(0, grid.InitWndCount(4));
    ASSERT_EQ(0, grid.SetSplitNum(4));
    grid.resize(400, 300);
    grid.show();
    EXPECT_EQ(-1, GXM::ShowGridColorAdjust(nullptr, &m_render, 0));
    int nPort = 0;
    ASSERT_EQ(0, m_render.OpenPort(1, reinterpret_cast<PlayWnd>(grid.GetWndHwnd(1)), &nPort, false));
    ASSERT_GE(m_render.OpenFile(nPort, live_test::MediaPath("h264_aac.mp4").c_str()), 0);
    GXM::Grid::WndInfo info;
    // The whole cell record is copied, changed and written back, so fields the test does not touch
    // keep the grid's values.
    ASSERT_TRUE(grid.CopyCell(1, info));
    info.nPort = nPort;
    info.nVideoState = GXM::Grid::OpenVideo_Result_Complete;
    ASSERT_EQ(0, grid.SetWndInfo(1, &info));
    grid.SelectWnd(1);
    ASSERT_EQ(0, GXM::ShowGridColorAdjust(&grid, &m_render, 0));
    // This call passes no render and must return the panel the show call made; the count of one
    // below proves that no second panel appeared.
    GXM::QVideoColorAdjustCtrl* pPanel = GXM::GridColorAdjust(&grid, nullptr);
    ASSERT_NE(nullptr, pPanel);
    EXPECT_EQ(1, grid.findChildren<GXM::QVideoColorAdjustCtrl*>().size()) << "one panel a grid";
    EXPECT_TRUE(pPanel->isVisible());
    EXPECT_EQ(nPort, pPanel->Port());
    EXPECT_TRUE(pPanel->Slider(2)->isEnabled());
    // Moving slider 2 must reach the render by itself: nothing is applied by hand before GetColor
    // reads 90 back as the third value.
    pPanel->Slider(2)->setValue(90);
    int b = 0, c = 0, s = 0, h = 0;
    ASSERT_EQ(0, m_render.GetColor(nPort, &b, &c, &s, &h));
    EXPECT_EQ(90, s);

    // The record still carries the valid nPort, so the -1 expected below comes from the video
    // state and not from a missing port.
    info.nVideoState = GXM::Grid::OpenVideo_Result_Succeed;
    ASSERT_EQ(0, grid.SetWndInfo(1, &info));
    pPanel->AttachToWnd(&grid, 0);
    EXPECT_FALSE(pPanel->Slider(2)->isEnabled()) << "no picture yet";
    EXPECT_EQ(-1, pPanel->Port());

    // The port draws into a cell's window, so it is stopped and closed before the grid goes down,
    // and before TearDown ends the render.
    m_render.Stop(nPort);
    m_render.CloseFile(nPort);
    m_render.ClosePort(nPort, false);
    grid.UnInit();
}

}  // namespace
