// The door page logged in to the platform simulator with the demo site, through
// the SDK, the log-in, the device information and the door component: the
// controller's doors reach the board with their states, a door opened, closed
// or held from the page moves on the controller and the board follows its
// report, and refused commands say why.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <QRadioButton>
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLSetAlarmEnable.h"
#include "client/components/FModulePro.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/components/IAlarmListener.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/alarmdetail/AlarmDetailVideoPanes.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailDealWithDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailListDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/door/QDoorAlarmInfoWnd.h"
#include "gui/modules/door/QDoorChannelDetailWnd.h"
#include "gui/modules/door/QDoorCtrl.h"
#include "gui/modules/door/QDoorFilterControlWnd.h"
#include "gui/modules/door/QDoorStatusShowWnd.h"
#include "gui/support/AlarmDetailVideo.h"
#include "gui/support/ClientLoginTest.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/MediaServers.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimAlarmScheme.h"
#include "platformsim/SimAlarmServer.h"
#include "platformsim/SimDoorCtrl.h"
#include "platformsim/SimDoorDemo.h"
#include "platformsim/SimLinkWall.h"

using namespace GXM;

namespace {

// The e-map page as the doors see it: its command signal.
class MapPage : public QObject {
    Q_OBJECT
signals:
    void sgnDoorOperate(QString strId, int nCmd, qint64 nStart, qint64 nEnd);
};

// The alarm analysis' answers to handlings, as the SDK hands them back: each one's level flag and level.
class HandlingAnswers : public CAlarmListenerBase {
public:
    int OnConfirmAlarm(RWSdk::ConfirmAlarmMsg* pMsg) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (pMsg && pMsg->m_nSequence > 0)
            m_levels.emplace_back(pMsg->m_info.bNewLevel, pMsg->m_info.nNewLevel);
        return 0;
    }
    std::vector<std::pair<int, int64_t>> Levels()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_levels;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<int, int64_t>> m_levels;
};

const char* const kMainDoor = "DEMO-DOOR-01$7$0$0";
const char* const kBackDoor = "DEMO-DOOR-01$7$0$1";

class DoorSim : public gui_test::ClientLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartDemoSim());
        ASSERT_NO_FATAL_FAILURE(EditSite());
        m_doors.AddDevice("DEMO-DOOR-01", 2);
        ASSERT_EQ(0, m_doors.Start());
        ASSERT_EQ(0, m_ads.Start());
        m_sim.SetServers(11, {{"pes-3", m_doors.Address()}});
        m_sim.SetServers(16, {{"ads-1", m_ads.Address()}});
        platformsim::InstallDemoAlarmScheme(m_sim.Groups());
        m_sim.SetDeviceDms("DEMO-DOOR-01", "pes-3", m_doors.Address());
        ASSERT_NO_FATAL_FAILURE(LogIn(true));
        m_door = m_doorHolder.CreateFModuleInstance();
        ASSERT_EQ(0, m_door->Init(m_entity.get(), DeviceInfo()));
        m_page.reset(new QDoorCtrl);
        AttachPageServices(m_page.get(), m_services);
        guitest::OrganisationBuilds builds(m_page->TreeWnd()->Tree()->TreeCtrl());
        ASSERT_EQ(0, m_page->Init(DeviceInfo(), m_entity.get(), m_alarm, m_door, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, 1));
        // The tree shows what the device information holds, then its own organisation answer.
        ASSERT_TRUE(builds.WaitForFirst());
    }
    void TearDown() override
    {
        m_page.reset();
        if (m_door)
            m_door->UnInit();
        ClientLoginTest::TearDown();
        m_doors.Stop();
        m_ads.Stop();
        for (const std::string& failure : m_doors.Role().Failures())
            ADD_FAILURE() << "PES simulator: " << failure;
        for (const std::string& failure : m_ads.Role().Failures())
            ADD_FAILURE() << "ADS simulator: " << failure;
    }
    TreeItem* Find(const std::string& strId) { return m_page->TreeWnd()->Tree()->FindItemById(strId); }
    const DoorChnInfo& Door(int k) { return *m_page->Devices().at("DEMO-DOOR-01")->vecDoors[k]; }

    // The controller's department, clicked, once the controller has told its doors' states.
    void ShowDepartment()
    {
        ASSERT_TRUE(live_test::WaitFor([&] { return Find("DEMO-DOOR-01") != nullptr; }));
        ASSERT_TRUE(m_doors.Role().WaitForCount(CFLCUEnvQueryRequest::kOperation, 1));
        // The device information holds both doors' states.
        ASSERT_TRUE(live_test::WaitFor([&] {
            int nBits = 0;
            return DeviceInfo()->GetChannelState("DEMO-DOOR-01$7$0$0", nBits) == 0 &&
                   DeviceInfo()->GetChannelState(kBackDoor, nBits) == 0;
        }));
        QDeviceTreeWnd* pTree = m_page->TreeWnd()->Tree();
        emit pTree->sgnItemClicked(Find("DEMO-DOOR-01")->parent(), pTree);
        ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Board()->FirstRowOf("DEMO-DOOR-01") >= 0; }));
        ASSERT_TRUE(live_test::WaitFor([&] { return Door(0).nOnline == DOOR_ONLINE; }));
    }
    // The colour of a door cell right of its centre, where every door picture shows its fill.
    QColor CellColour(int nDoor)
    {
        QApplication::processEvents();
        const QImage image = m_page->grab().toImage();
        QTableView* pTable = m_page->Board()->Table();
        const QRect cell = pTable->visualRect(m_page->Board()->Model()->index(0, 1 + nDoor));
        return image.pixelColor(pTable->viewport()->mapTo(m_page.get(), cell.center() + QPoint(8, 0)));
    }
    // Changes to the demo site before the log-in; none by default.
    virtual void EditSite() {}
    void OpenDetail(int nDoor)
    {
        QTableView* pTable = m_page->Board()->Table();
        emit pTable->doubleClicked(m_page->Board()->Model()->index(0, 1 + nDoor));
        ASSERT_TRUE(m_page->Board()->DetailWnd()->isVisible());
    }

    platformsim::SimDoorCtrl m_doors;
    platformsim::SimAlarmServer m_ads;
    FModuleInstance m_doorHolder;
    FModuleComponent* m_door = nullptr;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    std::unique_ptr<QDoorCtrl> m_page;
};

