// The live-view page towards the shell's services, logged in to the platform
// simulator: the bar's share button and the sharing service down to the
// simulator's share request, the video lock notices, devices deleted from the
// platform, and the people-counting page handing on its setters.
#include "PageFixture.h"

#include "cfl/further/CFLCUShareVideo.h"
#include "cfl/further/CFLCU_VideoLock.h"
#include "cfl/further/CFLVideoLockNotify.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/share/CFLSendAlarmListDlg.h"
#include "gui/common/share/QAlarmSendCtrl.h"
#include "gui/common/share/QRealMonitorUserNotify.h"
#include "gui/common/share/QUserOrgTree.h"
#include "gui/modules/liveview/QIvsPcCtrl.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorIVSM.h"
#include "gui/modules/liveview/QRealMonitorIVSPC.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <cstring>

namespace {

using page_test::Boxes;
using page_test::PageTest;

// Adds the sharing service and the program's notice window to the page fixture. Only the sharing
// tests call ConnectSharing(); the notices are attached for every test.
class ModuleTest : public PageTest {
protected:
    // The page and the sharing service joined as the shell joins them.
    void ConnectSharing()
    {
        m_share.InitDialogs();
        ASSERT_EQ(m_share.RegisterCallBack(m_entity.get()), 0);
        ASSERT_EQ(m_share.SetDeviceInfoComponent(&m_info), 0);
        // The organisation of users arrives after the registration. Without this wait a test could
        // open the share dialog before there is a user in its tree to tick.
        ASSERT_TRUE(live_test::WaitFor([&] { return !m_share.UserOrgDocument().isEmpty(); }));
        // Opening the dialog is queued, so it appears only after the emitting call has returned
        // and a test must wait for it. The list of received shares below is connected directly and
        // can be checked right after the click.
        QObject::connect(m_pPage.get(), &GXM::QRealMonitorCtrl::sgnOpenUserNotifyDlg, &m_share,
                         &GXM::QAlarmSendCtrl::OnOpenUserNotifyDlg, Qt::QueuedConnection);
        QObject::connect(m_pPage.get(), &GXM::QRealMonitorCtrl::sgnShowAlarmSendDlg, &m_share,
                         &GXM::QAlarmSendCtrl::OnShowAlarmSendDlg);
    }
    void TearDown() override
    {
        // The service was registered with the fixture's entity, so it lets go of it before the
        // base class takes that entity down.
        m_share.UnRegisterCallBack();
        PageTest::TearDown();
    }
    void SetUp() override
    {
        // A fatal failure in the base SetUp() only leaves that function. The macro passes it on,
        // so the next line does not run with a page that was never made.
        ASSERT_NO_FATAL_FAILURE(PageTest::SetUp());
        GXM::AttachPageServices(m_pPage.get(), m_pServices);
    }
    // The text the program's notice window shows; empty while it is hidden.
    QString Notice()
    {
        // A hidden window may still hold an old text, so visibility is checked first and an
        // earlier notice is not taken for a new one.
        GXM::QNotifyDlg* pNotify = m_pServices->NoticeWindow();
        return pNotify && pNotify->isVisible() ? pNotify->CurrentText() : QString();
    }
    bool NoticeSays(const QString& strText)
    {
        // Notices follow answers from the simulator and come some time after the call, so the text
        // is waited for. A part of it is enough, which lets callers leave out the variable rest.
        return live_test::WaitFor([&] { return Notice().contains(strText); });
    }
    std::map<std::string, std::string> LastRequest(uint32_t nOperation)
    {
        // Each matching request replaces the one before, so the newest remains. If there was none
        // the map is empty, which the Escape test uses to show that nothing was sent.
        std::map<std::string, std::string> fields;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == nOperation)
                fields = r.fields;
        return fields;
    }
    int StreamType(int n)
    {
        GXM::Grid::WndInfo info;
        // -1 stands for a cell that cannot be read.
        return Grid()->CopyCell(n, info) ? info.nStreamType : -1;
    }

