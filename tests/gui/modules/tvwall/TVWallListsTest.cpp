// The demo site's two walls as tiles in the strip the wall and task buttons
// open over the wall picture, picked with the mouse; the meeting room's joined
// screen switched off and on from the screen dialog, as its decoder keeps it;
// the e-map's window editing the same walls.
#include "TVWallSimFixture.h"

#include "gui/common/QCommonCtrl/WaitingWidget.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/listeners/QMatrixTaskListener.h"

#include "cfl/client/CFLCUMatrixControl.h"

#include "gui/common/QCommonCtrl/QThumbContainer.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/QCommonTitleDlg.h"
#include "gui/modules/tvwall/QListShowArea.h"
#include "gui/modules/tvwall/QTVStepTable.h"
#include "gui/modules/tvwall/QTVWallScreenSwitchDlg.h"
#include "gui/support/SkinLook.h"

#include <QSignalSpy>

namespace {

using namespace tvwall_test;

constexpr int kControlRoom = int(platformsim::kDemoTvWallId);
constexpr int kMeetingRoom = int(platformsim::kDemoMeetingWallId);
constexpr int kJoined = platformsim::kDemoJoinedScreenId;
const QString kControlRoomName = QString::fromUtf8("Control Room Wall 监控墙");
const QString kMeetingRoomName = QString::fromUtf8("Meeting Room Wall 会议室墙");

class TVWallLists : public TVWallSim {
protected:
    void ConfigureWall() override { platformsim::InstallDemoMeetingWall(m_sim.Groups()); }
    ::testing::AssertionResult BothWallsListed(QTVMatrixTaskCtrl& page)
    {
        return live_test::WaitFor(
            [&] {
                return page.Editor()->WallCount() == 2 && page.Editor()->Graphic()->GetScreenDlgCount() == 3;
            },
            "both walls listed and the first one's three screens loaded",
            [&] {
                return std::to_string(page.Editor()->WallCount()) + " walls, " +
                       std::to_string(page.Editor()->Graphic()->GetScreenDlgCount()) + " screens";
            },
            60000);
    }
    QListShowArea* Strip() const { return Editor()->ListArea(); }
    // The tiles the strip holds, in its order.
    std::vector<QScreenThumbnail*> StripTiles() const
    {
        std::vector<QScreenThumbnail*> tiles;
        for (int i = 0; i < Strip()->ThumbCount(); ++i)
            tiles.push_back(qobject_cast<QScreenThumbnail*>(Strip()->ThumbAt(i)));
        return tiles;
    }
    void ClickTile(QScreenThumbnail* pTile)
    {
        ASSERT_NE(nullptr, pTile);
        ASSERT_TRUE(pTile->isVisible()) << "only a tile the strip shows is clicked";
        QTest::mouseClick(pTile->Button(), Qt::LeftButton, Qt::NoModifier, pTile->Button()->rect().center());
    }
    std::map<int32_t, int32_t> Power(int nWall)
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().wallScreenPower[uint32_t(nWall)];
    }
    void OpenMeetingRoom()
    {
        QTest::mouseClick(Editor()->WallListButton(), Qt::LeftButton);
        ASSERT_TRUE(Strip()->isVisible());
        ASSERT_NO_FATAL_FAILURE(ClickTile(Editor()->WallTile(kMeetingRoom)));
        ASSERT_TRUE(live_test::WaitFor([&] { return Model()->FindScreenDlg(kJoined) != nullptr; },
                                       "the meeting room's joined screen loaded",
                                       [&] { return Model()->GetScreenDlgCount(); }, 60000));
    }
};

// Counts the times a widget is shown.
struct ShowsSeen : QObject {
    explicit ShowsSeen(QObject* pWatched) { pWatched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show)
            ++m_nShown;
        return false;
    }
    int m_nShown = 0;
};

