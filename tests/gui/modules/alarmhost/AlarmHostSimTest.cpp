// The alarm-host page logged in to the platform simulator with the demo site,
// through the SDK, the log-in and the device information: the tree lists the
// demo alarm host, a click on its department fills the board and counters, and
// a host the server reports off line turns off line on the board.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <vector>

#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLSetAlarmEnable.h"
#include "client/components/FModulePro.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/alarmdetail/AlarmDetailVideoPanes.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailDealWithDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailListDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/alarmhost/QAlarmHostCtrl.h"
#include "gui/modules/alarmhost/QAlarmHostShowWnd.h"
#include "gui/modules/alarmhost/QAlarmHostTitleControlWnd.h"
#include "gui/modules/alarmhost/QAlarmInfoWnd.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include "gui/common/popupvideo/LinkedCameras.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/alarmhost/QDefenceDetailWnd.h"
#include "gui/support/AlarmDetailVideo.h"
#include "gui/support/ClientLoginTest.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/MediaServers.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/SimAlarmHost.h"
#include "platformsim/SimAlarmScheme.h"
#include "platformsim/SimAlarmServer.h"
#include "platformsim/SimDoorDemo.h"
#include "platformsim/SimLinkWall.h"

using namespace GXM;

namespace {

// The e-map page as the alarm hosts see it: its command signal.
class MapPage : public QObject {
    Q_OBJECT
signals:
    void sgnAlarmHostOperate(QString strId, int nType, int nOperation, qint64 nFirst, qint64 nSecond);
};

class AlarmHostSim : public gui_test::ClientLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartDemoSim());
        ASSERT_NO_FATAL_FAILURE(EditSite());
        ASSERT_EQ(0, m_pes.Start());
        ASSERT_EQ(0, m_ads.Start());
        m_pes.AddHost("DEMO-AH-01", 4);
        m_pes.SetOnClearAlarm([this](const std::string& device) { m_ads.EndAlarmsOf(device); });
        m_sim.SetServers(11, {{"pes-1", m_pes.Address()}});
        m_sim.SetServers(16, {{"ads-1", m_ads.Address()}});
        platformsim::InstallDemoAlarmScheme(m_sim.Groups());
        m_sim.SetDeviceDms("DEMO-AH-01", "pes-1", m_pes.Address());
        ASSERT_NO_FATAL_FAILURE(LogIn(true));
        m_door = m_doorHolder.CreateFModuleInstance();
        ASSERT_EQ(0, m_door->Init(m_entity.get(), DeviceInfo()));
        ASSERT_NO_FATAL_FAILURE(StartComponents());
        m_page.reset(new QAlarmHostCtrl);
        AttachPageServices(m_page.get(), m_services);
        ASSERT_EQ(0, m_page->Init(DeviceInfo(), m_entity.get(), m_alarm, m_door, m_pStream, m_pRender,
                                  m_pPlayback, m_pPtz, m_pRecord, nullptr, nullptr, m_pTalk, nullptr, &m_map,
                                  nullptr, m_pQuery, nullptr, nullptr));
        m_treeBuilds.reset(new guitest::OrganisationBuilds(m_page->TreeWnd()->Tree()->TreeCtrl()));
    }
    // The components the page plays and queries through, once logged in; none by default.
    virtual void StartComponents() {}
    // Changes to the demo site before the log-in; none by default.
    virtual void EditSite() {}
    void TearDown() override
    {
        m_page.reset();
        if (m_door)
            m_door->UnInit();
        ClientLoginTest::TearDown();
        m_pes.Stop();
        m_ads.Stop();
        for (const std::string& failure : m_pes.Role().Failures())
            ADD_FAILURE() << "PES simulator: " << failure;
        for (const std::string& failure : m_ads.Role().Failures())
            ADD_FAILURE() << "ADS simulator: " << failure;
    }
    TreeItem* Find(const std::string& strId) { return m_page->TreeWnd()->Tree()->FindItemById(strId); }
    QString Counter(int nButton) { return m_page->TitleBar()->ButtonAt(nButton)->text(); }

    // The department of the demo alarm host, clicked: the board shows its hosts.
    void ShowDepartment()
    {
        // A department clicked before the tree's own organisation answer is gone, and the board
        // shows nothing of it.
        ASSERT_TRUE(m_treeBuilds->WaitForFirst());
        ASSERT_TRUE(live_test::WaitFor([&] { return Find("DEMO-AH-01") != nullptr; }));
        QDeviceTreeWnd* pTree = m_page->TreeWnd()->Tree();
        emit pTree->sgnItemClicked(Find("DEMO-AH-01")->parent(), pTree);
        ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Board()->FirstRowOf("DEMO-AH-01") >= 0; }));
    }

    // The client's PES session is logged in and the PES has told it its hosts are on line: a
    // notice the PES pushes after this comes behind that one on the connection.
    void WaitForPesLogIn()
    {
        ASSERT_TRUE(m_pes.Role().WaitForCount(CFLCUEnvQueryRequest::kOperation, 1));
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pes.LogInsTold() >= 1; }, "the PES's on-line notice",
                                       [&] { return m_pes.LogInsTold(); }));
    }

    // The zone of a host, or null while the page has not (or no longer) listed it: the
    // board is rebuilt when the tree reloads, so a wait must not assume it.
    const AHostDefenceInfo* Zone(const char* pszHost, size_t nZone) const
    {
        auto it = m_page->Hosts().find(pszHost);
        if (it == m_page->Hosts().end() || int(nZone) >= it->second->vecDefence.size())
            return nullptr;
        return it->second->vecDefence[int(nZone)];
    }

    platformsim::SimAlarmHost m_pes;
    platformsim::SimAlarmServer m_ads;
    FModuleInstance m_doorHolder;
    FModuleComponent* m_door = nullptr;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    MapPage m_map;
    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IRecordAccessComponent* m_pRecord = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    CQueryImp* m_pQuery = nullptr;
    std::unique_ptr<QAlarmHostCtrl> m_page;
    std::unique_ptr<guitest::OrganisationBuilds> m_treeBuilds;
};

// The same page with the demo's camera links and a camera server behind the media address.
class AlarmHostVideo : public AlarmHostSim {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bars.Start());
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live");
        platformsim::InstallDemoLinks(m_sim.Groups());
        m_sim.SetDemoRecords(true);
        ASSERT_NO_FATAL_FAILURE(AlarmHostSim::SetUp());
    }
    void StartComponents() override
    {
        ASSERT_TRUE(m_video.render.Init());
        ASSERT_EQ(0, m_video.stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_video.playback.Init(m_entity.get(), nullptr, 0));
        ASSERT_EQ(0, m_video.query.SetWSdkPlayBack(m_entity.get()));
        ASSERT_EQ(0, m_video.talk.Init(m_entity.get()));
        m_video.pPtz = m_video.ptzHolder.CreatePtzInstance();
        ASSERT_NE(nullptr, m_video.pPtz);
        m_video.pPtz->Init(m_entity.get());
        m_video.pPtz->SetDeviceInfoComponent(DeviceInfo());
        m_pStream = &m_video.stream;
        m_pRender = &m_video.render;
        m_pPlayback = &m_video.playback;
        m_pPtz = m_video.pPtz;
        m_pRecord = &m_video.access;
        m_pTalk = &m_video.talk;
        m_pQuery = &m_video.query;
    }
    void TearDown() override
    {
        // The page goes before the components it plays through.
        m_page.reset();
        m_video.Detach();
        AlarmHostSim::TearDown();
    }

    gui_test::BarsServer m_bars;
    alarm_detail_test::DetailVideo m_video;
};

// The same with the wall recorder, whose cameras all link to zone 4.
class AlarmHostWall : public AlarmHostVideo {
protected:
    void EditSite() override
    {
        ASSERT_TRUE(platformsim::AddWallRecorder(m_sim));
        platformsim::LinkWallToZone(m_sim.Groups());
    }
};

}  // namespace

