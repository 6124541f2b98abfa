// The query panels logged in to the platform simulator with the demo site and
// its alarm server: ticked channels' alarm records are found one channel after
// the other, an alarm type narrows them, a server that stops answering ends
// the search; the local resources of ticked channels come from the local
// database, narrowed by reason or remark; bad searches are told.
#include <gtest/gtest.h>
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/query/QQueryAlarmImp.h"
#include "gui/common/query/QQueryCalendarWnd.h"
#include "gui/common/query/QQueryLocalResImp.h"
#include "gui/common/query/qqueryalarmcondwnd.h"
#include "gui/support/TestPageServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QTimer>

#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GetGroupMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUControlOut.h"
#include "cfl/client/CFLCUQueryAlarm.h"
#include "cfl/client/CFLSetAlarmEnable.h"
#include "client/components/CAlarmAnalyseInstance.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/media/CDBHandler.h"
#include "client/media/CPicAccessOperation.h"
#include "client/media/CRecordAccess.h"
#include "gui/common/AlarmOutputs.h"
#include "gui/common/AlarmTypeInfo.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDevTreeMenu.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/common/query/QQueryLocalResCtrl.h"
#include "gui/common/query/QueryTree.h"
#include "gui/support/ClientInitDone.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"
#include "platformsim/SimAlarmScheme.h"
#include "platformsim/SimAlarmServer.h"
#include "support/KvaTestPaths.h"

namespace {

// The last field of the id is the channel number that Push takes: 0 for kReception and 1 for
// kCorridor.
const char* const kReception = "DEMO-NVR-01$1$0$0";
const char* const kCorridor = "DEMO-NVR-01$1$0$1";

// Three simulated servers stand behind each test: m_sim takes the log-in and gives the
// organisation, m_ads holds the alarm records, m_dms takes the switching of alarm outputs. The
// panels reach them through the logged in entity, and their trees are filled through m_tree.
class QueryPanels : public ::testing::Test {
protected:
    // The servers start first because their addresses are handed to the platform. The entity, the
    // step listener and the alarm component are all in place before Login, so that the log-in can
    // use and inform them.
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        ASSERT_EQ(0, m_ads.Start());
        // The demo recorder's device server keeps what its alarm outputs were told.
        m_dms.SetHandler(CFLCUControlOutRequest::kOperation,
                         [this](CFLMessage* request) -> CFLMessageResponse* {
                             // A request of another class is still answered with 200 but leaves no
                             // entry.
                             if (auto* ask = dynamic_cast<CFLCUControlOutRequest*>(request)) {
                                 // The handler and the test may run on different threads, so both
                                 // sides take this lock; Switched is the reader.
                                 std::lock_guard<std::mutex> lock(m_switchedMutex);
                                 // An entry reads like "DEMO-NVR-01$0 on": device, channel number
                                 // and command, 1 for on and 2 for off. Any other command becomes
                                 // " ?", so it shows up when the list is compared.
                                 m_switched.push_back(std::string(ask->m_szDevId) + "$" +
                                                      std::to_string(ask->m_nChannelNo) +
                                                      (ask->m_nCommand == 1   ? " on"
                                                       : ask->m_nCommand == 2 ? " off"
                                                                              : " ?"));
                             }
                             return CFLMessage::CreateResponseFor(request, 200, "OK");
                         });
        ASSERT_EQ(0, m_dms.Start());
        ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
        m_sim.SetServers(16, {{"ads-1", m_ads.Address()}});
        m_sim.SetServers(4, {{"dms-1", m_dms.Address()}});
        // Ties the recorder to the simulated device server, which is where the output commands of
        // ADevicesMenuInTheTreeSwitchesItsAlarmOutputs are expected.
        m_sim.SetDeviceDms("DEMO-NVR-01", "dms-1", m_dms.Address());
        platformsim::InstallDemoAlarmScheme(m_sim.Groups());
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_init->SetListener(&m_steps));
        m_alarm = m_alarmHolder.CreateAlarmAnalyseInstance();
        ASSERT_EQ(0, m_init->SetAlarmAnalyse(m_alarm));
        ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
        // A 0 from Login only says that the log-in has begun; its steps go on in the background
        // until the listener sees the end.
        ASSERT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
        // Tests hand OwnDeviceInfo() to the panel, so the demo devices must be in it before any
        // test body runs.
        ASSERT_TRUE(gui_test::DemoDevicesIn(m_init->OwnDeviceInfo()));
        // The tree is connected after the log-in and so has missed the organisation message.
        // ShowWithTree sends it one.
        ASSERT_EQ(0, m_tree.SetRWSDKEntity(m_entity.get()));
    }
    // Shows a panel and waits for its tree to list the demo channels.
    void ShowWithTree(QWidget& panel, GXM::QDeviceTreeWndOrg* pTree)
    {
        ASSERT_TRUE(live_test::Show(panel, 260, 640));
        // The log-in loaded the organisation before the worker listened: it is told now.
        RWSdk::GetGroupMsg loaded;
        // Only the kind is filled in: the message tells that the organisation was read and does
        // not carry it. It lives on the stack, so it is good for this call alone.
        loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
        GXM::CTreeMsgTransfer::OnRWSDKCallback(0, &loaded, &m_tree);
        ASSERT_TRUE(guitest::TreeBuilt(pTree->TreeCtrl()));
        // A built tree is not enough, since the tests tick channels by id; finding the corridor
        // shows that the channel items are there as well.
        ASSERT_TRUE(live_test::WaitFor([&] { return pTree->FindItemById(kCorridor) != nullptr; }));
    }
    // A missing alarm component is refused with -1, and the same panel can still be initialised
    // properly afterwards. Each alarm panel test starts here, before it ticks or searches.
    void OpenAlarmPanel()
    {
        m_panel.reset(new GXM::QQueryAlarmCtrl);
        EXPECT_EQ(-1, m_panel->InitAlarmQuery(nullptr, &m_tree));
        ASSERT_EQ(0, m_panel->InitAlarmQuery(m_alarm, &m_tree));
        ASSERT_NO_FATAL_FAILURE(ShowWithTree(*m_panel, m_panel->Tree()));
    }
    // Users go before what they use: the panels, then the tree and the alarm component, then the
    // log-in, the entity and last the servers. GoogleTest calls TearDown even when SetUp stopped
    // at a failed ASSERT, so m_alarm and m_init may still be null.
    void TearDown() override
    {
        m_panel.reset();
        m_local.reset();
        m_tree.UnInit();
        if (m_alarm)
            m_alarm->UnInit();
        if (m_init)
            m_init->DetachComponent();
        m_entity.reset();
        m_ads.Stop();
        m_sim.Stop();
        // Read after the servers have stopped, so that nothing is added later. An entry fails the
        // test even if its own checks all passed.
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
        for (const std::string& failure : m_ads.Role().Failures())
            ADD_FAILURE() << "ADS simulator: " << failure;
    }
    // Puts one alarm of the recorder into the alarm server. A later search finds it under pszId.
    // Callers wrap the call in ASSERT_NO_FATAL_FAILURE, as the ASSERT here ends only this helper.
    void Push(const char* pszId, uint32_t nChannel, uint32_t nType)
    {
        platformsim::SimAlarmServer::Alarm a;
        a.alarmId = pszId;
        a.deviceId = "DEMO-NVR-01";
        a.channel = nChannel;
        a.type = nType;
        a.message = "demo";
        ASSERT_EQ(1, m_ads.Push(a));
    }
    // A search to its end: the result, and the ids of the records found.
    std::pair<int, std::set<std::string>> SearchAll()
    {
        // The spies are connected before the search starts, so signals sent from inside Search()
        // are counted too.
        QSignalSpy found(m_panel.get(), &GXM::QQueryAlarmCtrl::sgnAlarmsFound);
        QSignalSpy finished(m_panel.get(), &GXM::QQueryAlarmCtrl::sgnSearchFinished);
        // Every answer taken is handed on as the component gave it.
        QSignalSpy answered(m_panel.get(), &GXM::QQueryAlarmCtrl::sgnPageAnswered);
        QSignalSpy answers(m_panel.get(), &GXM::QQueryAlarmCtrl::SgnAlarmQueryNotify);
        // The codes -100, not started, and -101, not finished within 20 seconds, lie apart from
        // the panel's own -1, so a failed check tells which of them happened.
        if (m_panel->Search() != 0)
            return {-100, {}};
        if (!live_test::WaitFor([&] { return finished.count() == 1; }, 20000))
            return {-101, {}};
        EXPECT_EQ(answered.count(), answers.count());
        // A set, because the order of the pages is not what is tested; a record that came on two
        // pages would count once.
        std::set<std::string> ids;
        for (const QList<QVariant>& page : found)
            for (const RWSdk::AlarmInfo& a : page[1].value<std::vector<RWSdk::AlarmInfo>>())
                ids.insert(a.szText1);  // the alarm id
        return {finished[0][0].toInt(), ids};
    }

    // Returns a copy made under the lock, so the caller can compare it while the server goes on
    // adding.
    std::vector<std::string> Switched()
    {
        std::lock_guard<std::mutex> lock(m_switchedMutex);
        return m_switched;
    }

    platformsim::PlatformSim m_sim;
    platformsim::SimAlarmServer m_ads;
    platformsim::ServerRoleSim m_dms{CFLCUConnectToDMSRequest::kOperation, 7001};
    std::mutex m_switchedMutex;
    std::vector<std::string> m_switched;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    // Null until SetUp has got this far, which is what TearDown checks.
    GXM::CLoginOperation* m_init = nullptr;
    GXM::CAlarmAnalyseInstance m_alarmHolder;
    GXM::IAlarmAnalyse* m_alarm = nullptr;
    gui_test::ClientInitDone m_steps;
    GXM::CTreeMsgTransfer m_tree;
    std::unique_ptr<GXM::QQueryAlarmCtrl> m_panel;
    std::unique_ptr<GXM::QQueryLocalResCtrl> m_local;
};

