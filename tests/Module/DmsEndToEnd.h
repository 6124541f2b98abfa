/*
 * Starts simulated CMS, DMS and ADS servers, builds a real entity against them and gathers the
 * answers of three facades in one log. SetUp tells the CMS simulator the addresses of the other
 * two, so the entity learns of them through the CMS as a client would. A test normally calls
 * LogInAndListDms first, which ends once the DMS has seen a log-in and a heartbeat, then sends
 * requests through a facade and waits for the answer by sequence number or type. TearDown takes
 * the client side down before the servers and turns any fault a simulator noted into a test
 * failure.
 */
#pragma once

// The DMS end-to-end fixture: the entity with its modules, the platform
// simulator playing the CMS and two server roles playing a DMS and an ADS.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Module/ServerMgrMdl.h"
#include "Src/IRWSDKAlarm.h"
#include "Src/IRWSDKAlarmBusiness.h"
#include "Src/IRWSDKGbt28181.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKIntelligent.h"
#include "Src/IRWSDKPrison.h"
#include "Src/IRWSDKPtz.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/GbtMsg.h"
#include "Src/msg/GetServerListMsg.h"
#include "Src/msg/IntelligentMsg.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "Src/msg/PtzMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUAlarm.h"
#include "cfl/client/CFLCUAlarmUpdate.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUControlOut.h"
#include "cfl/client/CFLCUDeviceStatus.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUGetIVSRule.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCUPoint.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUPtzNotify.h"
#include "cfl/client/CFLCUQueryAlarm.h"
#include "cfl/client/CFLCUQueryPersonCount.h"
#include "cfl/client/CFLCUSaveCruise.h"
#include "cfl/client/CFLCUStartQueryPersonCount.h"
#include "cfl/client/CFLCUStopQueryPersonCount.h"
#include "cfl/client/CFLLogin.h"
#include "cfl/client/CFLReportAlarm.h"
#include "cfl/client/CFLSetAlarmEnable.h"
#include "cfl/further/CFLCUControlAlarmHost.h"
#include "cfl/further/CFLCUControlDevBurner.h"
#include "cfl/further/CFLCUFocuseControl.h"
#include "cfl/further/CFLCUGetDevBurnerCDState.h"
#include "cfl/further/CFLCUGetDevBurnerInfo.h"
#include "cfl/further/CFLCUGetEncodePlan.h"
#include "cfl/further/CFLCUGetFocuseControlValue.h"
#include "cfl/further/CFLCUGetPtzCfg.h"
#include "cfl/further/CFLCUSetDevBurnerInfo.h"
#include "cfl/further/CFLCUSetEncodePlan.h"
#include "cfl/further/CFLCUSetPtzCfg.h"
#include "cfl/further/CFLOption.h"
#include "cfl/further/CFLTransferAlarm.h"
#include "cfl/server/CFLCUConIntelliTracler.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"

