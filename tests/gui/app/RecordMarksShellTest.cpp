// The record tag and record lock pages as the shell opens them from their
// tiles, logged in to the simulator, which keeps tags and locks per recording:
// what an operator makes, edits and removes reaches the platform and is there
// again after a new log-in.
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <string>

#include "AppTestSupport.h"
#include "SkinLook.h"
#include "cfl/further/CFLCUOperateRecordTag.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "client/media/PlaybackTypes.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/query/QQueryLockRecCondWnd.h"
#include "gui/common/query/QQueryTagCondWnd.h"
#include "gui/modules/playback/PendingLockOperation.h"
#include "gui/modules/playback/QRecordLockListDlg.h"
#include "gui/modules/playback/QRecordTagCtrl.h"
#include "gui/modules/playback/QReocrdLockCtrl.h"
#include "gui/modules/playback/QTagDlg.h"
#include "gui/modules/playback/QTagMgrDlg.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

// Drives the tag and lock pages through real log-ins against one simulator. A case opens a page
// from its tile, makes marks through the page's playback component, ticks channels, searches, and
// then compares the list model, the notices, the message boxes and the requests the simulator
// received. The simulator belongs to the fixture and outlives each client, which is how a second
// log-in in the same case finds what the first one left. Answers arrive through the event loop, so
// results are waited for before they are read.
const char* const kMarkCam0 = "DEV1$1$0$0";
const char* const kMarkCam1 = "DEV1$1$0$1";
const uint64_t kViewAndPlayback = 3;
// A recording span of the demo day.
const QDateTime kDay(QDate(2026, 3, 2), QTime(0, 0));