// The same page with the demo's camera links and a camera server behind the media address.
class DoorVideo : public DoorSim {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bars.Start());
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live");
        platformsim::InstallDemoLinks(m_sim.Groups());
        ASSERT_NO_FATAL_FAILURE(DoorSim::SetUp());
        ASSERT_NO_FATAL_FAILURE(m_video.Attach(m_entity.get(), DeviceInfo(), *m_page));
    }
    void TearDown() override
    {
        m_page.reset();
        m_video.Detach();
        DoorSim::TearDown();
    }

    gui_test::BarsServer m_bars;
    alarm_detail_test::DetailVideo m_video;
};

// The same with the wall recorder, whose forty cameras are the main door's only links.
class DoorWall : public DoorVideo {
protected:
    void EditSite() override
    {
        ASSERT_TRUE(platformsim::AddWallRecorder(m_sim));
        {
            std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
            m_sim.Groups().linkedResources.clear();
        }
        platformsim::LinkWallTo(m_sim.Groups(), "DEMO-DOOR-01$7$0$0", 7);
    }
};

const QColor kOpenColour(0x30, 0xa4, 0x6c);
const QColor kClosedColour(0x3d, 0x8b, 0xfd);
const QColor kOfflineColour(0x6b, 0x6f, 0x76);

}  // namespace

// The board stays empty until the operator picks a node of the loaded tree;
// the root then brings the controller's doors with their states.
TEST_F(DoorSim, TheBoardIsEmptyUntilTheFirstClick)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ASSERT_TRUE(live_test::WaitFor([&] { return Find("DEMO-DOOR-01") != nullptr; }, 60000));
    ASSERT_TRUE(m_doors.Role().WaitForCount(CFLCUEnvQueryRequest::kOperation, 1));
    QApplication::processEvents();
    EXPECT_EQ(0, m_page->Board()->Model()->rowCount());
    EXPECT_TRUE(m_page->Devices().empty());
    QDeviceTreeWnd* pTree = m_page->TreeWnd()->Tree();
    emit pTree->sgnItemClicked(pTree->GetRootItem(), pTree);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Board()->FirstRowOf("DEMO-DOOR-01") >= 0; }));
    // Both doors of the controller's door unit, as the organisation lists them.
    ASSERT_EQ(2, m_page->Devices().at("DEMO-DOOR-01")->vecDoors.size());
    EXPECT_EQ(QString(kBackDoor), Door(1).strChnId);
    EXPECT_TRUE(live_test::WaitFor([&] { return Door(0).nOnline == DOOR_ONLINE; }));
    // The tip of a door: its lines, the state line with its line feed, shown without it.
    const QString strTip = m_page->Board()->CellTip(m_page->Board()->Model()->index(0, 1));
    EXPECT_TRUE(strTip.endsWith("\n")) << strTip.toStdString();
    EXPECT_EQ(4, strTip.count('\n')) << strTip.toStdString();
}