TEST_F(QueryPanels, TickedChannelsAlarmRecordsComeOneChannelAfterTheOtherAndATypeNarrowsThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenAlarmPanel());
    // Each record tests one filter. With kReception and kCorridor ticked and type 3 chosen, R-2
    // drops out by its type and S-1 by its channel 2, which leaves R-1 and C-1.
    ASSERT_NO_FATAL_FAILURE(Push("R-1", 0, 3));
    ASSERT_NO_FATAL_FAILURE(Push("R-2", 0, 1));
    ASSERT_NO_FATAL_FAILURE(Push("C-1", 1, 3));
    ASSERT_NO_FATAL_FAILURE(Push("S-1", 2, 3));
    // An hour to either side of now, so the alarms just pushed lie well inside.
    m_panel->SetPeriod(QDateTime::currentDateTime().addSecs(-3600),
                       QDateTime::currentDateTime().addSecs(3600));
    ASSERT_TRUE(m_panel->Tree()->SetItemCheckById(kReception, true));
    ASSERT_TRUE(m_panel->Tree()->SetItemCheckById(kCorridor, true));
    // Taken after the pushes and before the search, so that the difference is the search's own
    // requests.
    const int nAsked = m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation);

    // The box starts on its first type, video lost; motion detection narrows to its own alarms.
    EXPECT_EQ(1, m_panel->TypeBox()->currentData().toInt());
    // The entry is looked up by its type number and not by position, so the order of the list does
    // not matter here.
    m_panel->TypeBox()->setCurrentIndex(m_panel->TypeBox()->findData(3));
    const auto all = SearchAll();
    EXPECT_EQ(0, all.first) << m_panel->StatusText().toStdString();
    EXPECT_EQ(std::set<std::string>({"R-1", "C-1"}), all.second) << "not the unticked channel's";
    EXPECT_EQ(nAsked + 2, m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation)) << "one page per channel";
    EXPECT_EQ(QString("2 alarm records"), m_panel->StatusText());
    // The picture cannot be saved into a folder that does not exist, so the folder is made first.
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_panel->grab().save(QString(KVA_ARTEFACT_DIR) + "/alarm-query-panel.png"));

    // The answers leave the ticks as the operator set them.
    EXPECT_EQ(QStringList({kReception, kCorridor}), GXM::CheckedChannelIds(m_panel->Tree()));

    // Only the type changes; the ticks and the period are kept, so R-2 alone fits now.
    m_panel->TypeBox()->setCurrentIndex(m_panel->TypeBox()->findData(1));
    const auto lost = SearchAll();
    EXPECT_EQ(0, lost.first);
    EXPECT_EQ(std::set<std::string>({"R-2"}), lost.second) << "video lost only";

    // The organisation read anew keeps them ticked.
    QSignalSpy rebuilt(m_panel->Tree(), &GXM::QDeviceTreeWnd::sgnReCreateTree);
    RWSdk::GetGroupMsg loaded;
    loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
    GXM::CTreeMsgTransfer::OnRWSDKCallback(0, &loaded, &m_tree);
    // Without this wait the next check could read the old tree, whose ticks prove nothing about
    // the new one.
    ASSERT_TRUE(live_test::WaitFor([&] { return rebuilt.count() > 0; }));
    EXPECT_EQ(QStringList({kReception, kCorridor}), GXM::CheckedChannelIds(m_panel->Tree()));
}