// The board stays empty, its counters at zero, until the operator picks a node
// of the loaded tree; the root then brings every host.
TEST_F(AlarmHostSim, TheBoardIsEmptyUntilTheFirstClick)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ASSERT_TRUE(m_treeBuilds->WaitForFirst());
    ASSERT_TRUE(live_test::WaitFor([&] { return Find("DEMO-AH-01") != nullptr; }));
    QApplication::processEvents();
    EXPECT_EQ(0, m_page->Board()->Model()->rowCount());
    EXPECT_TRUE(m_page->Hosts().empty());
    EXPECT_EQ(0, m_page->Counts().nAll);
    QDeviceTreeWnd* pTree = m_page->TreeWnd()->Tree();
    emit pTree->sgnItemClicked(pTree->GetRootItem(), pTree);
    ASSERT_GE(m_page->Board()->FirstRowOf("DEMO-AH-01"), 0);
    EXPECT_FALSE(
        m_page->Board()->Model()->item(m_page->Board()->FirstRowOf("DEMO-AH-01"), 0)->text().isEmpty());
}

TEST_F(AlarmHostSim, TheDepartmentFillsTheBoardAndAnOfflineHostShowsOffline)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    // A department clicked before the tree's own organisation answer is gone with the tree it was in.
    ASSERT_TRUE(m_treeBuilds->WaitForFirst());
    ASSERT_TRUE(live_test::WaitFor([&] { return Find("DEMO-AH-01") != nullptr; }))
        << "the tree lists the demo alarm host";
    TreeItem* pHostItem = Find("DEMO-AH-01");
    EXPECT_EQ(nullptr, Find("DEMO-IPC-01")) << "the page's tree holds alarm hosts only";
    // The host's department: a click on it selects every host below.
    TreeItem* pDep = pHostItem->parent();
    ASSERT_NE(nullptr, pDep);
    QDeviceTreeWnd* pTree = m_page->TreeWnd()->Tree();
    emit pTree->sgnItemClicked(pDep, pTree);

    QStandardItemModel* pModel = m_page->Board()->Model();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Board()->FirstRowOf("DEMO-AH-01") >= 0; }));
    const int nRow = m_page->Board()->FirstRowOf("DEMO-AH-01");
    EXPECT_EQ(QString::fromUtf8("报警主机 Alarm Host"), pModel->item(nRow, 0)->text());
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(pModel->item(nRow, 1 + k)->icon().isNull()) << "zone " << k;
    EXPECT_EQ(nullptr, pModel->item(nRow, 5));
    EXPECT_GE(m_page->Counts().nAll, 4);
    EXPECT_EQ(1, m_page->Counts().nOnline);
    EXPECT_EQ(QAlarmHostTitleControlWnd::tr("All:%0").arg(m_page->Counts().nAll),
              Counter(QAlarmHostTitleControlWnd::BtnAll));
    QApplication::processEvents();
    const QImage before = skin_test::Save(m_page->grab().toImage(), "alarmhost-board");
    const QRect zone = m_page->Board()->Table()->visualRect(pModel->index(nRow, 1));
    const QPoint at = m_page->Board()->Table()->viewport()->mapTo(m_page.get(), zone.center());
    EXPECT_NE(QColor(0x6b, 0x6f, 0x76), before.pixelColor(at)) << "an online zone is not drawn off line";

    // The alarm server tells a client that logs in its hosts' states: the host goes off line by the
    // PES's own notice, behind that one on the connection and told again at a later log-in (a
    // notice from the CMS could be overtaken by it and undone).
    ASSERT_NO_FATAL_FAILURE(WaitForPesLogIn());
    m_pes.PushHostStatus("DEMO-AH-01", 2);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Counts().nOffline == 1; },
                                   "the host counted off line",
                                   [&] {
                                       return "offline " + std::to_string(m_page->Counts().nOffline) +
                                              ", online " + std::to_string(m_page->Counts().nOnline);
                                   }));
    EXPECT_EQ(0, m_page->Counts().nOnline);
    EXPECT_EQ(QAlarmHostTitleControlWnd::tr("Offline:%0").arg(1),
              Counter(QAlarmHostTitleControlWnd::BtnOffline));
    const AHostInfo& host = *m_page->Hosts().at("DEMO-AH-01");
    for (const AHostDefenceInfo* pZone : host.vecDefence)
        EXPECT_EQ(AHOST_STATE_OFFLINE, pZone->nOnline);
    QApplication::processEvents();
    const QImage after = skin_test::Save(m_page->grab().toImage(), "alarmhost-board-offline");
    EXPECT_TRUE(skin_test::Near(after.pixelColor(at), QColor(0x6b, 0x6f, 0x76), 12))
        << "the zone is drawn in the off-line colour";

    // The online list leaves the off-line host out; all brings it back.
    m_page->TitleBar()->ButtonAt(QAlarmHostTitleControlWnd::BtnOnline)->click();
    EXPECT_EQ(-1, m_page->Board()->FirstRowOf("DEMO-AH-01"));
    m_page->TitleBar()->ButtonAt(QAlarmHostTitleControlWnd::BtnAll)->click();
    EXPECT_GE(m_page->Board()->FirstRowOf("DEMO-AH-01"), 0);
}

TEST_F(AlarmHostSim, CommandsReachTheHostAndTheirResultsAreTold)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    guitest::NoticeLog notices(*m_services);
    QStandardItemModel* pModel = m_page->Board()->Model();
    const int nRow = m_page->Board()->FirstRowOf("DEMO-AH-01");

    // The PES session is logged in before a command can travel.
    ASSERT_NO_FATAL_FAILURE(WaitForPesLogIn());
    // Arm the checked host from the command bar: the host is armed on the server, and the answer is told.
    pModel->item(nRow, 0)->setCheckState(Qt::Checked);
    m_page->ControlBar()->ArmButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pes.HostArm("DEMO-AH-01") == 3; }));
    // The host's report of its arming reaches the board: the host and its zones show armed.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_page->Hosts().at("DEMO-AH-01")->nArm == AHOST_STATE_ARM; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Counts().nArm == 4; }));
    EXPECT_EQ(QAlarmHostTitleControlWnd::tr("Arm:%0").arg(4), Counter(QAlarmHostTitleControlWnd::BtnArm));
    QApplication::processEvents();
    skin_test::Save(m_page->grab().toImage(), "alarmhost-host-armed");
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() >= 1; }));
    EXPECT_EQ(QObject::tr("operate %1: %2, %3 %4")
                  .arg(QObject::tr("device"), QString::fromUtf8("报警主机 Alarm Host"),
                       QObject::tr("Ahost enable"), QObject::tr("sucess")),
              notices.TakeFirst());
    // The map page asks to arm it again: told it is armed already, and nothing more is sent.
    const int nSent = m_pes.Commands("DEMO-AH-01");
    m_page->HandleEmapOperate("DEMO-AH-01", 1, 1, 0, 0);
    ASSERT_EQ(1, notices.Count());
    EXPECT_EQ(QString::fromUtf8("报警主机 Alarm Host") + QObject::tr(" already Arm!"), notices.TakeFirst());
    EXPECT_EQ(nSent, m_pes.Commands("DEMO-AH-01"));

    // A zone bypassed from the tree's menu: bypassed on the server, and its report turns the cell.
    emit m_page->TreeWnd()->SgnRMenuControl("DEMO-AH-01$3$0$2", 2, 3);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pes.ZoneBypassed("DEMO-AH-01", 2); }));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Counts().nBypass == 1; }));
    EXPECT_EQ(AHOST_STATE_BYPASS, m_page->Hosts().at("DEMO-AH-01")->vecDefence[2]->nBypass);
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() >= 1; }));
    EXPECT_EQ(QObject::tr("operate %1: %2, %3 %4")
                  .arg(QObject::tr("channel"), "Zone 3", QString(), QObject::tr("sucess")),
              notices.TakeFirst());
    EXPECT_EQ(QAlarmHostTitleControlWnd::tr("ByPass:%0").arg(1),
              Counter(QAlarmHostTitleControlWnd::BtnByPass));
    QApplication::processEvents();
    const QImage image = skin_test::Save(m_page->grab().toImage(), "alarmhost-zone-bypassed");
    const QRect cell = m_page->Board()->Table()->visualRect(pModel->index(nRow, 3));
    const QPoint at = m_page->Board()->Table()->viewport()->mapTo(m_page.get(), cell.center());
    EXPECT_TRUE(skin_test::Near(image.pixelColor(at), QColor(0xf5, 0xa5, 0x24), 12)) << "drawn as bypassed";

    // A zone without the bypass right is refused here, with its name, and nothing is sent.
    emit m_page->TreeWnd()->SgnRMenuControl("DEMO-AH-01$3$0$1", 2, 3);
    ASSERT_EQ(1, notices.Count());
    EXPECT_EQ(QObject::tr("no right to bypass or not %1").arg(QString::fromUtf8("防区 2")),
              notices.TakeFirst());
    EXPECT_EQ(0, m_pes.Commands("DEMO-AH-01$1"));
    {
        // In the program the refusal is on screen, in its one notice window.
        auto pProgram = std::make_shared<QProgramPageServices>();
        AttachPageServices(m_page.get(), pProgram);
        emit m_page->TreeWnd()->SgnRMenuControl("DEMO-AH-01$3$0$1", 2, 3);
        QNotifyDlg* pNotice = pProgram->NoticeWindow();
        ASSERT_NE(nullptr, pNotice);
        EXPECT_TRUE(pNotice->isVisible());
        EXPECT_EQ(QObject::tr("no right to bypass or not %1").arg(QString::fromUtf8("防区 2")),
                  pNotice->CurrentText());
        skin_test::Save(pNotice->grab().toImage(), "alarmhost-bypass-refused-notice");
        AttachPageServices(m_page.get(), m_services);
        EXPECT_EQ(0, m_pes.Commands("DEMO-AH-01$1"));
    }

    // The device refuses: the operator reads that it failed and why.
    m_pes.Refuse("DEMO-AH-01");
    m_page->ControlBar()->DisArmButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() >= 1; }));
    const QString strRefused = notices.TakeFirst();
    EXPECT_TRUE(strRefused.contains(QCoreApplication::translate("QAlarmHostCtrl", "failed")))
        << strRefused.toStdString();
    EXPECT_FALSE(strRefused.contains(QObject::tr("sucess")));
    EXPECT_GT(strRefused.length(), QObject::tr("operate %1: %2, %3 %4").length() + 20)
        << "the failure carries its reason: " << strRefused.toStdString();
    EXPECT_EQ(3, m_pes.HostArm("DEMO-AH-01")) << "a refused disarm leaves the host armed";
}

