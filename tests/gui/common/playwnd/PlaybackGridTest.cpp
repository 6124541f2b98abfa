// The time playback grid without a stream: its records, speed and volume
// arithmetic, cell swap, the cell buttons and the right-click menu, with the
// real render and playback components standing idle behind it.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "PageCallsLog.h"
#include "client/components/COprLogHandle.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/CPlayback.h"
#include "client/media/Render.h"
#include "gui/common/playwnd/QPBRClickAction.h"
#include "gui/common/playwnd/QPlaybackMenu.h"
#include "gui/common/playwnd/QPlaybackPageCalls.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/playwnd/QTimePlayBackWndBtnMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using GXM::Grid::PlayCtrlInfo;

// The idle component, with the speed request answered as the test says:
// a sequence number when it went out, a negative result when it could not.
class SpeedAnswers : public GXM::CPlayback {
public:
    // Stands in for the send to the server, so a cell's speed change can be accepted or refused
    // without a stream.
    int SetPlaybackSpeed(int nPlaybackId, float fSpeed) override
    {
        // The request is noted before the answer is given, so refused requests count in asked as
        // well.
        asked.push_back({nPlaybackId, fSpeed});
        return nAnswer;
    }
    // A positive answer means the request went out, so tests that leave this alone get every speed
    // request accepted.
    int nAnswer = 1;
    std::vector<std::pair<int, float>> asked;
};

// Each test gets its own visible grid of nine cells, numbered 0 to 8. Cells start without a
// channel, and nothing streams, so a test puts a cell into a play state by writing its record.
class PlaybackGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The render component is started before the grid is given a pointer to it.
        ASSERT_TRUE(m_render.Init());
        m_pGrid = std::make_unique<GXM::QTimePlayBackWnd>(nullptr, 9);
        ASSERT_EQ(0, m_pGrid->SetSplitNum(9));
        ASSERT_EQ(0, m_pGrid->SetPlaybackComponent(&m_playback, &m_render, &m_oprLog, &m_info, nullptr));
        ASSERT_TRUE(live_test::Show(*m_pGrid, 600, 600));
    }
    // The grid lets go of its components and is destroyed while they still exist; only then is the
    // render component shut down.
    void TearDown() override
    {
        m_pGrid->UnInit();
        m_pGrid.reset();
        m_render.UnInit();
    }
    // A cell record as the page would set it.
    void SetCell(int n, const QString& strCamera, int nStatus, int nSource = 3, int nBackOption = 0)
    {
        // The record is read, changed and written back, so fields not named here, such as the
        // cell's index, session and volume, keep what they had. An ASSERT in this helper ends only
        // the helper, not the test that called it.
        PlayCtrlInfo info;
        ASSERT_EQ(0, m_pGrid->GetWndInfo(n, &info));
        info.strCameraId = strCamera;
        info.nPlayStatus = nStatus;
        info.nRecordSource = nSource;
        info.nBackPlayOption = nBackOption;
        ASSERT_EQ(0, m_pGrid->SetWndInfo(unsigned(n), &info));
    }
    // The cast gives null if the grid's button manager is of another class.
    GXM::QTimePlayBackWndBtnMgr* Bar() const
    {
        return qobject_cast<GXM::QTimePlayBackWndBtnMgr*>(m_pGrid->BtnMgr());
    }

    // Members are destroyed in reverse order, so the grid, which holds pointers to the four
    // components above it, has to stay declared last.
    GXM::Render m_render;
    SpeedAnswers m_playback;
    GXM::COprLogHandle m_oprLog;
    GXM::CDeviceInfoOper m_info;
    std::unique_ptr<GXM::QTimePlayBackWnd> m_pGrid;
};