// Alarm hosts and door controllers keep their alarms apart: each of their
// channels is asked for as such, not only when it comes first in a search.
TEST_F(QueryPanels, EachChannelIsAskedForAsItsDeviceKeepsItsAlarms)
{
    ASSERT_NO_FATAL_FAILURE(OpenAlarmPanel());
    // Plain and separate devices alternate, 1, 2, 1, 2, so a kind carried over from the channel
    // before would be seen.
    const struct {
        const char* channel;
        int nKind;
    } rows[] = {{kReception, 1}, {"DEMO-AH-01$3$0$1", 2}, {kCorridor, 1}, {"DEMO-DOOR-01$7$0$0", 2}};
    EXPECT_EQ(1, m_panel->DeviceKind("DEMO-AH-01$3$0$1")) << "without device data every channel is plain";
    m_panel->SetDeviceInfo(m_init->OwnDeviceInfo());
    for (const auto& row : rows)
        EXPECT_EQ(row.nKind, m_panel->DeviceKind(row.channel)) << row.channel;
    // A device that is missing from the device data counts as plain, the same as with no data at
    // all.
    EXPECT_EQ(1, m_panel->DeviceKind("NO-SUCH$1$0$0"));

    // On the wire: each request names its channel's kind.
    m_panel->SetPeriod(QDateTime::currentDateTime().addSecs(-3600),
                       QDateTime::currentDateTime().addSecs(3600));
    ASSERT_TRUE(m_panel->Tree()->SetItemCheckById(kReception, true));
    // The server's list starts with its first request, so the loop below begins at this index to
    // see only this search.
    const size_t nBefore = m_ads.Role().Requests().size();
    EXPECT_EQ(0, SearchAll().first) << m_panel->StatusText().toStdString();
    std::vector<std::string> kinds;
    const auto seen = m_ads.Role().Requests();
    // Picks the one digit behind the 8 characters of "devtype=": a body with "devtype=1" gives
    // "1". Requests of other operations are passed over.
    for (size_t n = nBefore; n < seen.size(); ++n) {
        const size_t at = seen[n].body.find("devtype=");
        if (seen[n].operation == CFLCUQueryAlarmRequest::kOperation && at != std::string::npos)
            kinds.push_back(seen[n].body.substr(at + 8, 1));
    }
    // Comparing the whole list checks the number of requests as well: one ticked channel, one
    // request, kind 1.
    EXPECT_EQ(std::vector<std::string>({"1"}), kinds);
}

TEST_F(QueryPanels, TheCalendarAreaFoldsAwayAndItsDatesWithTheEditorsTimesAreTheSpanSearched)
{
    ASSERT_NO_FATAL_FAILURE(OpenAlarmPanel());
    // The hide button folds the conditions and the calendar to the show button's strip.
    auto* pHide = m_panel->findChild<QPushButton*>("m_btnHide");
    auto* pShow = m_panel->findChild<QPushButton*>("m_btnShow");
    ASSERT_TRUE(pHide != nullptr && pShow != nullptr);
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents, so
    // the check does not depend on the window being on screen.
    EXPECT_FALSE(m_panel->CalendarArea()->isHidden());
    EXPECT_TRUE(m_panel->ShowButtonBar()->isHidden());
    pHide->click();
    EXPECT_TRUE(m_panel->CalendarArea()->isHidden());
    EXPECT_FALSE(m_panel->ShowButtonBar()->isHidden());
    pShow->click();
    EXPECT_FALSE(m_panel->CalendarArea()->isHidden());
    EXPECT_TRUE(m_panel->ShowButtonBar()->isHidden());
    // The calendar sits two levels down, in a widget inside the area, so folding the area hides it
    // too.
    EXPECT_EQ(m_panel->CalendarArea(), m_panel->CalendarWnd()->parentWidget()->parentWidget());
    EXPECT_EQ(GXM::QQueryCalendarWnd::kPopupWithTimes, m_panel->CalendarWnd()->Mode());
    // The condition window's boxes stand beside their titles, the second row under the first.
    GXM::qqueryalarmcondwnd* pCond = m_panel->CondWnd();
    EXPECT_EQ(50, pCond->height());
    EXPECT_EQ(QSize(102, 22), pCond->TypeBox()->size());
    // An equal x puts the two boxes in one column, and an x of 63 or more leaves room for the
    // titles on the left.
    EXPECT_EQ(pCond->TypeBox()->x(), pCond->StateBox()->x());
    EXPECT_GE(pCond->TypeBox()->x(), 63);
    EXPECT_EQ(26, pCond->StateBox()->y());

    // Yesterday from 10:00:00 to 11:30:00: the calendar's dates with its editors' times.
    const QDate day = QDate::currentDate().addDays(-1);
    GXM::QQueryCalendarWndHideWithTimeEdit* pCal = m_panel->CalendarWnd();
    // The calendar first gets the whole day, 00:00:00 to 23:59:59. The editors then replace only
    // the times, so the request must carry 10:00:00 and 11:30:00 and not the times set here.
    pCal->SetStartTime(QNoDstDateTime(QDateTime(day, QTime(0, 0))).toTime_t());
    pCal->SetEndTime(QNoDstDateTime(QDateTime(day, QTime(23, 59, 59))).toTime_t());
    // Brings the date labels up to the dates just set; the start label is read a few lines down.
    pCal->UpdateDateLabels();
    pCal->StartTimeEdit()->setTime(QTime(10, 0, 0));
    pCal->EndTimeEdit()->setTime(QTime(11, 30, 0));
    EXPECT_EQ(day.toString("yyyy-MM-dd"), pCal->StartDateLabel()->text());
    ASSERT_TRUE(m_panel->Tree()->SetItemCheckById(kReception, true));
    const size_t nBefore = m_ads.Role().Requests().size();
    EXPECT_EQ(0, SearchAll().first) << m_panel->StatusText().toStdString();
    const auto seen = m_ads.Role().Requests();
    // The two names are spelled as the request has them, with a capital T in startTime and none in
    // endtime; the search in the body heeds the case.
    const std::string strBegin =
        "startTime=" + std::to_string(QNoDstDateTime(QDateTime(day, QTime(10, 0))).toTime_t());
    const std::string strEnd =
        "endtime=" + std::to_string(QNoDstDateTime(QDateTime(day, QTime(11, 30))).toTime_t());
    // Counted because the checks in the loop would pass unseen if no request had gone out at all.
    int nAsked = 0;
    for (size_t n = nBefore; n < seen.size(); ++n) {
        if (seen[n].operation != CFLCUQueryAlarmRequest::kOperation)
            continue;
        ++nAsked;
        EXPECT_NE(std::string::npos, seen[n].body.find(strBegin)) << seen[n].body;
        EXPECT_NE(std::string::npos, seen[n].body.find(strEnd)) << seen[n].body;
    }
    EXPECT_EQ(1, nAsked);

    // The end before the begin on the same day is refused before anything is asked.
    pCal->EndTimeEdit()->setTime(QTime(9, 0, 0));
    // The end is now 09:00 with the begin still at 10:00 on the same day. The refusal goes to the
    // status line.
    EXPECT_EQ(-1, m_panel->Search());
    EXPECT_EQ(QString("endtime must bigger than begintime!"), m_panel->StatusText());
}