// Each case gets a fresh simulator, box list and answer, so marks never carry over from one case
// to the next. Clients are made inside the cases and use these members through the answerer set in
// Open, so they must end before the fixture does.
class RecordMarksShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because Open passes the running simulator's port to the client.
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "M4rks-pass");
        ASSERT_TRUE(m_sim.SetOrganisation(apptest::kTwoCameraSite));
        // The pages' tree shows the channels the user may play back.
        for (const char* pszCam : {kMarkCam0, kMarkCam1})
            ASSERT_TRUE(m_sim.SetChannelRights(pszCam, kViewAndPlayback));
        RegisterBuiltInModules();
    }
    void TearDown() override
    {
        // Stopped before its failures are read, so the list is complete. A complaint from the
        // simulator fails the case even when all its own checks passed.
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    // Logs a new shell in and opens the page of a tile by its module class.
    template <class Page>
    Page* Open(QKVAClientApp& app, const char* pszClass)
    {
        // Each box is answered with the value m_answer has when the box comes up, not when this is
        // set, so a case can switch from Ok to Cancel midway. The text is kept in m_boxes, where
        // cases check what the operator was asked.
        app.PageServices().SetAnswerer(guitest::AsOperator([this](QMessageBoxEx& box) {
            m_boxes.append(box.m_txtMsg->text());
            return m_answer;
        }));
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "M4rks-pass"});
        if (!app.InitInstance())
            return nullptr;
        QHomeTileRow* pRow = nullptr;
        int nIndex = -1;
        // A missing tile and a module that will not open both end in null, as does a failed log-in
        // above, so callers assert on the returned pointer before using it.
        if (!app.HomePage()->FindTile(pszClass, &pRow, &nIndex) || app.OpenModule(&pRow->Tile(nIndex)) != 0)
            return nullptr;
        // Gives null too when the tile opened a module of another class than Page.
        return dynamic_cast<Page*>(app.Module(pszClass));
    }
    // Checks the channels in the page's organisation tree once the log-in's tree is there.
    template <class Page>
    void PickChannels(Page* pPage, const QStringList& channels)
    {
        QDeviceTreeWndOrg* pTree = pPage->ChannelTree();
        // The organisation arrives after the log-in, so each wanted id is looked up again until
        // all are found; ticking earlier would fail on a missing item.
        ASSERT_TRUE(apptest::WaitFor([&] {
            for (const QString& strChannel : channels)
                if (pTree->FindItemById(strChannel.toStdString()) == nullptr)
                    return false;
            return true;
        })) << channels.join(",").toStdString()
            << " in the tree";
        // Old ticks are cleared first, so a repeated call replaces the choice instead of adding to
        // it.
        for (TreeItem* pItem : pTree->GetCheckedItems())
            pTree->SetItemChecked(pItem, false, false);
        for (const QString& strChannel : channels)
            ASSERT_TRUE(pTree->SetItemCheckById(strChannel.toStdString(), true)) << strChannel.toStdString();
        // Covers the whole demo day: 86399 is one second less than the 86400 of a day, so the end
        // is 23:59:59 and not the next midnight.
        pPage->BeginEdit()->setDateTime(kDay);
        pPage->EndEdit()->setDateTime(kDay.addSecs(86399));
    }
    static int CheckedChannels(QDeviceTreeWnd* pTree)
    {
        // Checked items can include nodes that are not channels, such as a device, so only
        // channels are added up; the bool counts as 0 or 1.
        int n = 0;
        for (TreeItem* pItem : pTree->GetCheckedItems())
            n += pItem->IsChannel();
        return n;
    }
    // A tag as the time line sends it, through the page's own playback component.
    int AddTag(QRecordTagCtrl* pPage, const char* pszCamera, int64_t nTime, const QString& strSubject)
    {
        // Skips the tag dialog and with it the dialog's rules for names: "red van" passes here
        // although the dialog refuses a blank. nTime is in seconds since the epoch. Callers take a
        // result of 0 or more as sent, which does not mean the platform kept the tag.
        RecordTagItem tag;
        tag.nSource = 3;
        // The size limit cuts an id that is too long and still ends it with a zero byte.
        snprintf(tag.szCameraId, sizeof tag.szCameraId, "%s", pszCamera);
        tag.nTagTime = nTime;
        CopyTagText(tag.szSubject, sizeof tag.szSubject, strSubject);
        CopyTagText(tag.szContent, sizeof tag.szContent, "Device:dev1:Channel:cam0");
        return pPage->Playback()->OperatorTagInfo(tag, QTagMgrDlg::kAdd);
    }
    int AddLock(QReocrdLockCtrl* pPage, const char* pszCamera, const QString& strBegin, const QString& strEnd,
                const std::string& strReason = "evidence")
    {
        // Builds a lock for one channel, with the span as "yyyy-MM-dd hh:mm:ss" text. A result
        // above 0 says only that the request went out: a span that ends before it begins also
        // gives one, and its refusal shows later, when the list lacks it.
        RecordLockOperation operation;
        RecordLockChannel channel;
        channel.strChannelId = pszCamera;
        channel.strBeginTime = strBegin.toStdString();
        channel.strEndTime = strEnd.toStdString();
        operation.channels.push_back(channel);
        operation.nRecordSource = 3;
        operation.nOwnerId = 1;
        operation.strOwnerIp = "127.0.0.1";
        operation.strReason = strReason;
        operation.strOperatorTime = "2026-03-02 12:00:00";
        operation.nOperatingType = kLockRecord;
        return pPage->Playback()->OperatorLockRecord(operation);
    }
    // A field of the last request that had it; "-" when none had.
    std::string LastSent(const std::string& strField)
    {
        // Searched from the newest request back, since later requests without the field may have
        // followed the one of interest. The match is on the exact field name, case included.
        const std::vector<platformsim::Received> requests = m_sim.Requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->fields.count(strField))
                return it->fields.at(strField);
        return "-";
    }
    static QString Cell(QStandardItemModel* pModel, int nRow, int nColumn)
    {
        // A row or column outside the model gives an empty string, so a missing row fails a
        // comparison instead of crashing.
        return pModel->index(nRow, nColumn).data().toString();
    }

    apptest::ProgramDir m_dir;
    // Holds the tags and locks; both clients of a two-session case talk to this one object.
    platformsim::PlatformSim m_sim;
    // Grows with every box until a case clears it, so a comparison of the whole list also shows
    // that no other box came up.
    QStringList m_boxes;
    GXM::Answer m_answer = GXM::Answer::Ok;
};

