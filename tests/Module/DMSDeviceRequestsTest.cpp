// PTZ positioning, remote snapshots, the burners' disc header and record
// plans, end to end from the facades to the DMS role of the simulator.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DmsEndToEnd.h"
#include "Src/IRWSDKExtra_M.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "cfl/CFLJsonBody.h"
#include "cfl/client/CFLCUSit.h"
#include "cfl/client/CFLCUSnap.h"
#include "cfl/further/CFLCUSetBurnRecordStatus.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "support/WaitUntil.h"

namespace dmstest {
namespace {

class DmsDeviceRequests : public DmsEndToEnd {
protected:
    void SetUp() override
    {
        DmsEndToEnd::SetUp();
        m_extra = dynamic_cast<IRWSDKExtra_M*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_EXTRA_M));
        m_prison = dynamic_cast<IRWSDKPrison*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_PRISON));
        ASSERT_NE(nullptr, m_extra);
        ASSERT_NE(nullptr, m_prison);
        // The plan reader goes first: once the log has the answer, it was read.
        ASSERT_EQ(0, m_extra->AddCallbackInfo(OnPlan, this));
        ASSERT_EQ(0, m_extra->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        ASSERT_EQ(0, m_prison->AddCallbackInfo(OnPlan, this));
        ASSERT_EQ(0, m_prison->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
    }
    void TearDown() override
    {
        m_extra->DelCallbackInfo(OnPlan, this);
        m_extra->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_prison->DelCallbackInfo(OnPlan, this);
        m_prison->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        DmsEndToEnd::TearDown();
    }
    static int OnPlan(int, RWSDKCBMessage* p, void* user)
    {
        if (auto* plan = dynamic_cast<DevRecordTimeRangeMsg*>(p)) {
            auto* self = static_cast<DmsDeviceRequests*>(user);
            std::lock_guard<std::mutex> g(self->m_mutex);
            self->m_plans.push_back(std::string(plan->m_szDeviceId2) + " " + std::to_string(plan->m_nValue) +
                                    " " + plan->m_szAnswer);
        }
        if (auto* burn = dynamic_cast<GetBurnStatusNotifyMsg*>(p)) {
            auto* self = static_cast<DmsDeviceRequests*>(user);
            std::lock_guard<std::mutex> g(self->m_mutex);
            self->m_burns.push_back(std::string(burn->m_szBurnDeviceId) + " " + burn->m_szStatus + " " +
                                    std::to_string(burn->m_nReserved));
        }
        return 0;
    }
    // The JSON bodies the DMS received in "generalJsonForDMS".
    std::vector<wbl::Json::Value> JsonSeen()
    {
        std::vector<wbl::Json::Value> all;
        for (const auto& r : m_dmsSim.Requests()) {
            if (r.operation != CFLDMSGeneralJsonRequest::kOperation)
                continue;
            wbl::Json::Value v;
            wbl::Json::CharReaderBuilder builder;
            std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
            reader->parse(r.body.data(), r.body.data() + r.body.size(), &v, nullptr);
            all.push_back(v);
        }
        return all;
    }

    IRWSDKExtra_M* m_extra = nullptr;
    IRWSDKPrison* m_prison = nullptr;
    std::mutex m_mutex;
    std::vector<std::string> m_plans;
    std::vector<std::string> m_burns;
};

TEST_F(DmsDeviceRequests, PositioningGoesToTheChannelsDeviceWithItsPoint)
{
    std::vector<std::string> sits;
    m_dmsSim.SetHandler(CFLCUSitRequest::kOperation, [&](CFLMessage* request) {
        if (auto* sit = dynamic_cast<CFLCUSitRequest*>(request))
            sits.push_back(std::string(sit->m_szDevId) + " " + std::to_string(sit->m_nChannelNo) + " " +
                           std::to_string(sit->m_nPointX) + "," + std::to_string(sit->m_nPointY) + "," +
                           std::to_string(sit->m_nPointZ) + " " + std::to_string(sit->m_nExtend) + " " +
                           sit->m_szSn);
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_ptz->PtzSit("DEV1$1$0$1", -40, 25, 3, 7, "SN-9")));
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, WaitResult(m_ptz->PtzSit("DEV1$1$0$77", 1, 1, 1, 1, "")));
    EXPECT_EQ(std::vector<std::string>{"DEV1 1 -40,25,3 7 SN-9"}, sits) << "an unknown channel sends nothing";
}