TEST_F(QueryPanels, BadAlarmSearchesAreToldAndASilentServerEndsTheSearch)
{
    ASSERT_NO_FATAL_FAILURE(OpenAlarmPanel());
    auto boxes = guitest::TestPageServices::Make();
    GXM::AttachPageServices(m_panel.get(), boxes);
    // One channel more than the 10 a search allows.
    const std::vector<const char*> eleven = {kReception,          kCorridor,           "DEMO-NVR-01$1$0$2",
                                             "DEMO-NVR-01$1$0$3", "DEMO-IPC-01$1$0$0", "DEMO-IPC-01$1$0$1",
                                             "DEMO-IPC-02$1$0$0", "DEMO-IPC-02$1$0$1", "DEMO-NVR-02$1$0$0",
                                             "DEMO-NVR-02$1$0$1", "DEMO-NVR-02$1$0$2"};
    // The two rows about the number of channels expect a message box, the row about the span the
    // panel's status line. The loop compares both for each row, so a message in the wrong place
    // fails.
    const struct {
        const char* what;
        std::vector<const char*> ticked;
        int nSpan;
        const char* box;     // the message box the search shows, or none
        const char* status;  // the panel's own line
    } rows[] = {
        {"no channel", {}, 3600, "Please select one channel at least!", ""},
        {"eleven channels", eleven, 3600, "Please select 10 channels at most!", ""},
        {"an empty span", {kReception}, 0, "", "endtime must bigger than begintime!"},
    };
    const int nAskedBefore = m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears what the row before ticked, or the single channel of the third row would be added
        // to the eleven and be refused for their number.
        for (const QString& strId : GXM::CheckedChannelIds(m_panel->Tree()))
            m_panel->Tree()->SetItemCheckById(strId.toStdString(), false);
        for (const char* pszId : row.ticked)
            ASSERT_TRUE(m_panel->Tree()->SetItemCheckById(pszId, true));
        // One reading of the clock serves both ends, so a span of 0 makes begin and end exactly
        // equal, which must be refused too.
        const QDateTime now = QDateTime::currentDateTime();
        m_panel->SetPeriod(now, now.addSecs(row.nSpan));
        const int nBoxes = boxes->Questions().size();
        EXPECT_EQ(-1, m_panel->Search());
        EXPECT_EQ(QString(row.status), m_panel->StatusText());
        // The last text is taken only if this row added a box; otherwise the box of an earlier row
        // would be mistaken for this one's.
        EXPECT_EQ(QString(row.box),
                  boxes->Questions().size() > nBoxes ? boxes->Questions().back().strText : QString());
        EXPECT_FALSE(m_panel->IsSearching());
    }
    // Covers all the rows at once: each was refused before a request was sent.
    EXPECT_EQ(nAskedBefore, m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation)) << "nothing asked";
    for (const QString& strId : GXM::CheckedChannelIds(m_panel->Tree()))
        m_panel->Tree()->SetItemCheckById(strId.toStdString(), false);
    ASSERT_TRUE(m_panel->Tree()->SetItemCheckById(kReception, true));

    // The alarm server stops answering: the watch asks whether to wait on; once
    // more, then no, and the search ends with a reason. A search meanwhile is refused.
    auto services = guitest::TestPageServices::Make();
    GXM::AttachPageServices(m_panel.get(), services);
    // Answers are used up in order. The first Ok closes the box that refuses the second search,
    // the next Ok waits on after the first timeout, and Cancel ends the search at the second.
    services->Answer(GXM::Answer::Ok);
    services->Answer(GXM::Answer::Ok);
    services->Answer(GXM::Answer::Cancel);
    m_panel->SetPeriod(QDateTime::currentDateTime().addSecs(-60), QDateTime::currentDateTime().addSecs(3600));
    // The watch fires after 300 ms, so two rounds of it pass quickly.
    m_panel->WatchTimer()->setInterval(300);
    // Set before the search, so that not even its first request is answered.
    m_ads.Role().SetNoAnswer(CFLCUQueryAlarmRequest::kOperation, true);
    QSignalSpy finished(m_panel.get(), &GXM::QQueryAlarmCtrl::sgnSearchFinished);
    ASSERT_EQ(0, m_panel->Search());
    EXPECT_TRUE(m_panel->IsSearching());
    // The search's first request has reached the server before the second search is tried.
    ASSERT_TRUE(m_ads.Role().WaitForCount(CFLCUQueryAlarmRequest::kOperation, 1));
    const int nSent = m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation);
    // Keeps the channel ticked, so that the second search can be refused only because one is
    // running.
    m_panel->Tree()->SetItemCheckById(kReception, true);
    EXPECT_EQ(-1, m_panel->Search());
    EXPECT_EQ(nSent, m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation))
        << "nothing sent while waiting";
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }, 60000));
    // A search given up reports -1 through the same signal that reports 0 for a complete one.
    EXPECT_EQ(-1, finished[0][0].toInt());
    // Checks texts and order together: one refusal, then two timeouts, and no further question
    // after the Cancel.
    EXPECT_EQ(
        QString("Querying now, please reTry for a minute! | Query alarm timeout,are you sure to continue! | "
                "Query alarm timeout,are you sure to continue!"),
        services->AskedTexts());
    EXPECT_EQ(QString("The alarm server did not answer in time"), m_panel->StatusText());
    EXPECT_FALSE(m_panel->IsSearching());
}