// The command results read in the operator's language, with the failure's reason after the word.
TEST_F(AlarmHostSim, CommandResultsAreToldInTheOperatorsLanguage)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QString(kva_test_paths::TranslationsDir()) + "/alarmhost_zh_CN.qm"));
    QApplication::installTranslator(&chinese);
    struct Remove {
        QTranslator& t;
        ~Remove() { QApplication::removeTranslator(&t); }
    } remove{chinese};
    // The page's texts are the shared ones, and "failed" the page's own.
    EXPECT_EQ(QString::fromUtf8("操作%1：%2，%3%4"), QObject::tr("operate %1: %2, %3 %4"));
    EXPECT_EQ(QString::fromUtf8("无权旁路或取消旁路 %1"), QObject::tr("no right to bypass or not %1"));
    EXPECT_EQ(QString::fromUtf8("失败："), QCoreApplication::translate("QAlarmHostCtrl", "failed"));
    ASSERT_TRUE(live_test::WaitFor([&] { return Find("DEMO-AH-01") != nullptr; }));
    guitest::NoticeLog notices(*m_services);
    // As the door component's worker reports them.
    FModuleResult result;
    result.kind = 1;
    qstrncpy(result.channelId, "DEMO-AH-01", sizeof result.channelId);
    result.command = 1;
    static_cast<FModuleListener*>(m_page.get())->OnModuleResult(&result);
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() >= 1; }));
    EXPECT_EQ(QString::fromUtf8("操作设备：报警主机 Alarm Host，布防成功"), notices.TakeFirst());
    result.command = 6;
    result.result = -1;
    static_cast<FModuleListener*>(m_page.get())->OnModuleResult(&result);
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() >= 1; }));
    const QString strFailed = notices.TakeFirst();
    EXPECT_TRUE(strFailed.startsWith(QString::fromUtf8("操作设备：报警主机 Alarm Host，消警失败：")))
        << strFailed.toStdString();
    EXPECT_GT(strFailed.length(), QString::fromUtf8("操作设备：报警主机 Alarm Host，消警失败：").length());
}

// The map page's commands: an arming reaches the host once however often the page is handed
// over; what the page has no business sending is not taken from it.
TEST_F(AlarmHostSim, TheMapPageArmsAHostOnceAndNothingElse)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    ASSERT_NO_FATAL_FAILURE(WaitForPesLogIn());
    // The page listens to the map it was started with; the shell hands it over again later.
    ASSERT_EQ(0, m_page->SetEmapCtrl(&m_map));
    ASSERT_EQ(0, m_page->SetEmapCtrl(&m_map));
    EXPECT_EQ(-1, m_page->SetEmapCtrl(nullptr));
    emit m_map.sgnAlarmHostOperate("DEMO-AH-01", 1, 9, 0, 0);
    emit m_map.sgnAlarmHostOperate("DEMO-AH-01", 2, 1, 0, 0);
    // Ids the operator's tree does not hold as a host or a zone.
    emit m_map.sgnAlarmHostOperate("DEMO-AH-01", 2, 3, 0, 0);
    emit m_map.sgnAlarmHostOperate("DEMO-AH-01$3$0$9", 2, 3, 0, 0);
    emit m_map.sgnAlarmHostOperate("DEMO-AH-01$3$0$0", 1, 1, 0, 0);
    emit m_map.sgnAlarmHostOperate("DEMO-AH-01", 1, 1, 0, 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pes.HostArm("DEMO-AH-01") == 3; }));
    EXPECT_EQ(1, m_pes.Commands("DEMO-AH-01")) << "one arming, sent once";
    EXPECT_EQ(0, m_pes.Commands("DEMO-AH-01$3$0$9")) << "no such zone";
    EXPECT_EQ(0, m_pes.Commands("DEMO-AH-01$3$0$0")) << "a zone is not armed as a host";
}

// Without the device information, the entity, the alarm analysis or the map page a page
// does not start: it loads no tree and listens to nothing.
TEST_F(AlarmHostSim, APageMissingARequiredComponentDoesNotStart)
{
    MapPage map;
    const struct {
        const char* name;
        bool info, entity, alarm, emap;
    } cases[] = {
        {"no device information", false, true, true, true},
        {"no entity", true, false, true, true},
        {"no alarm analysis", true, true, false, true},
        {"no map page", true, true, true, false},
    };
    std::vector<std::unique_ptr<QAlarmHostCtrl>> refused;
    for (const auto& c : cases) {
        refused.emplace_back(new QAlarmHostCtrl);
        EXPECT_EQ(
            -1, refused.back()->Init(c.info ? DeviceInfo() : nullptr, c.entity ? m_entity.get() : nullptr,
                                     c.alarm ? m_alarm : nullptr, m_door, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, c.emap ? &map : nullptr,
                                     nullptr, nullptr, nullptr, nullptr))
            << c.name;
    }
    // The started page's tree lists the host by now; the refused ones have none.
    ASSERT_TRUE(live_test::WaitFor([&] { return Find("DEMO-AH-01") != nullptr; }));
    for (size_t i = 0; i < refused.size(); ++i)
        EXPECT_EQ(nullptr, refused[i]->TreeWnd()->Tree()->FindItemById("DEMO-AH-01")) << cases[i].name;
    EXPECT_EQ(0, refused[0]->Release());
}