// Three tags are sent and two kept, since the markup one is refused. The first session renames
// "bike" and deletes "van", which leaves a single tag for the second session to find and delete.
TEST_F(RecordMarksShell, TagsAreListedEditedDeletedAndStayAfterANewLogIn)
{
    if (!g_bHaveX)
        GTEST_SKIP() << "no Xvfb";
    const int64_t nNoon = kDay.addSecs(12 * 3600).toSecsSinceEpoch();
    {
        QKVAClientApp app;
        auto* pPage = Open<QRecordTagCtrl>(app, "GXM::QRecordTagCtrl");
        ASSERT_NE(nullptr, pPage) << "the tag tile opens the tag page";
        QTagMgrDlgEx* pList = pPage->TagList();
        QStandardItemModel* pModel = pList->Model();
        ASSERT_GE(AddTag(pPage, kMarkCam0, nNoon, "van"), 0);
        ASSERT_GE(AddTag(pPage, kMarkCam0, nNoon + 60, "bike"), 0);
        ASSERT_GE(AddTag(pPage, kMarkCam1, nNoon + 120, "<b>bold</b>"), 0);
        // Lets all three requests arrive before the search, so the query cannot miss a tag. The
        // refused one counts here as well.
        ASSERT_TRUE(m_sim.WaitForCount(CFLCUOperateRecordTagRequest::kOperation, 3));

        // Both channels in one query: the two tags of the first, none of the second (it refused markup).
        QSignalSpy listed(pPage, &QRecordTagCtrl::sgnTagsListed);
        // A failed ASSERT inside PickChannels leaves only that function; this wrapper ends the
        // case too.
        ASSERT_NO_FATAL_FAILURE(PickChannels(pPage, {kMarkCam0, kMarkCam1}));
        pPage->SearchButton()->click();
        // One signal stands for the whole search, although two channels were asked for.
        ASSERT_TRUE(apptest::WaitFor([&] { return listed.count() == 1; }));
        ASSERT_EQ(2, pModel->rowCount());
        EXPECT_EQ(2, pList->Table()->verticalHeader()->count()) << "the view shows the rows";
        EXPECT_EQ(0, CheckedChannels(pPage->ChannelTree())) << "the answered channels are unchecked";
        EXPECT_EQ((QStringList{Cell(pModel, 0, 1), Cell(pModel, 1, 1)}), (QStringList{"van", "bike"}));
        EXPECT_EQ("cam0", Cell(pModel, 0, QTagMgrDlg::kChannel));
        // AddTag sets nSource to 3, which the list shows as this word.
        EXPECT_EQ("Center", Cell(pModel, 0, QTagMgrDlg::kSource));
        EXPECT_EQ(kDay.addSecs(12 * 3600).toString("yyyy-MM-dd hh:mm:ss"),
                  Cell(pModel, 0, QTagMgrDlg::kRecordTime));
        // One notice, for the channel without tags only, naming it.
        ASSERT_EQ(1, pPage->Notices().size());
        // The blank after "cam1" closes the name, so a longer name starting the same way would not
        // match.
        EXPECT_TRUE(pPage->Notices()[0].startsWith("Device Name:dev1\nChannel Name:cam1 "))
            << pPage->Notices()[0].toStdString();

        // A click on a row gives it the three row buttons; play hands out the span around the tag.
        pList->SetCurrentRow(1);
        // The buttons sit in a widget laid on the operation cell, so the row has to be made
        // current before they can be looked up.
        auto* pStrip = pList->Table()->indexWidget(pModel->index(1, QTagMgrDlg::kOperation));
        ASSERT_NE(nullptr, pStrip);
        QSignalSpy play(pPage, &QRecordTagCtrl::sgnPlaySegment);
        pStrip->findChild<QPushButton*>("playBtn")->click();
        ASSERT_EQ(1, play.count());
        const auto segment = play[0][0].value<PlaybackSegment>();
        EXPECT_EQ(kMarkCam0, segment.strChannelId.toStdString());
        // The span starts 60 seconds before the tag and ends 240 after it: the tag at 12:01:00
        // plays from 12:00:00 to 12:05:00.
        EXPECT_EQ(nNoon + 60 - 60, segment.nBegin);
        EXPECT_EQ(nNoon + 60 + 240, segment.nEnd);

        // Modify through the tag dialog: the name with a blank is refused first, then a good one goes.
        QStringList refusals;
        // Has to be queued before the click on modify. That click does not return while the modal
        // dialog is open, and the dialog's own event loop is what runs this block.
        QTimer::singleShot(0, [&] {
            auto* pDlg = qobject_cast<QTagDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, pDlg);
            EXPECT_FALSE(pDlg->ContinueBox()->isVisible());
            EXPECT_EQ("bike", pDlg->NameEdit()->text());
            pDlg->NameEdit()->setText("red bike");
            pDlg->OkButton()->click();
            // Copied while the dialog is still open, right after the refusal; the steps that
            // follow show that OK with a bad name did not close it.
            refusals = m_boxes;
            // The field itself cuts the 200 characters to its limit, so no box is needed for a
            // name that is too long.
            pDlg->NameEdit()->setText(QString(200, QLatin1Char('x')));
            EXPECT_EQ(QTagDlg::kMaxName, pDlg->NameEdit()->text().size());
            pDlg->NameEdit()->setText("red_bike");
            skin_test::Save(pDlg->grab().toImage(), "record-tag-modify");
            pDlg->OkButton()->click();
        });
        // Returns only after the block above has pressed OK with the good name.
        pStrip->findChild<QPushButton*>("modifyBtn")->click();
        EXPECT_EQ(QStringList{"Space can't exist in tag name"}, refusals);
        // The row changes once the platform's answer has been handled, which can be after the
        // dialog has closed.
        ASSERT_TRUE(apptest::WaitFor([&] { return Cell(pModel, 1, 1) == "red_bike"; }));
        EXPECT_EQ("Succeed to modify record tag", pList->LastNotice());

        // Delete the first after the question: the rest renumbered, the toast says so.
        pList->SetCurrentRow(0);
        // The strip is looked up anew for row 0, since the pointer taken earlier belongs to row 1.
        // The question that follows gets Ok, the default of m_answer.
        pList->Table()
            ->indexWidget(pModel->index(0, QTagMgrDlg::kOperation))
            ->findChild<QPushButton*>("delBtn")
            ->click();
        ASSERT_TRUE(apptest::WaitFor([&] { return pModel->rowCount() == 1; }));
        // Column 0 holds the running number: "red_bike" was 2 and moves up to 1.
        EXPECT_EQ("1", Cell(pModel, 0, 0));
        EXPECT_EQ("red_bike", Cell(pModel, 0, 1));
        EXPECT_EQ("Succeed to delete record tag", pList->LastNotice());
        // No neighbour takes over as the current row, so a further button press cannot hit a row
        // the operator did not pick.
        EXPECT_EQ(-1, pList->CurrentRow());

        // Batch delete with nothing checked says so and sends nothing.
        const size_t nSent = m_sim.Requests().size();
        // Drops the refusal and the delete question recorded so far, so that the next comparison
        // sees one box only.
        m_boxes.clear();
        pList->DeleteBatchButton()->click();
        EXPECT_EQ(QStringList{"Please select items to delete"}, m_boxes);
        EXPECT_EQ(nSent, m_sim.Requests().size());

        pPage->resize(1000, 560);
        pPage->ChannelTree()->TreeCtrl()->expandAll();
        QImage shot = skin_test::Save(pPage->grab().toImage(), "record-tag-page");
        EXPECT_FALSE(shot.isNull());
        app.ExitInstance();
    }
    {
        // A new log-in finds the tag the first session left.
        QKVAClientApp app;
        auto* pPage = Open<QRecordTagCtrl>(app, "GXM::QRecordTagCtrl");
        ASSERT_NE(nullptr, pPage);
        QSignalSpy listed(pPage, &QRecordTagCtrl::sgnTagsListed);
        ASSERT_NO_FATAL_FAILURE(PickChannels(pPage, {kMarkCam0}));
        pPage->SearchButton()->click();
        ASSERT_TRUE(apptest::WaitFor([&] { return listed.count() == 1; }));
        QStandardItemModel* pModel = pPage->TagList()->Model();
        // Of the three tags sent, one was refused and one deleted, which leaves the renamed one.
        ASSERT_EQ(1, pModel->rowCount());
        EXPECT_EQ("red_bike", Cell(pModel, 0, 1));

        // Checked rows go in one batch, one request each, after the question.
        pModel->setData(pModel->index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
        pPage->TagList()->DeleteBatchButton()->click();
        ASSERT_TRUE(apptest::WaitFor([&] { return pModel->rowCount() == 0; }));
        app.ExitInstance();
    }
}