TEST_F(DoorSim, ADoorOpenedFromThePageOpensOnTheControllerAndTheBoardFollows)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    EXPECT_EQ(nullptr, Find("DEMO-IPC-01")) << "the page's tree holds door controllers only";
    EXPECT_EQ(DOOR_CLOSED, Door(0).nDoor);
    // The back door is not the operator's to control: the board shows it, its commands are refused.
    ASSERT_EQ(2, m_page->Devices().at("DEMO-DOOR-01")->vecDoors.size());
    EXPECT_EQ(QDoorFilterControlWnd::tr("Close:%0").arg(2),
              m_page->FilterBar()->ButtonAt(QDoorFilterControlWnd::BtnClose)->text());
    EXPECT_EQ(QString::fromUtf8("门禁控制器 Door Controller"), m_page->Board()->Model()->item(0, 0)->text());
    EXPECT_TRUE(skin_test::Near(CellColour(0), kClosedColour, 12)) << "drawn closed";
    skin_test::Save(m_page->grab().toImage(), "door-board");
    guitest::NoticeLog notices(*m_services);

    // Open from the detail window: the controller opens the door, its report turns the cell.
    OpenDetail(0);
    QDoorChannelDetailWnd* pDetail = m_page->Board()->DetailWnd();
    EXPECT_EQ(QString::fromUtf8("Main Door 大门"), pDetail->NameLabel()->text());
    ASSERT_TRUE(pDetail->OpenButton()->isVisible());
    skin_test::Save(pDetail->grab().toImage(), "door-detail-closed");
    pDetail->OpenButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_doors.DoorOpen("DEMO-DOOR-01$0"); }));
    ASSERT_TRUE(live_test::WaitFor([&] { return Door(0).nDoor == DOOR_OPEN; }));
    EXPECT_EQ(1, m_page->FilterBar()->Counts().nOpen);
    EXPECT_TRUE(skin_test::Near(CellColour(0), kOpenColour, 12)) << "drawn open";
    skin_test::Save(m_page->grab().toImage(), "door-board-opened");
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() >= 1; }));
    EXPECT_EQ(
        QObject::tr("operate door: %1, %2").arg(QString::fromUtf8("Main Door 大门"), QObject::tr("sucess")),
        notices.TakeFirst());

    // The open filter lists it; closed again (a command the map page may send), the filtered board empties.
    m_page->FilterBar()->ButtonAt(QDoorFilterControlWnd::BtnOpen)->click();
    ASSERT_EQ(0, m_page->Board()->FirstRowOf("DEMO-DOOR-01"));
    OpenDetail(0);
    EXPECT_FALSE(pDetail->OpenButton()->isVisible()) << "an open door offers no command";
    pDetail->hide();
    m_page->HandleOperateDoorCtrl(kMainDoor, DOOR_CMD_CLOSE, 0, 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Door(0).nDoor == DOOR_CLOSED; }));
    EXPECT_FALSE(m_doors.DoorOpen("DEMO-DOOR-01$0"));
    EXPECT_EQ(-1, m_page->Board()->FirstRowOf("DEMO-DOOR-01"));
    m_page->FilterBar()->ButtonAt(QDoorFilterControlWnd::BtnAll)->click();

    // A door moved at the door itself reports too; held open, it stays open.
    m_doors.SetDoorOpen("DEMO-DOOR-01$0", true);
    ASSERT_TRUE(live_test::WaitFor([&] { return Door(0).nDoor == DOOR_OPEN; }));
    m_doors.SetDoorOpen("DEMO-DOOR-01$0", false);
    ASSERT_TRUE(live_test::WaitFor([&] { return Door(0).nDoor == DOOR_CLOSED; }));
    m_page->HandleOperateDoorCtrl(kMainDoor, DOOR_CMD_ALWAYS_OPEN, 0, 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_doors.DoorHeld("DEMO-DOOR-01$0") == 7; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return Door(0).nDoor == DOOR_OPEN; }));
    m_doors.SetDoorOpen("DEMO-DOOR-01$0", false);
    EXPECT_TRUE(m_doors.DoorOpen("DEMO-DOOR-01$0")) << "a held door does not move";
    EXPECT_EQ(1, m_page->FilterBar()->Counts().nOpen);
}

// A status notice crosses to the board only for a door controller or one of its doors; a
// camera's goes to the linked videos alone, an alarm host's nowhere. The notices are marked
// by a status the platform never sends, so that its own notices do not count.
TEST_F(DoorSim, OnlyTheStatusNoticesOfDoorControllersReachTheBoard)
{
    constexpr int kMark = 77;
    IDeviceInfoListener& listener = *m_page;
    QSignalSpy controllers(m_page.get(), &QDoorCtrl::sgnDevStatusChange);
    QSignalSpy doors(m_page.get(), &QDoorCtrl::sgnChnStatusChange);
    QSignalSpy cameras(m_page.get(), &QDoorCtrl::sgnVideoDevStatusChange);
    auto told = [&](QSignalSpy& spy, const char* pszId, int nStatus) {
        int n = 0;
        for (const QList<QVariant>& args : spy)
            n += args.at(0).toString() == pszId && args.at(1).toInt() == nStatus ? 1 : 0;
        return n;
    };
    const struct {
        const char* pszId;
        int nKind;
        int nController, nDoor;
        bool bCamera;
    } kCases[] = {
        {"DEMO-DOOR-01", 1, 1, 0, false},   {kBackDoor, 2, 0, 1, false},
        {"DEMO-IPC-01", 1, 0, 0, true},     {"DEMO-IPC-01$1$0$0", 2, 0, 0, false},
        {"DEMO-AH-01", 1, 0, 0, false},     {"DEMO-AH-01$3$0$0", 2, 0, 0, false},
        {"NO-SUCH-DEVICE", 1, 0, 0, false}, {"NO-SUCH-DEVICE$7$0$0", 2, 0, 0, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszId);
        EXPECT_EQ(0, listener.OnStatusChange(c.pszId, c.nKind, kMark));
        EXPECT_EQ(c.nController, told(controllers, c.pszId, kMark));
        EXPECT_EQ(c.nDoor, told(doors, c.pszId, kMark));
        // The linked videos are told to read the camera again, whatever its status.
        EXPECT_EQ(c.bCamera, told(cameras, c.pszId, 1) > 0);
    }
}

