/*
 * Runs a real client entity against two simulators in one process, as the base for tests that log
 * in, push packets and check answers. SetUp starts the simulators, tells the CMS one where the PCS
 * listens, and hangs two callbacks on each module in kFuncs. LogIn then drives the login and
 * returns once the PCS side has counted a login and a heartbeat. Answers reach the test through
 * m_log, so the waits look there. m_mutex guards m_users, and m_inspectMutex guards m_inspect.
 * TearDown unregisters the callbacks, drops the entity, stops the simulators and then reports
 * their failures.
 */
#pragma once

// The checkpoint server's module end to end: the CMS simulator names a PCS
// played by a server role, the entity logs in and the module logs in to the
// PCS by itself.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "DGP/DeviceInfo.h"
#include "Module/PCSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKFuncBase.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"

namespace pcstest {

const uint32_t kLoginOp = CFLCULoginRequest::kOperation;

class PcsEndToEnd : public ::testing::Test {
protected:
    using Inspect = std::function<void(RWSdk::RWSDKCBMessage*)>;

    // SetUp registers on these modules and TearDown unregisters from the same list, so an id added
    // here must be one for which GetFuncMdl returns a module.
    static constexpr int kFuncs[] = {RWSdk::RWSDK_FUNC_MDL_GENERAL, RWSdk::RWSDK_FUNC_MDL_PTZ,
                                     RWSdk::RWSDK_FUNC_MDL_BAY, RWSdk::RWSDK_FUNC_MDL_SERVERINFO};