// The buttons name the wall and the task; each opens its strip of tiles, a
// tile's click picks its wall or task and closes the strip.
TEST_F(TVWallLists, TheWallAndTaskButtonsOpenStripsWhoseTilesPickAWallOrATask)
{
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(BothWallsListed(*m_page));
    EXPECT_EQ(kControlRoom, Editor()->CurWallId()) << "the first wall is shown";
    EXPECT_EQ(kControlRoomName, Editor()->WallListButton()->GetFullText());
    EXPECT_EQ("New Task", Editor()->TaskListButton()->GetFullText().toStdString());
    EXPECT_FALSE(Strip()->isVisible());

    // The wall strip: a tile per wall in list order, over the top of the wall picture.
    QTest::mouseClick(Editor()->WallListButton(), Qt::LeftButton);
    ASSERT_TRUE(Strip()->isVisible());
    EXPECT_TRUE(Editor()->WallListButton()->isChecked());
    const QRect area = skin_test::Where(Editor()->WallArea(), Editor());
    EXPECT_EQ(area.topLeft() + QPoint(16, 9), Strip()->geometry().topLeft());
    EXPECT_EQ(area.width(), Strip()->width());
    const std::vector<QScreenThumbnail*> walls = StripTiles();
    ASSERT_EQ(2u, walls.size());
    EXPECT_EQ(Editor()->WallTiles(), walls);
    EXPECT_EQ(kControlRoomName, walls[0]->InfoText());
    EXPECT_EQ(kMeetingRoomName, walls[1]->InfoText());
    for (QScreenThumbnail* pTile : walls) {
        EXPECT_TRUE(pTile->isVisible());
        EXPECT_EQ(0, pTile->Mode());
        EXPECT_EQ(QSize(120, 120), pTile->size());
    }
    EXPECT_TRUE(walls[0]->IsSelected());
    EXPECT_FALSE(walls[1]->IsSelected());
    // The shown wall's tile draws its three screens; the other wall is not loaded yet.
    ASSERT_TRUE(live_test::WaitFor([&] {
        walls[0]->Button()->repaint();
        return walls[0]->Button()->Rects().size() == 3;
    }));
    walls[1]->Button()->grab();
    EXPECT_TRUE(walls[1]->Button()->Rects().empty());
    // The strip starts at its left, the tiles whole in its height.
    EXPECT_TRUE(live_test::WaitFor(
        [&] {
            const QRect tile = skin_test::Where(walls[0], Strip());
            return tile.left() < 40 && tile.bottom() <= Strip()->height();
        },
        "the first tile at the strip's left, whole in its height",
        [&] {
            const QRect tile = skin_test::Where(walls[0], Strip());
            return "tile left " + std::to_string(tile.left()) + ", bottom " + std::to_string(tile.bottom()) +
                   ", strip height " + std::to_string(Strip()->height());
        },
        60000));
    skin_test::Save(m_page->grab().toImage(), "tvwall-wall-strip");

    // The task button takes the strip over with the task tiles: the new task's alone.
    QTest::mouseClick(Editor()->TaskListButton(), Qt::LeftButton);
    EXPECT_FALSE(Editor()->WallListButton()->isChecked());
    ASSERT_TRUE(Strip()->isVisible());
    ASSERT_TRUE(live_test::WaitFor([&] { return StripTiles().size() == 1; })) << "the task list came in";
    EXPECT_EQ(Editor()->NewTaskTile(), StripTiles()[0]);
    // A second click closes it.
    QTest::mouseClick(Editor()->TaskListButton(), Qt::LeftButton);
    EXPECT_FALSE(Strip()->isVisible());
    EXPECT_EQ(0, Strip()->ThumbCount());

    // The meeting room's tile shows that wall: its joined screen and its side screen.
    QTest::mouseClick(Editor()->WallListButton(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(ClickTile(Editor()->WallTile(kMeetingRoom)));
    EXPECT_FALSE(Strip()->isVisible()) << "a picked tile closes the strip";
    EXPECT_FALSE(Editor()->WallListButton()->isChecked());
    EXPECT_EQ(kMeetingRoom, Editor()->CurWallId());
    EXPECT_EQ(kMeetingRoomName, Editor()->WallListButton()->GetFullText());
    ASSERT_TRUE(live_test::WaitFor([&] { return Model()->GetScreenDlgCount() == 2; }));
    ASSERT_NE(nullptr, Model()->FindScreenDlg(kJoined));
    EXPECT_EQ(QString::fromUtf8("Joined 拼接屏"), Model()->FindScreenDlg(kJoined)->GetScreenName());
    QScreenThumbnail* pMeeting = Editor()->WallTile(kMeetingRoom);
    ASSERT_TRUE(live_test::WaitFor([&] {
        pMeeting->Button()->grab();
        return pMeeting->Button()->Rects().size() == 2;
    }));
    EXPECT_TRUE(pMeeting->IsSelected());
    EXPECT_FALSE(Editor()->WallTile(kControlRoom)->IsSelected());

    // A task saved on this wall is a tile of the task strip; its click opens it, named on the button.
    ASSERT_EQ(1, Layout(kJoined).windowCount)
        << "a screen of opened windows starts with one window to bind to";
    EXPECT_FALSE(Editor()->IsModified()) << "which changes no task";
    SelectWnd(kJoined, 0);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane1)) << boxes.Texts().join("; ").toStdString();
    Editor()->m_askTaskName = [](QString& strName) {
        strName = QString::fromUtf8("Briefing 简报");
        return true;
    };
    Click("m_btnSaveTask");
    ASSERT_TRUE(live_test::WaitFor([&] { return Editor()->TaskTiles().size() == 1; }));
    const int nBriefing = Editor()->CurTaskId();
    EXPECT_EQ(QString::fromUtf8("Briefing 简报"), Editor()->TaskListButton()->GetFullText());
    Click("m_btnNewTask");
    EXPECT_EQ("New Task", Editor()->TaskListButton()->GetFullText().toStdString());
    QTest::mouseClick(Editor()->TaskListButton(), Qt::LeftButton);
    ASSERT_EQ(2u, StripTiles().size()) << "the new task's tile, then the wall's task";
    EXPECT_EQ(Editor()->TaskTile(nBriefing), StripTiles()[1]);
    skin_test::Save(m_page->grab().toImage(), "tvwall-task-strip");
    ShowsSeen waiting(Editor()->Waiting());
    ASSERT_NO_FATAL_FAILURE(ClickTile(Editor()->TaskTile(nBriefing)));
    EXPECT_FALSE(Strip()->isVisible());
    ASSERT_TRUE(live_test::WaitFor([&] { return Editor()->StepModel()->rowCount() == 1; }));
    EXPECT_EQ(1, waiting.m_nShown) << "the indicator turns while the task loads";
    EXPECT_FALSE(Editor()->Waiting()->isVisible()) << "and goes when it is loaded";
    EXPECT_EQ(nBriefing, Editor()->CurTaskId());
    EXPECT_EQ(QString::fromUtf8("Briefing 简报"), Editor()->TaskListButton()->GetFullText());

    // A changed task is not left without asking: Cancel keeps the wall and the task.
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kSentry));
    ASSERT_TRUE(Editor()->IsModified());
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();
    boxes.AnswerWith(Answer::Cancel);
    QTest::mouseClick(Editor()->WallListButton(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(ClickTile(Editor()->WallTile(kControlRoom)));
    EXPECT_EQ(QStringList{"Task has been modified,give up or not"}, boxes.Texts());
    boxes.AnswerWith(Answer::Ok);
    EXPECT_EQ(kMeetingRoom, Editor()->CurWallId());
    EXPECT_EQ(nBriefing, Editor()->CurTaskId());
    EXPECT_EQ(2, Editor()->StepModel()->rowCount());
    EXPECT_EQ(kMeetingRoomName, Editor()->WallListButton()->GetFullText());

    // Switched off while the module is off line: the strip closes with it.
    QTest::mouseClick(Editor()->TaskListButton(), Qt::LeftButton);
    ASSERT_TRUE(Strip()->isVisible());
    Editor()->Button("m_btnEye")->click();
    Editor()->Button("m_btnLock")->click();
    ASSERT_TRUE(Editor()->EyePanel()->isVisible());
    ASSERT_TRUE(Editor()->IsWallLocked());
    ASSERT_NE(nullptr, Editor()->Tree()->GetRootItem());
    m_page->Disable();
    EXPECT_FALSE(Strip()->isVisible());
    EXPECT_FALSE(Editor()->TaskListButton()->isChecked());
    EXPECT_FALSE(Editor()->EyePanel()->isVisible());
    EXPECT_FALSE(Editor()->Button("m_btnEye")->isChecked());
    EXPECT_FALSE(Editor()->IsWallLocked());
    EXPECT_EQ(nullptr, Editor()->Tree()->GetRootItem()) << "the organisation went with the platform";
    // The editing controls go off; the editor itself, its tree column and its preview stay usable.
    for (const char* pszName : {"m_btnSaveTask", "m_btnModelLine", "m_btnMatrix", "m_btnClean",
                                "m_btnOpenWnd_4", "m_btnLock", "m_btnEye"})
        EXPECT_FALSE(Editor()->Button(pszName)->isEnabled()) << pszName;
    EXPECT_FALSE(Editor()->TaskListButton()->isEnabled());
    EXPECT_FALSE(Editor()->StepTable()->isEnabled());
    EXPECT_TRUE(Editor()->isEnabled());
    EXPECT_TRUE(Editor()->Tree()->isEnabled());
    ASSERT_NE(nullptr, Editor()->findChild<QWidget*>("m_VideoPreview"));
    EXPECT_TRUE(Editor()->findChild<QWidget*>("m_VideoPreview")->isEnabled());
    // Back on line the organisation and the walls come again.
    m_page->Enable();
    EXPECT_EQ(-1, Editor()->CurWallId());
    EXPECT_TRUE(live_test::WaitFor([&] { return Editor()->Tree()->FindItemById(kSentry) != nullptr; }));
    EXPECT_TRUE(BothWallsListed(*m_page));
    EXPECT_TRUE(Editor()->Button("m_btnSaveTask")->isEnabled());
    EXPECT_TRUE(Editor()->TaskListButton()->isEnabled());
}

// The meeting room's joined screen sits on a decoder that switches its
// screens: the dialog shows it on, a click switches it off and back, and the
// two buttons switch it; the decoder keeps what it was told. The side screen
// has no power state and is never switched.
TEST_F(TVWallLists, TheJoinedScreenIsSwitchedOffAndOnAndTheDecoderKeepsItsState)
{
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(BothWallsListed(*m_page));
    ASSERT_NO_FATAL_FAILURE(OpenMeetingRoom());
    Click("m_btnSwitch");
    QTVWallScreenSwitchDlg* pDialog = Editor()->SwitchDialog();
    ASSERT_TRUE(pDialog->isVisible());
    QGraphicConfigWnd* pSwitch = pDialog->Graphic();
    ASSERT_TRUE(live_test::WaitFor([&] { return pSwitch->FindScreenDlg(kJoined) != nullptr; }));
    QCommonScreenDlg* pJoined = pSwitch->FindScreenDlg(kJoined);
    QCommonScreenDlg* pSide = pSwitch->FindScreenDlg(12);
    ASSERT_NE(nullptr, pSide);
    EXPECT_EQ(1, pJoined->GetPowerState()) << "the joined screen of an online decoder is on";
    EXPECT_EQ(0, pSide->GetPowerState());
    const QColor on(114, 139, 187), off(92, 101, 118);
    auto CellColour = [&](QCommonScreenDlg* pScreen) {
        const QImage picture = pDialog->grab().toImage();
        const QRect cell = skin_test::Where(pScreen->Grid()->Cell(0), pDialog);
        return picture.pixelColor(cell.left() + 6, cell.bottom() - 6);
    };
    EXPECT_TRUE(skin_test::Near(CellColour(pJoined), on)) << skin_test::Name(CellColour(pJoined));
    // The colour alone tells the state: no words in the cells.
    EXPECT_EQ("", pJoined->Grid()->GetWndTitle(0).toStdString());
    EXPECT_EQ("", pSide->Grid()->GetWndTitle(0).toStdString());
    EXPECT_TRUE(skin_test::Near(CellColour(pSide), QColor(169, 169, 169)))
        << skin_test::Name(CellColour(pSide));

    // A click on the screen switches it off; the decoder is told.
    QWidget* pCell = pJoined->Grid()->Cell(0);
    QTest::mouseClick(pCell, Qt::LeftButton, Qt::NoModifier, pCell->rect().center());
    EXPECT_EQ(2, pJoined->GetPowerState());
    const std::map<int32_t, int32_t> joinedOff{{kJoined, 0}};
    ASSERT_TRUE(live_test::WaitFor([&] { return Power(kMeetingRoom) == joinedOff; }));
    EXPECT_TRUE(skin_test::Near(CellColour(pJoined), off)) << skin_test::Name(CellColour(pJoined));
    EXPECT_EQ("", pJoined->Grid()->GetWndTitle(0).toStdString());
    skin_test::Save(pDialog->grab().toImage(), "tvwall-joined-screen-off");
    QTest::mouseClick(pCell, Qt::LeftButton, Qt::NoModifier, pCell->rect().center());
    EXPECT_EQ(1, pJoined->GetPowerState());
    ASSERT_TRUE(live_test::WaitFor([&] { return Power(kMeetingRoom)[kJoined] == 1; }));

    // The side screen takes no click and no button.
    QWidget* pSideCell = pSide->Grid()->Cell(0);
    QTest::mouseClick(pSideCell, Qt::LeftButton, Qt::NoModifier, pSideCell->rect().center());
    QTest::mouseClick(pDialog->Button("btnCloseAll"), Qt::LeftButton);
    EXPECT_EQ(2, pJoined->GetPowerState());
    EXPECT_EQ(0, pSide->GetPowerState());
    ASSERT_TRUE(live_test::WaitFor([&] { return Power(kMeetingRoom)[kJoined] == 0; }));
    QTest::mouseClick(pDialog->Button("btnOpenAll"), Qt::LeftButton);
    EXPECT_EQ(1, pJoined->GetPowerState());
    ASSERT_TRUE(live_test::WaitFor([&] { return Power(kMeetingRoom)[kJoined] == 1; }));
    EXPECT_EQ(1u, Power(kMeetingRoom).size()) << "only the joined screen was switched";
    EXPECT_TRUE(Power(kControlRoom).empty());
    QTest::mouseClick(pDialog->Button("btnQuit"), Qt::LeftButton);
}

// The start box starts and stops on the wall the task this editor sent, and
// is closed to a task not sent; the lock holds the opened windows still.
TEST_F(TVWallLists, TheStartBoxStartsAndStopsTheSentTaskAndTheLockLetsTheWindowsMove)
{
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(BothWallsListed(*m_page));
    auto Asked = [&](const char* pszType) {
        int n = 0;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == CFLCUMatrixControlRequest::kOperation && r.fields.count("type") &&
                r.fields.at("type") == pszType && r.fields.at("tvWallDBId") == std::to_string(kControlRoom))
                ++n;
        return n;
    };
    QCheckBox* pStart = Editor()->findChild<QCheckBox*>(QStringLiteral("m_btnStart"));
    ASSERT_NE(nullptr, pStart);
    EXPECT_FALSE(pStart->isEnabled()) << "nothing was sent yet";
    SelectWnd(1, 0);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane1));
    Editor()->m_askTaskName = [](QString& strName) {
        strName = "Patrol";
        return true;
    };
    Click("m_btnSaveTask");
    ASSERT_TRUE(live_test::WaitFor([&] { return TaskCount() == 1; }));
    EXPECT_FALSE(pStart->isEnabled()) << "a saved task is not a sent one";
    Click("m_btnMatrix");
    ASSERT_TRUE(live_test::WaitFor([&] { return pStart->isEnabled(); })) << "the wall took the task";
    EXPECT_EQ("task stop", pStart->toolTip().toStdString());

    QTest::mouseClick(pStart, Qt::LeftButton, Qt::NoModifier, QPoint(6, pStart->height() / 2));
    EXPECT_TRUE(pStart->isChecked());
    EXPECT_EQ("task start", pStart->toolTip().toStdString());
    ASSERT_TRUE(live_test::WaitFor([&] { return Asked("15") >= 1; })) << "the start reaches the wall";
    EXPECT_EQ(0, Asked("16"));
    QTest::mouseClick(pStart, Qt::LeftButton, Qt::NoModifier, QPoint(6, pStart->height() / 2));
    EXPECT_FALSE(pStart->isChecked());
    ASSERT_TRUE(live_test::WaitFor([&] { return Asked("16") >= 1; }));
    // In batch mode the checked screen alone starts and stops.
    auto AskedOn = [&](const char* pszType, int nScreen) {
        int n = 0;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == CFLCUMatrixControlRequest::kOperation && r.fields.count("type") &&
                r.fields.at("type") == pszType && r.fields.at("screenId") == std::to_string(nScreen))
                ++n;
        return n;
    };
    const int nRightStarts = AskedOn("15", 2);
    EXPECT_GE(nRightStarts, 1) << "out of batch mode every screen starts";
    const int nLeftStarts = AskedOn("15", 1);
    const int nLeftStops = AskedOn("16", 1);
    Click("m_btnOperator");
    QCheckBox* pLeft = Model()->FindScreenDlg(1)->TitleBar()->findChild<QCheckBox*>("m_chSel");
    ASSERT_NE(nullptr, pLeft);
    ASSERT_TRUE(pLeft->isVisible()) << "batch mode shows the screens' boxes";
    QTest::mouseClick(pLeft, Qt::LeftButton, Qt::NoModifier, QPoint(pLeft->width() / 2, pLeft->height() / 2));
    ASSERT_TRUE(pLeft->isChecked());
    QTest::mouseClick(pStart, Qt::LeftButton, Qt::NoModifier, QPoint(6, pStart->height() / 2));
    ASSERT_TRUE(live_test::WaitFor([&] { return AskedOn("15", 1) > nLeftStarts; }));
    QTest::mouseClick(pStart, Qt::LeftButton, Qt::NoModifier, QPoint(6, pStart->height() / 2));
    ASSERT_TRUE(live_test::WaitFor([&] { return AskedOn("16", 1) > nLeftStops; }));
    EXPECT_EQ(nRightStarts, AskedOn("15", 2)) << "the unchecked screen is left alone";
    Click("m_btnOperator");
    // A new task was never sent: the box closes.
    Click("m_btnNewTask");
    EXPECT_FALSE(pStart->isEnabled());
    EXPECT_FALSE(pStart->isChecked());

    // The meeting room's joined screen opens free windows; they may be dragged
    // while the wall is locked for editing, and hold still otherwise.
    ASSERT_NO_FATAL_FAILURE(OpenMeetingRoom());
    SelectWnd(kJoined, -1);
    Click("m_btnOpenWnd_4");
    QCommonScreenDlg* pJoined = Model()->FindScreenDlg(kJoined);
    ASSERT_EQ(4, pJoined->GetChildWndCount());
    const auto movable = [pJoined] {
        std::vector<bool> flags;
        for (int i = 0; i < pJoined->GetChildWndCount(); ++i)
            flags.push_back(pJoined->IsChildWndMovable(i));
        return flags;
    };
    EXPECT_EQ(std::vector<bool>(4, false), movable());
    // The windows placed again with their screen keep the window picked and its steps.
    SelectWnd(kJoined, 0);
    const QRect before = pJoined->GetChildWndPixelRect(3);
    m_page->resize(m_page->width() - 120, m_page->height() - 60);
    ASSERT_TRUE(live_test::WaitFor([&] { return pJoined->GetChildWndPixelRect(3) != before; }))
        << "the joined screen's windows were placed again";
    int nScreen = -1, nWnd = -1;
    ASSERT_EQ(0, Model()->GetCurScreenAndWnd(nScreen, nWnd));
    EXPECT_EQ(kJoined, nScreen);
    EXPECT_EQ(0, nWnd) << "a resize is no pick";
    m_page->resize(m_page->width() + 120, m_page->height() + 60);
    Click("m_btnLock");
    EXPECT_TRUE(Editor()->IsWallLocked());
    EXPECT_EQ(std::vector<bool>(4, true), movable());
    // A window opened while locked may be dragged too.
    Click("m_btnOpenWnd_1");
    EXPECT_EQ(std::vector<bool>(5, true), movable());
    // More windows at once clear the screen first, which turns the lock off:
    // the new ones hold still with it.
    Click("m_btnOpenWnd_6");
    EXPECT_FALSE(Editor()->IsWallLocked());
    EXPECT_EQ(std::vector<bool>(6, false), movable());
    Click("m_btnLock");
    EXPECT_EQ(std::vector<bool>(6, true), movable());
    Click("m_btnLock");
    EXPECT_FALSE(Editor()->IsWallLocked());
    EXPECT_EQ(std::vector<bool>(6, false), movable());
    // A new task leaves the lock off and the windows still.
    Click("m_btnLock");
    Click("m_btnNewTask");
    EXPECT_FALSE(Editor()->IsWallLocked());
}