TEST_F(DoorSim, RefusedCommandsSayWhy)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    guitest::NoticeLog notices(*m_services);
    // Held closed, the controller refuses to open it: the operator reads that it failed and why.
    m_page->HandleOperateDoorCtrl(kMainDoor, DOOR_CMD_ALWAYS_CLOSED, 0, 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_doors.DoorHeld("DEMO-DOOR-01$0") == 8; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() >= 1; }));
    notices.Clear();
    m_page->HandleOperateDoorCtrl(kMainDoor, DOOR_CMD_OPEN, 0, 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() >= 1; }));
    const QString strRefused = notices.TakeFirst();
    EXPECT_TRUE(strRefused.contains(QObject::tr("failed"))) << strRefused.toStdString();
    EXPECT_GT(strRefused.length(),
              QObject::tr("operate door: %1, %2").length() + QObject::tr("failed").length() + 12)
        << "the failure carries its reason: " << strRefused.toStdString();
    EXPECT_FALSE(m_doors.DoorOpen("DEMO-DOOR-01$0"));

    // The back door is not the operator's to control: refused here, by name, and nothing is sent.
    m_page->HandleOperateDoorCtrl(kBackDoor, DOOR_CMD_OPEN, 0, 0);
    ASSERT_EQ(1, notices.Count());
    EXPECT_EQ(QObject::tr("No right control%1").arg(QString::fromUtf8("Back Door 后门")),
              notices.TakeFirst());
    EXPECT_EQ(0, m_doors.Commands("DEMO-DOOR-01$1"));

    // A controller gone off line: its doors show off line and a command is refused before it leaves.
    ASSERT_GE(m_sim.PushDeviceStatus("DEMO-DOOR-01", 2), 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return Door(0).nOnline == DOOR_OFFLINE; }));
    EXPECT_EQ(2, m_page->FilterBar()->Counts().nOffline) << "both doors of the controller";
    EXPECT_TRUE(skin_test::Near(CellColour(0), kOfflineColour, 12)) << "drawn off line";
    skin_test::Save(m_page->grab().toImage(), "door-board-offline");
    const int nSent = m_doors.Commands("DEMO-DOOR-01$0");
    m_page->HandleOperateDoorCtrl(kMainDoor, DOOR_CMD_OPEN, 0, 0);
    ASSERT_EQ(1, notices.Count());
    EXPECT_EQ(QObject::tr("Channel offline."), notices.TakeFirst());
    EXPECT_EQ(nSent, m_doors.Commands("DEMO-DOOR-01$0"));

    // Listed again while off line, its doors have no door state read.
    QSignalSpy changes(m_page.get(), &QDoorCtrl::sgnDeviceChange);
    const std::string none;
    EXPECT_EQ(0, m_page->OnDeviceChange(2, none, "DEMO-IPC-01", none, none)) << "no door controller";
    EXPECT_EQ(-1, m_page->OnDeviceChange(2, none, "NO-SUCH-DEVICE", none, none));
    EXPECT_EQ(0, changes.count());
    EXPECT_EQ(0, m_page->OnDeviceChange(2, none, "DEMO-DOOR-01", none, none));
    EXPECT_EQ(1, changes.count());
    ASSERT_TRUE(live_test::WaitFor([&] { return Door(0).nDoor == DOOR_NOT_READ; }));
    EXPECT_EQ(DOOR_OFFLINE, Door(0).nOnline);
    EXPECT_EQ(2, m_page->FilterBar()->Counts().nOffline);

    // In the program the refusal is on screen, in its one notice window.
    auto pProgram = std::make_shared<QProgramPageServices>();
    AttachPageServices(m_page.get(), pProgram);
    m_page->HandleOperateDoorCtrl(kMainDoor, DOOR_CMD_OPEN, 0, 0);
    QNotifyDlg* pNotice = pProgram->NoticeWindow();
    ASSERT_NE(nullptr, pNotice);
    EXPECT_TRUE(pNotice->isVisible());
    EXPECT_EQ(QObject::tr("Channel offline."), pNotice->CurrentText());
    skin_test::Save(pNotice->grab().toImage(), "door-offline-notice");
    AttachPageServices(m_page.get(), m_services);
}

// The map page's door commands: an opening reaches the controller once however often the page
// is handed over; a command other than opening is not taken from the page.
TEST_F(DoorSim, TheMapPageOpensADoorOnceAndNothingElse)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    MapPage map;
    ASSERT_EQ(0, m_page->SetEmapCtrl(&map));
    ASSERT_EQ(0, m_page->SetEmapCtrl(&map));
    EXPECT_EQ(-1, m_page->SetEmapCtrl(nullptr));
    emit map.sgnDoorOperate(kMainDoor, DOOR_CMD_ALWAYS_CLOSED, 0, 0);
    emit map.sgnDoorOperate(kMainDoor, DOOR_CMD_OPEN, 0, 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_doors.DoorOpen("DEMO-DOOR-01$0"); }));
    EXPECT_EQ(1, m_doors.Commands("DEMO-DOOR-01$0")) << "one opening, sent once";
    EXPECT_NE(8, m_doors.DoorHeld("DEMO-DOOR-01$0"));
}

