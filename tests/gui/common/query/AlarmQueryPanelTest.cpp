// The alarm query panel logged in to the platform simulator with the demo
// site and its alarm server: ticked channels' alarm records are found one
// channel after the other, an alarm type narrows them, bad searches are told
// and a server that stops answering ends the search.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <set>
#include <string>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GetGroupMsg.h"
#include "cfl/client/CFLCUQueryAlarm.h"
#include "cfl/client/CFLSetAlarmEnable.h"
#include "client/components/CAlarmAnalyseInstance.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/support/ClientInitDone.h"
#include "gui/support/LiveTestSupport.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/SimAlarmScheme.h"
#include "platformsim/SimAlarmServer.h"
#include "support/KvaTestPaths.h"

namespace {

// The last field is the channel number counted from 0, the one Push() takes: a record pushed for
// channel 0 belongs to kReception, one for channel 1 to kCorridor.
const char* const kReception = "DEMO-NVR-01$1$0$0";
const char* const kCorridor = "DEMO-NVR-01$1$0$1";

// Puts the panel on a real client logged in to two simulators. SetUp() builds from the servers up
// to the panel and TearDown() takes it apart from the panel down, so nothing is released while a
// part above it still uses it.
class AlarmQueryPanel : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp() at once, but TearDown() still runs, so the raw pointers start
    // as null and are tested there.
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        ASSERT_EQ(0, m_ads.Start());
        ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
        // The platform names the alarm server to the client, so the server must be started, its
        // address known and this entry made before the log-in.
        m_sim.SetServers(16, {{"ads-1", m_ads.Address()}});
        platformsim::InstallDemoAlarmScheme(m_sim.Groups());
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        // The listener and the alarm component are set before Login(), so that no step of the
        // log-in can pass without them.
        ASSERT_EQ(0, m_init->SetListener(&m_steps));
        m_alarm = m_alarmHolder.CreateAlarmAnalyseInstance();
        ASSERT_EQ(0, m_init->SetAlarmAnalyse(m_alarm));
        ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
        ASSERT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
        ASSERT_EQ(0, m_tree.SetRWSDKEntity(m_entity.get()));
        m_panel.reset(new GXM::QQueryAlarmCtrl);
        // A null component is refused with -1, and the same panel must still accept a proper one
        // afterwards.
        EXPECT_EQ(-1, m_panel->InitAlarmQuery(nullptr, &m_tree));
        ASSERT_EQ(0, m_panel->InitAlarmQuery(m_alarm, &m_tree));
        ASSERT_TRUE(live_test::Show(*m_panel, 260, 640));
        // The log-in loaded the organisation before the worker listened: it is told now.
        RWSdk::GetGroupMsg loaded;
        loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
        GXM::CTreeMsgTransfer::OnRWSDKCallback(0, &loaded, &m_tree);
        // The tree is waited for, as the tests tick channels by id and can do so only once the
        // items exist.
        ASSERT_TRUE(live_test::WaitFor([&] { return m_panel->Tree()->FindItemById(kCorridor) != nullptr; }));
    }
    void TearDown() override
    {
        // The panel goes first because it was given both the alarm component and the tree. The
        // entity they work on follows once they are shut down, and the simulators stop after the
        // client.
        m_panel.reset();
        m_tree.UnInit();
        if (m_alarm)
            m_alarm->UnInit();
        if (m_init)
            m_init->DetachComponent();
        m_entity.reset();
        m_ads.Stop();
        m_sim.Stop();
        // Read after both simulators have stopped, so a failure noted during the shutdown counts
        // too.
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
        for (const std::string& failure : m_ads.Role().Failures())
            ADD_FAILURE() << "ADS simulator: " << failure;
    }
    void Push(const char* pszId, uint32_t nChannel, uint32_t nType)
    {
        platformsim::SimAlarmServer::Alarm a;
        a.alarmId = pszId;
        a.deviceId = "DEMO-NVR-01";
        a.channel = nChannel;
        a.type = nType;
        a.message = "demo";
        // This ASSERT returns from Push() alone; callers wrap the call in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_EQ(1, m_ads.Push(a));
    }
    // A search to its end: the result, and the ids of the records found.
    std::pair<int, std::set<std::string>> SearchAll()
    {
        // Both spies are attached before Search(), or a signal sent during the call would be lost.
        // A refused search gives -100 and one not finished within 20 seconds -101, apart from the
        // 0 and -1 the panel reports itself.
        QSignalSpy found(m_panel.get(), &GXM::QQueryAlarmCtrl::sgnAlarmsFound);
        QSignalSpy finished(m_panel.get(), &GXM::QQueryAlarmCtrl::sgnSearchFinished);
        if (m_panel->Search() != 0)
            return {-100, {}};
        if (!live_test::WaitFor([&] { return finished.count() == 1; }, 20000))
            return {-101, {}};
        // Records from all pages are merged. A set keeps neither order nor repeats, so the result
        // tells which records were found, not in what sequence or how often.
        std::set<std::string> ids;
        for (const QList<QVariant>& page : found)
            for (const RWSdk::AlarmInfo& a : page[1].value<std::vector<RWSdk::AlarmInfo>>())
                ids.insert(a.szText1);  // the alarm id
        return {finished[0][0].toInt(), ids};
    }

    platformsim::PlatformSim m_sim;
    platformsim::SimAlarmServer m_ads;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    GXM::CLoginOperation* m_init = nullptr;
    GXM::CAlarmAnalyseInstance m_alarmHolder;
    GXM::IAlarmAnalyse* m_alarm = nullptr;
    gui_test::ClientInitDone m_steps;
    GXM::CTreeMsgTransfer m_tree;
    std::unique_ptr<GXM::QQueryAlarmCtrl> m_panel;
};