// The platform's notices of walls: the toast tells what became of the wall
// shown, and the wall list is taken again.
// A task deleted elsewhere while its windows are being fetched stops the
// waiting indicator: its answer will not come.
TEST_F(TVWallLists, TheWaitingIndicatorGoesWhenTheTaskLoadingIsDeletedElsewhere)
{
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(BothWallsListed(*m_page));
    ASSERT_NO_FATAL_FAILURE(OpenMeetingRoom());
    SelectWnd(kJoined, 0);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane1)) << boxes.Texts().join("; ").toStdString();
    Editor()->m_askTaskName = [](QString& strName) {
        strName = "Gone soon";
        return true;
    };
    Click("m_btnSaveTask");
    ASSERT_TRUE(live_test::WaitFor([&] { return Editor()->TaskTiles().size() == 1; }));
    const int nTask = Editor()->CurTaskId();
    Click("m_btnNewTask");
    QTest::mouseClick(Editor()->TaskListButton(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(ClickTile(Editor()->TaskTile(nTask)));
    ASSERT_TRUE(Editor()->Waiting()->isVisible());
    // Told before the answer is taken in.
    Editor()->OnTaskNotifyUpdate(2, kMeetingRoom, nTask);
    EXPECT_FALSE(Editor()->Waiting()->isVisible());
    EXPECT_EQ(-1, Editor()->CurTaskId());
}

TEST_F(TVWallLists, WallNoticesTellWhatBecameOfTheWallShown)
{
    ASSERT_TRUE(BothWallsListed(*m_page));
    struct Case {
        int nOperation;
        int nWall;
        const char* pszToast;  // empty: none
    };
    const Case kCases[] = {
        {0, kMeetingRoom, ""},  // a wall is already shown
        {1, kControlRoom, "modify tvwall info"},
        {1, kMeetingRoom, ""},
        {2, kMeetingRoom, ""},
        {2, kControlRoom, "delete a tvwall"},
        {3, kControlRoom, "modify tvwall info"},
        {4, kControlRoom, ""},
    };
    for (const Case& c : kCases) {
        QSignalSpy told(Editor(), &QSetMatrixTaskDlg::sgnShowNotify);
        m_page->OnNotifyTVWallInfo(c.nOperation, uint32_t(c.nWall));
        const std::string strTold =
            told.isEmpty() ? std::string() : told.first().first().toString().toStdString();
        EXPECT_EQ(c.pszToast, strTold) << c.nOperation << " " << c.nWall;
    }
    // The list taken again still holds both walls, the control room shown.
    ASSERT_TRUE(live_test::WaitFor([&] { return Editor()->WallCount() == 2; }));
    EXPECT_EQ(kControlRoom, Editor()->CurWallId());

    // The control room's screens change on the server: told so, the editor shows the new ones.
    ASSERT_EQ(nullptr, Model()->FindScreenDlg(kJoined));
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        m_sim.Groups().wallConfigs[std::to_string(kControlRoom)] = platformsim::DemoMeetingWallLayout();
    }
    m_page->OnNotifyTVWallInfo(1, uint32_t(kControlRoom));
    EXPECT_TRUE(live_test::WaitFor([&] { return Model()->FindScreenDlg(kJoined) != nullptr; },
                                   "the control room drawn with its new screens",
                                   [&] { return Model()->GetScreenDlgCount(); }, 60000));
    EXPECT_EQ(kControlRoom, Editor()->CurWallId());
}