    void SetUp() override
    {
        // Both simulators start before anything else because SetServers below needs the PCS
        // address.
        ASSERT_EQ(0, m_cmsSim.Start());
        ASSERT_EQ(0, m_pcsSim.Start());
        m_pcsSim.SetHandler(kLoginOp, [this](CFLMessage* request) {
            auto* login = dynamic_cast<CFLCULoginRequest*>(request);
            if (login) {
                std::lock_guard<std::mutex> g(m_mutex);
                // Stored as user, slash, password, so that a test can compare one login with one
                // string.
                m_users.push_back(std::string(login->m_szUsername) + "/" + login->m_szPassword);
            }
            auto* answer =
                dynamic_cast<CFLCULoginResponse*>(CFLMessage::CreateResponseFor(request, 200, "OK"));
            if (answer)
                answer->m_nExpires = 1;  // heartbeats every 250 ms
            return static_cast<CFLMessageResponse*>(answer);
        });
        m_cmsSim.SetUser("admin", "s3cret-Pa55");
        m_cmsSim.SetServers(12, {{"pcs-1", m_pcsSim.Address()}});
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        // The cast gives null for a module of another type as well as for none. m_pcs and
        // m_general are borrowed pointers, to be used only while m_entity lives.
        m_pcs = dynamic_cast<RWSdk::PCSClientMdl*>(m_entity->GetModule(RWSdk::RWSDK_MDL_PCS));
        ASSERT_NE(nullptr, m_pcs);
        m_pcs->SetReconnectPeriodMs(200);
        m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        for (int func : kFuncs) {
            // The inspector runs first: once the log has an answer, it was inspected.
            ASSERT_EQ(0, m_entity->GetFuncMdl(func)->AddCallbackInfo(OnInspect, this));
            ASSERT_EQ(0, m_entity->GetFuncMdl(func)->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log));
        }
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
    }
    void TearDown() override
    {
        // The callbacks hold pointers to m_log and to this fixture, so they come off while the
        // modules still exist.
        for (int func : kFuncs) {
            m_entity->GetFuncMdl(func)->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
            m_entity->GetFuncMdl(func)->DelCallbackInfo(OnInspect, this);
        }
        m_entity.reset();
        m_pcsSim.Stop();
        m_cmsSim.Stop();
        // ADD_FAILURE does not return, so the loops list all failures of both simulators.
        for (const std::string& failure : m_cmsSim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
        for (const std::string& failure : m_pcsSim.Failures())
            ADD_FAILURE() << "PCS simulator: " << failure;
    }
    // A failed ASSERT leaves only this method; the calling test runs on unless it checks
    // HasFatalFailure().
    void LogIn()
    {
        int pre = m_general->PreLogin("127.0.0.1", m_cmsSim.Port(), "admin");
        ASSERT_GT(pre, 0);
        m_log.WaitSeq(pre);
        int seq = m_general->LoginWithEncryption("127.0.0.1", m_cmsSim.Port(), "admin", "s3cret-Pa55");
        ASSERT_GT(seq, 0);
        // The answer is matched by its sequence number alone, whatever its result.
        ASSERT_TRUE(m_log.WaitUntil([&](const std::vector<rwsdktest::Answer>& all) {
            for (const rwsdktest::Answer& a : all)
                if (a.sequence == seq)
                    return true;
            return false;
        }));
        // The PCS login is started by the module, not by this call, so its arrival has to be
        // waited for separately.
        ASSERT_TRUE(m_pcsSim.WaitForCount(kLoginOp, 1));
        ASSERT_TRUE(m_pcsSim.WaitForCount(CFLCUHeartBeatRequest::kOperation, 1));
    }
    // A checkpoint device of department G1 in the organisation, on line; its id in device.
    void AddCheckpoint(std::string& device)
    {
        // The id goes out through a parameter because ASSERT needs a function that returns void.
        DGP::DeviceInfo checkpoint;
        checkpoint.m_nDevType = 501;
        ASSERT_EQ(0, m_entity->GetGroupParser(2)->AddDevice(&checkpoint, device));
        ASSERT_GE(m_entity->GetGroupParser(2)->AddDepMember("G1", 1, device.c_str()), 0);
    }
    // A bay of that device with the given rights; its id.
    std::string AddBay(const std::string& device, int index, int rights)
    {
        DGP::BayChannelInfo lane;
        lane.m_nRight = rights;
        // Device "D" with index 3 gives "D$1$0$3". The id is returned even when AddChannel fails,
        // since EXPECT only records that.
        const std::string id = device + "$1$0$" + std::to_string(index);
        EXPECT_EQ(0, m_entity->GetGroupParser(2)->AddChannel(id.c_str(), device.c_str(), lane));
        return id;
    }
    // Counts over the whole log, not from the time of the call: to wait for a second answer of one
    // type, pass 2.
    bool WaitType(int typeId, size_t count)
    {
        return m_log.WaitUntil([&](const std::vector<rwsdktest::Answer>& all) {
            size_t n = 0;
            for (const rwsdktest::Answer& a : all)
                n += a.typeId == typeId ? 1 : 0;
            return n >= count;
        });
    }
    // Runs on the callback thread for every payload delivered from now on.
    void SetInspect(Inspect inspect)
    {
        // The lock is also held while an inspector runs, so after this returns the previous one is
        // no longer running. Calling this from inside an inspector would deadlock.
        std::lock_guard<std::mutex> g(m_inspectMutex);
        m_inspect = std::move(inspect);
    }
    static int OnInspect(int, RWSdk::RWSDKCBMessage* payload, void* user)
    {
        auto* self = static_cast<PcsEndToEnd*>(user);
        std::lock_guard<std::mutex> g(self->m_inspectMutex);
        if (self->m_inspect && payload)
            self->m_inspect(payload);
        return 0;
    }
    // Pushes a packet made by the test to the module.
    int Push(CFLMessage* packet)
    {
        // The reference taken here covers just the push. After Release the caller may touch the
        // packet only if it holds a reference of its own.
        packet->AddRef();
        int n = m_pcsSim.Push(packet);
        packet->Release();
        return n;
    }

    platformsim::PlatformSim m_cmsSim;
    platformsim::ServerRoleSim m_pcsSim{kLoginOp, 6001};
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::PCSClientMdl* m_pcs = nullptr;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    rwsdktest::AnswerLog m_log;
    std::mutex m_mutex;
    std::vector<std::string> m_users;
    std::mutex m_inspectMutex;
    Inspect m_inspect;
};

}  // namespace pcstest