TEST_F(DmsDeviceRequests, ARemoteSnapshotAsksTheDeviceOfTheChannel)
{
    std::vector<std::string> snaps;
    m_dmsSim.SetHandler(CFLCUSnapRequest::kOperation, [&](CFLMessage* request) {
        if (auto* snap = dynamic_cast<CFLCUSnapRequest*>(request))
            snaps.push_back(std::string(snap->m_szId) + " " + std::to_string(snap->m_nChannelNo));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_extra->RemoteDeviceSnap("DEV1$1$0$1", "/tmp/")));
    EXPECT_EQ(std::vector<std::string>{"DEV1 1"}, snaps);
}

TEST_F(DmsDeviceRequests, TheDiscHeaderTravelsAsTheBurnerInformationDocument)
{
    CFLCUSetDevBurnerInfoRequest seen;
    m_dmsSim.SetHandler(CFLCUSetDevBurnerInfoRequest::kOperation, [&](CFLMessage* request) {
        const std::string body(request->Http().m_body, static_cast<size_t>(request->Http().m_nBodyLength));
        EXPECT_EQ(0, seen.ParseBody(body.c_str(), static_cast<int32_t>(body.size()))) << body;
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogInAndListDms();
    BurnerHeaderRecord header = {};
    BurnerLabelRecord labels = {};
    snprintf(header.szDeviceId, sizeof header.szDeviceId, "DEV1");
    snprintf(header.szText1, sizeof header.szText1, "case-17");
    snprintf(header.szText2, sizeof header.szText2, "Theft");
    header.nNumber = 42;
    for (int i = 0; i < 6; ++i)
        snprintf(header.szText3[i], sizeof header.szText3[i], "t3-%d", i);
    snprintf(header.szText4, sizeof header.szText4, "disk-2");
    snprintf(header.szText5, sizeof header.szText5, "note");
    header.nBytes[0] = 1;
    header.nBytes[2] = 1;
    header.nValue = 8;
    for (int i = 0; i < 20; ++i)
        snprintf(labels.szLabel[i], sizeof labels.szLabel[i], "L%d", i);
    EXPECT_EQ(0, WaitResult(m_prison->SetDevBurnerHeader(&header, &labels)));
    EXPECT_STREQ("DEV1", seen.m_szDeviceId);
    EXPECT_STREQ("case-17", seen.m_szCaseNo);
    EXPECT_STREQ("Theft", seen.m_szCaseName);
    EXPECT_STREQ("t3-3", seen.m_szRelatedMan);
    EXPECT_STREQ("disk-2", seen.m_szDiskNo);
    EXPECT_EQ(1, seen.m_bCustomCase);
    EXPECT_EQ(1, seen.m_bDataCheckOsdEn);
    EXPECT_EQ(0, seen.m_bAttachFileEn);
    EXPECT_EQ(1, seen.m_bMultiBurnerCheck);
    EXPECT_EQ(8u, seen.m_nSpeed);
    std::vector<std::string> lines;
    for (const CFLBurnerCase& c : seen.m_cases)
        lines.push_back(std::string(c.title) + "=" + c.content);
    EXPECT_EQ((std::vector<std::string>{"L2=42", "L1=Theft", "L3=t3-0", "L4=t3-1", "L5=t3-2", "L6=t3-3",
                                        "L7=t3-4", "L8=t3-5", "L17=disk-2", "L18=note"}),
              lines);
}

TEST_F(DmsDeviceRequests, RecordPlansAreReadAndWrittenAndTheirAnswersReachTheCaller)
{
    m_dmsSim.SetHandler(CFLDMSGeneralJsonRequest::kOperation,
                        [&](CFLMessage* request) -> CFLMessageResponse* {
                            CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
                            const std::string text =
                                R"({"_head":{"devId":"DEV1","cmd":"M_GetRecordPlan"},"common":{"chId":9},)"
                                R"("response":{"sdkcfg":{"week":[1,2],"on":true}}})";
                            answer->Http().SetBody(text.data(), static_cast<int32_t>(text.size()));
                            return answer;
                        });
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_extra->GetDevConfigInfo("DEV1", RWSDK_CMD_DEV_RECORD_TIME_RANGE, 9)));
    {
        std::lock_guard<std::mutex> g(m_mutex);
        EXPECT_EQ(std::vector<std::string>{R"(DEV1 9 {"on":true,"week":[1,2]})"}, m_plans);
    }
    EXPECT_EQ(0, WaitResult(m_extra->SaveDevAllConfigInfo("DEV1", 1053, R"({"week":[3]})", 4)));
    EXPECT_EQ(-1, WaitResult(m_extra->SaveDevAllConfigInfo("DEV1", 1053, "{not json", 4)))
        << "nothing is sent for a plan that is not JSON";
    const std::vector<wbl::Json::Value> sent = JsonSeen();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ("M_GetRecordPlan", sent[0]["_head"]["cmd"].asString());
    EXPECT_EQ("DEV1", sent[0]["_head"]["devId"].asString());
    EXPECT_EQ(9, sent[0]["common"]["chId"].asInt());
    EXPECT_EQ("M_SetRecordPlan", sent[1]["_head"]["cmd"].asString());
    EXPECT_EQ(4, sent[1]["common"]["chId"].asInt());
    EXPECT_EQ(3, sent[1]["request"]["week"][0].asInt());
}