TEST_F(DoorSim, ACardEventIsListedWithItsHolderAndAMagnetAlarmInItsTab)
{
    platformsim::GroupState::Holder holder;
    holder.name = "Zhao <Night>";
    holder.mobile = "13800000000";
    m_sim.Groups().holders["1001"] = holder;
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    ASSERT_TRUE(m_ads.Role().WaitForCount(CFLSetAlarmEnableRequest::kOperation, 1));

    // A valid card read on the main door, and the door's magnet alarm.
    platformsim::SimAlarmServer::Alarm card;
    card.alarmId = "DOOR-51";
    card.deviceId = "DEMO-DOOR-01";
    card.channel = 0;
    card.type = 51;
    card.message = "1001";
    ASSERT_EQ(1, m_ads.Push(card));
    platformsim::SimAlarmServer::Alarm magnet = card;
    magnet.alarmId = "DOOR-53";
    magnet.type = 53;
    magnet.message = "Door held by a wedge";
    ASSERT_EQ(1, m_ads.Push(magnet));

    QDoorAlarmInfoWnd* pList = m_page->AlarmWnd();
    QStandardItemModel* pAll = pList->Model(QDoorAlarmInfoWnd::TableAll);
    ASSERT_TRUE(live_test::WaitFor([&] { return pAll->rowCount() == 2; }));
    EXPECT_EQ(1, pList->Model(QDoorAlarmInfoWnd::TableOpenClose)->rowCount());
    EXPECT_EQ(1, pList->Model(QDoorAlarmInfoWnd::TableMagnet)->rowCount());
    EXPECT_EQ(QString::fromUtf8("Main Door 大门"), pAll->item(0, QDoorAlarmInfoWnd::ColName)->text());
    EXPECT_EQ(QString("1"), pAll->item(0, QDoorAlarmInfoWnd::ColNumber)->text());
    EXPECT_EQ(QString("127.0.0.1"), pAll->item(0, QDoorAlarmInfoWnd::ColAddress)->text());
    // The holder comes from the platform's card records, as text.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return !pAll->item(0, QDoorAlarmInfoWnd::ColOperator)->text().isEmpty(); }));
    EXPECT_EQ(QString("Zhao <Night>"), pAll->item(0, QDoorAlarmInfoWnd::ColOperator)->text());
    EXPECT_EQ(QString("13800000000"), pAll->item(0, QDoorAlarmInfoWnd::ColContact)->text());
    QStandardItemModel* pOpenClose = pList->Model(QDoorAlarmInfoWnd::TableOpenClose);
    EXPECT_EQ(QString("Zhao <Night>"), pOpenClose->item(0, QDoorAlarmInfoWnd::ColOperator)->text());
    QApplication::processEvents();
    skin_test::Save(m_page->grab().toImage(), "door-alarm-card-record");

    // The magnet alarm handled from its tab: the server takes it and both tables show it resolved.
    pList->Tabs()->setCurrentIndex(QDoorAlarmInfoWnd::TableMagnet);
    QTableView* pMagnet = pList->Table(QDoorAlarmInfoWnd::TableMagnet);
    emit pMagnet->doubleClicked(pMagnet->model()->index(0, QDoorAlarmInfoWnd::ColName));
    GXM::QFAlarmManageDetailInfoDlg* pDlg = pList->DetailWnd();
    ASSERT_TRUE(pDlg->isVisible()) << "the row opens in the alarm detail window";
    EXPECT_EQ("DOOR-53", pDlg->AlarmInfo().strAlarmId);
    pDlg->DealWithPane()->Radio(1)->click();
    pDlg->DealWithPane()->OkButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pList->Model(QDoorAlarmInfoWnd::TableMagnet)->item(0, 6)->text() ==
               QDoorAlarmInfoWnd::HandleStateName(1);
    }));
    for (const auto& a : m_ads.Kept())
        if (a.alarmId == "DOOR-53") {
            EXPECT_EQ(2, a.dealMask);
        }
    skin_test::Save(m_page->grab().toImage(), "door-alarm-magnet-resolved");
    EXPECT_EQ(1, pDlg->DealWithPane()->State()) << "the detail window follows the server's answer";
    skin_test::Save(pDlg->grab().toImage(), "door-alarm-detail");
    QTest::mouseClick(pDlg->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(pDlg->isVisible());
}