// A module whose editor was never shown takes no wall notices and builds no
// walls; once shown, the next answers reach it.
TEST_F(TVWallLists, AnEditorNeverShownTakesNoNotices)
{
    ASSERT_TRUE(BothWallsListed(*m_page));
    std::unique_ptr<QTVMatrixTaskCtrl> pHidden(new QTVMatrixTaskCtrl(nullptr, 1));
    AttachPageServices(pHidden.get(), m_services);
    // Without a component the editor refuses to start.
    EXPECT_EQ(-1, pHidden->Editor()->Init(nullptr, DeviceInfo(), m_entity.get(), nullptr, nullptr));
    ASSERT_EQ(0, pHidden->Init(m_wall, DeviceInfo(), m_entity.get(), nullptr));
    // The module's own slot runs before the spy's: once the spy has the wall list, the module had it.
    QSignalSpy answers(pHidden->GetMatrixTaskListener(), &QMatrixTaskListener::SgnTaskNotify);
    const auto answered = [&](int nCode) {
        for (const QList<QVariant>& answer : answers)
            if (answer.at(0).toInt() == nCode)
                return true;
        return false;
    };
    ASSERT_EQ(0, m_wall->QueryTVWallList());
    ASSERT_TRUE(live_test::WaitFor([&] { return answered(602); }, "the wall list answered"));
    EXPECT_EQ(0, pHidden->Editor()->WallCount()) << "no walls built for an editor never shown";
    QSignalSpy passed(pHidden.get(), &QTVMatrixTaskCtrl::SgnTVWallNotifyMsg);
    pHidden->OnNotifyTVWallInfo(1, uint32_t(kControlRoom));
    EXPECT_EQ(0, passed.count());
    EXPECT_EQ(-1, pHidden->BoundChnlToWnd(kLane1));

    ASSERT_TRUE(live_test::Show(*pHidden, 1100, 600));
    pHidden->OnNotifyTVWallInfo(1, uint32_t(kControlRoom));
    EXPECT_EQ(1, passed.count());
    ASSERT_TRUE(BothWallsListed(*pHidden));
    pHidden->Release();
}