// Until its log-in is answered a server is pending: a request naming it is
// answered 19 at once and nothing reaches the server.
TEST_F(DmsEndToEnd, ARequestForAServerNotYetLoggedInIsAnswered19)
{
    m_dmsSim.SetNoAnswer(kLoginOp, true);
    int pre = m_general->PreLogin("127.0.0.1", m_cmsSim.Port(), "admin");
    ASSERT_GT(pre, 0);
    m_log.WaitSeq(pre);
    ASSERT_EQ(
        0, WaitResult(m_general->LoginWithEncryption("127.0.0.1", m_cmsSim.Port(), "admin", "s3cret-Pa55")));
    wbl::DRefPtr<RWSDKMessage> list(new RWSDKMessage(RWSDK_CMD_GET_SERVER_LIST));
    list->Payload<GetServerListMsg>()->m_nServerType = 4;
    ASSERT_EQ(0, PostMsg(m_mgr, list.get(), m_entity->GetModule(RWSDK_MDL_CMS), false));
    ASSERT_TRUE(m_dmsSim.WaitForCount(kLoginOp, 1));
    EXPECT_EQ(RWSDK_RET_DMSSESSION_NOT_FOUND, Ptz("DEV1$1$0$1"));
    EXPECT_EQ(0, m_dmsSim.CountOf(kPtzOp));
}

TEST_F(DmsEndToEnd, TheTimerLinesNameTheModuleAndItsTimers)
{
    rwsdktest::LogCapture capture;
    LogInAndListDms();
    // The first reconnect tick with nothing pending ends the timer.
    const std::string kill = "[WSDK] DMSClientMdl::OnDmsReconnect(), m_timerReconnect->KillTimer, id=";
    kva_test::WaitUntil([&] { return capture.Contains(kill); }, 30000);
    EXPECT_TRUE(capture.Contains(kill));
    EXPECT_TRUE(capture.Contains("[WSDK] DMSClientMdl::StartHBTimer(), m_timerHeartBeat->SetTimer, id = "));
    EXPECT_TRUE(capture.Contains("[WSDK] DMSClientMdl::StartReconTimer(), m_timerReconnect->SetTimer, id="));
    EXPECT_TRUE(capture.Contains("Dms ConnectServer=>" + m_dmsSim.Address()));
}

// A lost DMS connection forgets which devices that server serves, and only
// those: the next request for one of them asks the CMS again.
TEST_F(DmsEndToEnd, ALostServerIsAskedForAgainButNotTheOthers)
{
    platformsim::ServerRoleSim second{kLoginOp, kDmsSession};
    ASSERT_EQ(0, second.Start());
    m_cmsSim.SetServers(4, {{"dms-1", m_dmsSim.Address()}, {"dms-2", second.Address()}});
    m_cmsSim.SetDeviceDms("DEV2", "dms-2", second.Address());
    LogInAndListDms();
    ASSERT_TRUE(second.WaitForCount(kLoginOp, 1));
    ASSERT_TRUE(second.WaitForCount(kHeartbeatOp, 1));
    ASSERT_EQ(0, Ptz("DEV1$1$0$1"));
    ASSERT_EQ(0, Ptz("DEV2$1$0$1"));
    ASSERT_EQ(2, m_cmsSim.CountOf(kDevDmsOp));
    m_dmsSim.DropConnections();
    ASSERT_TRUE(m_dmsSim.WaitForCount(kLoginOp, 2));
    // Refused until the new log-in is answered.
    int result = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (result != 0 && std::chrono::steady_clock::now() < deadline)
        result = Ptz("DEV1$1$0$1");
    EXPECT_EQ(0, result);
    EXPECT_EQ(0, Ptz("DEV2$1$0$1"));
    EXPECT_EQ(3, m_cmsSim.CountOf(kDevDmsOp)) << "asked again for the lost server's device only";
    second.Stop();
    for (const std::string& failure : second.Failures())
        ADD_FAILURE() << "second DMS: " << failure;
}