// A page refused for a missing core component takes no part: it lists no alarm the
// started page lists.
TEST_F(DoorSim, WithoutItsCoreComponentsThePageDoesNotStartAndListensToNothing)
{
    ASSERT_TRUE(m_ads.Role().WaitForCount(CFLSetAlarmEnableRequest::kOperation, 1));
    QDoorCtrl refused;
    const struct {
        IDeviceInfoComponent* pInfo;
        RWSdk::IRWSDKEntity* pEntity;
        IAlarmAnalyse* pAlarm;
    } cases[] = {{nullptr, m_entity.get(), m_alarm},
                 {DeviceInfo(), nullptr, m_alarm},
                 {DeviceInfo(), m_entity.get(), nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(-1, refused.Init(c.pInfo, c.pEntity, c.pAlarm, m_door, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, 1));
    platformsim::SimAlarmServer::Alarm magnet;
    magnet.alarmId = "DOOR-R53";
    magnet.deviceId = "DEMO-DOOR-01";
    magnet.type = 53;
    ASSERT_EQ(1, m_ads.Push(magnet));
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return m_page->AlarmWnd()->Model(QDoorAlarmInfoWnd::TableAll)->rowCount() == 1; }));
    EXPECT_EQ(0, refused.AlarmWnd()->Model(QDoorAlarmInfoWnd::TableAll)->rowCount());
}

// The notice window the shell hands the page shows its refusals and the platform's answers;
// a text still queued there is not queued twice.
TEST_F(DoorSim, TheShellsNoticeWindowShowsTheRefusalsAndTheAnswers)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    guitest::NoticeLog notices(*m_services);
    QNotifyDlg toast;
    ASSERT_EQ(0, m_page->SetNotifyDlg(&toast));
    EXPECT_EQ(&toast, m_page->NotifyDlg());
    m_page->HandleOperateDoorCtrl(kBackDoor, DOOR_CMD_OPEN, 0, 0);
    m_page->HandleOperateDoorCtrl(kBackDoor, DOOR_CMD_OPEN, 0, 0);
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(QObject::tr("No right control%1").arg(QString::fromUtf8("Back Door 后门")),
              toast.CurrentText());
    EXPECT_EQ(1, toast.QueuedCount()) << "the same text, still queued, is shown once";
    EXPECT_EQ(0, m_doors.Commands("DEMO-DOOR-01$1"));
    ASSERT_TRUE(live_test::WaitFor([&] { return toast.TextBox()->toPlainText() == toast.CurrentText(); }))
        << "the text is written into the window";
    skin_test::Save(toast.grab().toImage(), "door-notice-no-right");
    m_page->HandleOperateDoorCtrl(kMainDoor, DOOR_CMD_OPEN, 0, 0);
    const QString strDone =
        QObject::tr("operate door: %1, %2").arg(QString::fromUtf8("Main Door 大门"), QObject::tr("sucess"));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_doors.DoorOpen("DEMO-DOOR-01$0"); }));
    ASSERT_TRUE(
        live_test::WaitFor([&] { return toast.CurrentText() == strDone || toast.QueuedCount() == 2; }));
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(0, notices.Count()) << "every text went to the shell's window";
}

// The handling of a door alarm carries the alarm's level to the alarm server; a handling
// without one (-1) carries none.
TEST_F(DoorSim, AHandlingCarriesTheDoorAlarmsLevelToTheServer)
{
    ASSERT_TRUE(m_ads.Role().WaitForCount(CFLSetAlarmEnableRequest::kOperation, 1));
    HandlingAnswers answers;
    ASSERT_EQ(0, m_alarm->AddListener(&answers));
    platformsim::SimAlarmServer::Alarm magnet;
    magnet.alarmId = "DOOR-L53";
    magnet.deviceId = "DEMO-DOOR-01";
    magnet.type = 53;
    magnet.level = 3;
    ASSERT_EQ(1, m_ads.Push(magnet));
    QDoorAlarmInfoWnd* pList = m_page->AlarmWnd();
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pList->Model(QDoorAlarmInfoWnd::TableAll)->rowCount() == 1; }));
    EXPECT_EQ(3, pList->Alarms(QDoorAlarmInfoWnd::TableAll).value("DOOR-L53").nLevel);
    QTableView* pAll = pList->Table(QDoorAlarmInfoWnd::TableAll);
    emit pAll->doubleClicked(pAll->model()->index(0, QDoorAlarmInfoWnd::ColName));
    QFAlarmManageDetailInfoDlg* pDlg = pList->DetailWnd();
    ASSERT_TRUE(pDlg->isVisible());
    pDlg->DealWithPane()->Radio(1)->click();
    pDlg->DealWithPane()->OkButton()->click();
    const auto kept = [&](int64_t nMask, platformsim::SimAlarmServer::Alarm& out) {
        for (const auto& a : m_ads.Kept())
            if (a.alarmId == "DOOR-L53" && a.dealMask == nMask) {
                out = a;
                return true;
            }
        return false;
    };
    platformsim::SimAlarmServer::Alarm got;
    ASSERT_TRUE(live_test::WaitFor([&] { return kept(2, got); }));
    EXPECT_EQ(3u, got.newLevel);
    pList->OnDealWithBtnOkClicked(2, 3, QString(), -1);
    ASSERT_TRUE(live_test::WaitFor([&] { return kept(8, got); }));
    EXPECT_EQ(0u, got.newLevel);
    ASSERT_TRUE(live_test::WaitFor([&] { return answers.Levels().size() == 2; }));
    m_alarm->RemoveListener(&answers);
    EXPECT_EQ((std::vector<std::pair<int, int64_t>>{{1, 3}, {0, 0}}), answers.Levels())
        << "the level flag set for the door's level, clear without one";
}

