// The log-in's loading steps with the client-init component's own device
// information and tree data components, against the platform simulator
// serving the demo site's organisation.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LoginFixture.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKMsgType.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/further/CFLCUGetDeviceTree.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CLoginOperation.h"
#include "support/WaitUntil.h"
#include "wbl/timer/DTimerMgr.h"

namespace {

using logintest::Notice;

class LoginOrganisation : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string demo = std::string(KVA_SOURCE_DIR) + "/platformsim/demo";
        ASSERT_EQ(0, m_sim.Start());
        m_sim.ClearUsers();
        ASSERT_TRUE(m_sim.LoadUsers(demo + "/users.txt"));
        ASSERT_TRUE(m_sim.LoadOrganisation(demo + "/org.xml"));
        std::unique_ptr<wbl::DTimerMgr> timers;
        if (m_bDrivenClock) {
            timers = std::make_unique<wbl::DTimerMgr>(wbl::DTimerMgr::Driven{});
            m_clock = timers.get();
        }
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory(), std::move(timers)));
        ASSERT_EQ(0, m_entity->Init());
        m_init = static_cast<GXM::CLoginOperation*>(m_holder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_init->SetListener(&m_rec));
    }
    void TearDown() override
    {
        m_init->DetachComponent();
        EXPECT_EQ(nullptr, m_init->OwnDeviceInfo());
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    int LogIn() { return m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"); }

    // The SDK's timers on a clock the case moves on (the entity owns it).
    bool m_bDrivenClock = false;
    wbl::DTimerMgr* m_clock = nullptr;
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_holder;
    GXM::CLoginOperation* m_init = nullptr;
    logintest::Recorder m_rec;
};

TEST_F(LoginOrganisation, TheLoadingStepsHoldTheDownloadedOrganisation)
{
    ASSERT_EQ(0, LogIn());
    ASSERT_TRUE(m_rec.WaitFor("Client Init OK"));
    const std::vector<Notice> notices = m_rec.Notices();
    std::vector<std::string> texts;
    for (const Notice& n : notices)
        texts.push_back(n.text);
    EXPECT_EQ((std::vector<std::string>{"Login OK", "Initing DeviceInfo", "Init DeviceInfo OK",
                                        "Init AlarmCtrl Fail - Unknow", "Client Init OK"}),
              texts);
    for (size_t i = 1; i < notices.size(); ++i)
        EXPECT_LE(notices[i - 1].percent, notices[i].percent) << notices[i].text;

    EXPECT_EQ(1, m_sim.CountOf(CFLCUGetOrgTreeRequest::kOperation));
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUGetDeviceTreeRequest::kOperation, 1));
    GXM::IDeviceInfoComponent* info = m_init->OwnDeviceInfo();
    ASSERT_NE(nullptr, info);
    ASSERT_NE(nullptr, m_init->OwnTreeData());
    GXM::DepInfo root;
    ASSERT_EQ(0, info->GetRootDepInfo(root));
    EXPECT_EQ(2, info->GetDepMemberCount("001", 0));  // Head Office and Car Park
    // The device trees come after the tree step: wait for the last channel.
    GXM::ChannelInfo channel;
    for (int i = 0; i < 3000 && info->GetChannelBaseInfo("DEMO-IPC-02$1$0$1", channel) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(0, info->GetChannelBaseInfo("DEMO-IPC-02$1$0$1", channel));
    GXM::DeviceInfo device;
    EXPECT_EQ(0, info->GetDeviceInfo("DEMO-NVR-01", device));
    EXPECT_EQ(4, info->GetUnitChannelCount("DEMO-NVR-01", 1, 0));
}

TEST_F(LoginOrganisation, AnOrganisationThatDoesNotLoadEndsTheSequence)
{
    m_sim.SetHandler(CFLCUGetOrgTreeRequest::kOperation,
                     [](platformsim::Connection& connection, CFLMessage* request, platformsim::Received&) {
                         connection.m_strBody = "<Organization><Department";
                         return CFLMessage::CreateResponseFor(request, 200, "OK");
                     });
    ASSERT_EQ(0, LogIn());
    ASSERT_TRUE(m_rec.WaitFor("Init DeviceInfo Fail - Unknow", 1, 20000))
        << ::testing::PrintToString(m_rec.Notices());
    EXPECT_EQ(0, m_rec.Count("Client Init OK"));
    // The failure leaves the device information step.
    for (int i = 0; i < 3000 && m_init->GetLoginState() == -2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(-1, m_init->GetLoginState());
}

// The SDK's timers fire only when the case moves their clock on: a session that went on by
// itself would log in again or beat at the reconnect and heartbeat ticks the case brings.
class LoginOrganisationOnADrivenClock : public LoginOrganisation {
protected:
    LoginOrganisationOnADrivenClock() { m_bDrivenClock = true; }
};

TEST_F(LoginOrganisationOnADrivenClock, AnOrganisationDownloadCutOffEndsTheSession)
{
    auto* cms = dynamic_cast<RWSdk::CMSClientMdl*>(m_entity->GetModule(RWSdk::RWSDK_MDL_CMS));
    ASSERT_NE(nullptr, cms);
    m_sim.SetHandler(CFLCUGetOrgTreeRequest::kOperation,
                     [](platformsim::Connection& connection, CFLMessage*, platformsim::Received&) {
                         connection.Drop();
                         return static_cast<CFLMessageResponse*>(nullptr);
                     });
    ASSERT_EQ(0, LogIn());
    ASSERT_TRUE(m_rec.WaitFor("Init DeviceInfo Fail - Unknow", 1, 20000))
        << ::testing::PrintToString(m_rec.Notices());
    for (int i = 0; i < 3000 && m_init->GetLoginState() == -2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(-1, m_init->GetLoginState());
    // The log-in's log-out reaches the module after the state: the session has ended once the
    // module restores it no more.
    kva_test::WaitUntil([&] { return !cms->IsRestoringSession() && !cms->IsLogined(); });
    ASSERT_FALSE(cms->IsRestoringSession()) << "the module still restores the session";
    const int logins = m_sim.CountOf(CFLCULoginRequest::kOperation);
    const int beats = m_sim.CountOf(CFLCUHeartBeatRequest::kOperation);
    // Ten reconnect periods and more heartbeat periods than the server's longest expiry allows,
    // then what the ticks queued handled: the module does nothing by itself any more.
    EXPECT_GT(m_clock->Advance(10 * RWSdk::CMSClientMdl::kReconnectMs), 0) << "the module's watch ticks";
    wbl::DRefPtr<RWSdk::RWSDKMessage> probe(new RWSdk::RWSDKMessage(RWSdk::RWSDK_CMD_CHECK_CONN));
    ASSERT_TRUE(kva_test::WaitUntil([&] { return cms->DispatchAtOnce(probe.get()); }))
        << "the module's queue never emptied";
    EXPECT_FALSE(cms->IsRestoringSession());
    EXPECT_FALSE(cms->IsConnected()) << "the SDK logged in again by itself";
    EXPECT_FALSE(cms->IsLogined());
    EXPECT_EQ(logins, m_sim.CountOf(CFLCULoginRequest::kOperation)) << "the SDK logged in again by itself";
    EXPECT_EQ(beats, m_sim.CountOf(CFLCUHeartBeatRequest::kOperation));
    EXPECT_EQ(0, m_rec.Count("NULL")) << ::testing::PrintToString(m_rec.Notices());
    EXPECT_EQ("Init DeviceInfo Fail - Unknow", m_rec.Notices().back().text);
}

}  // namespace