// Four locks are sent and three kept. One goes by its row button and the one of the second channel
// by force unlock, so the second session finds just the lock from 10:00 to 11:00.
TEST_F(RecordMarksShell, LocksAreListedUnlockedForceUnlockedAndStayAfterANewLogIn)
{
    if (!g_bHaveX)
        GTEST_SKIP() << "no Xvfb";
    {
        QKVAClientApp app;
        auto* pPage = Open<QReocrdLockCtrl>(app, "GXM::QReocrdLockCtrl");
        ASSERT_NE(nullptr, pPage) << "the lock tile opens the lock page";
        QRecordLockListDlg* pList = pPage->LockList();
        QStandardItemModel* pModel = pList->Model();
        ASSERT_GT(AddLock(pPage, kMarkCam0, "2026-03-02 10:00:00", "2026-03-02 11:00:00"), 0);
        ASSERT_GT(AddLock(pPage, kMarkCam0, "2026-03-02 13:00:00", "2026-03-02 13:30:00"), 0);
        ASSERT_GT(AddLock(pPage, kMarkCam1, "2026-03-02 08:00:00", "2026-03-02 09:00:00"), 0);
        // A span that ends before it begins is refused by the platform.
        ASSERT_GT(AddLock(pPage, kMarkCam1, "2026-03-02 09:00:00", "2026-03-02 08:00:00"), 0);

        QSignalSpy listed(pPage, &QReocrdLockCtrl::sgnLocksListed);
        ASSERT_NO_FATAL_FAILURE(PickChannels(pPage, {kMarkCam0, kMarkCam1}));
        pPage->SearchButton()->click();
        ASSERT_TRUE(apptest::WaitFor([&] { return listed.count() == 1; }));
        // The impossible span is missing here, which is where its refusal shows. Rows 0 and 1
        // belong to cam0 and row 2 to cam1; the checks below rely on that order.
        ASSERT_EQ(3, pModel->rowCount()) << "the locks of both channels together";
        EXPECT_EQ(0, CheckedChannels(pPage->ChannelTree())) << "the answered channels are unchecked";
        EXPECT_EQ("cam0", Cell(pModel, 0, QRecordLockListDlg::kName));
        EXPECT_EQ("2026-03-02 10:00:00", Cell(pModel, 0, QRecordLockListDlg::kBegin));
        EXPECT_EQ("evidence", Cell(pModel, 0, QRecordLockListDlg::kReason));
        EXPECT_EQ("Center", Cell(pModel, 0, QRecordLockListDlg::kSource));
        EXPECT_EQ("cam1", Cell(pModel, 2, QRecordLockListDlg::kName));

        // Play hands out the locked span.
        pList->SetCurrentRow(1);
        QWidget* pStrip = pList->Table()->indexWidget(pModel->index(1, QRecordLockListDlg::kOperation));
        ASSERT_NE(nullptr, pStrip);
        QSignalSpy play(pPage, &QReocrdLockCtrl::sgnPlaySegment);
        pStrip->findChild<QPushButton*>("playbackBtn")->click();
        ASSERT_EQ(1, play.count());
        // The lock's text is read as local time, so 13:00 is turned into epoch seconds the same
        // way for the comparison.
        EXPECT_EQ(QDateTime(QDate(2026, 3, 2), QTime(13, 0)).toSecsSinceEpoch(),
                  play[0][0].value<PlaybackSegment>().nBegin);

        // Unlock the second row after the question: it goes, the rest renumbered.
        pStrip->findChild<QPushButton*>("UnlockBtn")->click();
        // Read before events run again: the row is pending from the click until its answer has
        // been handled, and stays in the list for that time.
        EXPECT_EQ(1, pList->PendingCount());
        ASSERT_TRUE(apptest::WaitFor([&] { return pModel->rowCount() == 2; }));
        EXPECT_EQ("Success to UnLock Record", pList->LastNotice());
        EXPECT_EQ((QStringList{"1", "2"}), (QStringList{Cell(pModel, 0, 0), Cell(pModel, 1, 0)}));
        EXPECT_EQ(0, pList->PendingCount());
        // The timer runs only while something is pending, so the last answer has to stop it.
        EXPECT_FALSE(pList->LockTimer()->isActive());

        // The view shows every row the model holds.
        EXPECT_EQ(pModel->rowCount(), pList->Table()->verticalHeader()->count());
        pPage->resize(1000, 560);
        ASSERT_NO_FATAL_FAILURE(PickChannels(pPage, {kMarkCam1}));
        pPage->ChannelTree()->TreeCtrl()->expandAll();
        skin_test::Save(pPage->grab().toImage(), "record-lock-page");

        // Force unlock of the second channel drops its rows only.
        ASSERT_NO_FATAL_FAILURE(PickChannels(pPage, {kMarkCam1}));
        // Works on the channels ticked in the tree, not on rows of the list; no row is selected or
        // ticked for it.
        pPage->ForceUnlockButton()->click();
        ASSERT_TRUE(apptest::WaitFor([&] { return pModel->rowCount() == 1; }));
        EXPECT_EQ("cam0", Cell(pModel, 0, QRecordLockListDlg::kName));
        app.ExitInstance();
    }
    {
        QKVAClientApp app;
        auto* pPage = Open<QReocrdLockCtrl>(app, "GXM::QReocrdLockCtrl");
        ASSERT_NE(nullptr, pPage);
        QSignalSpy listed(pPage, &QReocrdLockCtrl::sgnLocksListed);
        // The device checked stands for both its channels.
        ASSERT_NO_FATAL_FAILURE(PickChannels(pPage, {"DEV1"}));
        pPage->SearchButton()->click();
        ASSERT_TRUE(apptest::WaitFor([&] { return listed.count() == 1; }));
        QStandardItemModel* pModel = pPage->LockList()->Model();
        ASSERT_EQ(1, pModel->rowCount()) << "the lock the first session kept";
        EXPECT_EQ("2026-03-02 10:00:00", Cell(pModel, 0, QRecordLockListDlg::kBegin));
        // Only the channel without locks earns a notice. That cam1 is named, though just the
        // device was ticked, shows that the tick reached both channels.
        ASSERT_EQ(1, pPage->Notices().size()) << pPage->Notices().join("|").toStdString();
        EXPECT_TRUE(pPage->Notices()[0].contains("cam1")) << pPage->Notices()[0].toStdString();
        EXPECT_TRUE(pPage->Notices()[0].endsWith("No record Lock")) << pPage->Notices()[0].toStdString();
        app.ExitInstance();
    }
}