TEST_F(AlarmHostSim, AZoneAlarmIsListedAndItsHandlingComesBackFromTheServer)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    // The alarm server takes the client's subscription once its log-in is through; the
    // zone states of the PES log-in are in before an alarm, whose state they would undo.
    ASSERT_TRUE(m_ads.Role().WaitForCount(CFLSetAlarmEnableRequest::kOperation, 1));
    ASSERT_NO_FATAL_FAILURE(WaitForPesLogIn());
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Counts().nDisArm == 4; },
                                   "the zone states of the query", [&] { return m_page->Counts().nDisArm; }));
    QStandardItemModel* pList = m_page->AlarmWnd()->Model();

    // An intrusion on zone 3, and a report of a type no zone raises.
    platformsim::SimAlarmServer::Alarm other;
    other.alarmId = "AH-80";
    other.deviceId = "DEMO-AH-01";
    other.channel = 2;
    other.type = 80;
    ASSERT_EQ(1, m_ads.Push(other));
    platformsim::SimAlarmServer::Alarm zone = other;
    zone.alarmId = "AH-85";
    zone.type = 85;
    zone.message = "Zone 3 intrusion";
    ASSERT_EQ(1, m_ads.Push(zone));
    // The reports come in order: once the zone's row is in, the other one has been seen.
    ASSERT_TRUE(live_test::WaitFor([&] {
        for (int r = 0; r < pList->rowCount(); ++r)
            if (pList->item(r, QAlarmInfoWnd::ColNumber)->text() == "3")
                return true;
        return false;
    }));
    ASSERT_EQ(1, pList->rowCount()) << "type 80 is no zone alarm";
    EXPECT_EQ("127.0.0.1", pList->item(0, QAlarmInfoWnd::ColAddress)->text());
    EXPECT_EQ("3", pList->item(0, QAlarmInfoWnd::ColNumber)->text());
    EXPECT_EQ("Zone 3", pList->item(0, QAlarmInfoWnd::ColName)->text())
        << "the zone's name from the organisation";
    EXPECT_EQ(QObject::tr("UnHandled"), pList->item(0, QAlarmInfoWnd::ColState)->text());
    EXPECT_FALSE(pList->item(0, QAlarmInfoWnd::ColType)->text().isEmpty());
    // The zone itself turns to alarm on the board.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return Zone("DEMO-AH-01", 2) && Zone("DEMO-AH-01", 2)->nAlarm == AHOST_STATE_ALARM; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Counts().nAlarm == 1; }));
    QApplication::processEvents();
    skin_test::Save(m_page->grab().toImage(), "alarmhost-zone-alarm-listed");

    // The operator ignores it: the handling goes to the server, and its answer sets the row.
    QTableView* pTable = m_page->AlarmWnd()->Table();
    emit pTable->doubleClicked(pTable->model()->index(0, QAlarmInfoWnd::ColName));
    GXM::QFAlarmManageDetailInfoDlg* pDetail = m_page->AlarmWnd()->DetailWnd();
    ASSERT_TRUE(pDetail->isVisible()) << "the row opens in the alarm detail window";
    EXPECT_EQ("AH-85", pDetail->AlarmInfo().strAlarmId);
    EXPECT_EQ("Zone 3", pDetail->ListPane()->BaseModel()->item(5, 1)->text().toStdString());
    GXM::QFAlarmManageDetailDealWithDlg* pDeal = pDetail->DealWithPane();
    pDeal->Radio(3)->click();
    pDeal->IdeaEdit()->setPlainText("Cat on the sensor");
    pDeal->OkButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pList->item(0, QAlarmInfoWnd::ColState)->text() == QAlarmInfoWnd::HandleStateName(3);
    }));
    bool bKept = false;
    for (const auto& a : m_ads.Kept())
        if (a.alarmId == "AH-85") {
            bKept = true;
            EXPECT_EQ(8, a.dealMask);
            EXPECT_EQ("Cat on the sensor", a.dealText);
        }
    EXPECT_TRUE(bKept);
    EXPECT_EQ("Cat on the sensor", m_page->AlarmWnd()->Alarms().value("AH-85").strHandleText);
    skin_test::Save(m_page->grab().toImage(), "alarmhost-alarm-ignored");
    EXPECT_EQ(3, pDeal->State()) << "the detail window follows the server's answer";
    skin_test::Save(pDetail->grab().toImage(), "alarmhost-alarm-detail");

    // A handling typed in a window whose row the list dropped meanwhile still reaches the server.
    zone.alarmId = "AH-86";
    ASSERT_EQ(1, m_ads.Push(zone));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->AlarmWnd()->Alarms().contains("AH-86"); }));
    for (int r = 0; r < pTable->model()->rowCount(); ++r)
        if (pTable->model()->index(r, QAlarmInfoWnd::ColAddress).data(Qt::UserRole).toString() == "AH-86")
            emit pTable->doubleClicked(pTable->model()->index(r, QAlarmInfoWnd::ColName));
    ASSERT_EQ("AH-86", pDetail->AlarmInfo().strAlarmId);
    m_page->AlarmWnd()->ClearAlarms();
    pDeal->Radio(1)->click();
    pDeal->IdeaEdit()->setPlainText("Checked on site");
    pDeal->OkButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] {
        for (const auto& a : m_ads.Kept())
            if (a.alarmId == "AH-86" && a.dealMask == 2)
                return a.dealText == "Checked on site";
        return false;
    }));
    QTest::mouseClick(pDetail->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(pDetail->isVisible());

    // "Clear alarm" on the checked host: the host clears, the server ends the zone's alarm
    // and the zone leaves the alarm state on the board and in the counters.
    const int nRow = m_page->Board()->FirstRowOf("DEMO-AH-01");
    ASSERT_GE(nRow, 0);
    m_page->Board()->Model()->item(nRow, 0)->setCheckState(Qt::Checked);
    m_page->ControlBar()->ClearAlarmButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pes.Clears("DEMO-AH-01") == 1; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Counts().nAlarm == 0; }, "the zone's alarm cleared",
                                   [&] { return m_page->Counts().nAlarm; }));
    ASSERT_NE(nullptr, Zone("DEMO-AH-01", 2));
    EXPECT_NE(AHOST_STATE_ALARM, Zone("DEMO-AH-01", 2)->nAlarm);
    EXPECT_EQ(0, pList->rowCount()) << "the list was cleared above; the end of an alarm adds no row";
}

// A host changed on the platform is built again from the organisation as it is now, not as it was
// when the operator clicked it.
TEST_F(AlarmHostSim, AChangedHostIsRebuiltWithItsZonesAsTheyAreNow)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    ASSERT_NE(nullptr, Zone("DEMO-AH-01", 2));
    ASSERT_EQ(QString("Zone 3"), Zone("DEMO-AH-01", 2)->strName);
    ASSERT_LT(0, m_sim.PushChannelRenamed("DEMO-AH-01$3$0$2", "Zone 3 west"));
    ASSERT_TRUE(live_test::WaitFor([&] {
        TreeItem* pZone = Find("DEMO-AH-01$3$0$2");
        return pZone && pZone->GetName() == "Zone 3 west";
    }));
    // The platform then tells the host changed.
    const std::string kDepartment = "001001003";
    ASSERT_EQ(0, m_page->OnDeviceChange(2, kDepartment, "DEMO-AH-01", "", ""));
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return Zone("DEMO-AH-01", 2) && Zone("DEMO-AH-01", 2)->strName == "Zone 3 west"; },
        "the zone's new name",
        [&] { return Zone("DEMO-AH-01", 2) ? Zone("DEMO-AH-01", 2)->strName : QString(); }));
    EXPECT_GE(m_page->Board()->FirstRowOf("DEMO-AH-01"), 0) << "the host stays on the board";

    // Only an alarm host's change is told on; a device that cannot be read is refused,
    // and so is a notice without its department or its device.
    QSignalSpy changes(m_page.get(), &QAlarmHostCtrl::sgnDeviceChange);
    const std::string none;
    EXPECT_EQ(0, m_page->OnDeviceChange(2, kDepartment, "DEMO-NVR-01", none, none));
    EXPECT_EQ(-1, m_page->OnDeviceChange(2, kDepartment, "NO-SUCH-DEVICE", none, none));
    for (int nKind : {1, 2}) {
        EXPECT_EQ(-1, m_page->OnDeviceChange(nKind, none, "DEMO-AH-01", none, none)) << nKind;
        EXPECT_EQ(-1, m_page->OnDeviceChange(nKind, kDepartment, none, none, none)) << nKind;
    }
    EXPECT_EQ(0, changes.count());
    EXPECT_EQ(0, m_page->OnDeviceChange(2, kDepartment, "DEMO-AH-01", none, none));
    EXPECT_EQ(0, m_page->OnDeviceChange(1, kDepartment, "NO-SUCH-DEVICE", none, none))
        << "a deletion is told as it is";
    EXPECT_EQ(2, changes.count());
}