TEST_F(DoorVideo, TheDoorsLinkedCamerasPlayFromItsDetailWindowAndThroughAServerLoss)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    QDoorChannelDetailWnd* pDetail = m_page->Board()->DetailWnd();
    ASSERT_TRUE(live_test::WaitFor([&] {
        OpenDetail(0);
        return pDetail->VideoButton()->isEnabled();
    })) << "the door offers video once the platform's links are in";
    EXPECT_TRUE(pDetail->VideoButton()->isVisible());
    skin_test::Save(pDetail->grab().toImage(), "door-detail-video");
    pDetail->VideoButton()->click();
    QLinkVideoPopup* pVideo = m_page->LinkVideoWnd();
    ASSERT_TRUE(pVideo->isVisible());
    EXPECT_EQ(QString::fromUtf8("Main Door 大门"), pVideo->TitleText());
    EXPECT_EQ((QStringList{"DEMO-IPC-01$1$0$0", "DEMO-NVR-01$1$0$0"}), pVideo->Channels());
    ASSERT_EQ(2, pVideo->CameraList().size());
    EXPECT_TRUE(pVideo->CameraList().at(0).endsWith("Entrance"));
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pVideo->FrameCount(0) > 5 && pVideo->FrameCount(1) > 5; }, 60000))
        << "both linked cameras play";
    const QImage shot = skin_test::Save(pVideo->grab().toImage(), "door-linked-video");
    const QRect cell(pVideo->Cell(1)->mapTo(pVideo, QPoint(0, 0)), pVideo->Cell(1)->size());
    EXPECT_GT(cell.width() * cell.height() - skin_test::CountNear(shot, cell, QColor(0, 0, 0), 16),
              cell.width() * cell.height() / 2)
        << "the picture fills the second cell";

    // A second request for the same door replaces the cells rather than adding to them.
    OpenDetail(0);
    pDetail->VideoButton()->click();
    EXPECT_EQ(2, pVideo->Channels().size());
    EXPECT_EQ(2, pVideo->CameraList().size());
    // The first camera's device goes off line: its cell says so and lets its stream go; back, it plays again.
    ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-IPC-01", 0));
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideo->IsCellOffline(0); }));
    EXPECT_TRUE(pVideo->Cell(0)->findChild<QLabel*>("OfflineLabel")->isVisible());
    EXPECT_FALSE(pVideo->IsCellOffline(1));
    const int nOther = pVideo->FrameCount(1);
    EXPECT_TRUE(live_test::WaitFor([&] { return pVideo->FrameCount(1) > nOther + 5; }, 30000))
        << "the other camera plays on";
    skin_test::Save(pVideo->grab().toImage(), "door-linked-video-offline");
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-IPC-01", 1));
    ASSERT_TRUE(live_test::WaitFor([&] { return !pVideo->IsCellOffline(0); }));
    const int nFrames = pVideo->FrameCount(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideo->FrameCount(0) > nFrames + 5; }, 60000))
        << "the camera plays again";

    // A camera device deleted on the platform leaves the cells; the other camera plays on. Its row
    // stays in the table without a window number.
    m_page->OnDeviceChange(1, "", "DEMO-IPC-01", "", "");
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideo->Channels() == QStringList{"DEMO-NVR-01$1$0$0"}; }));
    ASSERT_EQ(2, pVideo->CameraList().size());
    QAbstractItemModel* pCameras = pVideo->CameraTable()->model();
    EXPECT_EQ("", pCameras->index(0, QLinkVideoPopup::ColWndNo).data().toString());
    EXPECT_EQ("2", pCameras->index(1, QLinkVideoPopup::ColWndNo).data().toString());
    // The server lost, the remaining cell keeps its camera; back, it plays again.
    m_page->Disable();
    EXPECT_TRUE(pVideo->isVisible());
    EXPECT_EQ(QStringList{"DEMO-NVR-01$1$0$0"}, pVideo->Channels());
    EXPECT_TRUE(pVideo->IsCellKept(1));
    m_page->Enable();
    EXPECT_FALSE(pVideo->IsCellKept(1));
    const int nBack = pVideo->FrameCount(1);
    EXPECT_TRUE(live_test::WaitFor([&] { return pVideo->FrameCount(1) > nBack + 5; }, 60000))
        << "the camera plays again";
}

// A door linked to forty cameras shows every one, each in a cell of the 64-cell split that
// plays or says why it does not.
TEST_F(DoorWall, ADoorWithFortyLinkedCamerasShowsEveryOne)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    QDoorChannelDetailWnd* pDetail = m_page->Board()->DetailWnd();
    ASSERT_TRUE(live_test::WaitFor([&] {
        OpenDetail(0);
        return pDetail->VideoButton()->isEnabled();
    })) << "the door offers video once the platform's links are in";
    pDetail->VideoButton()->click();
    QLinkVideoPopup* pVideo = m_page->LinkVideoWnd();
    ASSERT_TRUE(pVideo->isVisible());
    pVideo->resize(1280, 800);
    QStringList expected;
    for (const std::string& id : platformsim::WallCameraIds())
        expected << QString::fromStdString(id);
    EXPECT_EQ(expected, pVideo->Channels());
    EXPECT_EQ(64, pVideo->CellCount());
    EXPECT_EQ(40, pVideo->CameraList().size());
    auto waiting = [&] {
        int n = 0;
        for (int i = 0; i < 40; ++i)
            n += pVideo->FrameCount(i) > 0 || !pVideo->CellNote(i).isEmpty() ? 0 : 1;
        return n;
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return waiting() == 0; }, "every linked camera plays or says why",
                                   waiting, 120000));
    int nPlaying = 0;
    for (int i = 0; i < 40; ++i)
        nPlaying += pVideo->FrameCount(i) > 0 ? 1 : 0;
    EXPECT_EQ(40, nPlaying);
    skin_test::Save(pVideo->grab().toImage(), "door-linked-video-40");
}