// Uses 31 locks, one more than a batch may hold. Thirty go in one batch, and the row left over
// serves for the time-out part.
TEST_F(RecordMarksShell, BatchUnlockIsCappedAndAnAnswerAfterTenSecondsIsIgnored)
{
    if (!g_bHaveX)
        GTEST_SKIP() << "no Xvfb";
    QKVAClientApp app;
    auto* pPage = Open<QReocrdLockCtrl>(app, "GXM::QReocrdLockCtrl");
    ASSERT_NE(nullptr, pPage);
    QRecordLockListDlg* pList = pPage->LockList();
    QStandardItemModel* pModel = pList->Model();
    for (int i = 0; i < 31; ++i) {
        // Locks start ten minutes apart and last five, so they never overlap: the first is 08:00
        // to 08:05, the last (i = 30) 13:00 to 13:05.
        const QTime from = QTime(8, 0).addSecs(i * 600);
        ASSERT_GT(AddLock(pPage, kMarkCam0, "2026-03-02 " + from.toString("hh:mm:ss"),
                          "2026-03-02 " + from.addSecs(300).toString("hh:mm:ss")),
                  0);
    }
    QSignalSpy listed(pPage, &QReocrdLockCtrl::sgnLocksListed);
    ASSERT_NO_FATAL_FAILURE(PickChannels(pPage, {kMarkCam0}));
    pPage->SearchButton()->click();
    ASSERT_TRUE(apptest::WaitFor([&] { return listed.count() == 1; }));
    ASSERT_EQ(31, pModel->rowCount());

    // Nothing checked, then all 31: both refused with a box, nothing sent.
    const auto unlocksSent = [&] {
        // Lock requests carry OperatingType as well, with another value, so the value is compared
        // and not just the presence. The count test comes first because at() throws for a field
        // that is not there.
        int n = 0;
        for (const platformsim::Received& r : m_sim.Requests())
            n += r.fields.count("OperatingType") && r.fields.at("OperatingType") == "2";
        return n;
    };
    pList->BatchButton()->click();
    EXPECT_EQ(QStringList{"no Item is selected."}, m_boxes);
    pList->OnSelectAllLockRows(0, true);
    pList->BatchButton()->click();
    // The list still holds the box about the empty selection, so only the newest text is compared.
    EXPECT_EQ("the max operatingItem isnot more than 30", m_boxes.back());
    EXPECT_EQ(0, unlocksSent());
    // Thirty go, one request each, after the question; Cancel first sends nothing.
    pModel->item(30, 0)->setCheckState(Qt::Unchecked);
    m_answer = GXM::Answer::Cancel;
    pList->BatchButton()->click();
    EXPECT_EQ("Are you sure operator to unlock record?", m_boxes.back());
    // A refused question leaves nothing pending, so the same ticks can be sent by the next press.
    EXPECT_EQ(0, pList->PendingCount());
    m_answer = GXM::Answer::Ok;
    pList->BatchButton()->click();
    // Each row waits for its own answer, so one press makes 30 pending operations.
    EXPECT_EQ(30, pList->PendingCount());
    ASSERT_TRUE(apptest::WaitFor([&] { return pModel->rowCount() == 1; }));
    EXPECT_EQ(30, unlocksSent());
    EXPECT_FALSE(pList->LockTimer()->isActive());

    // The last row: ten seconds pass before the answer is read, so it times out and the
    // late answer changes nothing.
    pList->SetCurrentRow(0);
    // Queued after the list's own handler of each answer: set once the list has read the late one.
    bool bAnswerRead = false;
    QObject::connect(
        pList->OwnListener(), &QPlayBackListener::SgnGeneralJsonNotify, pList,
        [&bAnswerRead](int, int, GXM::IPlaybackListener*) { bAnswerRead = true; }, Qt::QueuedConnection);
    pList->Table()
        ->indexWidget(pModel->index(0, QRecordLockListDlg::kOperation))
        ->findChild<QPushButton*>("UnlockBtn")
        ->click();
    ASSERT_EQ(1, pList->PendingCount());
    EXPECT_TRUE(pList->LockTimer()->isActive());
    // Calls the timer's handler directly, each call standing for one second, so the case need not
    // wait. No events run in between, so the answer cannot be read before the tenth call gives up.
    for (int i = 0; i < 9; ++i)
        pList->OnLockRecTimeOut();
    EXPECT_EQ(1, pList->PendingCount());
    pList->OnLockRecTimeOut();
    // Nine calls leave the operation pending and the tenth drops it.
    EXPECT_EQ(0, pList->PendingCount());
    EXPECT_EQ("UnLock Record time out", pList->LastNotice());
    EXPECT_FALSE(pList->LockTimer()->isActive());
    // Only here do events run again, which lets the answer in after the operation was given up.
    ASSERT_TRUE(apptest::WaitFor([&] { return bAnswerRead; })) << "waited for the late answer to be read";
    EXPECT_EQ(1, pModel->rowCount()) << "the row stays";
    // The late answer must not replace the time-out notice with one of success.
    EXPECT_EQ("UnLock Record time out", pList->LastNotice());
    app.ExitInstance();
}

