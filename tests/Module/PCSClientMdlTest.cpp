// The checkpoint server's module end to end: the CMS names the PCS, the
// module logs in by itself, keeps the connection, reports device states and
// comes back after a loss.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include <chrono>
#include <memory>
#include <thread>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "DGP/DeviceInfo.h"
#include "Module/CPraserDevStatus.h"
#include "Module/PCSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "PcsEndToEnd.h"
#include "Src/IRWSDKBay.h"
#include "Src/IRWSDKFuncBase.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/PcsLoginMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCULogout.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLSubscribeTrafficFlow.h"
#include "cfl/server/CFLDeviceStatus.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"
#include "support/WaitUntil.h"

using namespace RWSdk;
using rwsdktest::Answer;
using rwsdktest::AnswerLog;

namespace {

using pcstest::kLoginOp;
using pcstest::PcsEndToEnd;

TEST_F(PcsEndToEnd, TheListedServerIsLoggedInWithoutCredentialsAndKeptAlive)
{
    LogIn();
    EXPECT_TRUE(m_pcs->IsPcsLogined());
    EXPECT_TRUE(m_pcs->IsPcsConfigured());
    // The batch status query went before the first heartbeat: with no
    // checkpoint device in the organisation nothing was asked.
    EXPECT_EQ(0, m_pcsSim.CountOf(CFLCUBatchGetStatusRequest::kOperation));
    std::lock_guard<std::mutex> g(m_mutex);
    EXPECT_EQ(std::vector<std::string>{"/"}, m_users);
}

TEST_F(PcsEndToEnd, TheHeartbeatTimerStartsOnceWithAQuarterOfTheExpiry)
{
    m_pcsSim.SetHandler(kLoginOp, [](CFLMessage* request) {
        auto* answer = dynamic_cast<CFLCULoginResponse*>(CFLMessage::CreateResponseFor(request, 200, "OK"));
        if (answer)
            answer->m_nExpires = 60;
        return static_cast<CFLMessageResponse*>(answer);
    });
    rwsdktest::LogCapture capture;
    auto loggedIn = [&] {
        kva_test::WaitUntil([&] { return m_pcs->IsPcsLogined(); }, 30000);
        return m_pcs->IsPcsLogined();
    };
    int pre = m_general->PreLogin("127.0.0.1", m_cmsSim.Port(), "admin");
    ASSERT_GT(pre, 0);
    m_log.WaitSeq(pre);
    ASSERT_GT(m_general->LoginWithEncryption("127.0.0.1", m_cmsSim.Port(), "admin", "s3cret-Pa55"), 0);
    ASSERT_TRUE(loggedIn());
    m_pcsSim.DropConnections();
    ASSERT_TRUE(m_pcsSim.WaitForCount(kLoginOp, 2));
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(WaitType(RWSDK_CMD_PCS_CLOSE, 1));
    int started = 0;
    for (const std::string& line : capture.Lines())
        if (line.find("PCSClientMdl::OnLoginResponse(), m_timerHeartBeat->SetTimer, id = ") !=
            std::string::npos) {
            ++started;
            EXPECT_NE(std::string::npos, line.find("ms=15000")) << line;
        }
    EXPECT_EQ(1, started) << "a second log-in answer leaves the running timer";
}

TEST_F(PcsEndToEnd, DeviceStatusPushesBecomeNotices)
{
    LogIn();
    auto* push = new CFLDeviceStatusRequest;
    push->AddRef();
    snprintf(push->m_szDevId, sizeof push->m_szDevId, "DEV1");
    push->m_nStatus = 1;
    ASSERT_EQ(1, m_pcsSim.Push(push));
    push->Release();
    ASSERT_TRUE(WaitType(RWSDK_CMD_DEV_STATUS_NOTIFY, 1));
    // The push is not answered.
    for (const auto& seen : m_pcsSim.Requests())
        EXPECT_NE(CFLDeviceStatusRequest::kOperation, seen.operation);
}

TEST_F(PcsEndToEnd, ALostConnectionIsReportedOnceAndLoggedInAgain)
{
    LogIn();
    m_pcsSim.DropConnections();
    ASSERT_TRUE(WaitType(RWSDK_CMD_PCS_CLOSE, 1));
    ASSERT_TRUE(m_pcsSim.WaitForCount(kLoginOp, 2));
    kva_test::WaitUntil([&] { return m_pcs->IsPcsLogined(); }, 30000);
    ASSERT_TRUE(m_pcs->IsPcsLogined());
    size_t closes = 0;
    for (const Answer& a : m_log.All())
        closes += a.typeId == RWSDK_CMD_PCS_CLOSE ? 1 : 0;
    EXPECT_EQ(1u, closes);
}

TEST_F(PcsEndToEnd, SubscriptionsAreAnsweredByTheirResultAndRenewedAfterEachLogIn)
{
    std::vector<std::string> sent;
    std::mutex sentMutex;
    m_pcsSim.SetHandler(CFLSubscribeTrafficFlowRequest::kOperation, [&](CFLMessage* request) {
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        auto* ask = dynamic_cast<CFLSubscribeTrafficFlowRequest*>(request);
        if (auto* answer = dynamic_cast<CFLSubscribeTrafficFlowResponse*>(made); answer && ask) {
            // The flow is taken, the area speed refused.
            answer->m_nResult = ask->m_nType == 0 ? 1 : 0;
            std::lock_guard<std::mutex> g(sentMutex);
            sent.push_back(std::to_string(ask->m_nType) + ":" + std::to_string(ask->m_nFlag1));
        }
        return made;
    });
    LogIn();
    auto* bay = dynamic_cast<IRWSDKBay*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_BAY));
    ASSERT_NE(nullptr, bay);
    EXPECT_EQ(0, m_log.WaitSeq(bay->SubscribeTrafficFlow(1)).result);
    EXPECT_EQ(-1, m_log.WaitSeq(bay->SubscribeAreaSpeedDetect(5)).result)
        << "a result other than 1 is a failure";
    m_pcsSim.DropConnections();
    ASSERT_TRUE(m_pcsSim.WaitForCount(kLoginOp, 2));
    ASSERT_TRUE(m_pcsSim.WaitForCount(CFLSubscribeTrafficFlowRequest::kOperation, 4));
    std::lock_guard<std::mutex> g(sentMutex);
    EXPECT_EQ((std::vector<std::string>{"0:1", "1:5", "0:1", "1:5"}), sent);
}