    // The test keeps its own share of the services, so that it can look at the notice window while
    // the page uses them.
    std::shared_ptr<GXM::QProgramPageServices> m_pServices = std::make_shared<GXM::QProgramPageServices>();
    GXM::QAlarmSendCtrl m_share;
};

TEST_F(ModuleTest, TheGridsShareSendsThePlayingVideosAndTheBarShowsTheSharesReceived)
{
    ASSERT_NO_FATAL_FAILURE(ConnectSharing());
    // The bar's button shows the list of shares received (none yet).
    m_pPage->Bar()->ShareVideoButton()->click();
    EXPECT_TRUE(m_share.List()->isVisible());
    EXPECT_EQ(m_share.List()->Model()->rowCount(), 0);
    // The list is closed again, so that only the share dialog is in play from here on.
    m_share.List()->OnCancelSendAlarmDlg();

    // The cameras are opened against the order of their ids, DEV2 in cell 0 and DEV1 in cell 1.
    // Records that merely followed the cells would come out the other way round than expected
    // below.
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 0, "DEV2$1$0$3", 2));
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 1, "DEV1$1$0$1", 2));
    // The grid's share of every playing cell opens the dialog over the users' tree.
    ASSERT_EQ(Grid()->ShareVideo(true, -1), 0);
    GXM::QRealMonitorUserNotify* pDlg = m_share.Dialog();
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->isVisible(); }));
    ASSERT_EQ(pDlg->Records().size(), 2);
    EXPECT_STREQ(pDlg->Records()[0].szCameraId, "DEV1$1$0$1") << "one record a channel, in id order";
    EXPECT_STREQ(pDlg->Records()[1].szCameraId, "DEV2$1$0$3");
    QTreeWidgetItem* pAdmin = nullptr;
    // The tree nests users under departments, so all levels are walked and the user is found by
    // the text of the first column.
    for (QTreeWidgetItemIterator it(pDlg->Tree()); *it != nullptr; ++it)
        if ((*it)->text(0) == "admin")
            pAdmin = *it;
    ASSERT_NE(pAdmin, nullptr);
    // admin is also the user logged in here. Ticking that entry is what brings the share back to
    // this client at the end of the test.
    pAdmin->setCheckState(0, Qt::Checked);
    pDlg->RemarkEdit()->setPlainText("look at the gate");
    pDlg->SendButton()->click();

    ASSERT_TRUE(m_sim.WaitForCount(CFLCUShareVideoRequest::kOperation, 1));
    std::map<std::string, std::string> seen = LastRequest(CFLCUShareVideoRequest::kOperation);
    // Each record ends with a semicolon and has six fields. DEV1 plays in cell 1 and DEV2 in cell
    // 0, hence the crossed numbers. The stream is read from the cell instead of being fixed: a
    // cell on stream 2 gives "DEV1$1$0$1:3:2:0:0:0;".
    const std::string strWant = "DEV1$1$0$1:3:" + std::to_string(StreamType(1)) + ":0:0:0;" +
                                "DEV2$1$0$3:3:" + std::to_string(StreamType(0)) + ":0:0:0;";
    EXPECT_EQ(seen["videos"], strWant) << "channel, video state, stream; the rest zero";
    // A comma follows every user id, the last one too, so a single user reads as the id and a
    // comma.
    EXPECT_EQ(seen["users"], pAdmin->data(0, GXM::QUserOrgTree::Role_UserId).toString().toStdString() + ",");
    EXPECT_EQ(seen["Message"], "look at the gate");
    EXPECT_EQ(seen["Name"], "admin");
    EXPECT_FALSE(pDlg->isVisible()) << "the dialog closes";
    // Shared with oneself, the share comes back into the list.
    EXPECT_TRUE(live_test::WaitFor([&] { return m_share.List()->Model()->rowCount() == 2; }));
}