namespace dmstest {

using namespace RWSdk;
using rwsdktest::Answer;
using rwsdktest::AnswerLog;

// The operation numbers come from the request classes, so the simulators count exactly what the
// modules send. The two session ids differ, so a session id shows which server granted it.
const uint32_t kLoginOp = CFLCUConnectToDMSRequest::kOperation;
const uint32_t kPtzOp = CFLCUPtzRequest::kOperation;
const uint32_t kDevDmsOp = CFLCUGetDevDmsRequest::kOperation;
const uint32_t kHeartbeatOp = CFLCUHeartBeatRequest::kOperation;
const uint32_t kDmsSession = 7001;
const uint32_t kAdsLoginOp = CFLLoginRequest::kOperation;
const uint32_t kAlarmEnableOp = CFLSetAlarmEnableRequest::kOperation;
const uint32_t kAdsSession = 8001;

class DmsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The simulators start first because their port and addresses are handed out further down
        // and must exist by then.
        ASSERT_EQ(0, m_cmsSim.Start());
        ASSERT_EQ(0, m_dmsSim.Start());
        ASSERT_EQ(0, m_adsSim.Start());
        m_cmsSim.SetUser("admin", "s3cret-Pa55");
        m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        m_ptz = dynamic_cast<IRWSDKPtz*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_PTZ));
        ASSERT_NE(nullptr, m_general);
        ASSERT_NE(nullptr, m_ptz);
        m_alarm = dynamic_cast<IRWSDKAlarm*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_ALARM));
        ASSERT_NE(nullptr, m_alarm);
        // One log serves all three facades, so a wait finds an answer whichever facade delivers
        // it. TearDown must remove the same pairs of function and pointer.
        ASSERT_EQ(0, m_general->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        ASSERT_EQ(0, m_ptz->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        ASSERT_EQ(0, m_alarm->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        m_mgr = dynamic_cast<ServerMgrMdl*>(m_entity->GetModule(RWSDK_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, m_mgr);
        // Set before the DMS list is fetched, so the periods are in place when the first DMS
        // session begins.
        m_mgr->SetDmsPeriods(200, 200);
        // The device tree is put straight into the parser; this fixture does not download one from
        // the CMS.
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
        // Type 4 must match the server type LogInAndListDms asks for, or the DMS would not be in
        // the list it gets.
        m_cmsSim.SetServers(4, {{"dms-1", m_dmsSim.Address()}});
        m_cmsSim.SetServers(16, {{"ads-1", m_adsSim.Address()}});
        m_cmsSim.SetDeviceDms("DEV1", "dms-1", m_dmsSim.Address());
    }
    // The order matters: first no more callbacks into m_log, then the entity goes while its
    // servers still run, then the servers stop. The facade pointers are used only before the
    // entity is reset.
    void TearDown() override
    {
        m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_ptz->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_alarm->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_dmsSim.Stop();
        m_adsSim.Stop();
        m_cmsSim.Stop();
        // Read after the shutdown, so that faults noted up to the end count too.
        for (const std::string& failure : m_cmsSim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
        for (const std::string& failure : m_dmsSim.Failures())
            ADD_FAILURE() << "DMS simulator: " << failure;
        for (const std::string& failure : m_adsSim.Failures())
            ADD_FAILURE() << "ADS simulator: " << failure;
    }

    // Logs in to the CMS and has it fetch the DMS list for the server
    // manager, as it does after the first device tree.
    void LogInAndListDms()
    {
        int pre = m_general->PreLogin("127.0.0.1", m_cmsSim.Port(), "admin");
        ASSERT_GT(pre, 0);
        // The pre-login is expected to end with CMS status 443, delivered as the base plus the
        // status, and not with 0. The log-in with the password follows it.
        ASSERT_EQ(RWSDK_RET_CMS_STATUS_BASE + 443, m_log.WaitSeq(pre).result);
        int seq = m_general->LoginWithEncryption("127.0.0.1", m_cmsSim.Port(), "admin", "s3cret-Pa55");
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, WaitResult(seq));
        wbl::DRefPtr<RWSDKMessage> list(new RWSDKMessage(RWSDK_CMD_GET_SERVER_LIST));
        list->Payload<GetServerListMsg>()->m_nServerType = 4;
        // Posted in the name of the server manager, so the list goes to it and not to a facade.
        // The log-in awaited next is the sign that it arrived.
        ASSERT_EQ(0, PostMsg(m_mgr, list.get(), m_entity->GetModule(RWSDK_MDL_CMS), false));
        ASSERT_TRUE(m_dmsSim.WaitForCount(kLoginOp, 1));
        // Heartbeats go only to a session whose log-in answer has arrived.
        ASSERT_TRUE(m_dmsSim.WaitForCount(kHeartbeatOp, 1));
    }

    // The result of the answer with that sequence number; -999 after 30 s.
    int WaitResult(int seq, int typeId = 0)
    {
        // Keeps this value if nothing matches, so a caller that expects 0 fails after the wait
        // instead of passing.
        int result = -999;
        m_log.WaitUntil([&](const std::vector<Answer>& all) {
            for (const Answer& a : all)
                if (a.sequence == seq && (typeId == 0 || a.typeId == typeId)) {
                    result = a.result;
                    return true;
                }
            return false;
        });
        return result;
    }
    bool WaitType(int typeId, size_t count, Answer* last = nullptr)
    {
        // The whole log is searched, so answers that came before the call count too. With three of
        // the type logged and a count of 2, last ends up holding the third.
        return m_log.WaitUntil([&](const std::vector<Answer>& all) {
            // Starts from zero on each pass, because the predicate walks the full log again every
            // time it runs.
            size_t n = 0;
            for (const Answer& a : all)
                if (a.typeId == typeId) {
                    ++n;
                    if (last)
                        *last = a;
                }
            return n >= count;
        });
    }
    // A PTZ command that the DMS is logged in for; its answer's result.
    int Ptz(const char* channel)
    {
        int seq = m_ptz->PtzDirection(3, channel, 5, 0, "");
        // EXPECT and not ASSERT, since a fatal assertion can only stand in a function returning
        // void.
        EXPECT_GT(seq, 0);
        return WaitResult(seq);
    }

    platformsim::PlatformSim m_cmsSim;
    // Each role is given the operation that logs in to it and the session it grants.
    platformsim::ServerRoleSim m_dmsSim{kLoginOp, kDmsSession};
    platformsim::ServerRoleSim m_adsSim{kAdsLoginOp, kAdsSession};
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    IRWSDKGeneral* m_general = nullptr;
    IRWSDKPtz* m_ptz = nullptr;
    IRWSDKAlarm* m_alarm = nullptr;
    ServerMgrMdl* m_mgr = nullptr;
    // Registered by address as callback data, so it must outlive the registrations.
    AnswerLog m_log;
};

}  // namespace dmstest
