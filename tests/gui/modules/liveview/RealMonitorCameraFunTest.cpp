// The live-view page's camera-function area: the PTZ, fish-eye and
// focus-control panels below the channel list follow the focused cell of the
// real grid, size themselves to the panel shown and lock with the server.
#include "PageFixture.h"

#include "gui/common/ptz/QFishEyeCtrl.h"
#include "gui/common/ptz/QFocusControlCtrl.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/smartwnd/QSmartWnd.h"

#include <QSlider>

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

using page_test::PageTest;

TEST(CameraFunArea, TheFormHoldsThePanelsBelowTheListAndSizesToThePanelShown)
{
    GXM::QRealMonitorCtrl page;
    ASSERT_EQ(page.Init(), 0);
    QStackedWidget* pTreePtz = page.TreePtzStack();
    ASSERT_NE(pTreePtz, nullptr);
    EXPECT_EQ(pTreePtz->objectName(), "stkTreePtz");
    EXPECT_EQ(pTreePtz->currentIndex(), 0);
    EXPECT_EQ(pTreePtz->currentWidget()->objectName(), "pgTree");
    EXPECT_EQ(page.CameraFunArea()->parentWidget(), pTreePtz->currentWidget());
    EXPECT_TRUE(page.CameraFunArea()->isHidden()) << "hidden at construction";
    QStackedWidget* pPages = page.CameraFunPages();
    ASSERT_EQ(pPages->count(), 3);
    EXPECT_EQ(pPages->widget(0)->objectName(), "pgPtz");
    EXPECT_EQ(pPages->widget(1)->objectName(), "pgFishEye");
    EXPECT_EQ(pPages->widget(2)->objectName(), "pgFocusControl");
    EXPECT_EQ(page.PtzCtrl()->parentWidget(), pPages->widget(0));
    EXPECT_EQ(page.FishEyeCtrl()->parentWidget(), pPages->widget(1));
    EXPECT_EQ(page.FocusControlCtrl()->parentWidget(), pPages->widget(2));
    EXPECT_FALSE(page.PtzCtrl()->isEnabled()) << "no camera yet";

    struct Row {
        int nKind;
        bool bShown;
        int nPage;
        int nHeight;
    };
    const Row rows[] = {{0, true, 0, 235}, {1, true, 1, 230}, {2, true, 2, 135}, {3, false, 2, 135}};
    for (const Row& row : rows) {
        page.SwitchCameraFunPage(row.nKind);
        EXPECT_EQ(!page.CameraFunArea()->isHidden(), row.bShown) << row.nKind;
        EXPECT_EQ(pPages->currentIndex(), row.nPage) << row.nKind;
        EXPECT_EQ(page.CameraFunArea()->minimumHeight(), row.nHeight) << row.nKind;
        EXPECT_EQ(page.CameraFunArea()->maximumHeight(), row.nHeight) << row.nKind;
    }
    // The PTZ panel's further functions grow the area and shrink it again.
    page.SwitchCameraFunPage(0);
    auto* pMore = page.PtzCtrl()->findChild<QPushButton*>("btnMoreFunEx");
    ASSERT_NE(pMore, nullptr);
    page.PtzCtrl()->setEnabled(true);
    pMore->click();
    EXPECT_EQ(page.CameraFunArea()->maximumHeight(), 340);
    pMore->click();
    EXPECT_EQ(page.CameraFunArea()->maximumHeight(), 235);
}

TEST(CameraFunArea, WithoutAComponentTheDeviceMenuReportsEachFailure)
{
    GXM::QRealMonitorCtrl page;
    ASSERT_EQ(page.Init(), 0);
    page_test::Boxes boxes(page);
    page.OnDeviceReboot("DEV1", "x");
    page.OnGetDeviceStatus("DEV1", "");
    page.OnGetDeviceInfo("", "");
    EXPECT_EQ(boxes.m_texts, (QStringList{"RestartDevice failed", "GetDeviceStatusInfo failed"}))
        << "the panel refuses without its component; an empty id does nothing";
}

class CameraFunPage : public PageTest {
protected:
    // The cell as the page's panels read it, after the cell menu chose a camera function.
    void SetKind(int n, int nKind)
    {
        GXM::Grid::WndInfo info;
        ASSERT_TRUE(Grid()->CopyCell(n, info));
        info.nFisheyeMode = nKind;
        ASSERT_EQ(Grid()->SetWndInfo(n, &info), 0);
    }
    void Click(int n)
    {
        Grid()->SelectWnd(n);
        emit Grid()->GXM::QBasePlayWnd::sgnWndClick(n, 5, 5);
    }
    bool Shown() { return !m_pPage->CameraFunArea()->isHidden(); }
};