TEST_F(DoorVideo, ADoorAlarmsDetailListsTheDoorsCamerasAndItsLivePageFollowsThePagesSettings)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    ASSERT_TRUE(m_ads.Role().WaitForCount(CFLSetAlarmEnableRequest::kOperation, 1));
    platformsim::SimAlarmServer::Alarm magnet;
    magnet.alarmId = "DOOR-V53";
    magnet.deviceId = "DEMO-DOOR-01";
    magnet.channel = 0;
    magnet.type = 53;
    magnet.message = "Door held by a wedge";
    ASSERT_EQ(1, m_ads.Push(magnet));
    QDoorAlarmInfoWnd* pList = m_page->AlarmWnd();
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pList->Model(QDoorAlarmInfoWnd::TableAll)->rowCount() == 1; }));
    QTableView* pAll = pList->Table(QDoorAlarmInfoWnd::TableAll);
    QFAlarmManageDetailInfoDlg* pDetail = pList->DetailWnd();
    QStandardItemModel* pLinks = pDetail->ListPane()->RealModel();
    // The platform's links come after the log-in: the door's cameras are listed once they are in.
    ASSERT_TRUE(live_test::WaitFor([&] {
        emit pAll->doubleClicked(pAll->model()->index(0, QDoorAlarmInfoWnd::ColName));
        return pLinks->rowCount() > 0;
    }));
    ASSERT_EQ(2, pLinks->rowCount());
    EXPECT_EQ(QString("DEMO-NVR-01$1$0$0"), pLinks->item(1, 2)->text());

    // The recorder's camera plays on the live page, which follows the page's settings.
    QFAlarmManageRealVideoDlg* pLive = alarm_detail_test::PlayLinked(pDetail, 1);
    const auto plays = [&] { return alarm_detail_test::Plays(pLive); };
    ASSERT_TRUE(plays()) << pLive->Cell()->Text().toStdString();
    EXPECT_EQ(1, pLive->OpenedStreamType());
    EXPECT_EQ(0, pList->SetConnectType(1)) << "the live streams' transport";
    m_page->SetShowFPS(true);
    EXPECT_TRUE(pLive->WndFlagA());
    m_page->SetPlayMode(4);
    EXPECT_EQ(4, pLive->WndCtrlParam());
    // The longest local recording of the live page too.
    m_page->SetRecordMaxTime(600);
    EXPECT_EQ(600, pDetail->RecordMaxTime());
    m_page->SetRecordMaxTime(0);
    EXPECT_EQ(600, pDetail->RecordMaxTime()) << "no length is no setting";
    m_page->SetMultiCast(true);
    EXPECT_TRUE(pLive->LiveWndFlag());
    m_page->SetMultiCast(false);
    m_page->SetStreamType(2);
    EXPECT_EQ(2, pLive->OpenedStreamType()) << "the playing video moves to the sub-stream";
    ASSERT_TRUE(plays()) << pLive->Cell()->Text().toStdString();
    skin_test::Save(pDetail->grab().toImage(), "door-alarm-detail-live");
    m_page->SetStreamType(1);
    EXPECT_EQ(1, pLive->OpenedStreamType());
    // The entrance camera has no sub-stream: without the automatic choice it still opens on the main one.
    m_page->SetAutoAdapt(false);
    m_page->SetStreamType(2);
    emit pDetail->ListPane()->RealTable()->doubleClicked(pLinks->index(0, 1));
    ASSERT_TRUE(plays()) << pLive->Cell()->Text().toStdString();
    EXPECT_EQ("DEMO-IPC-01$1$0$0", pLive->Channel().toStdString());
    EXPECT_EQ(1, pLive->OpenedStreamType());
    m_page->SetAutoAdapt(true);
    m_page->SetStreamType(1);
    // A camera of an unknown device leaves the playing one as it is.
    alarm_detail_test::ExpectErrorTextsFollowThePage(*m_page, pLive);
    // The platform deletes the playing camera's device: the live page closes it.
    ASSERT_EQ("DEMO-IPC-01$1$0$0", pLive->Channel().toStdString());
    m_page->OnDeviceChange(1, std::string(), std::string("DEMO-IPC-01"), std::string(), std::string());
    ASSERT_TRUE(live_test::WaitFor([&] { return pLive->Channel().isEmpty(); }));
}

#include "DoorSimTest.moc"