TEST_F(ModuleTest, EscapeClosesTheShareDialogAndSharesNothing)
{
    ASSERT_NO_FATAL_FAILURE(ConnectSharing());
    m_pPage->activateWindow();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->isActiveWindow(); }));
    QVector<RWSdk::ShareVideoInfo> records(1);
    // The record is a plain structure that goes to the service as it is. Clearing it first gives
    // the fields that are not set here a defined value.
    std::memset(records.data(), 0, sizeof(RWSdk::ShareVideoInfo));
    std::snprintf(records[0].szCameraId, sizeof records[0].szCameraId, "%s", "DEV1$1$0$1");
    // The slot is called directly with one prepared record, so no video has to play. It has opened
    // the dialog by the time it returns, and no wait is needed before the checks.
    m_share.OnOpenUserNotifyDlg(m_pPage.get(), records, 1);
    QPointer<GXM::QRealMonitorUserNotify> pDlg = m_share.Dialog();
    ASSERT_FALSE(pDlg.isNull());
    ASSERT_TRUE(pDlg->isVisible());
    // A recipient is ticked on purpose. Without one, the missing request at the end would not show
    // that Escape was the reason.
    pDlg->Tree()->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(live_test::PressEscapeIn(pDlg)) << "the dialog takes the keyboard when it opens";
    EXPECT_TRUE(live_test::WaitFor([&] { return pDlg.isNull() || pDlg->isHidden(); }));
    EXPECT_TRUE(LastRequest(CFLCUShareVideoRequest::kOperation).empty()) << "nothing is shared";
    // The tick is gone after closing, so a share opened later does not start with the recipients
    // of one that was given up.
    EXPECT_EQ(pDlg->Tree()->topLevelItem(0)->child(0)->checkState(0), Qt::Unchecked);
}

TEST_F(ModuleTest, AnotherUsersLockIsNotifiedAndClosesTheChannelsCells)
{
    // Two cameras of the same device are opened, so the test can tell whether a lock closes one
    // channel or everything the device shows.
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 0, "DEV1$1$0$2", 1));
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 1, "DEV1$1$0$3", 1));
    QSignalSpy locked(m_pPage.get(), &GXM::QRealMonitorCtrl::sgnLockVideoNotify);
    auto* pPush = new CFLVideoLockNotifyRequest;
    // The message is reference counted. The test holds a reference of its own across Push() and
    // drops it afterwards, so the object stays valid for as long as the pointer is used here.
    pPush->AddRef();
    // The notice names the camera in a short form, device and channel number. The page has to turn
    // "DEV1$2" into the full id "DEV1$1$0$2" before it can find the cell, and the full id is what
    // its signal carries.
    snprintf(pPush->m_szCameraId, sizeof pPush->m_szCameraId, "%s", "DEV1$2");
    pPush->m_nOpratorType = 1;
    pPush->m_nSequence = 3;
    // The result counts the clients reached; this page's log-in is the only one.
    EXPECT_EQ(m_sim.Push(pPush), 1);
    pPush->Release();
    ASSERT_TRUE(live_test::WaitFor([&] { return locked.count() == 1; }));
    EXPECT_EQ(locked.at(0).at(0).toString(), "DEV1$1$0$2");
    EXPECT_TRUE(NoticeSays("The video of cam12 was locked by another user")) << Notice().toStdString();
    EXPECT_EQ(Cell(0), "");
    // The second camera of the device still has its cell, with its stream unchanged: the lock
    // closed a channel, not the device.
    EXPECT_EQ(Cell(1), "DEV1$1$0$3 " + std::to_string(StreamType(1)));
}