// A device's menu in the panel's tree lists its alarm outputs; "Open" and
// "Close" reach its device server. A switch that cannot go out is said.
TEST_F(QueryPanels, ADevicesMenuInTheTreeSwitchesItsAlarmOutputs)
{
    ASSERT_NO_FATAL_FAILURE(OpenAlarmPanel());
    // The device data is what the menu lists the outputs from, and the entity is what carries the
    // command; the rows further down take the entity away to show what happens without it.
    m_panel->SetDeviceInfo(m_init->OwnDeviceInfo());
    m_panel->SetEntity(m_entity.get());
    namespace MenuId = GXM::DeviceTree::MenuId;
    using GXM::DeviceTree::QDevTreeMenu;
    // The same menu object serves every right click, so the pointer stays good for the whole test.
    QMenu* pMenu = m_panel->TreeAction()->GetMenu();
    // Right-clicks the item; the menu's top entries, after "Open" or "Close" of the output is chosen.
    const auto rightClick = [&](const char* pszId, const QString& strOutput, int nPick) {
        QStringList texts;
        // An open menu runs its own event loop and keeps OnItemRClicked from returning, so it has
        // to be worked from a timer started before the click.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!pMenu->isVisible())
                return;
            // Stopped before anything is pressed: the wait below runs events, and a timer still
            // going would enter this code a second time.
            poll.stop();
            QAction* pOutput = nullptr;
            // A disabled entry is noted with a "-" behind its text, so an output that is listed
            // but cannot be chosen fails the comparison.
            for (QAction* pEntry : pMenu->actions()) {
                texts << pEntry->text() + (pEntry->isEnabled() ? "" : "-");
                if (pEntry->text() == strOutput)
                    pOutput = pEntry;
            }
            // Without the output or its submenu there is nothing to pick. The menu must still be
            // closed, or the click would never return.
            if (pOutput == nullptr || pOutput->menu() == nullptr) {
                pMenu->close();
                return;
            }
            // Makes the output the current entry and opens its submenu with the right arrow key,
            // as an operator at the keyboard would.
            pMenu->setActiveAction(pOutput);
            QTest::keyClick(pMenu, Qt::Key_Right);
            live_test::WaitFor([&] { return pOutput->menu()->isVisible(); });
            // The entry is found by its id, kAlarmOpen or kAlarmClose, and not by its text, so a
            // translation does not matter.
            for (QAction* pAction : pOutput->menu()->actions())
                if (QDevTreeMenu::EntryId(pAction) == nPick)
                    pOutput->menu()->setActiveAction(pAction);
            // Return chooses the current entry and closes the menus, which lets the blocked click
            // go on.
            QTest::keyClick(pOutput->menu(), Qt::Key_Return);
        });
        // The platform takes the focus from a closed menu later, by an event of its own: a menu
        // opened before that event is in would lose the focus to it and close at once.
        const bool bSettled = live_test::WaitFor([] {
            const QWindow* pFocus = QGuiApplication::focusWindow();
            return QApplication::activePopupWidget() == nullptr && (pFocus == nullptr || pFocus->isVisible());
        });
        // A list that no check expects, so the failure names its cause and the test does not go on
        // to a menu that closes at once.
        if (!bSettled)
            return QStringList{"<a closed menu kept the focus>"};
        // If the item opens no menu, the timer ends with this function without having acted, and
        // the list comes back empty.
        poll.start();
        GXM::TreeItem* pItem = m_panel->Tree()->FindItemById(pszId);
        if (pItem == nullptr)
            return QStringList{"<no item>"};
        m_panel->Tree()->OnItemRClicked(pItem);
        return texts;
    };
    const QString strSiren = QString::fromUtf8("Siren 警笛");
    // The list has this single text: the recorder's menu holds its one output and nothing else,
    // and the entry is enabled.
    EXPECT_EQ(QStringList{strSiren}, rightClick("DEMO-NVR-01", strSiren, MenuId::kAlarmOpen));
    // The command goes out in the background. The count runs over the whole test, so this waits
    // for 1 and the "Close" below for 2.
    ASSERT_TRUE(m_dms.WaitForCount(CFLCUControlOutRequest::kOperation, 1));
    EXPECT_EQ(QString("The alarm output was asked to open"), m_panel->StatusText());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_panel->grab().save(QString(KVA_ARTEFACT_DIR) + "/alarm-query-panel-output.png"));
    EXPECT_EQ(QStringList{strSiren}, rightClick("DEMO-NVR-01", strSiren, MenuId::kAlarmClose));
    ASSERT_TRUE(m_dms.WaitForCount(CFLCUControlOutRequest::kOperation, 2));
    // Both commands must name channel 0 of the recorder and arrive in the order they were chosen.
    EXPECT_EQ((std::vector<std::string>{"DEMO-NVR-01$0 on", "DEMO-NVR-01$0 off"}), Switched());
    // A camera has no menu here.
    EXPECT_TRUE(rightClick(kCorridor, strSiren, MenuId::kAlarmOpen).isEmpty());

    // These calls go straight to the handler, past the menu. With no entity the result is
    // kMissing; an output that nobody knows gives -1. Both are told in the status line in words
    // that match the direction asked for.
    const struct {
        const char* what;
        bool bEntity;
        const char* channel;
        bool bOpen;
        int nResult;
        const char* text;
    } rows[] = {
        {"no platform", false, "DEMO-NVR-01$4$0$0", true, GXM::AlarmOutputResult::kMissing,
         "Opening the alarm output failed"},
        {"an unknown output", true, "NO-SUCH$4$0$0", false, -1, "Closing the alarm output failed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        m_panel->SetEntity(row.bEntity ? m_entity.get() : nullptr);
        EXPECT_EQ(row.nResult, m_panel->OnDoAlarmLinkAction(row.channel, row.bOpen));
        EXPECT_EQ(QString(row.text), m_panel->StatusText());
    }
    EXPECT_EQ(2u, Switched().size()) << "nothing more was sent";

    // "More..." of a device with more outputs than its menu lists opens the device's output list.
    m_panel->SetEntity(m_entity.get());
    QSignalSpy more(m_panel.get(), &GXM::QQueryAlarmCtrl::SgnAlarmLinkActionMore);
    // Called directly, as the recorder has just one output and its menu showed no "More..." to
    // choose.
    m_panel->OnAlarmLinkActionMore("DEMO-NVR-01");
    ASSERT_EQ(1, more.count());
    EXPECT_EQ(QString("DEMO-NVR-01"), more[0][0].toString());
    ASSERT_NE(nullptr, m_panel->OutputListDlg());
    EXPECT_TRUE(m_panel->OutputListDlg()->isVisible());
    // One row for the one output, with its name in column 1.
    ASSERT_EQ(1, m_panel->OutputListDlg()->Model()->rowCount());
    EXPECT_EQ(strSiren, m_panel->OutputListDlg()->Model()->item(0, 1)->text());
    // The list is closed but not deleted, since the next line still asks it.
    m_panel->UnInit();
    EXPECT_FALSE(m_panel->OutputListDlg()->isVisible()) << "the list goes with the platform";
}

