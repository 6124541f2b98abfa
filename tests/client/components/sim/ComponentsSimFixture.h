#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/RWSDKModuleFactory.h"
#include "Module/ServerMgrMdl.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLLogin.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/ServerRoleSim.h"

namespace simtest {

// Polls until f holds (60 s at most).
inline bool Eventually(const std::function<bool()>& f)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!f()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Lines a listener wrote down, with a wait for one of them.
class Lines {
public:
    void Add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
        m_cond.notify_all();
    }
    bool WaitFor(const std::string& line, int seconds = 60)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::seconds(seconds), [&] {
            for (const auto& l : m_lines)
                if (l == line)
                    return true;
            return false;
        });
    }
    std::vector<std::string> All()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_lines;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<std::string> m_lines;
};

class InitSteps : public GXM::IClientInitListener {
public:
    int OnInitStatus(GXM::IClientInitListener*, int, const char* text, int) override
    {
        m_lines.Add(text ? text : "");
        return 0;
    }
    Lines m_lines;
};

// The client logged in to the platform simulator through the log-in step
// machine and the SDK's modules, with its organisation loaded; a DMS and a
// PES played by role simulators serve DEV1 and DOOR1, and an alarm server
// (ADS) is listed.
class ComponentsSim : public ::testing::Test {
protected:
    static constexpr uint32_t kRoleLogin = CFLCUConnectToDMSRequest::kOperation;

    virtual std::string Organisation() const = 0;
    // A channel of the organisation's last device, there once every tree arrived.
    virtual std::string LastChannel() const = 0;

    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        ASSERT_EQ(0, m_dms.Start());
        ASSERT_EQ(0, m_pes.Start());
        ASSERT_EQ(0, m_ads.Start());
        ASSERT_TRUE(m_sim.SetOrganisation(Organisation()));
        m_sim.SetServers(4, {{"dms-1", m_dms.Address()}});
        m_sim.SetServers(11, {{"pes-1", m_pes.Address()}});
        m_sim.SetServers(16, {{"ads-1", m_ads.Address()}});
        m_sim.SetDeviceDms("DEV1", "dms-1", m_dms.Address());
        m_sim.SetDeviceDms("DOOR1", "pes-1", m_pes.Address());
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        auto* mgr = dynamic_cast<RWSdk::ServerMgrMdl*>(m_entity->GetModule(RWSdk::RWSDK_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, mgr);
        mgr->SetDmsPeriods(200, 200);
        mgr->SetPesPeriods(200, 200, 0);
        m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_init->SetListener(&m_steps));
        BeforeLogin();
        ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
        ASSERT_TRUE(m_steps.m_lines.WaitFor("Client Init OK"));
        m_device = m_init->OwnDeviceInfo();
        ASSERT_NE(nullptr, m_device);
        // The device trees come after the log-in's last step.
        GXM::ChannelInfo channel;
        ASSERT_TRUE(Eventually([&] {
            return m_device->GetChannelBaseInfo(LastChannel().c_str(), channel) == 0;
        })) << LastChannel();
        // Both device-level servers logged in: heartbeats go only to a session whose log-in was answered.
        ASSERT_TRUE(m_dms.WaitForCount(CFLCUHeartBeatRequest::kOperation, 1));
        ASSERT_TRUE(m_pes.WaitForCount(CFLCUHeartBeatRequest::kOperation, 1));
    }
    void TearDown() override
    {
        StopComponents();
        if (m_init)
            m_init->DetachComponent();
        m_entity.reset();
        m_ads.Stop();
        m_pes.Stop();
        m_dms.Stop();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
        for (const std::string& failure : m_dms.Failures())
            ADD_FAILURE() << "DMS simulator: " << failure;
        for (const std::string& failure : m_pes.Failures())
            ADD_FAILURE() << "PES simulator: " << failure;
        for (const std::string& failure : m_ads.Failures())
            ADD_FAILURE() << "ADS simulator: " << failure;
    }
    // Components that join the log-in (the alarm analysis) are handed over here.
    virtual void BeforeLogin() {}
    // Ends the components a test made, before the SDK goes.
    virtual void StopComponents() {}

    platformsim::GroupState& State() { return m_sim.Groups(); }

    platformsim::PlatformSim m_sim;
    platformsim::ServerRoleSim m_dms{kRoleLogin, 7001};
    platformsim::ServerRoleSim m_pes{kRoleLogin, 9001};
    platformsim::ServerRoleSim m_ads{CFLLoginRequest::kOperation, 8001};
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    GXM::CLoginOperation* m_init = nullptr;
    GXM::IDeviceInfoComponent* m_device = nullptr;
    InitSteps m_steps;
};

}  // namespace simtest