TEST_F(PcsEndToEnd, CheckpointStatusesAreAskedInOneDocumentAfterTheLogIn)
{
    DGP::DGroupParser* org = m_entity->GetGroupParser(2);
    DGP::DeviceInfo checkpoint;
    checkpoint.m_nDevType = 501;
    std::string code;
    ASSERT_EQ(0, org->AddDevice(&checkpoint, code));
    ASSERT_GE(org->AddDepMember("G1", 1, code.c_str()), 0);
    DGP::BayChannelInfo lane;
    const std::string laneId = code + "$1$0$0";
    ASSERT_EQ(0, org->AddChannel(laneId.c_str(), code.c_str(), lane));
    m_pcsSim.SetHandler(CFLCUBatchGetStatusRequest::kOperation, [&](CFLMessage* request) {
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        auto* answer = dynamic_cast<CFLCUBatchGetStatusResponse*>(made);
        CPraserDevStatus doc;
        // The device comes online, its lane goes offline.
        std::vector<DevStatusRecord> reply(2);
        snprintf(reply[0].szId, sizeof reply[0].szId, "%s", code.c_str());
        reply[0].nStatus = 1;
        snprintf(reply[1].szId, sizeof reply[1].szId, "%s", laneId.c_str());
        reply[1].nStatus = 0;
        std::vector<char> text(4096);
        int length = 0;
        if (answer && doc.BuildDevStatus(length, reply, text.data(), static_cast<int>(text.size())) == 0) {
            answer->SetData(static_cast<uint32_t>(length), text.data());
            if (answer->BuildBody() == 0)
                answer->Http().SetBody(answer->GetBody(), answer->GetBodyLen());
        }
        return made;
    });
    org->SetBayChannelStatus(laneId.c_str(), 1);
    LogIn();
    ASSERT_TRUE(m_log.WaitUntil([](const std::vector<Answer>& all) {
        for (const Answer& a : all)
            if (a.typeId == RWSDK_CMD_ORG_CHANGE)
                return true;
        return false;
    })) << "the refresh is told";
    // What the server was asked, read back from the body it received.
    std::vector<std::string> asked;
    for (const auto& seen : m_pcsSim.Requests()) {
        CFLCUBatchGetStatusRequest body;
        std::vector<DevStatusRecord> records;
        if (seen.operation != CFLCUBatchGetStatusRequest::kOperation ||
            body.ParseBody(static_cast<int32_t>(seen.body.size()), seen.body.c_str()) < 0)
            continue;
        CPraserDevStatus().ParseDevStatus(
            std::string(body.GetData() ? body.GetData() : "", body.GetCount()).c_str(), records);
        for (const auto& r : records)
            asked.push_back(std::string(r.szId) + ":" + std::to_string(r.nStatus));
    }
    EXPECT_EQ((std::vector<std::string>{code + ":2", laneId + ":2"}), asked);
    int status = 0;
    ASSERT_EQ(0, org->GetDeviceStatus(code.c_str(), &status));
    EXPECT_EQ(1, status);
    ASSERT_EQ(0, org->GetBayChannelStatus(laneId.c_str(), &status));
    EXPECT_EQ(2, status) << "a status 0 marks the lane offline";
}

