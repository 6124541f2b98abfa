// The live-view page putting channels into cells: devices from the channel
// list, the stream type rules against what each device offers, sharing,
// keyboard splits, the last live view and the refusals while a tour runs.
#include "PageFixture.h"

#include "client/components/COprLogHandle.h"
#include "client/components/CPtzOperation.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorTaskListener.h"
#include "support/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using page_test::Boxes;
using page_test::PageTest;

// The double click on the device starts at the focused cell and stops at the end of the grid: with
// focus on cell 2 of 4, the first two of eight channels land in cells 2 and 3 and the other six
// are not opened.
TEST_F(PageTest, ADeviceFillsOnlyTheCellsLeftInTheSplit)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(2);
    GXM::QRealMonitorTrees* pTrees = m_pPage->Trees();
    QPoint at;
    const GXM::TreeItem* pDevice = page_test::ShownTreeItem(*pTrees, pTrees->OrgTree(), "DEV2", at);
    ASSERT_NE(pDevice, nullptr);
    EXPECT_TRUE(pDevice->IsDevice());
    EXPECT_NE(pDevice->GetStatus() & 1, 0) << "online";
    EXPECT_EQ(pDevice->childCount(), 8);
    // A fatal assertion inside the helper only returns from the helper, so this wrapper is what
    // ends the test when the double click could not be made.
    ASSERT_NO_FATAL_FAILURE(page_test::TreeDoubleClick(*pTrees, pTrees->OrgTree(), "DEV2"));
    EXPECT_EQ(Cell(0), "");
    EXPECT_EQ(Cell(1), "");
    // A cell's text is its channel id, a space and the stream type, so this is channel 0 of DEV2
    // on the main stream.
    EXPECT_EQ(Cell(2), "DEV2$1$0$0 1");
    EXPECT_EQ(Cell(3), "DEV2$1$0$1 1");
    EXPECT_EQ(Grid()->GetSplitType(), 4) << "the split is not enlarged";
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(2) && Playing(3); }, 60000));
}

// With auto-adapt on, the split decides: 9 cells still ask for the main stream (1), 16 ask for the
// assist stream (2). With it off, the configured type is asked for whatever the split. A device
// that lacks the wanted stream falls back to 1, and one notice names the missing right.
TEST_F(PageTest, TheStreamTypeFollowsTheSplitAndWhatTheDeviceOffers)
{
    QSignalSpy notices(m_pPage.get(), &GXM::QRealMonitorCtrl::sgnNotice);
    struct Row {
        int nSplit;
        bool bAuto;
        int nConfigured;
        const char* pszChannel;
        int nType;
        const char* pszNotice;
    };
    const Row rows[] = {
        {9, true, 1, "DEV2$1$0$0", 1, nullptr},
        {16, true, 1, "DEV2$1$0$0", 2, nullptr},
        {16, true, 1, "DEV1$1$0$0", 1, "Device dev1(ID:DEV1) No AssisStream Right"},
        {4, false, 3, "DEV2$1$0$2", 3, nullptr},
        {4, false, 3, "DEV1$1$0$2", 1, "Device dev1(ID:DEV1) No ThirdStream Right"},
        {16, false, 1, "DEV2$1$0$3", 1, nullptr},
    };
    for (const Row& row : rows) {
        // Cells are emptied before the settings change, so each row is judged by a fresh opening
        // and not by a stream exchanged in a cell that was already playing.
        ASSERT_EQ(Grid()->CloseAllVideo(0), 0);
        m_pPage->SetAutoAdapt(row.bAuto);
        m_pPage->SetStreamType(row.nConfigured);
        ASSERT_EQ(m_pPage->SetSplitNum(row.nSplit), 0);
        Grid()->SelectWnd(0);
        // Cleared after the split and stream settings, so the count below covers the opening
        // alone.
        notices.clear();
        ASSERT_EQ(m_pPage->OpenChannel(row.pszChannel), 0);
        EXPECT_EQ(Cell(0), std::string(row.pszChannel) + " " + std::to_string(row.nType))
            << row.nSplit << " " << row.pszChannel;
        // This has to be fatal: reading entry 0 of an empty spy would be out of range.
        ASSERT_EQ(notices.count(), row.pszNotice ? 1 : 0) << row.pszChannel;
        if (row.pszNotice) {
            EXPECT_EQ(notices.at(0).at(0).toString(), row.pszNotice);
        }
    }
}

