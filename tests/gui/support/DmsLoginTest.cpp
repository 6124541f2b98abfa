/*
 * Plays a whole log-in with two simulators, the platform and one device server, and keeps the step
 * texts so that a case can wait for a particular one. StartSims or StartDemoSite has to run before
 * LogIn, because the log-in connects to the platform's port and the platform then names the device
 * server to the client. LogIn leaves raw pointers to components in members, and TearDown releases
 * these before the entity they work on.
 */
#include "DmsLoginTest.h"

#include <fstream>
#include <iterator>
#include <map>

#include "platformsim/DeviceServerInfo.h"

#include "LiveTestSupport.h"
#include "Module/RWSDKModuleFactory.h"
#include "Module/ServerMgrMdl.h"
#include "cfl/client/CFLCUHeartBeat.h"

namespace gui_test {

int InitSteps::OnInitStatus(GXM::IClientInitListener*, int, const char* pszText, int)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // A null text is kept as an empty line, since a std::string must not be built from null.
    m_lines.push_back(pszText ? pszText : "");
    return 0;
}

bool InitSteps::Has(const std::string& line)
{
    // The same lock as in OnInitStatus, so a step can be added while a wait polls this.
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const std::string& l : m_lines)
        if (l == line)
            return true;
    return false;
}

void DmsLoginTest::StartSims(const char* pszOrg, std::initializer_list<const char*> devices)
{
    ASSERT_EQ(0, m_sim.Start());
    ASSERT_EQ(0, m_dms.Start());
    ASSERT_TRUE(m_sim.SetOrganisation(pszOrg));
    m_sim.SetServers(4, {{"dms-1", m_dms.Address()}});
    for (const char* pszDevice : devices)
        m_sim.SetDeviceDms(pszDevice, "dms-1", m_dms.Address());
}

void DmsLoginTest::StartDemoSite()
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string strOrg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An org.xml that can't be opened reads as empty text and stops the case here.
    ASSERT_FALSE(strOrg.empty());
    ASSERT_TRUE(m_sim.SetOrganisation(strOrg));
    ASSERT_EQ(0, m_dms.Start());
    ASSERT_EQ(0, m_sim.Start());
    // The device server answers from the platform simulator's records through this, so TearDown
    // stops m_dms before m_sim.
    platformsim::InstallDeviceInfo(
        m_dms,
        [this](const std::string& strId, std::map<std::string, std::string>& attrs,
               std::map<int, int>& channels) { return m_sim.DeviceAttributes(strId, attrs, channels); });
    m_sim.SetServers(4, {{"dms-1", m_dms.Address()}});
    for (const std::string& strDevice : m_sim.DeviceIds())
        m_sim.SetDeviceDms(strDevice, "dms-1", m_dms.Address());
}

void DmsLoginTest::LogIn(const char* pszChannel)
{
    m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
    ASSERT_EQ(0, m_entity->Init());
    auto* pMgr = dynamic_cast<RWSdk::ServerMgrMdl*>(m_entity->GetModule(RWSdk::RWSDK_MDL_SERVER_MGR));
    ASSERT_NE(nullptr, pMgr);
    // Set before the log-in, so that the wait for the first heartbeat below is short.
    pMgr->SetDmsPeriods(200, 200);
    m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
    m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
    ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
    ASSERT_EQ(0, m_init->SetListener(&m_steps));
    ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_steps.Has("Client Init OK"); }, 60000));
    m_pDevice = m_init->OwnDeviceInfo();
    ASSERT_NE(nullptr, m_pDevice);
    GXM::ChannelInfo channel;
    // The last step's text doesn't promise that this channel has arrived, so it is polled for
    // separately.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_pDevice->GetChannelBaseInfo(pszChannel, channel) == 0; }, 60000));
    ASSERT_TRUE(m_dms.WaitForCount(CFLCUHeartBeatRequest::kOperation, 1));
    m_ptz = m_ptzHolder.CreatePtzInstance();
    ASSERT_EQ(0, m_ptz->Init(m_entity.get()));
    ASSERT_EQ(0, m_ptz->SetDeviceInfoComponent(m_pDevice));
}

void DmsLoginTest::TearDown()
{
    if (m_ptz)
        m_ptz->UnInit();
    if (m_init)
        m_init->DetachComponent();
    m_entity.reset();
    m_dms.Stop();
    m_sim.Stop();
    for (const std::string& failure : m_sim.Failures())
        ADD_FAILURE() << "CMS simulator: " << failure;
    for (const std::string& failure : m_dms.Failures())
        ADD_FAILURE() << "DMS simulator: " << failure;
}

}  // namespace gui_test