// The e-map's window holds the module's control in its second mode: no
// online mode and no plans, the same walls, and it follows the wall the
// module picks.
TEST_F(TVWallLists, TheEmapWindowsEditorShowsTheSameWallsAndFollowsTheModulesPick)
{
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(BothWallsListed(*m_page));
    std::unique_ptr<QTVMatrixTaskCtrl> pEmap(new QTVMatrixTaskCtrl(nullptr, 1));
    ASSERT_EQ(0, pEmap->Init(m_wall, DeviceInfo(), m_entity.get(), nullptr));
    ASSERT_TRUE(live_test::Show(*pEmap, 1100, 600));
    ASSERT_TRUE(BothWallsListed(*pEmap));
    QSetMatrixTaskDlg* pEditor = pEmap->Editor();
    for (const char* pszHidden : {"m_btnModelLine", "m_btnTvPlan"}) {
        ASSERT_NE(nullptr, pEditor->Button(pszHidden));
        EXPECT_FALSE(pEditor->Button(pszHidden)->isVisible()) << pszHidden;
        EXPECT_TRUE(Editor()->Button(pszHidden)->isVisible()) << pszHidden;
    }
    EXPECT_EQ(kControlRoomName, pEditor->WallListButton()->GetFullText());

    ASSERT_NO_FATAL_FAILURE(OpenMeetingRoom());
    ASSERT_TRUE(live_test::WaitFor([&] { return pEditor->CurWallId() == kMeetingRoom; },
                                   "the e-map's editor to follow to the meeting room",
                                   [&] { return pEditor->CurWallId(); }, 60000));
    ASSERT_TRUE(live_test::WaitFor([&] { return pEditor->Graphic()->FindScreenDlg(kJoined) != nullptr; },
                                   "the e-map's editor to load the joined screen",
                                   [&] { return pEditor->Graphic()->GetScreenDlgCount(); }, 60000));
    EXPECT_EQ(kMeetingRoomName, pEditor->WallListButton()->GetFullText());
    EXPECT_TRUE(pEditor->WallTile(kMeetingRoom)->IsSelected());

    // A task the module saves is told in the e-map's editor and becomes one of its tiles.
    QSignalSpy told(pEditor, &QSetMatrixTaskDlg::sgnShowNotify);
    SelectWnd(kJoined, -1);
    Click("m_btnOpenWnd_1");
    SelectWnd(kJoined, 0);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane2)) << boxes.Texts().join("; ").toStdString();
    Editor()->m_askTaskName = [](QString& strName) {
        strName = "Review";
        return true;
    };
    Click("m_btnSaveTask");
    ASSERT_TRUE(live_test::WaitFor([&] { return pEditor->TaskTiles().size() == 1; },
                                   "the saved task as a tile of the e-map's editor",
                                   [&] { return int(pEditor->TaskTiles().size()); }, 60000));
    EXPECT_EQ("Review", pEditor->TaskTiles().at(0)->InfoText().toStdString());
    ASSERT_TRUE(
        live_test::WaitFor([&] { return !told.isEmpty(); }, "the e-map's editor told of the task", 60000));
    EXPECT_EQ("add TvWall task!", told.first().first().toString().toStdString());
    skin_test::Save(pEmap->grab().toImage(), "tvwall-emap-editor");
    pEmap->Release();
}

}  // namespace