// A status notice crosses to the board only for an alarm host or one of its zones; a
// camera's goes to the linked videos alone, a door controller's nowhere. The notices are
// marked by a status the platform never sends, so that its own notices do not count.
TEST_F(AlarmHostSim, OnlyTheStatusNoticesOfAlarmHostsReachTheBoard)
{
    ASSERT_TRUE(m_treeBuilds->WaitForFirst());
    constexpr int kMark = 77;
    IDeviceInfoListener& listener = *m_page;
    QSignalSpy hosts(m_page.get(), &QAlarmHostCtrl::sgnDevStatusChange);
    QSignalSpy zones(m_page.get(), &QAlarmHostCtrl::sgnChnStatusChange);
    QSignalSpy cameras(m_page.get(), &QAlarmHostCtrl::sgnVideoDevStatusChange);
    auto told = [&](QSignalSpy& spy, const char* pszId, int nStatus) {
        int n = 0;
        for (const QList<QVariant>& args : spy)
            n += args.at(0).toString() == pszId && args.at(1).toInt() == nStatus ? 1 : 0;
        return n;
    };
    const struct {
        const char* pszId;
        int nKind;
        int nHost, nZone;
        bool bCamera;
    } kCases[] = {
        {"DEMO-AH-01", 1, 1, 0, false},     {"DEMO-AH-01$3$0$1", 2, 0, 1, false},
        {"DEMO-IPC-01", 1, 0, 0, true},     {"DEMO-IPC-01$1$0$0", 2, 0, 0, false},
        {"DEMO-DOOR-01", 1, 0, 0, false},   {"DEMO-DOOR-01$7$0$0", 2, 0, 0, false},
        {"NO-SUCH-DEVICE", 1, 0, 0, false}, {"NO-SUCH-DEVICE$3$0$0", 2, 0, 0, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszId);
        EXPECT_EQ(0, listener.OnStatusChange(c.pszId, c.nKind, kMark));
        EXPECT_EQ(c.nHost, told(hosts, c.pszId, kMark));
        EXPECT_EQ(c.nZone, told(zones, c.pszId, kMark));
        // The linked videos are told to read the camera again, whatever its status.
        EXPECT_EQ(c.bCamera, told(cameras, c.pszId, 1) > 0);
    }
}

TEST_F(AlarmHostSim, TheZonesShowTheirStatesBeforeAnyCommand)
{
    // The server tells the page the host is on line and answers its zone query:
    // the zones are disarmed, and the counters say so as the tool tips do.
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Counts().nDisArm == 4; }, "four disarmed zones",
                                   [&] { return m_page->Counts().nDisArm; }));
    EXPECT_EQ(QAlarmHostTitleControlWnd::tr("DisArm:%0").arg(4),
              Counter(QAlarmHostTitleControlWnd::BtnDisArm));
    for (size_t k = 0; k < 4; ++k) {
        ASSERT_NE(nullptr, Zone("DEMO-AH-01", k));
        EXPECT_EQ(AHOST_STATE_DISARM, Zone("DEMO-AH-01", k)->nArm) << "zone " << k;
    }
}

TEST_F(AlarmHostVideo, ATrippedZonesLinkedCamerasPlayFromItsDetailWindow)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    ASSERT_TRUE(m_ads.Role().WaitForCount(CFLSetAlarmEnableRequest::kOperation, 1));
    platformsim::SimAlarmServer::Alarm zone;
    zone.alarmId = "AH-V1";
    zone.deviceId = "DEMO-AH-01";
    zone.channel = 0;
    zone.type = 85;
    zone.message = "Zone 1 intrusion";
    ASSERT_EQ(1, m_ads.Push(zone));
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return Zone("DEMO-AH-01", 0) && Zone("DEMO-AH-01", 0)->nAlarm == AHOST_STATE_ALARM; }, 90000));
    // The zone's state and its alarm report come apart; the row follows the state.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->AlarmWnd()->Model()->rowCount() >= 1; }, 90000));
    ASSERT_EQ(1, m_page->AlarmWnd()->Model()->rowCount());

    // The tripped zone's window offers its cameras once the platform's links are in.
    QStandardItemModel* pModel = m_page->Board()->Model();
    const int nRow = m_page->Board()->FirstRowOf("DEMO-AH-01");
    QDefenceDetailWnd* pDetail = m_page->Board()->DetailWnd();
    ASSERT_TRUE(live_test::WaitFor([&] {
        emit m_page->Board()->Table()->doubleClicked(pModel->index(nRow, 1));
        return pDetail->isVisible() && pDetail->VideoButton()->isEnabled();
    }));
    EXPECT_TRUE(pDetail->VideoButton()->isVisible());
    pDetail->VideoButton()->click();
    QLinkVideoPopup* pVideo = m_page->LinkVideoWnd();
    ASSERT_TRUE(pVideo->isVisible());
    EXPECT_EQ(QString::fromUtf8("防区 1"), pVideo->TitleText());
    EXPECT_EQ((QStringList{"DEMO-NVR-01$1$0$0", "DEMO-NVR-01$1$0$1"}), pVideo->Channels());
    ASSERT_EQ(2, pVideo->CameraList().size());
    EXPECT_TRUE(pVideo->CameraList().at(0).endsWith("Reception"));
    EXPECT_FALSE(pVideo->CameraList().at(1).contains("DEMO-")) << "names, not ids";
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pVideo->FrameCount(0) > 5 && pVideo->FrameCount(1) > 5; }, 60000))
        << "both linked cameras play";
    const QImage shot = skin_test::Save(pVideo->grab().toImage(), "alarmhost-linked-video");
    const QRect cell(pVideo->Cell(0)->mapTo(pVideo, QPoint(0, 0)), pVideo->Cell(0)->size());
    EXPECT_GT(cell.width() * cell.height() - skin_test::CountNear(shot, cell, QColor(0, 0, 0), 16),
              cell.width() * cell.height() / 2)
        << "the picture fills the first cell";
    // The page's start handed the window its PTZ and talk: a playing cell offers both.
    ASSERT_EQ(0, pVideo->SelectCell(0));
    EXPECT_TRUE(pVideo->ToolButton("BTN_PTZ")->isEnabled());
    EXPECT_TRUE(pVideo->ToolButton("BTN_TALK")->isEnabled());

    // The recorder goes off line and back: its cells say so, then play again.
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-NVR-01", 0));
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideo->IsCellOffline(0) && pVideo->IsCellOffline(1); }));
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-NVR-01", 1));
    ASSERT_TRUE(live_test::WaitFor([&] { return !pVideo->IsCellOffline(0) && !pVideo->IsCellOffline(1); }));

    // Closed by its cross, the window goes; opened again for the next step.
    auto* pCross = pVideo->findChild<QPushButton*>("m_btnClose");
    ASSERT_NE(nullptr, pCross);
    QTest::mouseClick(pCross, Qt::LeftButton);
    EXPECT_FALSE(pVideo->isVisible());
    pDetail->VideoButton()->click();
    ASSERT_TRUE(pVideo->isVisible());

    // Losing the central server lets the streams go; the cells keep their cameras and play again
    // when it is back.
    const int nSplit = pVideo->CellCount();
    m_page->Disable();
    EXPECT_TRUE(pVideo->isVisible());
    EXPECT_EQ((QStringList{"DEMO-NVR-01$1$0$0", "DEMO-NVR-01$1$0$1"}), pVideo->Channels());
    EXPECT_EQ(nSplit, pVideo->CellCount());
    EXPECT_TRUE(pVideo->IsCellKept(0) && pVideo->IsCellKept(1));
    EXPECT_EQ(0, pVideo->CellStreamType(0));
    m_page->Enable();
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(pVideo->IsCellKept(i)) << i;
        const int nFrames = pVideo->FrameCount(i);
        EXPECT_TRUE(live_test::WaitFor([&] { return pVideo->FrameCount(i) > nFrames + 5; }, 60000))
            << "cell " << i << " plays again";
    }
}