TEST_F(QueryPanels, LocalResourcesOfTickedChannelsComeFromTheLocalDatabase)
{
    // Declared before the database, which therefore goes first, before its folder is removed.
    QTemporaryDir folder;
    GXM::CDBHandler db;
    ASSERT_EQ(0, db.Open(folder.path().toUtf8().constData(), "server1"));
    GXM::CPicAccessOperation pictures;
    pictures.SetDBHandler(&db);
    GXM::CRecordAccess records;
    ASSERT_EQ(0, records.SetDBHandler(&db));
    const int64_t nNow = QDateTime::currentSecsSinceEpoch();
    // nAgo is the age in seconds. Three pictures can be found, r1, r2 and c1; s1 lies on a channel
    // that is not ticked, and old.jpg, at 10 * 86400 seconds, is ten days old and outside the
    // period searched.
    const struct {
        const char* channel;
        const char* name;
        const char* reason;
        const char* remark;
        int64_t nAgo;
    } shots[] = {
        // The reason words as the capture dialog stores them, untranslated here as the box's.
        {kReception, "r1.jpg", "ararm", "door left open", 60},
        {kReception, "r2.jpg", "daily maintain", "lens cleaned", 120},
        {kCorridor, "c1.jpg", "others", "door check", 180},
        {"DEMO-NVR-01$1$0$2", "s1.jpg", "ararm", "door", 60},
        {kReception, "old.jpg", "ararm", "door", 10 * 86400},
    };
    for (const auto& shot : shots) {
        GXM::PicCaptureInfo row;
        row.szChnlID = shot.channel;
        row.szFileName = shot.name;
        row.szFilePath = folder.path().toStdString();
        row.szCatchReason = shot.reason;
        row.szRemark = shot.remark;
        row.nFinishTime = nNow - shot.nAgo;
        ASSERT_EQ(0, db.InsertPicCapture(row)) << shot.name;
    }
    // The only recording, five minutes long, on a ticked channel. It must appear in each row below
    // that asks for both kinds.
    GXM::RecordInfo recording;
    recording.szChnlID = kCorridor;
    recording.szFileName = "c1.zav";
    recording.szFilePath = folder.path().toStdString();
    recording.nStartTime = nNow - 600;
    recording.nEndTime = nNow - 300;
    recording.nLenth = 1024;
    ASSERT_EQ(0, db.InsertLocalRecord(recording));

    m_local.reset(new GXM::QQueryLocalResCtrl);
    // Both sources are needed: without the recordings the panel refuses to start, and a second
    // call with both succeeds.
    EXPECT_EQ(-1, m_local->InitLocalResQuery(&pictures, nullptr, &m_tree));
    ASSERT_EQ(0, m_local->InitLocalResQuery(&pictures, &records, &m_tree));
    ASSERT_NO_FATAL_FAILURE(ShowWithTree(*m_local, m_local->Tree()));
    // The calendar and the conditions fold to the show button's strip and open again.
    auto* pHide = m_local->findChild<QPushButton*>("m_btnHide");
    auto* pShow = m_local->findChild<QPushButton*>("m_btnShow");
    ASSERT_TRUE(pHide != nullptr && pShow != nullptr);
    EXPECT_TRUE(m_local->CalendarArea()->isVisible());
    EXPECT_FALSE(m_local->ShowButtonBar()->isVisible());
    pHide->click();
    EXPECT_FALSE(m_local->CalendarArea()->isVisible());
    EXPECT_FALSE(m_local->CalendarWnd()->isVisible());
    EXPECT_TRUE(pShow->isVisible());
    pShow->click();
    EXPECT_TRUE(m_local->CalendarWnd()->isVisible());
    EXPECT_FALSE(pShow->isVisible());
    EXPECT_EQ(QString("QQueryLocalResCtrl"), m_local->windowTitle()) << "the source text, untranslated here";
    // Nothing ticked, then nothing to look for, then days the wrong way round.
    EXPECT_EQ(-1, m_local->Search());
    // This search ran with the channels listed but none ticked, and it is refused before the kinds
    // or the days are looked at.
    EXPECT_EQ(QString("Please select one channel at least!"), m_local->StatusText());
    ASSERT_TRUE(m_local->Tree()->SetItemCheckById(kReception, true));
    ASSERT_TRUE(m_local->Tree()->SetItemCheckById(kCorridor, true));
    m_local->PictureBox()->setChecked(false);
    m_local->RecordBox()->setChecked(false);
    // Told in a box the operator closes.
    auto pServices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(m_local.get(), pServices);
    EXPECT_EQ(-1, m_local->Search());
    ASSERT_EQ(1, pServices->Questions().size());
    EXPECT_EQ(QString("please select picture or record!"), pServices->Questions()[0].strText);
    EXPECT_EQ(GXM::Buttons::Ok, pServices->Questions()[0].buttons);
    EXPECT_EQ(QString("please select picture or record!"), m_local->StatusText());
    // Takes the panel's own services off again; the refused key words further down are caught
    // through ProgramServices instead.
    GXM::AttachPageServices(m_local.get(), nullptr);
    m_local->PictureBox()->setChecked(true);
    m_local->RecordBox()->setChecked(true);
    const QDate today = QDate::currentDate();
    m_local->SetDays(today, today.addDays(-1));
    EXPECT_EQ(-1, m_local->Search());
    EXPECT_EQ(QString("The end date must not be before the begin date!"), m_local->StatusText());
    // Two days and not one: a shot taken up to three minutes ago still counts when the test runs
    // just after midnight.
    m_local->SetDays(today.addDays(-1), today);
    EXPECT_EQ(today.toString("yyyy-MM-dd"), m_local->CalendarWnd()->EndDateLabel()->text());

    // Reduces an answer to its file names, so that rows compare without regard to order or keys.
    const auto names = [](const GXM::PicCaptureInfoSet& set) {
        std::set<std::string> out;
        for (const auto& row : set)
            out.insert(row.second.szFileName);
        return out;
    };
    QSignalSpy found(m_local.get(), &GXM::QQueryLocalResCtrl::SgnLocalResQuery);
    // nReason is an index in the reason box: 0 is all and 2 the alarm reason. The fourth row shows
    // that a chosen reason still narrows with the advanced rows hidden. The last one matches a
    // part of the remark: "door" is in "door left open" and "door check" but not in "lens
    // cleaned".
    const struct {
        const char* what;
        bool bAdvanced;
        bool bByReason;
        int nReason;
        const char* remark;
        std::set<std::string> want;
    } rows[] = {
        {"every picture of the two channels", false, true, 0, "", {"r1.jpg", "r2.jpg", "c1.jpg"}},
        {"the alarm reason", true, true, 2, "", {"r1.jpg"}},
        {"the reason all", true, true, 0, "", {"r1.jpg", "r2.jpg", "c1.jpg"}},
        {"the reason chosen, its rows hidden again", false, true, 2, "", {"r1.jpg"}},
        {"a word of the remark", true, false, 0, "door", {"r1.jpg", "c1.jpg"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row sets all of the controls, so none inherits a choice from the row before.
        m_local->AdvancedBox()->setChecked(row.bAdvanced);
        (row.bByReason ? m_local->ReasonChoice() : m_local->RemarkChoice())->setChecked(true);
        m_local->ReasonBox()->setCurrentIndex(row.nReason);
        m_local->RemarkEdit()->setText(row.remark);
        found.clear();
        ASSERT_EQ(0, m_local->Search()) << m_local->StatusText().toStdString();
        // Checked with no wait between: the answer is given inside Search(), before it returns.
        ASSERT_EQ(1, found.count());
        EXPECT_EQ(row.want, names(found[0][0].value<GXM::PicCaptureInfoSet>()));
        // The recording is there whatever the reason or the remark, which narrow pictures only.
        const auto recs = found[0][1].value<GXM::RecordInfoSet>();
        ASSERT_EQ(1u, recs.size());
        EXPECT_EQ("c1.zav", recs.begin()->second.szFileName);
        EXPECT_EQ(int(GXM::LocalResQueryCondition::kBoth), found[0][2].toInt()) << "the kind asked for";
    }
    // The owner hears of the search before its answer and of its channels after.
    QStringList heard;
    // The three connections write into one list, which shows the order of signals that separate
    // spies could not. They last until the panel is deleted at the end of the test.
    QObject::connect(m_local.get(), &GXM::QQueryBaseCtrl::sgnBtnSearchClickedWithoutRes,
                     [&] { heard << "asking"; });
    QObject::connect(m_local.get(), &GXM::QQueryLocalResCtrl::SgnLocalResQuery, [&] { heard << "found"; });
    QObject::connect(m_local.get(), &GXM::QQueryBaseCtrl::sgnBnSearchClicked,
                     [&](int nChannels) { heard << QString("searched %1").arg(nChannels); });
    m_local->AdvancedBox()->setChecked(true);
    ASSERT_EQ(0, m_local->Search());
    // The 2 is the number of ticked channels. All three signals come inside the one Search() call.
    EXPECT_EQ(QStringList({"asking", "found", "searched 2"}), heard);
    // The argument says whether the search button is free: false shows the wait cursor, true the
    // arrow.
    m_local->SetSearchCursor(false);
    EXPECT_EQ(Qt::WaitCursor, m_local->SearchButton()->cursor().shape());
    m_local->SetSearchCursor(true);
    EXPECT_EQ(Qt::ArrowCursor, m_local->SearchButton()->cursor().shape());
    EXPECT_TRUE(m_local->RemarkEdit()->isVisible());
    // The remark choice was left on by the last row of the table.
    EXPECT_FALSE(m_local->ReasonBox()->isEnabled()) << "the remark is the condition";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_local->grab().save(QString(KVA_ARTEFACT_DIR) + "/local-resource-panel.png"));
    // Recordings only.
    m_local->PictureBox()->setChecked(false);
    found.clear();
    ASSERT_EQ(0, m_local->Search());
    // The answer still has its picture part, only empty, so a receiver can read both parts
    // whatever was asked.
    EXPECT_TRUE(found[0][0].value<GXM::PicCaptureInfoSet>().empty());
    EXPECT_EQ(QString("0 pictures, 1 records"), m_local->StatusText());
    // Without pictures, reason and remark are not offered.
    EXPECT_FALSE(m_local->RemarkEdit()->isEnabled());
    EXPECT_FALSE(m_local->RemarkChoice()->isEnabled());
    m_local->PictureBox()->setChecked(true);
    EXPECT_TRUE(m_local->RemarkEdit()->isEnabled());

    // A key word past the request's 255 bytes is cut to them: 300 letters find the
    // picture whose remark holds 255 of them.
    {
        // The remark is exactly as long as the cut key word. Without the cut, 300 letters could
        // not be found in a remark of 255, and the search would come back without the picture.
        GXM::PicCaptureInfo row;
        row.szChnlID = kReception;
        row.szFileName = "long.jpg";
        row.szFilePath = folder.path().toStdString();
        row.szCatchReason = "ararm";
        row.szRemark = std::string(255, 'k');
        row.nFinishTime = nNow - 30;
        ASSERT_EQ(0, db.InsertPicCapture(row));
        m_local->AdvancedBox()->setChecked(true);
        m_local->RemarkChoice()->setChecked(true);
        m_local->RemarkEdit()->setText(QString(300, 'k'));
        // Drops the earlier answers, so that the count and found[0] below belong to this search.
        found.clear();
        ASSERT_EQ(0, m_local->Search()) << m_local->StatusText().toStdString();
        ASSERT_EQ(1, found.count());
        EXPECT_EQ(std::set<std::string>({"long.jpg"}), names(found[0][0].value<GXM::PicCaptureInfoSet>()));
    }

    // A key word with a double quote or an angle bracket is refused in a box, for
    // recordings only too; the other punctuation searches.
    const struct {
        const char* remark;
        bool bPictures;
        bool bRefused;
    } keys[] = {{"door \"x", true, true},
                {"<b>", true, true},
                {"a>b", true, true},
                {"<", false, true},
                {"door's", true, false}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.remark);
        m_local->PictureBox()->setChecked(key.bPictures);
        m_local->RemarkEdit()->setText(key.remark);
        QStringList shown;
        // Made anew for each row, as the boxes are to be caught for one search only. A text is
        // noted only while its box is really visible, and the answer closes it.
        auto pBoxes = std::make_unique<guitest::ProgramServices>(guitest::AsOperator([&](QMessageBoxEx& box) {
            if (box.isVisible())
                shown << box.m_txtMsg->text();
            return GXM::Answer::Ok;
        }));
        found.clear();
        EXPECT_EQ(key.bRefused ? -1 : 0, m_local->Search());
        // Taken down before the checks, so nothing more can be added to the list while it is
        // compared.
        pBoxes.reset();
        // The same message serves all three signs, though it names only the double quote.
        EXPECT_EQ(key.bRefused ? QStringList{"Can't fill in \""} : QStringList(), shown);
        // A refused search gives no answer at all, not an empty one.
        EXPECT_EQ(key.bRefused ? 0 : 1, found.count());
    }
    // Once shown, the ticks are cleared; a running search's owner disables the conditions.
    EXPECT_EQ(0, m_local->ClearChannelChecks());
    EXPECT_TRUE(m_local->Tree()->GetCheckedItems().isEmpty());
    // The remark edit goes off along with the picture box, so nothing can be changed while a
    // search runs.
    m_local->SetCtrlEnabled(false);
    EXPECT_FALSE(m_local->PictureBox()->isEnabled());
    EXPECT_FALSE(m_local->RemarkEdit()->isEnabled());
    m_local->SetCtrlEnabled(true);
    EXPECT_TRUE(m_local->PictureBox()->isEnabled());
    // Deleted here, while the database, the two accessors it was given and the list its signals
    // write to all still exist.
    m_local.reset();
}