// Three kinds of refusal are told apart: -1 for a bad argument, a missing component or a cell in
// the wrong state, and -7001 where no record is found for the index.
TEST_F(PlaybackGrid, RefusalsAndResultsOfTheCellOperations)
{
    // This second grid never gets its components, which is what its rows in the table check.
    GXM::QTimePlayBackWnd bare(nullptr, 4);
    PlayCtrlInfo record;
    // The calls run while the table is being filled, from top to bottom, and the loop below only
    // compares results. Index 20 is within the limit of 36 but has no cell in a grid of nine,
    // hence -7001. The speed 3000 lies between 2048 and 4096, so no number of doublings from 1024
    // meets it.
    struct Row {
        const char* what;
        int got;
        int want;
    } rows[] = {
        {"start without components", bare.StartSinglePlay(0, {}, {}, 0), -1},
        {"speed without components", bare.SetWndSpeed(0, 2048), -1},
        {"components missing one",
         bare.SetPlaybackComponent(&m_playback, &m_render, nullptr, &m_info, nullptr), -1},
        {"index 37", m_pGrid->PauseWnd(37), -1},
        {"negative index", m_pGrid->ResumeWnd(unsigned(-1)), -1},
        {"record of a cell never made", m_pGrid->SetWndSpeed(20, 2048), -7001},
        {"null record", m_pGrid->SetWndInfo(0, nullptr), -1},
        {"set record above 36", m_pGrid->SetWndInfo(37, &record), -1},
        {"reset record above 36", m_pGrid->ResetWndInfo(37), -7001},
        {"volume of a stopped cell", m_pGrid->SetWndVolume(0, 3), -1},
        {"speed never reached by doubling", m_pGrid->SetWndSpeed(0, 3000), -1},
        {"ivs rule of a stopped cell", m_pGrid->SetIvsRule(-1), -1},
        {"ivs rule above 36", m_pGrid->SetIvsRule(40), -1},
        {"ivs show without the component", m_pGrid->SwitchIvsRuleShow(0, 0), -1},
        {"preview without a session", m_pGrid->CloseBackPreview(), -1},
        {"button above 5", m_pGrid->EnableBtn(6, true), -1},
    };
    // EXPECT carries on after a mismatch, so one run reports each row that differs.
    for (const Row& row : rows)
        EXPECT_EQ(row.want, row.got) << row.what;
    EXPECT_EQ(-1, m_pGrid->GetPreviewSessionId());
    EXPECT_FALSE(m_pGrid->IsAnyWndPlaying());
}

TEST_F(PlaybackGrid, SpeedStepsVolumeAndStepArithmeticOfAPlayingCell)
{
    SetCell(0, "DEV1$1$0$2", 1);
    // This points at the grid's own record, not a copy: writes through it change the cell, and the
    // results of later calls can be read from it.
    PlayCtrlInfo* pCell = m_pGrid->Record(0);
    // Speeds are whole numbers with 1024 as normal, and each row starts from where the row before
    // left the cell. From 4096 to 256 is four halvings, from 256 to 16384 six doublings, and from
    // 16384 to 64 eight halvings.
    struct Row {
        int target;
    } speeds[] = {{4096}, {256}, {16384}, {64}, {1024}};
    for (const Row& row : speeds) {
        EXPECT_EQ(0, m_pGrid->SetWndSpeed(0, row.target));
        EXPECT_EQ(row.target, pCell->nSpeed);
    }
    // A stepping cell goes back to normal play first.
    pCell->nPlayStatus = 3;
    // Status 3 is stepping and 1 is playing, so an accepted speed change has to alter both the
    // status and the speed.
    EXPECT_EQ(0, m_pGrid->SetWndSpeed(0, 2048));
    EXPECT_EQ(1, pCell->nPlayStatus);
    EXPECT_EQ(2048, pCell->nSpeed);
    // A step from 2048 leaves the cell at normal speed.
    EXPECT_EQ(0, m_pGrid->StepWnd(0));
    EXPECT_EQ(1024, pCell->nSpeed);

    // The levels 0 to 5 are spread evenly over 0 to 65535, which makes one level 65535 / 5 = 13107
    // and level 2 twice that, 26214.
    struct Volume {
        int level;
        int stored;
    } volumes[] = {{5, 65535}, {2, 26214}, {1, 13107}, {0, 0}};
    for (const Volume& v : volumes) {
        EXPECT_EQ(0, m_pGrid->SetWndVolume(0, v.level));
        EXPECT_EQ(v.stored, pCell->nVolume) << v.level;
    }
    // Level 6 is past the top of the scale and is refused, not cut down to 5.
    EXPECT_EQ(-1, m_pGrid->SetWndVolume(0, 6));
    EXPECT_TRUE(m_pGrid->IsAnyWndPlaying());
}