TEST_F(DmsDeviceRequests, APackedRecordPlanIsUnpackedAndOneThatDoesNotReadFails)
{
    std::atomic<bool> broken{false};
    m_dmsSim.SetHandler(
        CFLDMSGeneralJsonRequest::kOperation, [&](CFLMessage* request) -> CFLMessageResponse* {
            CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
            // Past the packing threshold: the answer goes packed.
            std::string text = R"({"_head":{"devId":"DEV1"},"common":{"chId":3},)"
                               R"("response":{"sdkcfg":{"week":[5]},"pad":")" +
                               std::string(40000, 'p') + "\"}}";
            HTTPCommon& http = answer->Http();
            EXPECT_EQ(0, CFLCompressJsonBody(text, http.m_nCompressType, http.m_nBeforeCompressLength,
                                             http.m_nBeforeBase64Length));
            EXPECT_EQ(1, http.m_nCompressType);
            if (broken)
                text = "not base64 of a packed text";
            http.SetBody(text.data(), static_cast<int32_t>(text.size()));
            return answer;
        });
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_extra->GetDevConfigInfo("DEV1", RWSDK_CMD_DEV_RECORD_TIME_RANGE, 3)));
    {
        std::lock_guard<std::mutex> g(m_mutex);
        EXPECT_EQ(std::vector<std::string>{R"(DEV1 3 {"week":[5]})"}, m_plans);
    }
    broken = true;
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED,
              WaitResult(m_extra->GetDevConfigInfo("DEV1", RWSDK_CMD_DEV_RECORD_TIME_RANGE, 3)));
}

TEST_F(DmsDeviceRequests, ABurnStatusNoticeCarriesTheCodeOfTheFirstReservedCharacter)
{
    LogInAndListDms();
    const char* reserved[] = {"A-rest", "", "\xE9t\xE9"};
    for (const char* text : reserved) {
        auto* status = new CFLCUSetBurnRecordStatusRequest;
        status->AddRef();
        snprintf(status->m_szDeviceId, sizeof status->m_szDeviceId, "BURN1");
        snprintf(status->m_szStatus, sizeof status->m_szStatus, "burning");
        snprintf(status->m_szReserved, sizeof status->m_szReserved, "%s", text);
        ASSERT_EQ(1, m_dmsSim.Push(status));
        status->Release();
    }
    ASSERT_TRUE(WaitType(RWSDK_CMD_GET_BURN_STATUS_NOTIFY, 3));
    std::lock_guard<std::mutex> g(m_mutex);
    EXPECT_EQ((std::vector<std::string>{"BURN1 burning 65", "BURN1 burning 0", "BURN1 burning -23"}),
              m_burns);
}

TEST_F(DmsDeviceRequests, OtherConfigurationSavesSendThePreparedOptionDocument)
{
    std::vector<std::string> options;
    m_dmsSim.SetHandler(CFLOptionRequest::kOperation, [&](CFLMessage* request) {
        if (auto* option = dynamic_cast<CFLOptionRequest*>(request))
            options.push_back(option->GetOptionName() + " Disk=" + option->GetParam("Disk") +
                              " Mode=" + option->GetParam("Mode"));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_extra->SaveDevAllConfigInfo(
                     "DEV1", 2, "<SetDiskCfg><Disk>1</Disk><Mode>raid</Mode></SetDiskCfg>", 0)));
    EXPECT_EQ(std::vector<std::string>{"SetDiskCfg Disk=1 Mode=raid"}, options);
    EXPECT_TRUE(JsonSeen().empty()) << "only the record plan kind goes as JSON";
}

}  // namespace
}  // namespace dmstest
