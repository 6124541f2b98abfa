// The server manager and the DMS module end to end: the PTZ facade, the
// module threads, TCP, the platform simulator playing the central server
// and a second simulator playing the device management server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Module/ServerMgrMdl.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPtz.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/GetServerListMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUDeviceStatus.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUPtzNotify.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"

using namespace RWSdk;
using rwsdktest::Answer;
using rwsdktest::AnswerLog;

namespace {

const uint32_t kLoginOp = CFLCUConnectToDMSRequest::kOperation;
const uint32_t kPtzOp = CFLCUPtzRequest::kOperation;
const uint32_t kDevDmsOp = CFLCUGetDevDmsRequest::kOperation;
const uint32_t kHeartbeatOp = CFLCUHeartBeatRequest::kOperation;
const uint32_t kDmsSession = 7001;

class DmsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_cmsSim.Start());
        ASSERT_EQ(0, m_dmsSim.Start());
        m_cmsSim.SetUser("admin", "s3cret-Pa55");
        m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        m_ptz = dynamic_cast<IRWSDKPtz*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_PTZ));
        ASSERT_NE(nullptr, m_general);
        ASSERT_NE(nullptr, m_ptz);
        ASSERT_EQ(0, m_general->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        ASSERT_EQ(0, m_ptz->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        m_mgr = dynamic_cast<ServerMgrMdl*>(m_entity->GetModule(RWSDK_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, m_mgr);
        m_mgr->SetDmsPeriods(200, 200);
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
        m_cmsSim.SetServers(4, {{"dms-1", m_dmsSim.Address()}});
        m_cmsSim.SetDeviceDms("DEV1", "dms-1", m_dmsSim.Address());
    }
    void TearDown() override
    {
        m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_ptz->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_dmsSim.Stop();
        m_cmsSim.Stop();
        for (const std::string& failure : m_cmsSim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
        for (const std::string& failure : m_dmsSim.Failures())
            ADD_FAILURE() << "DMS simulator: " << failure;
    }

    // Logs in to the CMS and has it fetch the DMS list for the server
    // manager, as it does after the first device tree.
    void LogInAndListDms()
    {
        int pre = m_general->PreLogin("127.0.0.1", m_cmsSim.Port(), "admin");
        ASSERT_GT(pre, 0);
        ASSERT_EQ(RWSDK_RET_CMS_STATUS_BASE + 443, m_log.WaitSeq(pre).result);
        int seq = m_general->LoginWithEncryption("127.0.0.1", m_cmsSim.Port(), "admin", "s3cret-Pa55");
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, WaitResult(seq));
        wbl::DRefPtr<RWSDKMessage> list(new RWSDKMessage(RWSDK_CMD_GET_SERVER_LIST));
        list->Payload<GetServerListMsg>()->m_nServerType = 4;
        ASSERT_EQ(0, PostMsg(m_mgr, list.get(), m_entity->GetModule(RWSDK_MDL_CMS), false));
        ASSERT_TRUE(m_dmsSim.WaitForCount(kLoginOp, 1));
    }

    // The result of the answer with that sequence number; -999 after 30 s.
    int WaitResult(int seq, int typeId = 0)
    {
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
        return m_log.WaitUntil([&](const std::vector<Answer>& all) {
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
        EXPECT_GT(seq, 0);
        return WaitResult(seq);
    }

    platformsim::PlatformSim m_cmsSim;
    platformsim::ServerRoleSim m_dmsSim{kLoginOp, kDmsSession};
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    IRWSDKGeneral* m_general = nullptr;
    IRWSDKPtz* m_ptz = nullptr;
    ServerMgrMdl* m_mgr = nullptr;
    AnswerLog m_log;
};

TEST_F(DmsEndToEnd, APtzCommandFindsItsServerLogsInAndIsAnswered)
{
    m_dmsSim.SetHandler(kPtzOp, [](CFLMessage* request) {
        auto* ptz = dynamic_cast<CFLCUPtzRequest*>(request);
        EXPECT_NE(nullptr, ptz);
        if (ptz) {
            EXPECT_STREQ("DEV1", ptz->m_szId);
            EXPECT_EQ(1u, ptz->m_nChannelNo);
            EXPECT_EQ(3, ptz->m_nDirect);
            EXPECT_EQ(5, ptz->m_nStepX);
            EXPECT_EQ(5, ptz->m_nStepY);
            EXPECT_EQ(1u, ptz->m_nExtend);
        }
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogInAndListDms();
    EXPECT_EQ(0, Ptz("DEV1$1$0$1"));
    // The second command uses the cache: no second question to the CMS.
    EXPECT_EQ(0, Ptz("DEV1$1$0$1"));
    EXPECT_EQ(1, m_cmsSim.CountOf(kDevDmsOp));
    EXPECT_EQ(2, m_dmsSim.CountOf(kPtzOp));
    // Every request after the log-in carried its session (the simulator checks).
    for (const auto& seen : m_dmsSim.Requests())
        if (seen.operation == kPtzOp)
            EXPECT_EQ(kDmsSession, seen.session);
    EXPECT_EQ(1u, m_mgr->DmsModuleCount());
}

TEST_F(DmsEndToEnd, RequestsBeforeTheCmsAnswersShareOneQuestion)
{
    LogInAndListDms();
    m_cmsSim.SetDelayMs(kDevDmsOp, 500);
    int a = m_ptz->PtzDirection(1, "DEV1$1$0$1", 1, 0, "");
    int b = m_ptz->PtzDirection(2, "DEV1$1$0$1", 1, 0, "");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(0, WaitResult(a));
    EXPECT_EQ(0, WaitResult(b));
    EXPECT_EQ(1, m_cmsSim.CountOf(kDevDmsOp));
}

TEST_F(DmsEndToEnd, ErrorStatusesAreMappedAndUnknownChannelsSendNothing)
{
    LogInAndListDms();
    const struct {
        int status;
        int result;
    } cases[] = {{421, RWSDK_RET_DMS_STATUS_BASE + 421},
                 {401, RWSDK_RET_DMS_STATUS_BASE + 401},
                 {524, RWSDK_RET_DMS_STATUS_BASE + 524},
                 {404, RWSDK_RET_DMS_RET_ERROR}};
    for (const auto& c : cases) {
        m_dmsSim.SetStatus(kPtzOp, c.status);
        EXPECT_EQ(c.result, Ptz("DEV1$1$0$1")) << c.status;
    }
    const int sent = m_dmsSim.CountOf(kPtzOp);
    // A channel of the device that the organisation does not hold.
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, Ptz("DEV1$1$0$9"));
    EXPECT_EQ(sent, m_dmsSim.CountOf(kPtzOp));
}

TEST_F(DmsEndToEnd, ADeviceWithoutAServerFailsWithNoSession)
{
    LogInAndListDms();
    // The CMS names no server for DEV2.
    EXPECT_EQ(RWSDK_RET_DMSSESSION_NOT_FOUND, Ptz("DEV2$1$0$1"));
    EXPECT_EQ(0, m_dmsSim.CountOf(kPtzOp));
}

TEST_F(DmsEndToEnd, HeartbeatsGoOutOnTheLoggedInSession)
{
    LogInAndListDms();
    ASSERT_TRUE(m_dmsSim.WaitForCount(kHeartbeatOp, 2));
    for (const auto& seen : m_dmsSim.Requests())
        if (seen.operation == kHeartbeatOp)
            EXPECT_EQ(kDmsSession, seen.session);
}

TEST_F(DmsEndToEnd, ALostServerIsReportedReconnectedAndServesAgain)
{
    LogInAndListDms();
    ASSERT_EQ(0, Ptz("DEV1$1$0$1"));
    m_dmsSim.DropConnections();
    ASSERT_TRUE(WaitType(RWSDK_CMD_DIS_CONNECT_TO_DMS, 1));
    ASSERT_TRUE(m_dmsSim.WaitForCount(kLoginOp, 2));
    // The loss emptied the cache of that server: the device is asked again.
    int result = -1;
    for (int i = 0; i < 100 && result != 0; ++i) {
        result = Ptz("DEV1$1$0$1");
        if (result != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(0, result);
    EXPECT_GE(m_cmsSim.CountOf(kDevDmsOp), 2);
}

TEST_F(DmsEndToEnd, PushesBecomeNotificationsAndThePtzNoticeIsAnswered)
{
    LogInAndListDms();
    ASSERT_EQ(0, Ptz("DEV1$1$0$1"));  // the session is online
    auto* status = new CFLCUDeviceStatusRequest;
    status->AddRef();
    snprintf(status->m_szDevId, sizeof status->m_szDevId, "DEV1");
    status->m_nStatus = 3;
    ASSERT_EQ(1, m_dmsSim.Push(status));
    status->Release();
    Answer got;
    ASSERT_TRUE(WaitType(RWSDK_CMD_DEV_STATUS_NOTIFY, 1, &got));
    EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, got.kind);

    auto* notice = new CFLCUPtzNotifyRequest;
    notice->AddRef();
    snprintf(notice->m_szId, sizeof notice->m_szId, "DEV1");
    snprintf(notice->m_szClientName, sizeof notice->m_szClientName, "operator");
    notice->m_nSequence = 77;
    ASSERT_EQ(1, m_dmsSim.Push(notice));
    notice->Release();
    ASSERT_TRUE(WaitType(RWSDK_CMD_PTZ_NOTIFY, 1));
    ASSERT_TRUE(m_dmsSim.WaitForCount(CFLCUPtzNotifyRequest::kOperation, 1));
}

TEST_F(DmsEndToEnd, StoppingTheManagerAnswersWaitingRequests)
{
    LogInAndListDms();
    ASSERT_EQ(0, Ptz("DEV1$1$0$1"));
    m_dmsSim.SetNoAnswer(kPtzOp, true);
    int seq = m_ptz->PtzDirection(3, "DEV1$1$0$1", 5, 0, "");
    ASSERT_GT(seq, 0);
    ASSERT_TRUE(m_dmsSim.WaitForCount(kPtzOp, 2));
    m_mgr->StopMdlMgr();
    EXPECT_EQ(RWSDK_RET_DMSSESSION_NOT_FOUND, WaitResult(seq));
    EXPECT_EQ(0u, m_mgr->DmsModuleCount());
}

}  // namespace