TEST_F(AlarmHostVideo, AZoneWithoutLinksOffersNoVideoAndAClosedWindowStopsItsStreams)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    QStandardItemModel* pModel = m_page->Board()->Model();
    const int nRow = m_page->Board()->FirstRowOf("DEMO-AH-01");
    QDefenceDetailWnd* pDetail = m_page->Board()->DetailWnd();
    // Zone 2 is linked, so once it offers video the links are in; zone 3 has none.
    ASSERT_TRUE(live_test::WaitFor([&] {
        emit m_page->Board()->Table()->doubleClicked(pModel->index(nRow, 2));
        return pDetail->VideoButton()->isEnabled();
    }));
    emit m_page->Board()->Table()->doubleClicked(pModel->index(nRow, 3));
    ASSERT_TRUE(pDetail->isVisible());
    EXPECT_EQ("DEMO-AH-01$3$0$2", pDetail->ChannelId());
    EXPECT_FALSE(pDetail->VideoButton()->isEnabled());
    QString strUnlinked = "DEMO-AH-01$3$0$2";
    emit m_page->Board()->sgnOpenVideo(strUnlinked);
    EXPECT_FALSE(m_page->LinkVideoWnd()->isVisible()) << "nothing opens without links";

    emit m_page->Board()->Table()->doubleClicked(pModel->index(nRow, 2));
    pDetail->VideoButton()->click();
    QLinkVideoPopup* pVideo = m_page->LinkVideoWnd();
    ASSERT_TRUE(pVideo->isVisible());
    EXPECT_EQ(QStringList{"DEMO-IPC-01$1$0$0"}, pVideo->Channels());
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideo->FrameCount(0) > 3; }, 60000));
    QSignalSpy closed(pVideo, &QLinkVideoPopup::SgnCloseRealPlay);
    pVideo->close();
    EXPECT_EQ(0, closed.count()) << "the window hides itself";
    EXPECT_FALSE(pVideo->isVisible());
    EXPECT_TRUE(pVideo->Channels().isEmpty());
}

TEST_F(AlarmHostVideo, AnAlarmRowOpensItsHandlingWithoutAVideoWindowBesideIt)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    ASSERT_TRUE(m_ads.Role().WaitForCount(CFLSetAlarmEnableRequest::kOperation, 1));
    // Zone 1 is linked to two cameras, zone 3 to none.
    platformsim::SimAlarmServer::Alarm linked;
    linked.alarmId = "AH-R1";
    linked.deviceId = "DEMO-AH-01";
    linked.channel = 0;
    linked.type = 85;
    linked.message = "Zone 1 intrusion";
    ASSERT_EQ(1, m_ads.Push(linked));
    platformsim::SimAlarmServer::Alarm unlinked = linked;
    unlinked.alarmId = "AH-R3";
    unlinked.channel = 2;
    unlinked.message = "Zone 3 intrusion";
    ASSERT_EQ(1, m_ads.Push(unlinked));
    QAlarmInfoWnd* pList = m_page->AlarmWnd();
    ASSERT_TRUE(live_test::WaitFor([&] { return pList->Model()->rowCount() == 2; }));
    auto rowOf = [&](const QString& strKey) {
        QAbstractItemModel* pShown = pList->Table()->model();
        for (int i = 0; i < pShown->rowCount(); ++i)
            if (pShown->index(i, QAlarmInfoWnd::ColAddress).data(Qt::UserRole).toString() == strKey)
                return pShown->index(i, QAlarmInfoWnd::ColName);
        return QModelIndex();
    };

    // A row opens its handling only: the zone's linked cameras are in the detail window's list.
    QLinkVideoPopup* pVideo = m_page->LinkVideoWnd();
    emit pList->Table()->doubleClicked(rowOf("AH-R1"));
    ASSERT_TRUE(live_test::WaitFor([&] { return pList->DetailWnd()->isVisible(); }));
    EXPECT_EQ("AH-R1", pList->DetailWnd()->AlarmInfo().strAlarmId);
    GXM::QFAlarmManageDetailListDlg* pDetailList = pList->DetailWnd()->ListPane();
    ASSERT_TRUE(live_test::WaitFor([&] { return pDetailList->RecordModel()->rowCount() > 0; }, 60000))
        << "the alarm's record files from the platform";
    EXPECT_EQ(6, pDetailList->BaseModel()->rowCount()) << "the alarm-host form has no level row";
    skin_test::Save(pList->DetailWnd()->grab().toImage(), "alarmhost-alarm-detail-records");
    EXPECT_FALSE(pVideo->isVisible()) << "no linked-video window beside the handling";

    emit pList->Table()->doubleClicked(rowOf("AH-R3"));
    EXPECT_EQ("AH-R3", pList->DetailWnd()->AlarmInfo().strAlarmId);
    EXPECT_TRUE(pList->DetailWnd()->isVisible());
    EXPECT_FALSE(pVideo->isVisible()) << "a zone without links opens no video";
    EXPECT_TRUE(pVideo->Channels().isEmpty());
}