// The tag name and the lock reason typed on the right narrow what the platform lists.
TEST_F(RecordMarksShell, ATagNameNarrowsTheSearch)
{
    if (!g_bHaveX)
        GTEST_SKIP() << "no Xvfb";
    const int64_t nNoon = kDay.addSecs(12 * 3600).toSecsSinceEpoch();
    QKVAClientApp app;
    {
        auto* pPage = Open<QRecordTagCtrl>(app, "GXM::QRecordTagCtrl");
        ASSERT_NE(nullptr, pPage);
        // A name with a blank, so that the search for "van" has to match inside the name and not
        // only at its start.
        ASSERT_GE(AddTag(pPage, kMarkCam0, nNoon, "red van"), 0);
        ASSERT_GE(AddTag(pPage, kMarkCam0, nNoon + 60, "bike"), 0);
        ASSERT_TRUE(m_sim.WaitForCount(CFLCUOperateRecordTagRequest::kOperation, 2));
        QStandardItemModel* pModel = pPage->TagList()->Model();
        QSignalSpy listed(pPage, &QRecordTagCtrl::sgnTagsListed);
        // Empty text lists everything, "car" matches nothing and "van" finds "red van", so a part
        // of the name is enough.
        const struct {
            const char* pszTyped;
            QStringList names;
        } kSearches[] = {{"", {"red van", "bike"}}, {"car", {}}, {"van", {"red van"}}};
        for (const auto& search : kSearches) {
            SCOPED_TRACE(search.pszTyped);
            // Needed in each round, because a search unticks the channels it got answers for.
            ASSERT_NO_FATAL_FAILURE(PickChannels(pPage, {kMarkCam0}));
            pPage->TagCondition()->NameEdit()->setText(QString::fromUtf8(search.pszTyped));
            // The spy keeps counting over all rounds, so each one waits for one signal more than
            // before. The signal is expected for the empty result of "car" too.
            const int nBefore = listed.count();
            pPage->SearchButton()->click();
            ASSERT_TRUE(apptest::WaitFor([&] { return listed.count() == nBefore + 1; }));
            QStringList names;
            for (int n = 0; n < pModel->rowCount(); ++n)
                names.append(Cell(pModel, n, 1));
            EXPECT_EQ(search.names, names);
            // For the first search the field has to be found with empty text; "-" would mean that
            // no request carried it.
            EXPECT_EQ(search.pszTyped, LastSent("subject"));
        }
        skin_test::Save(pPage->grab().toImage(), "record-tag-by-name");
    }
    app.ExitInstance();
}