TEST_F(CameraFunPage, TheAreaFollowsTheFocusedCellsKindAndItsStream)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$1"), 0);
    Grid()->SelectWnd(1);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$2"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(1); }, 60000));

    Click(2);
    EXPECT_FALSE(Shown()) << "an empty cell shows no camera function";
    Click(0);
    EXPECT_FALSE(Shown()) << "these cameras may not be steered: the cell has no camera function";

    SetKind(0, 2);
    Click(0);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(m_pPage->CameraFunPages()->currentWidget()->objectName(), "pgFocusControl");
    EXPECT_EQ(m_pPage->CameraFunArea()->height(), 135);
    EXPECT_EQ(m_pPage->FocusControlCtrl()->ChannelId(), "DEV2$1$0$1");

    SetKind(0, 0);
    Click(0);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(m_pPage->CameraFunPages()->currentWidget()->objectName(), "pgPtz");
    EXPECT_EQ(m_pPage->CameraFunArea()->maximumHeight(), 235);
    EXPECT_FALSE(m_pPage->PtzCtrl()->isEnabled()) << "without the PTZ right the controls stay disabled";
    EXPECT_EQ(m_pPage->PtzCtrl()->CameraId(), "DEV2$1$0$1");

    // Closing another cell leaves the area; closing the focused cell hides it.
    ASSERT_EQ(Grid()->CloseVideoByWnd(1), 0);
    EXPECT_TRUE(Shown());
    ASSERT_EQ(Grid()->CloseVideoByWnd(0), 0);
    EXPECT_FALSE(Shown());
}

// A click on a cell: the sound follows the clicked cell's own switch, and a four-view fish-eye display
// tells the panel which view was clicked (the first, the panorama, takes no steering).
TEST_F(CameraFunPage, AClickSyncsTheCellsSoundAndNamesTheFishEyeViewClicked)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    auto soundPort = [&] {
        int nPort = 0;
        return m_render.GetSoundPort(&nPort) == 0 ? nPort : 0;
    };
    ASSERT_EQ(Grid()->SetSound(0, true), 0);
    const int nPort = page_test::Port(Grid(), 0);
    ASSERT_EQ(soundPort(), nPort);
    Click(2);
    EXPECT_EQ(soundPort(), 0) << "the clicked cell has its sound off";
    Click(0);
    EXPECT_EQ(soundPort(), nPort) << "the cell's own switch is still on";

    GXM::Grid::WndInfo info;
    ASSERT_TRUE(Grid()->CopyCell(0, info));
    // A fish-eye cell in the one-and-three display.
    info.nFisheyeMode = 1;
    info.nFisheyeMount = 1;
    info.nFisheyeView = 4;
    ASSERT_EQ(Grid()->SetWndInfo(0, &info), 0);
    // The panel's own switch of its controls (the area around it may be off).
    auto steering = [&] { return m_pPage->FishEyeCtrl()->StepSlider()->isEnabledTo(m_pPage->FishEyeCtrl()); };
    const QSize cell = Grid()->GetWndHwnd(0)->size();
    emit Grid()->SmartWnd()->sgnClick(0, 5, 5);
    EXPECT_FALSE(steering()) << "the panorama of one-and-three";
    emit Grid()->SmartWnd()->sgnClick(0, cell.width() - 5, cell.height() - 5);
    EXPECT_TRUE(steering()) << "the fourth view";
    emit Grid()->SmartWnd()->sgnClick(0, 5, 5);
    EXPECT_FALSE(steering());
}

// A changed device re-examines the cells; the focused cell that plays on is given to the PTZ panel again.
TEST_F(CameraFunPage, AChangedDeviceGivesTheFocusedCellToThePtzPanelAgain)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    Click(0);
    GXM::QPtzCtrl* pPanel = m_pPage->PtzCtrl();
    ASSERT_EQ(pPanel->SelectedWnd(), 0);
    emit Grid()->GXM::QBasePlayWnd::sgnScreenFoucsChanged(0, 3);
    ASSERT_EQ(pPanel->SelectedWnd(), 3);
    ASSERT_EQ(Grid()->SmartWnd()->GetFocusWnd(), 0);

    EXPECT_EQ(m_pPage->OnDeviceChange("DEV1", 2), 0);
    EXPECT_EQ(pPanel->SelectedWnd(), 0) << "the focused cell plays on";
    EXPECT_EQ(pPanel->CameraId(), "DEV2$1$0$1");
    emit Grid()->GXM::QBasePlayWnd::sgnScreenFoucsChanged(0, 3);
    EXPECT_EQ(m_pPage->OnDeviceChange("DEV2", 3), 0);
    EXPECT_EQ(pPanel->SelectedWnd(), 3) << "only a changed device re-examines the cells";
}

TEST_F(CameraFunPage, TheServersLossLocksThePtzPanelAndTheKeyboard)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$3"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    SetKind(0, 0);
    Click(0);
    GXM::QPtzCtrl* pPanel = m_pPage->PtzCtrl();
    EXPECT_EQ(pPanel->SelectedWnd(), 0);
    QSignalSpy expanded(pPanel, &GXM::QPtzCtrl::sgnMoreFunPanelExpand);
    m_pPage->OnNKBPtzOpr(17, 0, 3);
    EXPECT_EQ(expanded.count(), 0) << "the keyboard reaches a panel that refuses a camera without the right";

    ASSERT_EQ(m_pPage->Disable(), 0);
    EXPECT_FALSE(pPanel->isEnabled());
    emit Grid()->sgnSelectWndChanged(0);
    EXPECT_FALSE(pPanel->isEnabled()) << "a selection does not unlock the panel while the server is lost";
    m_pPage->OnNKBPtzOpr(17, 0, 3);
    EXPECT_EQ(expanded.count(), 0);
    ASSERT_EQ(m_pPage->Enable(), 0);
    EXPECT_FALSE(pPanel->isEnabled()) << "the selected camera still may not be steered";
}

}  // namespace