// The ids a "batchGetStatus" request asked for, request by request.
std::vector<std::vector<std::string>> BatchesAsked(platformsim::ServerRoleSim& sim)
{
    std::vector<std::vector<std::string>> batches;
    for (const auto& seen : sim.Requests()) {
        CFLCUBatchGetStatusRequest body;
        std::vector<DevStatusRecord> records;
        if (seen.operation != CFLCUBatchGetStatusRequest::kOperation ||
            body.ParseBody(static_cast<int32_t>(seen.body.size()), seen.body.c_str()) < 0)
            continue;
        CPraserDevStatus().ParseDevStatus(
            std::string(body.GetData() ? body.GetData() : "", body.GetCount()).c_str(), records);
        batches.emplace_back();
        for (const auto& r : records)
            batches.back().push_back(r.szId);
    }
    return batches;
}

TEST_F(PcsEndToEnd, DevicesAddedOrMovedAreAskedFromTheLastTreeReceived)
{
    std::string first, second;
    AddCheckpoint(first);
    AddCheckpoint(second);
    const std::string lane1 = AddBay(first, 0, 0);
    const std::string lane2 = AddBay(second, 0, 0);
    // The last tree received holds only the second device.
    ASSERT_EQ(0, m_entity->GetGroupParser(1)->AddDepartment("001"));
    ASSERT_EQ(0, m_entity->GetGroupParser(1)->AddDevice(second.c_str(), 1));
    ASSERT_GE(m_entity->GetGroupParser(1)->AddDepMember("001", 1, second.c_str()), 0);
    LogIn();
    ASSERT_TRUE(m_pcsSim.WaitForCount(CFLCUBatchGetStatusRequest::kOperation, 1));
    const struct {
        int kind;
        std::vector<std::string> asked;
    } cases[] = {{1, {second, lane2}}, {2, {second, lane2}}, {4, {first, lane1, second, lane2}}};
    int count = 1;
    for (const auto& c : cases) {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
        msg->Payload<OrgChangeMsg>()->m_nChangeKind = c.kind;
        ASSERT_EQ(0, PostMsg(m_entity->GetCallbackQueue(), msg.get(), m_pcs, false));
        ASSERT_TRUE(m_pcsSim.WaitForCount(CFLCUBatchGetStatusRequest::kOperation, ++count));
        EXPECT_EQ(c.asked, BatchesAsked(m_pcsSim).back()) << "change kind " << c.kind;
    }
    EXPECT_EQ((std::vector<std::string>{first, lane1, second, lane2}), BatchesAsked(m_pcsSim).at(0))
        << "the log-in asks for every checkpoint";
}