TEST_F(RecordMarksShell, ALockReasonNarrowsTheSearchAndTheSourceStaysOnTheCentre)
{
    if (!g_bHaveX)
        GTEST_SKIP() << "no Xvfb";
    QKVAClientApp app;
    auto* pPage = Open<QReocrdLockCtrl>(app, "GXM::QReocrdLockCtrl");
    ASSERT_NE(nullptr, pPage);
    // Gets a reason of its own, while the next lock takes the default "evidence", so the two can
    // be told apart by reason.
    ASSERT_GT(AddLock(pPage, kMarkCam0, "2026-03-02 10:00:00", "2026-03-02 11:00:00", "theft at gate"), 0);
    ASSERT_GT(AddLock(pPage, kMarkCam0, "2026-03-02 13:00:00", "2026-03-02 13:30:00"), 0);
    QQueryLockRecCondWnd* pCond = pPage->LockCondition();
    EXPECT_FALSE(pCond->SourceBox()->isEnabled());
    QStandardItemModel* pModel = pPage->LockList()->Model();
    QSignalSpy listed(pPage, &QReocrdLockCtrl::sgnLocksListed);
    // Same pattern as for tag names: nothing typed gives both locks in the order they were made,
    // "fire" none, and "theft" the one whose reason contains it.
    const struct {
        const char* pszTyped;
        QStringList reasons;
    } kSearches[] = {{"", {"theft at gate", "evidence"}}, {"fire", {}}, {"theft", {"theft at gate"}}};
    for (const auto& search : kSearches) {
        SCOPED_TRACE(search.pszTyped);
        // The ticks are gone after an answered search, so they are set again in each round.
        ASSERT_NO_FATAL_FAILURE(PickChannels(pPage, {kMarkCam0}));
        pCond->ReasonEdit()->setText(QString::fromUtf8(search.pszTyped));
        const int nBefore = listed.count();
        pPage->SearchButton()->click();
        ASSERT_TRUE(apptest::WaitFor([&] { return listed.count() == nBefore + 1; }));
        QStringList reasons;
        for (int n = 0; n < pModel->rowCount(); ++n)
            reasons.append(Cell(pModel, n, QRecordLockListDlg::kReason));
        EXPECT_EQ(search.reasons, reasons);
        // The lock query names its field "Reason" with a capital, unlike "subject" for tags, and
        // LastSent tells the case apart.
        EXPECT_EQ(search.pszTyped, LastSent("Reason"));
    }
    skin_test::Save(pPage->grab().toImage(), "record-lock-by-reason");
    app.ExitInstance();
}

}  // namespace