TEST_F(PageTest, AGrowingSplitMovesPlayingCellsToTheAssistStream)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$0"), 0);
    // No cell is selected for the second channel; opening the first moved the focus on to cell 1.
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$0"), 0);
    // Both streams must be running before the split grows, because the exchange under test acts on
    // a live session.
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(1); }, 60000));
    QSignalSpy notices(m_pPage.get(), &GXM::QRealMonitorCtrl::sgnNotice);
    m_pPage->Bar()->SixteenButton()->click();
    EXPECT_EQ(Grid()->GetSplitType(), 16);
    EXPECT_EQ(Cell(0), "DEV2$1$0$0 2") << "the three-stream device changes over";
    EXPECT_EQ(Cell(1), "DEV1$1$0$0 1") << "the one-stream device keeps its stream";
    // Straight after the click only DEV1's refusal has arrived. DEV2's success notice comes later
    // and is waited for below.
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), "Device dev1(ID:DEV1) No AssisStream Right");
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    // The cell's stream was exchanged on its session's port, not closed and opened again.
    auto noticed = [&](const char* pszText) {
        for (const QList<QVariant>& args : notices)
            if (args.at(0).toString() == pszText)
                return true;
        return false;
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return noticed("Exchange Assist Stream Succeed"); }));
    m_pPage->Bar()->FourButton()->click();
    EXPECT_EQ(Cell(0), "DEV2$1$0$0 1") << "back to the main stream in a small split";
    EXPECT_TRUE(live_test::WaitFor([&] { return noticed("Exchange Main Stream Succeed"); }));
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(Grid()->CopyCell(0, info));
    // The cell went from stream 1 to 2 and back to 1, so the stream it left last is 2.
    EXPECT_EQ(info.nPrevStreamType, 2) << "the exchange keeps the stream it left";
}

// The last view keeps the operator's custom layout, and comes back in it.
TEST_F(PageTest, TheLastViewKeepsItsCustomLayout)
{
    kva_test::UserFolders user;
    CWndSplitStore& store = CWndSplitStore::Instance();
    // The split store is shared by the whole process, so the entry is copied here and put back
    // once the view has been saved.
    const GXM::TaskWndScheme kept = store.m_custom[1];
    store.m_custom[1] = GXM::TaskWndScheme::Uniform(2, 2);
    // Code 101 applies the entry just set, giving the grid a custom layout of two by two.
    m_pPage->OnCustomSplitChanged(101);
    ASSERT_TRUE(Grid()->SmartWnd()->GetCustomSplitFlag());
    Grid()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$4"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    m_pPage->StopTaskOrCloseVideo();
    // Put back before the restore, so the layout that returns is taken from the saved view and not
    // from the changed store entry.
    store.m_custom[1] = kept;
    // The operator goes back to a plain split of nine.
    m_pPage->OnRealPlaySliderChange();
    // A plain split drops the custom flag. Without this step the checks after the restore could
    // pass on a layout that had simply never gone away.
    ASSERT_EQ(m_pPage->SetSplitNum(9), 0);
    ASSERT_FALSE(Grid()->SmartWnd()->GetCustomSplitFlag());

    ASSERT_EQ(m_pPage->RestoreLastView(1), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Cell(0) == "DEV2$1$0$4 1"; })) << Cell(0);
    EXPECT_TRUE(Grid()->SmartWnd()->GetCustomSplitFlag()) << "the layout comes back";
    GXM::TaskWndScheme layout;
    Grid()->SmartWnd()->GetCustomSplit(layout);
    EXPECT_EQ(layout.rows, 2);
    EXPECT_EQ(layout.cols, 2);
    // Two rows of two columns count as a split of 4, no longer the 9 set before the restore.
    EXPECT_EQ(Grid()->GetSplitType(), 4);
}