TEST_F(PcsEndToEnd, ALogInRequestReceivesTheIdOfTheAnswer)
{
    m_pcsSim.SetHandler(kLoginOp, [](CFLMessage* request) {
        auto* answer = dynamic_cast<CFLCULoginResponse*>(CFLMessage::CreateResponseFor(request, 200, "OK"));
        if (answer) {
            answer->m_nExpires = 1;  // heartbeats every 250 ms
            answer->m_nUserId = 4321;
        }
        return static_cast<CFLMessageResponse*>(answer);
    });
    rwsdktest::Collected<uint32_t> ids;
    SetInspect([&](RWSDKCBMessage* payload) {
        if (auto* login = dynamic_cast<PcsLoginMsg*>(payload))
            ids.Add(login->m_nUserId);
    });
    LogIn();
    // Logged out, the module takes a log-in of the SDK user's on the same connection.
    wbl::DRefPtr<RWSDKMessage> out(new RWSDKMessage(RWSDK_CMD_PCS_LOGIN_OUT));
    ASSERT_EQ(0, PostMsg(m_entity->GetCallbackQueue(), out.get(), m_pcs, false));
    ASSERT_TRUE(m_pcsSim.WaitForCount(CFLCULogoutRequest::kOperation, 1));
    wbl::DRefPtr<RWSDKMessage> in(new RWSDKMessage(RWSDK_CMD_PCS_LOGIN));
    auto* login = in->Payload<PcsLoginMsg>();
    ASSERT_NE(nullptr, login);
    snprintf(login->m_szIpAddr, sizeof login->m_szIpAddr, "127.0.0.1");
    login->m_nPort = m_pcsSim.Port();
    ASSERT_EQ(0, PostMsg(m_entity->GetCallbackQueue(), in.get(), m_pcs, false));
    ASSERT_TRUE(ids.WaitCount(1));
    EXPECT_EQ(4321u, ids.All().at(0));
    SetInspect(nullptr);
}

// Without an alarm server module the video-alarm queries of the alarm
// business are answered 20 at once, with a log line.
TEST_F(PcsEndToEnd, VideoAlarmQueriesWithoutAnAlarmServerAreRefused)
{
    rwsdktest::LogCapture capture;
    LogIn();
    wbl::DRefPtr<rwsdktest::ScriptedModule> caller(new rwsdktest::ScriptedModule());
    caller->Start();
    IRWSDKModule* manager = m_entity->GetModule(RWSDK_MDL_SERVER_MGR);
    ASSERT_NE(nullptr, manager);
    for (int type : {RWSDK_CMD_TODAY_VIDEO_ALARM, RWSDK_CMD_VIDEO_ALARM_COUNT}) {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(type));
        ASSERT_EQ(0, PostMsg(caller.get(), msg.get(), manager, false));
    }
    ASSERT_TRUE(caller->WaitLog(2));
    for (const auto& seen : caller->Log())
        EXPECT_EQ(RWSDK_RET_ADSSESSION_NOT_FOUND, seen.result) << seen.typeId;
    EXPECT_TRUE(capture.Contains("[WSDK] RWSDK_CMD_VIDEOALARM_QUERY m_ADSClientMdlMap is Empty!"));
    caller->Stop();
}

TEST(PCSClientMdl, PcsStatusesMapToTheirCodes)
{
    const struct {
        int status;
        int result;
    } cases[] = {{404, 1006404},
                 {406, 1006406},
                 {710, 1006710},
                 {713, 1006713},
                 {714, 1006714},
                 {715, 1006715},
                 {500, RWSDK_RET_PCS_RET_ERROR},
                 {401, RWSDK_RET_PCS_RET_ERROR}};
    for (const auto& c : cases)
        EXPECT_EQ(c.result, PCSClientMdl::MapErrorStatus(c.status)) << c.status;
}

}  // namespace