TEST_F(ModuleTest, ARefusedLockIsNotified)
{
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 0, "DEV2$1$0$4", 1));
    // From here on the simulator answers each lock request with 500, so the request itself travels
    // normally and only its answer is a refusal.
    m_sim.SetStatus(CFLCU_VideoLockRequest::kOperation, 500);
    QSignalSpy failed(m_pPage.get(), &GXM::QRealMonitorCtrl::sgnLockVideoFailed);
    // SwitchVideoLock() is given no cell. The Enter event puts the pointer over cell 0 for it,
    // without moving a real mouse.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(Grid()->SmartWnd()->Cell(0), &enter);
    // 0 says only that the request was sent. The refusal comes later, with the simulator's answer,
    // and is told by the signal.
    ASSERT_EQ(Grid()->SwitchVideoLock(), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return failed.count() == 1; }));
    EXPECT_EQ(failed.at(0).at(0).toString(), "DEV2$1$0$4");
    EXPECT_GE(m_sim.CountOf(CFLCU_VideoLockRequest::kOperation), 1) << "the lock was asked for";
    EXPECT_TRUE(NoticeSays("Failed to lock the video of cam24")) << Notice().toStdString();
    EXPECT_TRUE(Playing(0)) << "a refused lock leaves the cell playing";
}

TEST_F(ModuleTest, DeletedDevicesCloseTheirCellsAndAreNoticed)
{
    // DEV1 fills cells 0 and 2 with DEV2 between them, so closing has to go through the whole grid
    // and skip a cell on the way.
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 0, "DEV1$1$0$1", 1));
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 1, "DEV2$1$0$1", 1));
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 2, "DEV1$1$0$5", 1));
    // A null list is an error and gives -1, while a name that fits no cell gives 0 and changes
    // nothing.
    EXPECT_EQ(m_pPage->DeleteDevice(nullptr), -1);
    EXPECT_EQ(m_pPage->DeleteDevice("elsewhere"), 0);
    EXPECT_TRUE(Playing(0) && Playing(1) && Playing(2)) << "a name of no shown device closes nothing";
    // The names come as one text separated by commas. "dev1" closes cells 0 and 2; "other" belongs
    // to no cell and must not keep the first name from working.
    EXPECT_EQ(m_pPage->DeleteDevice("dev1,other"), 0);
    EXPECT_TRUE(NoticeSays("Delete device: ")) << Notice().toStdString();
    EXPECT_EQ(Cell(0), "");
    EXPECT_EQ(Cell(2), "");
    EXPECT_TRUE(Playing(1)) << "the other device keeps playing";
    EXPECT_EQ(m_pPage->InitDone(), 0);
}