// With the double click's main stream on, a cell maximised plays the main stream and goes back to the
// stream it had when the grid shows all cells again.
TEST_F(PageTest, ADoubleClickedCellPlaysTheMainStreamWhileMaximised)
{
    ASSERT_EQ(m_pPage->SetDblClickMainStream(true), 0);
    // Sixteen cells make the channel open on stream 2; in a small split it would already be on the
    // main stream and the double click would have nothing to exchange.
    ASSERT_EQ(m_pPage->SetSplitNum(16), 0);
    Grid()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$0"), 0);
    ASSERT_EQ(Cell(0), "DEV2$1$0$0 2");
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    QSignalSpy notices(m_pPage.get(), &GXM::QRealMonitorCtrl::sgnNotice);
    // The cell and its centre are looked up on each call, because the cell's size differs between
    // the grid and the maximised view.
    auto doubleClick = [&] {
        QWidget* pCell = Grid()->SmartWnd()->Cell(0);
        QTest::mouseDClick(pCell, Qt::LeftButton, Qt::NoModifier, pCell->rect().center());
    };
    doubleClick();
    ASSERT_EQ(Grid()->GetWndShowMode(), 0) << "one cell maximised";
    EXPECT_EQ(Cell(0), "DEV2$1$0$0 1");
    // Playing alone could still refer to the old stream, so the success notice is required too.
    // The count is tested first because last() needs a non-empty list.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return Playing(0) && notices.count() > 0 &&
               notices.last().at(0).toString() == "Exchange Main Stream Succeed";
    }));
    doubleClick();
    ASSERT_EQ(Grid()->GetWndShowMode(), 1);
    EXPECT_EQ(Cell(0), "DEV2$1$0$0 2") << "its own stream again";
    // The spy is not cleared in between: its last entry was the main stream notice, so the wait
    // ends only when a newer one reports the assist stream.
    EXPECT_TRUE(live_test::WaitFor([&] {
        return Playing(0) && !notices.isEmpty() &&
               notices.last().at(0).toString() == "Exchange Assist Stream Succeed";
    }));
}

// Opening moves the focus to the next cell without video, a cell waiting to be opened again among them.
TEST_F(PageTest, TheFocusMovesOnToTheNextCellWithoutVideo)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    GXM::Grid::WndInfo info;
    // The cell's record is copied, changed in two fields and written back, which leaves its other
    // fields as they were. Cell 1 then has a channel id but no video, and must still count as
    // free.
    ASSERT_TRUE(Grid()->CopyCell(1, info));
    info.strChannelId = "DEV1$1$0$5";
    info.nFailure = GXM::Grid::Failure_ClosedForReopen;
    ASSERT_EQ(Grid()->SetWndInfo(1, &info), 0);
    QSignalSpy selected(Grid(), &GXM::QRealMonitorWnd::sgnSelectWndChanged);
    Grid()->SelectWnd(0);
    // Drops the signal caused by selecting cell 0, leaving only the focus change made by the
    // opening.
    selected.clear();
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$0"), 0);
    EXPECT_EQ(Grid()->SmartWnd()->GetFocusWnd(), 1);
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).toInt(), 1);
    // The three openings follow the focus through cells 1, 2 and 3. The first replaces the channel
    // that was waiting in cell 1.
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$1"), 0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$2"), 0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$3"), 0);
    EXPECT_EQ(Cell(1), "DEV2$1$0$1 1");
    EXPECT_EQ(Grid()->SmartWnd()->GetFocusWnd(), 3) << "no cell after the last";
    // Every cell holds video: the focus goes to the cell after the one just used.
    Grid()->SelectWnd(1);
    // Cell 1 already plays, so its channel is replaced, and the focus goes to cell 2 although that
    // one holds video as well.
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$4"), 0);
    EXPECT_EQ(Grid()->SmartWnd()->GetFocusWnd(), 2);
}

// Pausing a cell's part of a task: the cell is focused and must show a stream.
TEST_F(PageTest, TheTaskPauseOfACellNeedsItsStream)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(1);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$0"), 0);
    QSignalSpy paused(Grid(), &GXM::QRealMonitorWnd::sgnPauseTaskChanged);
    EXPECT_EQ(Grid()->SwitchTaskPause(3), -1) << "nothing in the cell";
    EXPECT_EQ(Grid()->SmartWnd()->GetFocusWnd(), 3) << "focused all the same";
    // There is no wait for playback before this call: the opening's request is enough for the
    // pause to be accepted.
    ASSERT_EQ(Grid()->SwitchTaskPause(1), 0) << "a requested stream counts";
    ASSERT_EQ(paused.count(), 1);
    EXPECT_EQ(paused.at(0), (QList<QVariant>{1, true}));
    // The same call toggles: the signal carries the cell and its new state, first true, then
    // false.
    ASSERT_EQ(Grid()->SwitchTaskPause(1), 0);
    EXPECT_EQ(paused.at(1), (QList<QVariant>{1, false}));
    EXPECT_EQ(Grid()->SwitchTaskPause(64), -1);
}

