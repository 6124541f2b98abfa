/*
 * Each test gets its own simulated platform and alarm server, a client logged in to them through
 * the SDK entity, and the two alarm windows on top. SetUp builds from the servers upwards and
 * waits for each asynchronous result before the next step relies on it, while TearDown takes the
 * layers down from the windows to the servers. The windows and the login operation are handed raw
 * pointers to the entity and the alarm analysis, which is why that order matters. The remaining
 * functions push a first alarm and drive a context menu by key presses.
 */
#include "AlarmCentreSimFixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "client/components/AlarmConfigData.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/OrganisationBuilds.h"
#include "platformsim/PlatformSimGroups.h"
#include "support/KvaTestPaths.h"

namespace alarmtest {

// The result equals path.size() only when every entry was found enabled; a missing or disabled one
// leaves it smaller.
int ChooseFromContextMenu(QWidget* pTarget, const QStringList& path)
{
    int nStep = 0;
    QTimer walker;
    walker.setInterval(50);
    QObject::connect(&walker, &QTimer::timeout, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu || nStep >= path.size())
            return;
        // One entry is picked per tick. A submenu opened by this tick is the active popup on a
        // later one, so a path of two entries needs at least two ticks.
        for (QAction* pAction : pMenu->actions())
            if (pAction->text() == path[nStep] && pAction->isEnabled()) {
                pMenu->setActiveAction(pAction);
                QTest::keyClick(pMenu, pAction->menu() ? Qt::Key_Right : Qt::Key_Return);
                ++nStep;
                return;
            }
    });
    // A menu that never offers the entry is closed, so the caller goes on and fails.
    QTimer::singleShot(10000, pTarget, [] {
        // An open submenu is a popup besides its parent, so closing repeats until none is left.
        while (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->close();
    });
    // Must run before the event is sent: a menu with its own loop blocks sendEvent, and only the
    // timer can act meanwhile.
    walker.start();
    QContextMenuEvent click(QContextMenuEvent::Mouse, pTarget->rect().center(),
                            pTarget->mapToGlobal(pTarget->rect().center()));
    QApplication::sendEvent(pTarget, &click);
    return nStep;
}

void AlarmCentreSim::SetUp()
{
    ASSERT_EQ(0, m_sim.Start());
    ASSERT_EQ(0, m_ads.Start());
    ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    m_sim.SetServers(16, {{"ads-1", m_ads.Address()}});
    platformsim::InstallDemoAlarmScheme(m_sim.Groups());
    platformsim::InstallDemoTimeTemplates(m_sim.Groups());
    BeforeLogIn();
    m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
    ASSERT_EQ(0, m_entity->Init());
    m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
    m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
    ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
    ASSERT_EQ(0, m_init->SetListener(&m_steps));
    m_alarm = m_alarmHolder.CreateAlarmAnalyseInstance();
    m_alarm->SetAnalyseEnable(1);
    ASSERT_EQ(0, m_init->SetAlarmAnalyse(m_alarm));
    m_centre.reset(new GXM::QAlarmManageCtrl);
    m_link.reset(new GXM::QAlarmLinkCtrl);
    GXM::AttachPageServices(m_centre.get(), m_services);
    GXM::AttachPageServices(m_link.get(), m_services);
    ASSERT_EQ(0, m_centre->Init(m_alarm));
    ASSERT_EQ(0, m_link->Init(m_alarm));
    ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
    // Login returning 0 only means it was started; the listener's flag, set from another point in
    // the run, tells that it finished.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
    ASSERT_TRUE(gui_test::DemoDevicesIn(m_init->OwnDeviceInfo()));
    // The linkage window's list reads the channels of the demo site.
    m_link->ListPanel()->Init(m_entity.get(), nullptr, m_init->OwnDeviceInfo());
    // The demo scheme in force is subscribed with the alarm server.
    ASSERT_TRUE(m_ads.Role().WaitForCount(CFLSetAlarmEnableRequest::kOperation, 2));
    // The history's panel lists the demo channels for ticking.
    m_centre->SetHistoryDeviceInfo(m_init->OwnDeviceInfo());
    ASSERT_EQ(0, m_centre->InitHistory(m_entity.get()));
    // A case never holds an item the tree's own organisation answer took away.
    ASSERT_TRUE(guitest::OrganisationBuilds(m_centre->History()->Panel()->Tree()->TreeCtrl()).WaitForFirst());
    // Later cases tick channels by id, so one known channel must be in the tree.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return m_centre->History()->Panel()->Tree()->FindItemById("DEMO-NVR-01$1$0$1") != nullptr; }));
}

void AlarmCentreSim::TearDown()
{
    m_centre.reset();
    m_link.reset();
    // A failed assertion in SetUp skips the rest of it but TearDown still runs, so these pointers
    // may be null.
    if (m_alarm)
        m_alarm->UnInit();
    if (m_init)
        m_init->DetachComponent();
    m_entity.reset();
    m_ads.Stop();
    m_sim.Stop();
    for (const std::string& failure : m_sim.Failures())
        ADD_FAILURE() << "CMS simulator: " << failure;
    for (const std::string& failure : m_ads.Role().Failures())
        ADD_FAILURE() << "ADS simulator: " << failure;
}

// Cases copy this and change single fields, such as type 205 for a device fault.
platformsim::SimAlarmServer::Alarm AlarmCentreSim::Motion(const std::string& strId) const
{
    platformsim::SimAlarmServer::Alarm a;
    a.alarmId = strId;
    a.deviceId = "DEMO-NVR-01";
    a.channel = 0;
    a.type = 3;
    a.message = "Motion in the reception area";
    return a;
}

bool AlarmCentreSim::WaitForFirstReport()
{
    // The scheme files come after log-in: the demo scheme is in force once the analysis holds its
    // settings, and one alarm pushed then reaches the table.
    const bool bInForce = live_test::WaitFor([&] {
        GXM::AlarmConfigData config;
        return m_alarm->GetAlarmConfigBySchemeName("Demo watch", config) == 0;
    });
    // The && keeps the alarm from being pushed before the scheme is in force. Its row, warm-1,
    // stays in the table for the rest of the case.
    return bInForce && m_ads.Push(Motion("warm-1")) == 1 &&
           live_test::WaitFor([&] { return m_centre->RealTime()->TotalCount() > 0; });
}

}  // namespace alarmtest