TEST_F(ModuleTest, ThePeopleCountingPageHandsEverySetterOn)
{
    GXM::QIvsPcCtrl counting;
    ASSERT_EQ(counting.Init(), 0);
    GXM::QRealMonitorIVSPC* pReal = counting.RealMonitor();
    // Each setter: its result on the container and what it changed on the embedded live view.
    const struct {
        const char* pszName;
        std::function<int()> call;
        int nResult;
        // Both functions are only stored here and run in the loop below, so "reached" sees the
        // live view as its own "call" has left it. Rows that just return true check the result
        // alone.
        std::function<bool()> reached;
    } rows[] = {
        {"SetRealStreamComponent null", [&] { return counting.SetRealStreamComponent(nullptr, &m_render); },
         -1, [] { return true; }},
        {"SetRealStreamComponent", [&] { return counting.SetRealStreamComponent(&m_stream, &m_render); }, 0,
         [] { return true; }},
        {"SetIDeviceInfoComponent", [&] { return counting.SetIDeviceInfoComponent(&m_info); }, 0,
         [&] { return pReal->DeviceInfoComponent() == &m_info; }},
        {"SetTreeDataManager", [&] { return counting.SetTreeDataManager(&m_tree); }, 0, [] { return true; }},
        {"SetRWSDKEntity", [&] { return counting.SetRWSDKEntity(m_entity.get()); }, 0,
         [&] { return pReal->Entity() == m_entity.get(); }},
        {"SetRWSDKEntity null", [&] { return counting.SetRWSDKEntity(nullptr); }, -1,
         [&] { return pReal->Entity() == m_entity.get(); }},
        {"SetIvsDrawComponent null", [&] { return counting.SetIvsDrawComponent(nullptr); }, -1,
         [&] { return pReal->IvsDrawComponent() == nullptr; }},
        {"SetTalkComponent null", [&] { return counting.SetTalkComponent(nullptr); }, -1,
         [] { return true; }},
        {"SetRecordComponent null", [&] { return counting.SetRecordComponent(nullptr); }, -1,
         [] { return true; }},
        {"SetAlarmComponent null", [&] { return counting.SetAlarmComponent(nullptr); }, -1,
         [&] { return pReal->AlarmComponent() == nullptr; }},
        {"SetTaskComponent", [&] { return counting.SetTaskComponent(m_task); }, 0,
         [&] { return pReal->TaskComponent() == m_task; }},
        {"UpdateBarTask", [&] { return counting.UpdateBarTask(); }, 0, [] { return true; }},
        {"SetSnapPicture null", [&] { return counting.SetSnapPicture(nullptr); }, -1, [] { return true; }},
        {"SetPtzComponent null", [&] { return counting.SetPtzComponent(nullptr); }, -1,
         [&] { return pReal->PtzComponent() == nullptr; }},
        {"SetInstantPlayback", [&] { return counting.SetInstantPlayback(true); }, 0,
         [&] { return pReal->InstantPlayback(); }},
        {"SetPlaybackTime", [&] { return counting.SetPlaybackTime(20); }, 0, [] { return true; }},
        {"SetDblClickMainStream", [&] { return counting.SetDblClickMainStream(true); }, 0,
         [&] { return pReal->DblClickMainStream(); }},
        {"InitStatistics", [&] { return counting.InitStatistics(&m_info, m_entity.get(), nullptr); }, 0,
         [] { return true; }},
        {"LoadTrees", [&] { return counting.LoadTrees(); }, 0,
         [&] { return pReal->Trees()->IsOptionFlagSet(); }},
    };
    for (const auto& row : rows) {
        // The checks do not stop the test, so one failing setter is reported by its name and the
        // remaining rows still run.
        EXPECT_EQ(row.call(), row.nResult) << row.pszName;
        EXPECT_TRUE(row.reached()) << row.pszName;
    }

    // The live view opens and deletes as the page's own; its share records leave as the container's.
    pReal->PlayerWnd()->SelectWnd(0);
    ASSERT_EQ(pReal->OpenChannel("DEV2$1$0$6"), 0);
    // The container is asked, but the cell belongs to the live view inside it. An emptied cell
    // there shows that the call was handed on and not just answered with 0.
    EXPECT_EQ(counting.DeleteDevice("dev2"), 0);
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(pReal->PlayerWnd()->CopyCell(0, info));
    EXPECT_TRUE(info.strChannelId.isEmpty()) << "the deleted device's cell closed";
    // The spy sits on the container while the records are given to the inner page, so a count of
    // one proves that the signal was passed outwards.
    QSignalSpy shares(&counting, &GXM::QIvsPcCtrl::sgnOpenUserNotifyDlg);
    QVector<RWSdk::ShareVideoInfo> records(1);
    std::memset(records.data(), 0, sizeof(RWSdk::ShareVideoInfo));
    pReal->OnGetChannelID(records, 1);
    ASSERT_EQ(shares.count(), 1);
    // The sender named in the signal stays the inner live view, not the container that repeats it.
    EXPECT_EQ(shares.at(0).at(0).value<QWidget*>(), pReal);
    EXPECT_EQ(counting.Release(), 0);
}

}  // namespace

namespace {

// A master-slave device (406) with two cameras, beside an ordinary one.
class IvsmTest : public page_test::PageTest {
protected:
    // Replaces the organisation of the fixture, so these tests see one device with channels 0 and
    // 1. Both may be viewed, and the counts of 2 further down depend on there being exactly two.
    std::string PageOrganisation() const override
    {
        return R"(<Organization><Department coding="001" name="site"><Device id="DEV7"/></Department><Devices>
<Device id="DEV7" name="master" status="1" type="458758" manufacturer="1">
<UnitNodes type="1" index="0" streamType="1">
<Channel id="DEV7$1$0$0" name="slave0" channelType="1" rights="1"/>
<Channel id="DEV7$1$0$1" name="slave1" channelType="1" rights="1"/>
</UnitNodes></Device></Devices></Organization>)";
    }
    int Opened(GXM::QRealMonitorCtrl& page)
    {
        // Counts the cells among the first four that hold a channel. A cell number the grid does
        // not have fails in CopyCell() and counts as empty, so the split of the page does not
        // matter.
        int nOpened = 0;
        for (int n = 0; n < 4; ++n) {
            GXM::Grid::WndInfo info;
            nOpened += page.PlayerWnd()->CopyCell(n, info) && !info.strChannelId.isEmpty() ? 1 : 0;
        }
        return nOpened;
    }
};