TEST_F(AlarmHostVideo, AZoneAlarmsDetailListsTheZonesLinkedCamerasAndItsLivePageFollowsTheSettings)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    ASSERT_TRUE(m_ads.Role().WaitForCount(CFLSetAlarmEnableRequest::kOperation, 1));
    platformsim::SimAlarmServer::Alarm linked;
    linked.alarmId = "AH-L1";
    linked.deviceId = "DEMO-AH-01";
    linked.channel = 0;
    linked.type = 85;
    linked.message = "Zone 1 intrusion";
    ASSERT_EQ(1, m_ads.Push(linked));
    platformsim::SimAlarmServer::Alarm unlinked = linked;
    unlinked.alarmId = "AH-L3";
    unlinked.channel = 2;
    ASSERT_EQ(1, m_ads.Push(unlinked));
    QAlarmInfoWnd* pList = m_page->AlarmWnd();
    ASSERT_TRUE(live_test::WaitFor([&] { return pList->Model()->rowCount() == 2; }));
    auto rowOf = [&](const QString& strKey) {
        QAbstractItemModel* pShown = pList->Table()->model();
        for (int i = 0; i < pShown->rowCount(); ++i)
            if (pShown->index(i, QAlarmInfoWnd::ColAddress).data(Qt::UserRole).toString() == strKey)
                return pShown->index(i, QAlarmInfoWnd::ColName);
        return QModelIndex();
    };
    QFAlarmManageDetailInfoDlg* pDetail = pList->DetailWnd();
    QStandardItemModel* pLinks = pDetail->ListPane()->RealModel();
    const auto linkIds = [&] {
        QStringList ids;
        for (int i = 0; i < pLinks->rowCount(); ++i)
            ids << pLinks->item(i, 2)->text();
        return ids;
    };
    // The platform's links come after the log-in: the zone's cameras are listed once they are in.
    ASSERT_TRUE(live_test::WaitFor([&] {
        emit pList->Table()->doubleClicked(rowOf("AH-L1"));
        return pLinks->rowCount() > 0;
    }));
    m_page->LinkVideoWnd()->close();
    EXPECT_EQ((QStringList{"DEMO-NVR-01$1$0$0", "DEMO-NVR-01$1$0$1"}), linkIds());
    EXPECT_FALSE(pLinks->item(0, 1)->text().isEmpty()) << "the camera's name";

    // The live page plays a listed camera and follows the module's settings.
    QFAlarmManageRealVideoDlg* pLive = alarm_detail_test::PlayLinked(pDetail, 1);
    const auto plays = [&] { return alarm_detail_test::Plays(pLive); };
    ASSERT_TRUE(plays()) << pLive->Cell()->Text().toStdString();
    pDetail->SetWndTitle(QString::fromUtf8("防区 1"));
    pDetail->SetWndTitle(QString());
    EXPECT_TRUE(pLive->TitleLabel()->isVisible());
    EXPECT_EQ(QString::fromUtf8("防区 1"), pLive->TitleLabel()->text()) << "an empty title keeps the caption";
    // The page's settings, as the shell hands them on, reach the live page.
    EXPECT_EQ(0, m_page->AlarmWnd()->SetConnectType(1)) << "the live streams' transport";
    m_page->SetShowFPS(true);
    EXPECT_TRUE(pLive->WndFlagA());
    m_page->SetPlayMode(2);
    EXPECT_EQ(2, pLive->WndCtrlParam());
    m_page->SetMultiCast(true);
    EXPECT_TRUE(pLive->LiveWndFlag());
    m_page->SetMultiCast(false);
    EXPECT_FALSE(pLive->LiveWndFlag());
    // The recorder's unit has a sub-stream: the playing video moves to it and back.
    m_page->SetStreamType(2);
    EXPECT_EQ(2, pLive->OpenedStreamType());
    EXPECT_EQ("DEMO-NVR-01$1$0$1", pLive->Channel().toStdString());
    ASSERT_TRUE(plays()) << pLive->Cell()->Text().toStdString();
    skin_test::Save(pDetail->grab().toImage(), "alarmhost-alarm-detail-live");
    m_page->SetStreamType(1);
    EXPECT_EQ(1, pLive->OpenedStreamType());
    ASSERT_TRUE(plays()) << pLive->Cell()->Text().toStdString();
    // Without the automatic choice a camera opens on the chosen stream; with it, on the main one.
    m_page->SetAutoAdapt(false);
    m_page->SetStreamType(2);
    ASSERT_GT(pLive->OpenRealVideo("DEMO-NVR-01$1$0$0", 1), 0);
    EXPECT_EQ(2, pLive->OpenedStreamType());
    m_page->SetAutoAdapt(true);
    ASSERT_GT(pLive->OpenRealVideo("DEMO-NVR-01$1$0$0", 1), 0);
    EXPECT_EQ(1, pLive->OpenedStreamType());
    ASSERT_TRUE(plays()) << pLive->Cell()->Text().toStdString();
    m_page->SetStreamType(1);
    // The camera offers none: it stays on the main stream and the toast says so.
    ASSERT_GT(pLive->OpenRealVideo("DEMO-IPC-01$1$0$0", 1), 0);
    ASSERT_TRUE(plays()) << pLive->Cell()->Text().toStdString();
    const auto pNotices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(pLive, pNotices);
    m_page->SetStreamType(2);
    EXPECT_EQ(1, pLive->OpenedStreamType());
    EXPECT_EQ("DEMO-IPC-01$1$0$0", pLive->Channel().toStdString());
    ASSERT_FALSE(pNotices->Notices().isEmpty());
    EXPECT_EQ(QObject::tr("No AssisStream Right"), pNotices->Notices().last());
    // The window's notices reach the operator; an empty one is not shown.
    const int nShown = pNotices->Notices().size();
    emit pLive->sgnshowNotify(QStringLiteral("Start Record Succeed"));
    EXPECT_EQ(nShown + 1, pNotices->Notices().size());
    EXPECT_EQ(-1, pLive->OnShowRecordResult(QString()));
    EXPECT_EQ(nShown + 1, pNotices->Notices().size());
    // A camera of an unknown device leaves the playing one as it is.
    alarm_detail_test::ExpectErrorTextsFollowThePage(*m_page, pLive);
    // The platform deletes the device of the camera the play pane opened: the live page closes it.
    pDetail->PlayPane()->OnOpenRealVideo("DEMO-IPC-01$1$0$0", 1);
    ASSERT_TRUE(plays()) << pLive->Cell()->Text().toStdString();
    ASSERT_EQ(0, m_page->OnDeviceChange(1, "001001001", "DEMO-IPC-01", "", ""));
    ASSERT_TRUE(live_test::WaitFor([&] { return pLive->Channel().isEmpty(); }));

    // A zone the platform links nothing to lists no camera.
    emit pList->Table()->doubleClicked(rowOf("AH-L3"));
    EXPECT_EQ("AH-L3", pDetail->AlarmInfo().strAlarmId);
    EXPECT_EQ(QStringList(), linkIds());
}

TEST_F(AlarmHostVideo, TheLinkedVideoWindowOpensKnownCamerasOnlyAndDropsADeletedDevicesCells)
{
    QLinkVideoPopup* pVideo = m_page->LinkVideoWnd();
    struct Case {
        const char* what;
        std::vector<std::string> ids;
        int nOpened;
        int nCells;
    };
    const Case cases[] = {
        {"unknown ids and a zone are no cameras but keep their cells",
         {"NO-SUCH$1$0$0", "DEMO-AH-01$3$0$0", "", "DEMO-IPC-01$1$0$0"},
         1,
         4},
        {"no ids leave one empty cell", {}, 0, 1},
        {"at most 64 cells", std::vector<std::string>(70, "DEMO-IPC-01$1$0$1"), 64, 64},
        {"five cameras take the six-cell split", std::vector<std::string>(5, "DEMO-IPC-01$1$0$1"), 5, 6},
    };
    for (const Case& c : cases) {
        // The last camera asked for answers; no camera at all is -1.
        EXPECT_EQ(c.nOpened > 0 ? 0 : -1, pVideo->OpenLinkVideo(c.ids)) << c.what;
        EXPECT_EQ(c.nCells, pVideo->CellCount()) << c.what;
        EXPECT_EQ(c.nOpened, pVideo->Channels().size()) << c.what;
        EXPECT_EQ(c.nOpened, pVideo->CameraList().size()) << c.what;
    }
    // A deleted device's cells close, their rows stay without a window number; the others keep playing.
    pVideo->OpenLinkVideo({"DEMO-NVR-01$1$0$0", "DEMO-IPC-01$1$0$0", "DEMO-NVR-01$1$0$1"});
    EXPECT_EQ(2, CloseDeletedDevice(*pVideo, "DEMO-NVR-01"));
    EXPECT_EQ(QStringList{"DEMO-IPC-01$1$0$0"}, pVideo->Channels());
    ASSERT_EQ(3, pVideo->CameraList().size());
    QStringList windows;
    for (int i = 0; i < 3; ++i)
        windows << pVideo->CameraTable()->model()->index(i, QLinkVideoPopup::ColWndNo).data().toString();
    EXPECT_EQ((QStringList{"", "2", ""}), windows);
    EXPECT_EQ(0, pVideo->OnVideoDevChange("DEMO-IPC-01$1$0$0", 2)) << "only a deletion closes cells";
    EXPECT_EQ(-1, pVideo->OnVideoDevChange(nullptr, 1));
    EXPECT_EQ(1, pVideo->Channels().size());
    const int nCells = pVideo->CellCount();
    pVideo->CloseAllCells();
    EXPECT_TRUE(pVideo->Channels().isEmpty());
    EXPECT_EQ(nCells, pVideo->CellCount()) << "the split stays";
}