// Leaving lets go of the trees' worker and of every component the grid was given.
TEST_F(PageTest, ReleaseLetsGoOfTheTreesAndTheGridsComponents)
{
    GXM::CPtzOperation ptz;
    ASSERT_EQ(0, ptz.Init(m_entity.get()));
    GXM::COprLogHandle oprLog;
    ASSERT_EQ(Grid()->SetPtzComponent(&ptz), 0);
    ASSERT_EQ(Grid()->SetOprLogComponent(&oprLog), 0);
    // Succeeds while the page is still attached, so the -1 after the release can be put down to
    // the release.
    EXPECT_EQ(m_pPage->Trees()->ReloadOrganisation(), 0);
    ASSERT_EQ(m_pPage->Release(), 0);
    EXPECT_EQ(m_pPage->Trees()->ReloadOrganisation(), -1) << "the trees let go of the platform";
    EXPECT_EQ(Grid()->SaveVideoTask(), GXM::RealMonitorWndResult::kMissing) << "no task component";
    EXPECT_EQ(Grid()->SwitchTaskPause(0), GXM::RealMonitorWndResult::kMissing);
    EXPECT_EQ(Grid()->PtzDirection(0, 1, 0), -1) << "no PTZ component";
    EXPECT_EQ(Grid()->OprLogComponent(), nullptr);
    // The component is shut down only after the page's release has made the grid drop its pointer
    // to it.
    ptz.UnInit();
}

// Five channels from cell 2 need 2 + 5 = 7 cells, so the split of 4 grows to 8 and cells 0 and 1
// stay empty.
TEST_F(PageTest, SharedChannelsGrowTheSplitFromTheFocusedCell)
{
    QSignalSpy shown(m_pPage.get(), &GXM::QRealMonitorCtrl::sgnRealSwitchShowCtrl);
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(2);
    const QStringList ids = {"DEV1$1$0$0", "DEV1$1$0$1", "DEV2$1$0$0", "DEV2$1$0$1", "DEV2$1$0$2"};
    m_pPage->OnOpenShareVideoByChannelID(ids, nullptr);
    EXPECT_EQ(Cell(2), "") << "only the page's own requests";
    m_pPage->OnOpenShareVideoByChannelID(ids, m_pPage.get());
    EXPECT_EQ(Grid()->GetSplitType(), 8) << "seven cells needed";
    EXPECT_EQ(m_pPage->Bar()->GetSplitPos(), 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Cell(2 + i), ids.at(i).toStdString() + " 1") << i;
    EXPECT_EQ(Cell(0), "");
    // One signal for two calls: the request with no sender neither opened cells nor announced
    // anything.
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toInt(), 1);

    ASSERT_EQ(Grid()->CloseAllVideo(0), 0);
    ASSERT_EQ(m_pPage->SetSplitNum(64), 0);
    Grid()->SelectWnd(62);
    // From cell 62 three channels would need 65 cells. The grid stays at 64, fills 62 and 63, then
    // continues in cell 0; a split this large also puts them on stream 2.
    m_pPage->OnOpenShareVideoByChannelID(ids.mid(0, 3), m_pPage.get());
    EXPECT_EQ(Grid()->GetSplitType(), 64);
    EXPECT_EQ(Cell(62), "DEV1$1$0$0 2");
    EXPECT_EQ(Cell(63), "DEV1$1$0$1 2");
    EXPECT_EQ(Cell(0), "DEV2$1$0$0 2") << "the next free cell wraps round";
    // The first channel the platform does not know ends the opening.
    ASSERT_EQ(Grid()->CloseAllVideo(0), 0);
    Grid()->SelectWnd(0);
    shown.clear();
    // The first channel stays open, the unknown id stops the loop before the third, and the show
    // signal is not sent.
    m_pPage->OnOpenShareVideoByChannelID({"DEV2$1$0$5", "GONE$1$0$0", "DEV2$1$0$6"}, m_pPage.get());
    EXPECT_EQ(Cell(0), "DEV2$1$0$5 2");
    EXPECT_EQ(Cell(1), "");
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(PageTest, KeyboardSplitsAndEmptyGridMessages)
{
    {
        // The inner scope ends this recorder before the next one starts, so each list of texts
        // holds only its own messages.
        Boxes boxes(*m_pPage);
        m_pPage->OnSplitOrSelWnd(7, false);
        EXPECT_EQ(boxes.m_texts, QStringList{"Division is not supported!"});
        EXPECT_EQ(Grid()->GetSplitType(), 4);
        m_pPage->OnSplitOrSelWnd(9, false);
        EXPECT_EQ(Grid()->GetSplitType(), 9);
        EXPECT_EQ(m_pPage->Bar()->GetSplitPos(), 4);
    }
    Boxes boxes(*m_pPage);
    // No channel has been opened in this test, so saving a task and showing the TV wall each end
    // in the same message.
    m_pPage->OnSaveTaskClicked();
    m_pPage->OnShowTvWall();
    EXPECT_EQ(boxes.m_texts,
              (QStringList{"No camera is playing in all windows!", "No camera is playing in all windows!"}));
}

