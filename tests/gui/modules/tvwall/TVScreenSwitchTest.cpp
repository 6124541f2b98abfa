// The screen on/off dialog opened from the editor on the demo wall.
#include "TVWallSimFixture.h"

#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/modules/tvwall/QTVWallScreenSwitchDlg.h"
#include "gui/support/SkinLook.h"

namespace {

using namespace tvwall_test;

// The demo decoder's screens are single outputs of a splitting decoder: they
// report no power state, so switching them all sends nothing.
TEST_F(TVWallSim, TheScreenSwitchDialogShowsTheWallAndSendsNothingForScreensWithoutPower)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    QTVWallScreenSwitchDlg* pDialog = Editor()->SwitchDialog();
    ASSERT_NE(nullptr, pDialog);
    EXPECT_FALSE(pDialog->isVisible());
    Click("m_btnSwitch");
    ASSERT_TRUE(pDialog->isVisible());
    QGraphicConfigWnd* pSwitch = pDialog->Graphic();
    EXPECT_EQ(WallPictureMode::SwitchScreens, pSwitch->GetMode());
    ASSERT_TRUE(live_test::WaitFor([&] { return pSwitch->GetScreenDlgCount() == 3; }));
    for (int nScreen : {1, 2, 3}) {
        ASSERT_NE(nullptr, pSwitch->FindScreenDlg(nScreen)) << nScreen;
        EXPECT_EQ(0, pSwitch->FindScreenDlg(nScreen)->GetPowerState()) << nScreen;
    }
    skin_test::Save(pDialog->grab().toImage(), "tvwall-screen-switch");
    const int nControls = m_sim.CountOf(CFLCUMatrixControlRequest::kOperation);
    QTest::mouseClick(pDialog->Button("btnCloseAll"), Qt::LeftButton);
    QTest::mouseClick(pDialog->Button("btnOpenAll"), Qt::LeftButton);
    pSwitch->OnSelectScreen(1, 0);
    ASSERT_NO_FATAL_FAILURE(RoundTrip());
    EXPECT_EQ(nControls, m_sim.CountOf(CFLCUMatrixControlRequest::kOperation));
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        EXPECT_TRUE(m_sim.Groups().wallScreenPower.empty());
    }
    EXPECT_EQ(WallPictureMode::EditTasks, Model()->GetMode()) << "the editor's own wall stays in edit mode";
    QTest::mouseClick(pDialog->Button("btnQuit"), Qt::LeftButton);
    EXPECT_FALSE(pDialog->isVisible());
    Click("m_btnSwitch");
    ASSERT_TRUE(pDialog->isVisible());
    QTest::mouseClick(pDialog->Button("m_btnClose"), Qt::LeftButton);
    EXPECT_FALSE(pDialog->isVisible());
    // Leaving the page takes the open dialog along.
    Click("m_btnSwitch");
    ASSERT_TRUE(pDialog->isVisible());
    m_page->hide();
    EXPECT_FALSE(pDialog->isVisible());
    m_page->show();
}

}  // namespace
