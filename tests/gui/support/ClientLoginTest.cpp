/*
 * Brings the client up against a simulator that runs in the test itself. StartDemoSim must come
 * before LogIn, which connects to the port the simulator listens on, and LogIn leaves the entity,
 * the log-in component and the optional alarm analysis in members that TearDown releases in the
 * opposite order.
 */
#include "ClientLoginTest.h"

#include "Module/RWSDKModuleFactory.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/support/LiveTestSupport.h"
#include "support/KvaTestPaths.h"

namespace gui_test {

void ClientLoginTest::StartDemoSim()
{
    ASSERT_EQ(0, m_sim.Start());
    ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
}

void ClientLoginTest::LogIn(bool bAlarmAnalyse)
{
    m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
    ASSERT_EQ(0, m_entity->Init());
    m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
    m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
    ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
    ASSERT_EQ(0, m_init->SetListener(&m_steps));
    if (bAlarmAnalyse) {
        m_alarm = m_alarmHolder.CreateAlarmAnalyseInstance();
        m_alarm->SetAnalyseEnable(1);
        ASSERT_EQ(0, m_init->SetAlarmAnalyse(m_alarm));
    }
    ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
    ASSERT_TRUE(DemoDevicesIn(DeviceInfo()));
}

void ClientLoginTest::TearDown()
{
    // Both pointers stay null when a case ends before LogIn gets to them.
    if (m_alarm)
        m_alarm->UnInit();
    if (m_init)
        m_init->DetachComponent();
    // The components above were given the entity's raw pointer, so they let go first.
    m_entity.reset();
    m_sim.Stop();
    for (const std::string& failure : m_sim.Failures())
        ADD_FAILURE() << "CMS simulator: " << failure;
}

}  // namespace gui_test