// A zone linked to forty cameras: the window takes the 64-cell split, every camera gets a
// cell of its own in an even 8 x 8 grid, and each cell plays or says why it does not.
TEST_F(AlarmHostWall, AZoneWithFortyLinkedCamerasShowsEveryOneInTheSixtyFourCellSplit)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    QLinkVideoPopup* pVideo = m_page->LinkVideoWnd();
    ASSERT_TRUE(live_test::WaitFor([&] {
        QString strZone = platformsim::kWallZoneId;
        emit m_page->Board()->sgnOpenVideo(strZone);
        return pVideo->isVisible();
    }));
    pVideo->resize(1280, 800);
    QStringList expected;
    for (const std::string& id : platformsim::WallCameraIds())
        expected << QString::fromStdString(id);
    ASSERT_EQ(platformsim::kWallCameras, expected.size());
    EXPECT_EQ(expected, pVideo->Channels());
    ASSERT_EQ(64, pVideo->CellCount());
    ASSERT_EQ(40, pVideo->CameraList().size());
    EXPECT_TRUE(pVideo->CameraList().at(39).endsWith("Wall 40")) << pVideo->CameraList().at(39).toStdString();
    EXPECT_EQ("Zone 4", pVideo->TitleText());

    // Eight by eight, all the same size: cell 8 starts the second row, cell 63 ends the last.
    QApplication::processEvents();
    const QPoint first = pVideo->Cell(0)->pos();
    EXPECT_EQ(first.x(), pVideo->Cell(8)->x());
    EXPECT_GT(pVideo->Cell(8)->y(), first.y());
    EXPECT_EQ(pVideo->Cell(7)->y(), first.y());
    EXPECT_GT(pVideo->Cell(7)->x(), pVideo->Cell(6)->x());
    EXPECT_EQ(pVideo->Cell(63)->x(), pVideo->Cell(7)->x());
    EXPECT_EQ(pVideo->Cell(63)->y(), pVideo->Cell(56)->y());
    for (int i = 1; i < 64; ++i)
        EXPECT_LE(qAbs(pVideo->Cell(i)->width() - pVideo->Cell(0)->width()), 1) << "cell " << i;

    auto told = [&](int i) { return pVideo->FrameCount(i) > 0 || !pVideo->CellNote(i).isEmpty(); };
    auto waiting = [&] {
        int n = 0;
        for (int i = 0; i < 40; ++i)
            n += told(i) ? 0 : 1;
        return n;
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return waiting() == 0; }, "every linked camera plays or says why",
                                   waiting, 120000));
    QStringList notes;
    for (int i = 0; i < 40; ++i)
        if (pVideo->FrameCount(i) == 0)
            notes << QString("cell %1: %2").arg(i).arg(pVideo->CellNote(i));
    EXPECT_TRUE(notes.isEmpty()) << "all forty play from the site's media: "
                                 << notes.join("; ").toStdString();
    for (int i = 40; i < 64; ++i) {
        EXPECT_EQ(0, pVideo->FrameCount(i)) << "spare cell " << i;
        EXPECT_TRUE(pVideo->CellNote(i).isEmpty()) << "spare cell " << i;
    }
    skin_test::Save(pVideo->grab().toImage(), "alarmhost-linked-video-40");
    // The cell whose stream came last is selected and its camera marked; a click on a cell marks
    // its camera in the list; an empty cell marks none.
    EXPECT_EQ(pVideo->SelectedCell(), pVideo->MarkedRow());
    QTest::mouseClick(pVideo->Cell(25), Qt::LeftButton);
    EXPECT_EQ(25, pVideo->SelectedCell());
    ASSERT_EQ(25, pVideo->MarkedRow());
    EXPECT_TRUE(pVideo->CameraList().at(pVideo->MarkedRow()).endsWith("Wall 26"));
    QTest::mouseClick(pVideo->Cell(50), Qt::LeftButton);
    EXPECT_EQ(50, pVideo->SelectedCell());
    EXPECT_EQ(-1, pVideo->MarkedRow());
    // Escape and Return leave the window and its cameras as they are.
    QTest::keyClick(pVideo, Qt::Key_Escape);
    QTest::keyClick(pVideo, Qt::Key_Return);
    EXPECT_TRUE(pVideo->isVisible());
    EXPECT_EQ(expected, pVideo->Channels());

    // A double click shows one camera over the whole grid; the next brings the split back.
    const QSize small = pVideo->Cell(9)->size();
    QTest::mouseDClick(pVideo->Cell(9), Qt::LeftButton);
    EXPECT_EQ(9, pVideo->EnlargedCell());
    EXPECT_EQ(9, pVideo->SelectedCell());
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideo->Cell(9)->width() > 4 * small.width(); },
                                   "the cell over the whole grid", [&] { return pVideo->Cell(9)->width(); }));
    EXPECT_FALSE(pVideo->Cell(0)->isVisible());
    EXPECT_FALSE(pVideo->IsMaximised()) << "a cell's double click leaves the window's size";
    skin_test::Save(pVideo->grab().toImage(), "alarmhost-linked-video-40-enlarged");
    QTest::mouseDClick(pVideo->Cell(9), Qt::LeftButton);
    EXPECT_EQ(-1, pVideo->EnlargedCell());
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideo->Cell(9)->size() == small; }, "the split back",
                                   [&] { return pVideo->Cell(9)->width(); }));
    EXPECT_TRUE(pVideo->Cell(0)->isVisible());

    // The frame's button, or a double click on the title, fills the screen and comes back.
    auto* pMax = pVideo->findChild<QPushButton*>("m_btnMax");
    ASSERT_NE(nullptr, pMax);
    EXPECT_EQ(QLinkVideoPopup::tr("Max"), pMax->toolTip());
    QTest::mouseClick(pMax, Qt::LeftButton);
    EXPECT_TRUE(pVideo->IsMaximised());
    EXPECT_EQ(QLinkVideoPopup::tr("Restore"), pMax->toolTip());
    QLabel* pTitle = pVideo->findChild<QLabel*>("m_title");
    ASSERT_NE(nullptr, pTitle);
    QTest::mouseDClick(pTitle, Qt::LeftButton);
    EXPECT_FALSE(pVideo->IsMaximised());
    EXPECT_EQ(QLinkVideoPopup::tr("Max"), pMax->toolTip());
    QTest::mouseClick(pMax, Qt::LeftButton);
    EXPECT_TRUE(pVideo->IsMaximised());

    // Closed, the window lets every stream go, keeps its split with empty cells and opens next at
    // its own size.
    pVideo->close();
    EXPECT_TRUE(pVideo->Channels().isEmpty());
    EXPECT_EQ(64, pVideo->CellCount());
    EXPECT_FALSE(pVideo->IsMaximised());
}

// The door component tells of changed camera links: the window follows the zone it shows
// and no other, and once the page is released it hears of none.
TEST_F(AlarmHostVideo, TheLinkedVideoWindowFollowsTheLinksOfItsOwnZoneUntilThePageIsReleased)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ShowDepartment();
    QLinkVideoPopup* pVideo = m_page->LinkVideoWnd();
    // Zone 1 opens its two cameras once the platform's links are in.
    ASSERT_TRUE(live_test::WaitFor([&] {
        QString strZone = "DEMO-AH-01$3$0$0";
        emit m_page->Board()->sgnOpenVideo(strZone);
        return pVideo->isVisible();
    }));
    const QStringList shown = pVideo->Channels();
    ASSERT_EQ(2, shown.size());
    guitest::NoticeLog notices(*m_services);
    auto* pListener = static_cast<FModuleListener*>(m_page.get());
    // Zone 2's links change first, then a change naming no zone, then zone 1's: only the last is told.
    pListener->OnCameraLinkChanged("DEMO-AH-01$3$0$1");
    pListener->OnCameraLinkChanged("");
    pListener->OnCameraLinkChanged("DEMO-AH-01$3$0$0");
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() >= 1; }));
    EXPECT_EQ(QObject::tr("Camera link info has changed."), notices.TakeFirst());
    EXPECT_EQ(0, notices.Count());
    EXPECT_TRUE(pVideo->isVisible());
    EXPECT_EQ(shown, pVideo->Channels()) << "the zone's links read again";
    EXPECT_EQ(QString::fromUtf8("防区 1"), pVideo->TitleText());

    // Released, the page closes the window and forgets it: a rights change, queued to the page
    // like every listener call, leaves the board and the window as the release left them.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_page->Board()->Model()->rowCount() > 0; }, "the board's rows"));
    const int nRows = m_page->Board()->Model()->rowCount();
    EXPECT_EQ(0, m_page->Release());
    EXPECT_FALSE(pVideo->isVisible());
    EXPECT_TRUE(pVideo->Channels().isEmpty());
    m_page->OnGrantChange();
    pListener->OnCameraLinkChanged("DEMO-AH-01$3$0$0");
    QApplication::processEvents();  // the queued calls run here, on this thread
    EXPECT_EQ(nRows, m_page->Board()->Model()->rowCount());
    EXPECT_EQ(0, notices.Count());
    EXPECT_FALSE(pVideo->isVisible());
}

#include "AlarmHostSimTest.moc"