namespace {

// A widget's class, name and tile text, up to a top widget.
std::string WidgetPath(QWidget* pWidget, QWidget* pTop)
{
    std::string strPath;
    for (QWidget* p = pWidget; p != nullptr && p != pTop; p = p->parentWidget()) {
        strPath += std::string(p->metaObject()->className()) + "/" + p->objectName().toStdString();
        if (auto* pTile = qobject_cast<QScreenThumbnail*>(p))
            strPath += "(" + pTile->InfoText().toStdString() + ")";
        strPath += " < ";
    }
    return strPath.empty() ? "nothing" : strPath;
}

// The first wall picked again after the second, clicked where its tile is
// seen: no other tile lies over it, its three screens come back and the
// button names it.
TEST_F(TVWallLists, TheFirstWallPickedAgainIsShownAgain)
{
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(BothWallsListed(*m_page));
    ASSERT_NO_FATAL_FAILURE(OpenMeetingRoom());
    for (int nRound = 0; nRound < 2; ++nRound) {
        QTest::mouseClick(Editor()->WallListButton(), Qt::LeftButton);
        ASSERT_TRUE(Strip()->isVisible());
        // The tile is the widget under the pointer there: nothing lies over it.
        QWidget* pButton = Editor()->WallTile(kControlRoom)->Button();
        const QPoint centre = pButton->rect().center();
        const QPoint at = pButton->mapTo(m_page.get(), centre);
        QWidget* pUnder = m_page->childAt(at);
        ASSERT_TRUE(pUnder == pButton || pButton->isAncestorOf(pUnder)) << WidgetPath(pUnder, m_page.get());
        // Clicked where the operator sees it.
        QTest::mouseClick(pUnder, Qt::LeftButton, Qt::NoModifier, pUnder->mapFrom(m_page.get(), at));
        EXPECT_EQ(kControlRoom, Editor()->CurWallId()) << nRound;
        EXPECT_EQ(kControlRoomName, Editor()->WallListButton()->GetFullText()) << nRound;
        ASSERT_TRUE(live_test::WaitFor(
            [&] { return Model()->GetScreenDlgCount() == 3 && Model()->FindScreenDlg(1) != nullptr; },
            "the control room's three screens back", [&] { return Model()->GetScreenDlgCount(); }, 60000))
            << nRound;
        EXPECT_TRUE(Editor()->WallTile(kControlRoom)->IsSelected());
        EXPECT_FALSE(Editor()->WallTile(kMeetingRoom)->IsSelected());
        ASSERT_NO_FATAL_FAILURE(OpenMeetingRoom());
    }
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();
}

// A task not stored yet goes to the wall as it is: the operator reads that
// the wall took it, in the program's notice window, and the start box opens
// for it until another task is shown.
TEST_F(TVWallLists, ANewTaskSentIsToldOnScreenAndMayBeStartedUntilAnotherIsShown)
{
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(BothWallsListed(*m_page));
    auto pProgram = std::make_shared<QProgramPageServices>();
    AttachPageServices(m_page.get(), pProgram);
    pProgram->SetAnswerer(guitest::AnswersOf(m_services));
    QCheckBox* pStart = Editor()->findChild<QCheckBox*>(QStringLiteral("m_btnStart"));
    ASSERT_NE(nullptr, pStart);
    SelectWnd(1, 0);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane1));
    ASSERT_EQ(-1, Editor()->CurTaskId());
    Click("m_btnMatrix");
    ASSERT_TRUE(live_test::WaitFor([&] { return Shows().size() == 1; })) << "the decoder took the task";
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pProgram->NoticeWindow() != nullptr && pProgram->NoticeWindow()->isVisible();
    })) << "the notice window shows";
    EXPECT_EQ("The task is shown on the wall.", pProgram->NoticeWindow()->CurrentText().toStdString());
    skin_test::Save(m_page->window()->grab().toImage(), "tvwall-sent-notice");
    ASSERT_TRUE(live_test::WaitFor([&] { return pStart->isEnabled(); }))
        << "the start box opens for the sent task";
    // Another new task is not the one sent.
    Click("m_btnNewTask");
    EXPECT_FALSE(pStart->isEnabled());
    AttachPageServices(m_page.get(), m_services);
}

}  // namespace