// A selection whose first channel's device cannot be read: the others still open, from the focused cell on.
TEST_F(IvsmTest, AChannelWhoseDeviceCannotBeReadIsPassedOver)
{
    // The tree fills after the log-in, and the page can only open channels it already knows, so
    // the last camera is waited for.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_pPage->Trees()->OrgTree()->FindItemById("DEV7$1$0$1"); }, 60000));
    m_pPage->PlayerWnd()->SelectWnd(0);
    // Unreadable channels stand first and between the good ones. They must use up no cell: the two
    // cameras of DEV7 end in cells 0 and 1 without a gap.
    m_pPage->OnTreeChannelsOpened({"GONE$1$0$0", "DEV7$1$0$0", "GONE$1$0$1", "DEV7$1$0$1"},
                                  m_pPage->Trees()->OrgTree());
    EXPECT_EQ(Opened(*m_pPage), 2);
    for (int n = 0; n < 2; ++n) {
        GXM::Grid::WndInfo info;
        ASSERT_TRUE(m_pPage->PlayerWnd()->CopyCell(n, info));
        // Channel 0 belongs in cell 0 and channel 1 in cell 1, so the order of the selection is
        // kept as well.
        EXPECT_EQ(QString("DEV7$1$0$%1").arg(n), info.strChannelId) << "cell " << n;
    }
}

TEST_F(IvsmTest, ACameraOfAMasterSlaveDeviceOpensTheWholeDeviceOnlyOnItsPage)
{
    // The plain page opens the camera alone.
    const std::string kCamera = "DEV7$1$0$1";
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_pPage->Trees()->OrgTree()->FindItemById(kCamera); }, 60000));
    m_pPage->PlayerWnd()->SelectWnd(0);
    m_pPage->OnTreeChannelsOpened({QString::fromStdString(kCamera)}, m_pPage->Trees()->OrgTree());
    // The plain page serves as the comparison: the same camera from the same tree data fills a
    // single cell, so the second one later comes from the other kind of page.
    EXPECT_EQ(Opened(*m_pPage), 1);

    // A second page next to the fixture's own, set up step by step. The components, tree data and
    // entity are all given before LoadTrees(), and the camera is waited for before it is opened.
    GXM::QRealMonitorIVSM page;
    ASSERT_EQ(page.Init(), 0);
    ASSERT_EQ(page.SetupVariant(), 0);
    ASSERT_EQ(page.SetRealStreamComponent(&m_stream, &m_render), 0);
    ASSERT_EQ(page.SetIDeviceInfoComponent(&m_info), 0);
    ASSERT_EQ(page.SetTreeDataManager(&m_tree), 0);
    ASSERT_EQ(page.SetRWSDKEntity(m_entity.get()), 0);
    page.SetHistoryOwner("127.0.0.1", "ivsm");
    ASSERT_EQ(page.LoadTrees(), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return page.Trees()->OrgTree()->FindItemById(kCamera); }, 60000));
    page.PlayerWnd()->SelectWnd(0);
    // The selection again names one camera only; the page itself adds the other camera of the
    // device.
    page.OnTreeChannelsOpened({QString::fromStdString(kCamera)}, page.Trees()->OrgTree());
    EXPECT_EQ(Opened(page), 2) << "the device's two cameras";
    // Released by hand while the stream, renderer and entity of the fixture still exist, since the
    // fixture's own TearDown() knows nothing of this local page.
    page.Release();
}

}  // namespace