// An alarm answer comes on the alarm component's thread, which frees it after
// the call: the panel's subscriber copies it and hands the copy on, and the
// panel's searches name that subscriber as the component's listener.
TEST(QuerySubscriberAlarm, AnAlarmAnswerIsCopiedForThePanelsSubscriber)
{
    GXM::QQuerySubsscriber subscriber;
    QSignalSpy spy(&subscriber, &GXM::QQuerySubsscriber::SgnQueryAlarmNotify);
    EXPECT_EQ(-1, subscriber.OnQueryAlarm(nullptr));
    // The message is freed when the thread's function ends, so whatever the spy still holds after
    // join() has to be a copy. The join also makes sure the signal was sent before it is counted.
    std::thread([&] {
        auto pMsg = std::make_unique<RWSdk::QueryAlarmMsg>();
        pMsg->m_nSequence = 7;
        pMsg->m_alarms.resize(3);
        EXPECT_EQ(0, subscriber.OnQueryAlarm(pMsg.get()));
    }).join();
    ASSERT_EQ(1, spy.count());
    // The sequence 7 and the three alarms are read after the original is gone, which shows that
    // the contents were copied and not just the pointer.
    const auto pCopy = spy[0][0].value<GXM::QueryAlarmMsgPtr>();
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(7, int(pCopy->m_nSequence));
    EXPECT_EQ(3u, pCopy->m_alarms.size());

    GXM::QQueryAlarmCtrl panel;
    const std::unique_ptr<GXM::QueryCondition> pCond = panel.CreateQueryCond();
    // Both sides are turned into the listener base before they are compared, since the address of
    // a base part can differ from that of the whole object.
    EXPECT_EQ(static_cast<GXM::IAlarmListener*>(panel.AlarmSubscriber()),
              static_cast<GXM::AlarmQueryCondition*>(pCond.get())->pListener);
    EXPECT_EQ(-1, panel.OnQueryAlarm(nullptr));
    // With no search running (none asked, or it was cancelled) an answer is dropped.
    QSignalSpy passed(&panel, &GXM::QQueryAlarmCtrl::SgnAlarmQueryNotify);
    // The very message the subscriber passed on is valid, so the -1 comes from there being no
    // search and not from bad data.
    EXPECT_EQ(-1, panel.OnQueryAlarm(pCopy));
    EXPECT_EQ(0, passed.count());
}