TEST_F(PageTest, OpeningIsRefusedWhileATaskRuns)
{
    std::list<GXM::TaskWndChannels> windows(1);
    GXM::TaskChannel channel;
    channel.id = "DEV1$1$0$7";
    channel.subStream = 1;
    windows.front().channels.push_back(channel);
    ASSERT_EQ(m_task->AddTask("one", 1, "", &windows), 0);
    std::map<int, std::string> tasks;
    ASSERT_EQ(m_task->GetTaskList(&tasks), 0);
    ASSERT_EQ(tasks.size(), 1u);
    // The id is read back from the task list instead of being assumed.
    ASSERT_EQ(m_pPage->StartTaskById(tasks.begin()->first), 0);
    // The split of 1 comes from the task's single window and shows that the task has taken over
    // the grid before the heartbeat is given.
    ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->GetSplitType() == 1; }));
    m_task->heartbeat();
    ASSERT_TRUE(live_test::WaitFor([&] { return Cell(0) == "DEV1$1$0$7 1"; })) << "the task opens its camera";
    {
        Boxes boxes(*m_pPage);
        EXPECT_EQ(m_pPage->OpenChannel("DEV2$1$0$0"), -1);
        EXPECT_EQ(boxes.m_texts, QStringList{"Task is running"});
    }
    EXPECT_EQ(Cell(0), "DEV1$1$0$7 1");
    // Leaving the page keeps the cells of a running task and only stops it.
    m_pPage->StopTaskOrCloseVideo();
    EXPECT_LT(m_task->GetRunningTaskId(m_pPage->GetTaskListener()), 1);
    EXPECT_EQ(m_pPage->TourState(), -1);
}

TEST_F(PageTest, TheLastLiveViewIsSavedOnLeavingAndRestored)
{
    kva_test::UserFolders user;
    QTemporaryDir dir;
    const QString strOld = QDir::currentPath();
    // An empty folder becomes the working folder, so a file written there by mistake would be
    // noticed.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(1);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$4"), 0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$3"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(1) && Playing(2); }, 60000));
    m_pPage->StopTaskOrCloseVideo();
    EXPECT_TRUE(QFile::exists(user.DataFile("RealMonitorInfo.xml")));
    EXPECT_FALSE(QFile::exists(dir.path() + "/RealMonitorInfo.xml")) << "the working folder is only read";
    EXPECT_EQ(Cell(1), "") << "the cells close";
    {
        // The channels are kept with their names from the platform.
        QFile saved(user.DataFile("RealMonitorInfo.xml"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        // DEV2's channel 4 is named cam24 and DEV1's channel 3 cam13. Neither name is part of the
        // ids passed to the page, so they show that the names were looked up.
        EXPECT_TRUE(text.contains("cam24")) << text.toStdString();
        EXPECT_TRUE(text.contains("cam13")) << text.toStdString();
    }
    ASSERT_EQ(m_pPage->RestoreLastView(1), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Cell(1) == "DEV2$1$0$4 1" && Cell(2) == "DEV1$1$0$3 1"; }))
        << Cell(1) << " / " << Cell(2);
    EXPECT_EQ(Cell(0), "");

    // A cell opened by preview is no view to open again: the file keeps the last one.
    const QString strFile = user.DataFile("RealMonitorInfo.xml");
    // Read after the restore and before the preview, as the exact bytes the next save must leave
    // alone.
    const QByteArray before = [&] {
        QFile file(strFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_EQ(Grid()->OpenPreviewVideo("DEV2", 0, 1, 1, 3, false), 0);
    // The save reports success even though the file keeps its earlier content.
    ASSERT_EQ(Grid()->SaveRealMonitorInfo(QFile::encodeName(strFile).constData()), 0);
    QFile after(strFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    EXPECT_EQ(Grid()->SaveRealMonitorInfo(nullptr), -1);
    // The old working folder is set again before the temporary one is removed at the end of the
    // scope.
    QDir::setCurrent(strOld);
}

}  // namespace