// A speed the server is not asked for is no speed of the cell: it keeps its
// speed, its stepping and its player's pace, and says so.
TEST_F(PlaybackGrid, ASpeedRequestThatCannotBeSentChangesNothing)
{
    SetCell(0, "DEV1$1$0$2", 1);
    PlayCtrlInfo* pCell = m_pGrid->Record(0);
    // The session id is set by hand because no stream was started; it lets the test see which
    // playback the request was made for.
    pCell->nSessionId = 42;
    ASSERT_EQ(0, m_pGrid->SetWndSpeed(0, 2048));
    ASSERT_EQ(1u, m_playback.asked.size());
    EXPECT_EQ(42, m_playback.asked[0].first);
    // The component is given a factor, not the cell's own number: 2048 / 1024 = 2.0.
    EXPECT_FLOAT_EQ(2.0f, m_playback.asked[0].second);

    // Both negative answers must give the same result. The last row starts from status 3, which an
    // accepted change would have turned into 1, so it shows that the status is left alone until
    // the request has gone out.
    struct Row {
        const char* what;
        int answer;
        int status;
    } rows[] = {
        {"no stream of the session (-7004)", -7004, 1},
        {"logged out of the platform (-1)", -1, 1},
        {"a stepping cell stays stepping", -7004, 3},
    };
    for (const Row& row : rows) {
        m_playback.nAnswer = row.answer;
        pCell->nPlayStatus = row.status;
        // The speed 8192 is reachable, two doublings from 2048, so the refusal can come only from
        // the component's answer and not from the check of the speed itself.
        EXPECT_EQ(GXM::TimePlayBackWndResult::kSpeedNotSent, m_pGrid->SetWndSpeed(0, 8192)) << row.what;
        EXPECT_EQ(2048, pCell->nSpeed) << row.what;
        EXPECT_EQ(row.status, pCell->nPlayStatus) << row.what;
    }
    // Any positive number will do as the accepted answer; 512 is two halvings below the 2048 that
    // the cell kept.
    m_playback.nAnswer = 7;
    pCell->nPlayStatus = 1;
    EXPECT_EQ(0, m_pGrid->SetWndSpeed(0, 512));
    EXPECT_EQ(512, pCell->nSpeed) << "from where it was, not from the refused speed";
}

// The two stops: the user's, and the one for a channel whose playback right went away.
TEST_F(PlaybackGrid, TheStopForALostRightKeepsTheOverlaysAndSaysWhy)
{
    struct Row {
        bool bNoRight;
        const char* title;
        int ivsRule;
    } rows[] = {{false, "", 1}, {true, "No right to playback", 0}};
    // Both rows use cell 0: the first leaves it stopped, and SetCell puts it back to paused,
    // status 2, for the second.
    for (const Row& row : rows) {
        SetCell(0, "DEV1$1$0$2", 2);
        PlayCtrlInfo* pCell = m_pGrid->Record(0);
        // These values differ from those a stopped cell has, so the checks below see what the stop
        // itself wrote. The rule overlay starts hidden, at 0: the plain stop sets it back to 1,
        // the stop for a lost right leaves it at 0.
        pCell->nSessionId = 99;
        pCell->nSpeed = 4096;
        pCell->nIvsRuleShow = 0;
        pCell->nVolume = 30000;
        pCell->bAudioOpen = false;
        EXPECT_EQ(0, row.bNoRight ? m_pGrid->StopSinglePlay(0, true) : m_pGrid->StopSinglePlay(0));
        EXPECT_EQ(0, pCell->nPlayStatus);
        EXPECT_EQ(0, pCell->nSessionId);
        EXPECT_EQ(1024, pCell->nSpeed);
        // The volume in use is kept as the last volume, so it outlives the stop.
        EXPECT_EQ(30000, pCell->nLastVolume);
        EXPECT_EQ(row.ivsRule, pCell->nIvsRuleShow) << row.title;
        EXPECT_EQ(QString(row.title), m_pGrid->SmartWnd()->GetWndTitle(0));
        // This second stop finds status 0 and still answers 0, so callers may stop a cell without
        // asking first whether it plays.
        EXPECT_EQ(0, m_pGrid->StopSinglePlay(0)) << "a stopped cell stops at once";
    }
}