TEST_F(AlarmQueryPanel, TickedChannelsRecordsComeOneChannelAfterTheOtherAndATypeNarrowsThem)
{
    // Two types on the first channel, one record on the second, and one on channel 2, which is
    // never ticked and must stay out.
    ASSERT_NO_FATAL_FAILURE(Push("R-1", 0, 3));
    ASSERT_NO_FATAL_FAILURE(Push("R-2", 0, 1));
    ASSERT_NO_FATAL_FAILURE(Push("C-1", 1, 3));
    ASSERT_NO_FATAL_FAILURE(Push("S-1", 2, 3));
    m_panel->BeginEdit()->setDateTime(QDateTime::currentDateTime().addSecs(-3600));
    m_panel->EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(3600));
    ASSERT_TRUE(m_panel->Tree()->SetItemCheckById(kReception, true));
    ASSERT_TRUE(m_panel->Tree()->SetItemCheckById(kCorridor, true));
    // Counted before the search, so that only the requests it causes are compared: two ticked
    // channels make two.
    const int nAsked = m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation);

    const auto all = SearchAll();
    EXPECT_EQ(0, all.first) << m_panel->StatusText().toStdString();
    EXPECT_EQ(std::set<std::string>({"R-1", "R-2", "C-1"}), all.second) << "not the unticked channel's";
    EXPECT_EQ(nAsked + 2, m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation)) << "one page per channel";
    EXPECT_EQ(QString("3 alarm records"), m_panel->StatusText());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_panel->grab().save(QString(KVA_ARTEFACT_DIR) + "/alarm-query-panel.png"));

    // The entry is found by its stored type, not by its place in the list. Of the three records
    // found before, only R-2 was pushed with type 1.
    m_panel->TypeBox()->setCurrentIndex(m_panel->TypeBox()->findData(1));
    const auto lost = SearchAll();
    EXPECT_EQ(0, lost.first);
    EXPECT_EQ(std::set<std::string>({"R-2"}), lost.second) << "video lost only";
}

TEST_F(AlarmQueryPanel, BadSearchesAreToldAndASilentServerEndsTheSearch)
{
    // Each row breaks one rule only: the first has a good span but no channel, the second a
    // channel but a span of zero, which shows that equal times are refused too.
    const struct {
        const char* what;
        std::vector<const char*> ticked;
        int nSpan;
        const char* text;
    } rows[] = {
        {"no channel", {}, 3600, "Please select one channel at least!"},
        {"an empty span", {kReception}, 0, "endtime must bigger than begintime!"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Ticks last from one row to the next, so both channels are cleared first.
        for (const char* pszId : {kReception, kCorridor})
            m_panel->Tree()->SetItemCheckById(pszId, false);
        for (const char* pszId : row.ticked)
            ASSERT_TRUE(m_panel->Tree()->SetItemCheckById(pszId, true));
        // The clock is read once: with two readings the zero span could come out a few
        // milliseconds long.
        const QDateTime now = QDateTime::currentDateTime();
        m_panel->BeginEdit()->setDateTime(now);
        m_panel->EndEdit()->setDateTime(now.addSecs(row.nSpan));
        EXPECT_EQ(-1, m_panel->Search());
        EXPECT_EQ(QString(row.text), m_panel->StatusText());
        EXPECT_FALSE(m_panel->IsSearching());
    }

    // The alarm server stops answering: the watch ends the search with a reason.
    m_panel->EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(3600));
    // Shortened to 300 ms, so the watch fires well within the 20 seconds allowed below.
    m_panel->WatchTimer()->setInterval(300);
    m_ads.Role().SetNoAnswer(CFLCUQueryAlarmRequest::kOperation, true);
    QSignalSpy finished(m_panel.get(), &GXM::QQueryAlarmCtrl::sgnSearchFinished);
    // The search is accepted because the last row left its channel ticked and the end time is now
    // an hour ahead. Its failure therefore comes later, through the signal, and not as the return
    // value.
    ASSERT_EQ(0, m_panel->Search());
    EXPECT_TRUE(m_panel->IsSearching());
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }, 20000));
    EXPECT_EQ(-1, finished[0][0].toInt());
    EXPECT_EQ(QString("The alarm server did not answer in time"), m_panel->StatusText());
    EXPECT_FALSE(m_panel->IsSearching());
}

}  // namespace