// The type box offers the shipped list's types but those the alarm server
// keeps elsewhere; without a list, the types the client can name.
TEST(AlarmQueryTypes, TheTypeBoxOffersTheListsTypesButThoseSearchedElsewhere)
{
    // The alarm type list and the program folder are shared by the whole process. The destructor
    // puts them back even when a failed ASSERT leaves the test early, so later tests do not see
    // this list.
    struct Restore {
        ~Restore()
        {
            GXM::ClearAlarmTypeInfo();
            GXM::QAppPaths::SetProgramDir(QString());
        }
    } restore;
    QTemporaryDir folder;
    const QString strFile = folder.filePath("types.xml");
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<AlarmTypeInfo>");
    // Fifteen types go in and five come out, 1, 326, 572, 575 and 584. Neighbours such as 325 and
    // 327 around 326 are there to show that single numbers are left out and not a range.
    for (int nType : {1, 8, 321, 325, 326, 327, 330, 571, 572, 573, 575, 580, 583, 584, 1001})
        file.write(QString("<Type id='%1' name='t%1' file=''/>").arg(nType).toUtf8());
    file.write("</AlarmTypeInfo>");
    file.close();
    // Drops a list that an earlier test may have loaded, so that the file just written is the one
    // in force.
    GXM::ClearAlarmTypeInfo();
    ASSERT_EQ(0, GXM::LoadAlarmTypeInfoFile(QFile::encodeName(strFile).toStdString()));
    EXPECT_EQ((std::vector<int>{1, 326, 572, 575, 584}), GXM::QQueryAlarmCtrl::OfferedAlarmTypes(2));
    {
        GXM::QQueryAlarmCtrl panel;
        QComboBox* pBox = panel.TypeBox();
        ASSERT_EQ(5, pBox->count()) << "the named types alone, no every-type item";
        EXPECT_EQ(1, pBox->itemData(0).toInt());
        EXPECT_EQ(326, pBox->itemData(1).toInt());
        // The file calls this type t326, but the box shows the client's own name for it: the list
        // decides which types appear and not what they are called.
        EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(326), pBox->itemText(1));
        pBox->setCurrentIndex(1);
        // The tool tip follows the choice, so a name too long for the box can be read in full.
        EXPECT_EQ(pBox->itemText(1), pBox->toolTip());
    }

    // The shipped lists: both languages list the same types, each with a name the client knows.
    std::vector<std::vector<int>> offered;
    for (int nLanguage : {1, 2}) {
        SCOPED_TRACE(nLanguage);
        GXM::ClearAlarmTypeInfo();
        GXM::QAppPaths::SetProgramDir(QString(KVA_SOURCE_DIR) + "/gui/common/data");
        const std::string strShipped =
            QFile::encodeName(
                GXM::QAppPaths::ProgramFile(nLanguage == 1 ? "AlarmTypeInfo_zh.xml" : "AlarmTypeInfo_en.xml"))
                .toStdString();
        ASSERT_EQ(0, GXM::LoadAlarmTypeInfoFile(strShipped));
        // The load above only proves that the file can be read. It is dropped again so that
        // OfferedAlarmTypes has to find the list for its language in the program folder by itself.
        GXM::ClearAlarmTypeInfo();
        offered.push_back(GXM::QQueryAlarmCtrl::OfferedAlarmTypes(nLanguage));
        // The list was cleared before the call, so a name here shows that asking for the types
        // loaded it.
        EXPECT_FALSE(GXM::GetAlarmTypeName(1).empty());
        for (int nType : offered.back())
            EXPECT_NE(GXM::QCommon::CovertAlarmNameByType(nType), "STR_ALARM_UNKNOWN") << nType;
        // Type 1001 is left out in both languages, while 326 is offered exactly once.
        EXPECT_EQ(0, std::count(offered.back().begin(), offered.back().end(), 1001));
        EXPECT_EQ(1, std::count(offered.back().begin(), offered.back().end(), 326));
    }
    // Compares the order as well as the types, so switching the language does not move the
    // entries.
    EXPECT_EQ(offered[0], offered[1]);

    // No list: the built-in names, still without the left-out types.
    GXM::ClearAlarmTypeInfo();
    // This folder holds only types.xml and neither of the shipped lists, so nothing is found to
    // load.
    GXM::QAppPaths::SetProgramDir(folder.path());
    const std::vector<int> named = GXM::QQueryAlarmCtrl::OfferedAlarmTypes(1);
    EXPECT_EQ(1, std::count(named.begin(), named.end(), 3));
    EXPECT_EQ(0, std::count(named.begin(), named.end(), 8));
}

}  // namespace

// The alarm search's condition window: the handling state as its mask, "All"
// with every bit set, the chosen type, and only alarm conditions filled.
TEST(AlarmQueryConditionWindow, FillsTheTypeTheStateMaskAndTheSource)
{
    GXM::qqueryalarmcondwnd wnd;
    ASSERT_EQ(6, wnd.StateBox()->count());
    // The type box holds the named alarm types alone, in their order, the first one chosen.
    std::vector<int> offered;
    // Builds the expected entries as the box should: the offered types in order, without those the
    // client has no name for.
    for (int nType : GXM::QQueryAlarmCtrl::OfferedAlarmTypes(1))
        if (!GXM::QCommon::CovertAlarmNameByType(nType).isEmpty())
            offered.push_back(nType);
    ASSERT_FALSE(offered.empty());
    ASSERT_EQ(int(offered.size()), wnd.TypeBox()->count());
    for (int n = 0; n < wnd.TypeBox()->count(); ++n)
        EXPECT_EQ(offered[size_t(n)], wnd.TypeBox()->itemData(n).toInt()) << n;
    EXPECT_EQ(-1, wnd.TypeBox()->findData(0)) << "no type 0";
    EXPECT_EQ(-1, wnd.TypeBox()->findText("All"));
    // Entry 0 gives -1, which has every bit set and so matches any state. The others give one bit
    // each but not in the order of the entries: the first after "All" is 16, the third is 1.
    const struct {
        int nIndex;
        int64_t nMask;
    } rows[] = {{0, -1}, {1, 16}, {2, 2}, {3, 1}, {4, 4}, {5, 8}};
    for (const auto& row : rows) {
        wnd.StateBox()->setCurrentIndex(row.nIndex);
        // A new condition for every row, so a mask that GetCondition failed to write could not be
        // left over from the row before.
        GXM::AlarmQueryCondition cond;
        ASSERT_EQ(0, wnd.GetCondition(&cond));
        EXPECT_EQ(row.nMask, cond.nStateMask) << row.nIndex;
        EXPECT_EQ(1, cond.nSource);
        EXPECT_EQ(wnd.TypeBox()->currentData().toInt(), cond.nAlarmType);
    }
    // A condition of another kind is refused by its kind before anything is written to it as an
    // alarm condition, and null is refused as well.
    GXM::QueryCondition other(GXM::QueryCondition::kTag);
    EXPECT_EQ(-1, wnd.GetCondition(&other));
    EXPECT_EQ(-1, wnd.GetCondition(nullptr));
    // The last entry is chosen because the box starts on its first, so this is a change whenever
    // more than one type is offered.
    wnd.TypeBox()->setCurrentIndex(wnd.TypeBox()->count() - 1);
    EXPECT_EQ(wnd.TypeBox()->currentText(), wnd.TypeBox()->toolTip());
}