TEST_F(PlaybackGrid, ASwapMovesRecordsAndSurfacesAndFocusesTheTarget)
{
    // Only cell 2 has a channel; cell 7 is empty, so the swap also has to leave an empty record
    // behind in cell 2.
    SetCell(2, "DEV1$1$0$2", 1);
    m_pGrid->Record(2)->nMatrixParam = 7;
    // Both surfaces are noted before the swap, since afterwards the same calls answer with the
    // other widget.
    QWidget* pSurface2 = m_pGrid->GetWndHwnd(2);
    QWidget* pSurface7 = m_pGrid->GetWndHwnd(7);
    // The record's window is filled in by hand, as no play was started in this cell.
    m_pGrid->Record(2)->hWnd = pSurface2;
    QSignalSpy changed(m_pGrid.get(), &GXM::QTimePlayBackWnd::sgnWndChange);
    // The grid's handler is called directly with source and target, with no mouse drag.
    m_pGrid->OnSWChangedWnd(2, 7);
    ASSERT_EQ(1, changed.count());
    EXPECT_EQ(2, changed[0][0].toInt());
    EXPECT_EQ(7, changed[0][1].toInt());
    EXPECT_EQ(7, m_pGrid->SmartWnd()->GetFocusWnd());
    EXPECT_EQ(QString("DEV1$1$0$2"), m_pGrid->Record(7)->strCameraId);
    // The index belongs to the place and not to the record that moved: after the swap each record
    // must name the cell it now sits in, or later calls made with that index would reach the wrong
    // cell.
    EXPECT_EQ(7, m_pGrid->Record(7)->nWndIndex);
    EXPECT_EQ(2, m_pGrid->Record(2)->nWndIndex);
    EXPECT_TRUE(m_pGrid->Record(2)->strCameraId.isEmpty());
    EXPECT_EQ(7, m_pGrid->Record(7)->nMatrixParam) << "the decoder output moves with its cell";
    // The surface went with its video to the new place.
    EXPECT_EQ(pSurface2, m_pGrid->Record(7)->hWnd);
    // Record and grid must name the same widget for cell 7, otherwise the video would be drawn in
    // one place and looked for in another.
    EXPECT_EQ(pSurface2, m_pGrid->GetWndHwnd(7));
    EXPECT_EQ(pSurface7, m_pGrid->GetWndHwnd(2));
}

TEST_F(PlaybackGrid, TheGridIsNeverClosedByTheWindowSystem)
{
    // A QCloseEvent starts out accepted, so finding it not accepted shows that the grid's own
    // handler ignored it.
    QCloseEvent event;
    QCoreApplication::sendEvent(m_pGrid.get(), &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_TRUE(m_pGrid->isVisible());
}

TEST_F(PlaybackGrid, SharingSkipsAChannelIdTooLongForItsField)
{
    // QSignalSpy can store a signal's argument only if its type is known to Qt's meta-object
    // system, so the vector is registered before the spy is made.
    qRegisterMetaType<QVector<RWSdk::ShareVideoInfo>>("QVector<RWSdk::ShareVideoInfo>");
    SetCell(0, "DEV1$1$0$2", 1);
    // An id of 64 characters does not fit the field of the shared record. The cell must be left
    // out whole, since a shortened id would name another channel.
    SetCell(1, QString(64, 'A'), 1);
    SetCell(3, "DEV2$1$0$1", 2);
    QSignalSpy shared(m_pGrid.get(), &GXM::QTimePlayBackWnd::sgnOpenShareVideoDlg);
    m_pGrid->OpenShareVideoDlg(true);
    ASSERT_EQ(1, shared.count());
    const auto videos = shared[0][0].value<QVector<RWSdk::ShareVideoInfo>>();
    // Cells 0 and 3 remain, in cell order, so paused cells are shared as well as playing ones. The
    // size is asserted first because the checks below index into the vector.
    ASSERT_EQ(2, videos.size());
    EXPECT_EQ(2, shared[0][1].toInt());
    EXPECT_STREQ("DEV1$1$0$2", videos[0].szCameraId);
    EXPECT_EQ(1, videos[0].nType);
    EXPECT_STREQ("DEV2$1$0$1", videos[1].szCameraId);
    EXPECT_EQ(2, videos[1].nType);
    EXPECT_EQ(1, videos[1].nMobile);
}

// The bar's buttons for the hovered cell: {close, pic, download, tag, tag manager, back}.
TEST_F(PlaybackGrid, TheCellButtonsFollowTheHoveredCell)
{
    // The last two arguments are the record source and whether reverse play is offered. Cells 0
    // and 1 differ only in the source, so that alone decides the reverse play button; cell 3 is
    // left without a channel.
    SetCell(0, "DEV1$1$0$2", 1, 3, 1);
    SetCell(1, "DEV1$1$0$2", 1, 2, 1);
    SetCell(2, "DEV1$1$0$2", 0, 3, 1);
    struct Row {
        int cell;
        bool enabled[6];
        const char* what;
    } rows[] = {
        {0, {true, true, true, true, true, true}, "centre record with reverse play offered"},
        {1, {true, true, true, true, true, false}, "device record: no reverse play"},
        {2, {false, false, true, false, true, true}, "stopped cell with a channel"},
        {3, {false, false, false, false, false, false}, "cell without a channel"},
    };
    GXM::QTimePlayBackWndBtnMgr* pBar = Bar();
    ASSERT_NE(nullptr, pBar);
    for (const Row& row : rows) {
        // The hover has to come first, because UpdateBtnState takes the cell to judge from the
        // grid.
        m_pGrid->OnSmartWndIn(row.cell);
        EXPECT_EQ(0, pBar->UpdateBtnState());
        for (int b = 0; b < 6; ++b)
            EXPECT_EQ(row.enabled[b], pBar->Btn(b)->isEnabled()) << row.what << ", button " << b;
    }
    // Reverse play checked shows the pause tip.
    m_pGrid->Record(0)->bBackPlay = true;
    // The last row left the bar on cell 3, so the hover is moved back to cell 0 before the check
    // box is read.
    m_pGrid->OnSmartWndIn(0);
    pBar->UpdateBtnState();
    auto* pBack = qobject_cast<QCheckBox*>(pBar->Btn(GXM::QTimePlayBackWndBtnMgr::BtnBack));
    ASSERT_NE(nullptr, pBack);
    EXPECT_TRUE(pBack->isChecked());
    EXPECT_EQ(QString("Pause Back"), pBack->toolTip());
    // The names are listed in the order of the button numbers used by Btn, the same order as the
    // enabled flags above.
    const char* const kNames[6] = {"BTN_CLOSE", "BTN_PIC",     "BTN_DOWNLOAD",
                                   "BTN_TAG",   "BTN_TAG_MGR", "BTN_BACK"};
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ(QString(kNames[b]), pBar->Btn(b)->objectName());
    // The bar shows over a hovered cell with a channel and hides over one without.
    m_pGrid->OnSmartWndIn(0);
    // OnHideTimeOut is called by hand after the hover, so the bar's visibility is settled without
    // waiting.
    m_pGrid->OnHideTimeOut();
    EXPECT_TRUE(pBar->isVisible());
    m_pGrid->OnSmartWndIn(3);
    m_pGrid->OnHideTimeOut();
    EXPECT_FALSE(pBar->isVisible());
    // Once the bar has hidden over an empty cell, no cell counts as hovered, even though cell 3
    // was the last one entered.
    EXPECT_EQ(-1, m_pGrid->HoveredWnd());
}

using ButtonPage = playwnd_test::PageCallsLog;

TEST_F(PlaybackGrid, EachCellButtonReachesThePageForTheHoveredCell)
{
    // The log is made without the grid, so "close 5" is noted but the cell plays on. If the click
    // stopped the cell, the picture and tag buttons would be disabled for the rows that follow.
    ButtonPage page;
    m_pGrid->SetPlayBackCtrl(&page);
    // Source 3 with reverse play offered is the one setup above that enables all six buttons.
    SetCell(5, "DEV1$1$0$2", 1, 3, 1);
    m_pGrid->OnSmartWndIn(5);
    m_pGrid->OnHideTimeOut();
    GXM::QTimePlayBackWndBtnMgr* pBar = Bar();
    ASSERT_TRUE(pBar->isVisible());
    struct Row {
        int button;
        const char* call;
    } rows[] = {{0, "close 5"}, {1, "pic"}, {2, "download 5"}, {3, "tag 5"}, {4, "tagmgr"}, {5, "back"}};
    for (const Row& row : rows) {
        page.calls.clear();
        auto* pButton = qobject_cast<QAbstractButton*>(pBar->Btn(row.button));
        ASSERT_NE(nullptr, pButton);
        // click() does nothing on a disabled button, so this is checked first to give a clear
        // failure.
        ASSERT_TRUE(pButton->isEnabled()) << row.button;
        pButton->click();
        // The cell is selected before its action runs. That order matters for "pic", "tagmgr" and
        // "back", which carry no cell number. The extra parentheses keep the commas in the braces
        // from splitting the macro's arguments.
        EXPECT_EQ((std::vector<std::string>{"select 5", row.call}), page.calls) << row.button;
        EXPECT_EQ(5, m_pGrid->SmartWnd()->GetFocusWnd());
    }
    // Without a page the buttons only focus the cell.
    m_pGrid->SetPlayBackCtrl(nullptr);
    page.calls.clear();
    qobject_cast<QAbstractButton*>(pBar->Btn(1))->click();
    EXPECT_TRUE(page.calls.empty());
}

// What one menu entry should look like; the id is the number FindAction looks it up by.
struct MenuEntry {
    int id;
    bool enabled;
    const char* text;
};

TEST_F(PlaybackGrid, TheMenuIsBuiltFromTheClickedCell)
{
    GXM::QPBRClickAction action(m_pGrid.get(), nullptr);
    ASSERT_EQ(0, action.SetTimePlayBackWnd(m_pGrid.get()));
    // The refused null leaves the grid set above in place, which the states collected below rely
    // on.
    EXPECT_EQ(-1, action.SetTimePlayBackWnd(nullptr));
    SetCell(0, "DEV1$1$0$2", 1);
    SetCell(1, "DEV1$1$0$2", 0);
    SetCell(2, "DEV1$1$0$2", 2);
    SetCell(4, "DEV1$1$0$2", 2);
    m_pGrid->Record(4)->bMatrixPlay = true;
    // Rows name only the entries their state affects. Entry 3 keeps its id but changes its text:
    // cells 2 and 4 are both paused, and bMatrixPlay alone turns a disabled PlaybackMatrix into an
    // enabled StopMatrix. CloseAllWnd is enabled on stopped cell 1 because other cells are active.
    struct Row {
        int cell;
        std::vector<MenuEntry> entries;
        const char* what;
    } rows[] = {
        {1,
         {{4, false, "CloseWnd"},
          {2, true, "CloseAllWnd"},
          {1, false, "VideoAdjust"},
          {3, false, "PlaybackMatrix"},
          {8, true, "Full Screen"}},
         "stopped cell while another plays"},
        {2, {{3, false, "PlaybackMatrix"}, {1, true, "VideoAdjust"}}, "paused, not on a decoder"},
        {4, {{3, true, "StopMatrix"}}, "paused on a decoder"},
        {0, {{4, true, "CloseWnd"}, {3, true, "PlaybackMatrix"}}, "playing"},
    };
    for (const Row& row : rows) {
        // The menu is built again for each cell, so the entries are looked up afresh after each
        // build.
        action.Menu()->BuildMenu(action.CollectState(row.cell));
        for (const MenuEntry& e : row.entries) {
            QAction* pEntry = action.Menu()->FindAction(e.id);
            ASSERT_NE(nullptr, pEntry) << row.what << ", id " << e.id;
            EXPECT_EQ(e.enabled, pEntry->isEnabled()) << row.what << ", " << e.text;
            EXPECT_EQ(QString(e.text), pEntry->text()) << row.what;
        }
        // A channel whose device is not special gets no IVS entry to use.
        QAction* pIvs = nullptr;
        // The IVS entry is recognised by its submenu, not by an id or a text.
        for (QAction* pAction : action.Menu()->actions())
            if (pAction->menu() != nullptr)
                pIvs = pAction;
        ASSERT_NE(nullptr, pIvs);
        EXPECT_FALSE(pIvs->isEnabled()) << row.what;
    }
}

TEST_F(PlaybackGrid, ThePagesActionIsKeptAndTheDefaultMadeOnlyWhenNoneIsInstalled)
{
    // The action becomes a child of the grid, which deletes it, so the test must not.
    auto* pPageAction = new GXM::QPBRClickAction(m_pGrid.get(), nullptr);
    pPageAction->SetTimePlayBackWnd(m_pGrid.get());
    EXPECT_EQ(0, m_pGrid->SetRClickMode(true, pPageAction));
    EXPECT_EQ(0, m_pGrid->SetRClickMode(true, nullptr));
    // Installing null afterwards must neither replace the page's action nor add one, so the grid
    // still has exactly one such child.
    EXPECT_EQ(1, m_pGrid->findChildren<GXM::QPBRClickAction*>().size()) << "no default beside the page's";
    // A grid that was never given an action makes its own when the mode is switched on.
    GXM::QTimePlayBackWnd other(nullptr, 1);
    EXPECT_EQ(0, other.SetRClickMode(true, nullptr));
    EXPECT_EQ(1, other.findChildren<GXM::QPBRClickAction*>().size());
}

TEST_F(PlaybackGrid, TheIvsEntriesOfASpecialChannelFollowTheOverlaysAndToggleTheFocusedCell)
{
    GXM::QPBRClickAction action(m_pGrid.get(), nullptr);
    action.SetTimePlayBackWnd(m_pGrid.get());
    SetCell(0, "DEV1$1$0$2", 1);
    m_pGrid->Record(0)->nIvsRuleShow = 0;
    GXM::PlaybackMenuState state = action.CollectState(0);
    // The flag is set by hand in the collected state, which is a plain value, so the menu for a
    // special channel can be built without such a device.
    state.bSpecial = true;
    action.Menu()->BuildMenu(state);
    // Entries 21 and 22 are the rule and the object overlay. Only the rule was hidden above, so
    // the two must look different.
    QAction* pRule = action.Menu()->FindAction(21);
    QAction* pObject = action.Menu()->FindAction(22);
    ASSERT_NE(nullptr, pRule);
    ASSERT_NE(nullptr, pObject);
    EXPECT_FALSE(pRule->isCheckable()) << "a hidden rule overlay is a plain entry";
    EXPECT_TRUE(pObject->isCheckable());
    EXPECT_TRUE(pObject->isChecked());
    // Choosing it toggles the focused cell's rule overlay back on.
    m_pGrid->SelectWnd(0);
    action.ExecCommand(pRule);
    EXPECT_EQ(1, m_pGrid->Record(0)->nIvsRuleShow);
    // Each command flips its own flag: the rule went from 0 to 1, and the object overlay goes from
    // 1 to 0.
    action.ExecCommand(pObject);
    EXPECT_EQ(0, m_pGrid->Record(0)->nIvsObjShow);
    // Full screen and close go out as the grid's signals.
    QSignalSpy screen(m_pGrid.get(), &GXM::QTimePlayBackWnd::sgnChangeVideoScreen);
    QSignalSpy closed(m_pGrid.get(), &GXM::QTimePlayBackWnd::sgnCloseWnd);
    QSignalSpy matrix(m_pGrid.get(), &GXM::QTimePlayBackWnd::sgnPlaybackMatrix);
    action.ExecCommand(action.Menu()->FindAction(8));
    action.ExecCommand(action.Menu()->FindAction(4));
    action.ExecCommand(action.Menu()->FindAction(3));
    EXPECT_EQ(1, screen.count());
    EXPECT_EQ(1, closed.count());
    ASSERT_EQ(1, matrix.count());
    EXPECT_EQ(0, matrix[0][0].toInt());
}

}  // namespace
