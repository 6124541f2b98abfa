// The server manager and the DMS module end to end: the PTZ facade, the
// module threads, TCP, the platform simulator playing the central server
// and a second simulator playing the device management server.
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
#include "DmsEndToEnd.h"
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
#include "Src/msg/AlarmReportMsg.h"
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

using namespace RWSdk;
using rwsdktest::Answer;
using rwsdktest::AnswerLog;

namespace {

using namespace dmstest;

// Follows one command through the whole chain: the channel id DEV1$1$0$1 must reach the device
// server as device DEV1 and channel number 1. Ptz waits for the result, so the second command
// starts after the first has been answered and the server for DEV1 is known.
TEST_F(DmsEndToEnd, APtzCommandFindsItsServerLogsInAndIsAnswered)
{
    m_dmsSim.SetHandler(kPtzOp, [](CFLMessage* request) {
        // The handler has to return an answer, so it checks with EXPECT and an if; the ASSERT
        // macros return without a value and do not compile in a function that returns one.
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
    // Two commands with a single lookup show that the second took the device's server from the
    // cache; a count of 2 would mean that the CMS had been asked again.
    EXPECT_EQ(1, m_cmsSim.CountOf(kDevDmsOp));
    EXPECT_EQ(2, m_dmsSim.CountOf(kPtzOp));
    // Every request after the log-in carried its session (the simulator checks).
    for (const auto& seen : m_dmsSim.Requests())
        if (seen.operation == kPtzOp) {
            EXPECT_EQ(kDmsSession, seen.session);
        }
    EXPECT_EQ(1u, m_mgr->DmsModuleCount());
}

// Covers the window in which the device's server is still being asked for: both commands must wait
// for that one answer and then both succeed.
TEST_F(DmsEndToEnd, RequestsBeforeTheCmsAnswersShareOneQuestion)
{
    LogInAndListDms();
    // The half second keeps the lookup unanswered while the second command is issued. Without it
    // the answer could arrive between the two calls, and the test would exercise the cache instead
    // of the shared question.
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
    // Three statuses keep their number and are added to RWSDK_RET_DMS_STATUS_BASE, so 421 yields
    // the base plus 421, while 404 yields the general RWSDK_RET_DMS_RET_ERROR.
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
    // The simulator is still set to 404 here, so a request that got through would come back as
    // RWSDK_RET_DMS_RET_ERROR. The different result and the unchanged count both show that the
    // lookup in the organisation comes before sending.
    const int sent = m_dmsSim.CountOf(kPtzOp);
    // A channel of the device that the organisation does not hold.
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, Ptz("DEV1$1$0$9"));
    EXPECT_EQ(sent, m_dmsSim.CountOf(kPtzOp));
}

TEST_F(DmsEndToEnd, PresetsCarryTheirPointAndAnAlarmOutputIsToldAsANotice)
{
    // The handler writes device, point, type and extend of a preset request into one text. It does
    // so before it creates the answer, so both entries exist once both results have been waited
    // for.
    std::vector<std::string> points;
    m_dmsSim.SetHandler(CFLCUPointRequest::kOperation, [&](CFLMessage* request) {
        if (auto* p = dynamic_cast<CFLCUPointRequest*>(request))
            points.push_back(std::string(p->m_szDevId) + "/" + std::to_string(p->m_nPoint) + "/" +
                             std::to_string(p->m_nType) + "/" + std::to_string(p->m_nExtend));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogInAndListDms();
    int seq = m_ptz->PtzPrePointOper(2, "DEV1$1$0$1", 7, "gate");
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, WaitResult(seq));
    seq = m_ptz->PtzTimePrePointOper(1, "DEV1$1$0$1", 3, "08:00", "09:00", "morning");
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, WaitResult(seq));
    // PtzPrePointOper with 2 and 7 arrives as point 7, type 2, extend 1. The timed variant with 1
    // and 3 arrives as point 3, type 1 and an extend of 4294967295, which is -1 seen as an
    // unsigned 32-bit number.
    EXPECT_EQ((std::vector<std::string>{"DEV1/7/2/1", "DEV1/3/1/4294967295"}), points);

    // An output named by device and number is switched; its answer is a notice.
    seq = m_ptz->PtzCtrlOutByDevice("DEV1", 2, 1);
    ASSERT_GT(seq, 0);
    ASSERT_TRUE(WaitType(RWSDK_CMD_PTZ_CTRL_OUT_RESULT, 1));
    ASSERT_EQ(1, m_dmsSim.CountOf(CFLCUControlOutRequest::kOperation));
    // The wait above has seen the result notice, so the log is now searched for a second message
    // with the request's own type and sequence; such an answer would complete the request twice
    // for the caller.
    for (const Answer& a : m_log.All())
        EXPECT_FALSE(a.sequence == seq && a.typeId == RWSDK_CMD_PTZ_CTRL_OUT)
            << "the request itself is not answered";
}

// The values of query answers, as the callback sees them.
struct FocusSeen {
    std::mutex mutex;
    std::condition_variable cond;
    bool seen = false;
    float zoom = 0, focus = 0;
    int status = 0;
    // Separate from task, because an answered task may be an empty text.
    bool taskSeen = false;
    std::string task;
    std::vector<std::string> texts;  // the intelligent answers in order
    // Static, since the facade takes a plain function and hands the object back through user. The
    // sequence and result are not looked at; the tests wait for those through the log.
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        auto* self = static_cast<FocusSeen*>(user);
        // Held for the whole call, so that a test which locks the same mutex sees the values of
        // one answer together and not half written.
        std::lock_guard<std::mutex> lock(self->mutex);
        if (auto* q = dynamic_cast<QueryFocusControlStatue*>(payload)) {
            self->zoom = q->m_fZoom;
            self->focus = q->m_fFocus;
            self->status = q->m_nStatus;
            self->seen = true;
        } else if (auto* t = dynamic_cast<PtzTimeTaskQueryMsg*>(payload)) {
            self->task = t->m_strTask;
            self->taskSeen = true;
        } else if (auto* r = dynamic_cast<GetIvsRuleMsg*>(payload)) {
            // The reported length follows the # so that the test can compare it with the text: 34
            // characters of rules end in #34.
            self->texts.push_back(r->m_strRules + "#" + std::to_string(r->m_nRulesLength));
        } else if (auto* c = dynamic_cast<QueryPersonCountMsg*>(payload)) {
            self->texts.push_back("count " + std::to_string(c->m_nCount) + " session " +
                                  std::to_string(c->m_nQuerySession));
        } else if (auto* p = dynamic_cast<QueryPersonCountByPageMsg*>(payload)) {
            std::string rows = "rows " + std::to_string(p->m_nRecordCount);
            for (const PersonCountInfo& i : p->m_records)
                rows += " " + std::to_string(i.nChannel) + ":" + i.szRuleName + ":" +
                        std::to_string(i.nEnteredSubTotal) + ":" + std::to_string(i.nMaxInside);
            self->texts.push_back(rows);
        } else if (auto* b = dynamic_cast<GetDevBurnerInfoMsg*>(payload)) {
            std::string rows = "burners";
            for (const BurnerInfo& i : b->m_burners)
                rows += std::string(" ") + i.szDriverName + "@" + i.szDeviceId + ":" +
                        std::to_string(i.nTotalSpace);
            self->texts.push_back(rows);
        } else if (auto* di = dynamic_cast<GetDeviceInfoExMsg*>(payload)) {
            // The brackets make an empty model visible: DEV1 with the maker acme, no model and 2
            // disks reads info DEV1 acme [] 2.
            self->texts.push_back(std::string("info ") + di->m_szDevId + " " + di->m_szManu + " [" +
                                  di->m_szModel + "] " + di->m_szDiskNum);
        } else if (auto* g = dynamic_cast<AdjustTimeMsg*>(payload)) {
            self->texts.push_back(std::string("adjust ") + g->m_szError);
        } else if (auto* e = dynamic_cast<GetEncodePlanMsg*>(payload)) {
            std::string plan = "plan";
            for (const std::string& t : e->m_answerList)
                plan += " " + t;
            self->texts.push_back(plan + " " + e->m_strAnswer + " " + std::to_string(e->m_nAnswer));
        } else if (auto* d = dynamic_cast<GetDevBurnerCDStateMsg*>(payload)) {
            std::string values = "disc";
            for (int v : d->m_nState)
                values += " " + std::to_string(v);
            self->texts.push_back(values);
        }
        // The waits check their own flag again, so a wake-up by an unrelated message does not end
        // them.
        self->cond.notify_all();
        return 0;
    }
    // Waits up to 30 seconds for the time task. The predicate is checked before sleeping, so an
    // answer that arrived earlier is not missed, and false means that the time ran out.
    bool WaitTask()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cond.wait_for(lock, std::chrono::seconds(30), [&] { return taskSeen; });
    }
};

TEST_F(DmsEndToEnd, FocusIsSetAndItsValuesAreReadBack)
{
    // The values are put into one text so that a single comparison covers them. std::to_string
    // prints a float with six decimals, so 1.5 and 0.25 are expected as 1.500000 and 0.250000.
    std::string sent;
    m_dmsSim.SetHandler(CFLCUFocuseControlRequest::kOperation, [&](CFLMessage* request) {
        if (auto* f = dynamic_cast<CFLCUFocuseControlRequest*>(request))
            sent = std::string(f->m_szId) + "/" + std::to_string(f->m_nChannelNo) + "/" +
                   std::to_string(f->m_nFocuseControl) + "/" + std::to_string(f->m_fZoom) + "/" +
                   std::to_string(f->m_fFocus);
        // Our answer class of this operation writes nothing; a server's
        // answer is the bare head.
        auto* answer = new CFLHeadOnlyResponse<CFLCUFocuseControlRequest::kOperation>;
        // An answer built by hand carries nothing of its request until it is copied. The unit,
        // session, sequence and id tie it to the request that is waiting; without them the result
        // could not be matched to its caller.
        answer->m_nUnit = request->m_nUnit;
        answer->m_nSession = request->m_nSession;
        answer->m_nSequence = request->m_nSequence;
        answer->m_nId = request->m_nId;
        answer->m_nStatusCode = 200;
        return answer;
    });
    m_dmsSim.SetHandler(CFLCUGetFocuseControlValueRequest::kOperation, [](CFLMessage* request) {
        auto* q = dynamic_cast<CFLCUGetFocuseControlValueRequest*>(request);
        EXPECT_NE(nullptr, q);
        if (q) {
            EXPECT_STREQ("DEV1", q->m_szId);
            EXPECT_EQ(1u, q->m_nChannelNo);
        }
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* values = dynamic_cast<CFLCUGetFocuseControlValueResponse*>(answer)) {
            values->m_fZoom = 2.5f;
            values->m_fFocus = 0.75f;
            values->m_nStatue = 3;
            values->m_nChannelNo = 1;
        } else {
            ADD_FAILURE() << "no focus value answer class";
        }
        return answer;
    });
    FocusSeen values;
    ASSERT_EQ(0, m_ptz->AddCallbackInfo(FocusSeen::OnMsg, &values));
    LogInAndListDms();
    int seq = m_ptz->FocuseControl("DEV1$1$0$1", 2, 1.5f, 0.25f);
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, WaitResult(seq));
    EXPECT_EQ("DEV1/1/2/1.500000/0.250000", sent);

    seq = m_ptz->QueryFocusControlStatue("DEV1$1$0$1");
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, WaitResult(seq));
    {
        // WaitResult covers the result code; the values are kept by the collector, so the test
        // waits for its flag as well before reading them under the lock. 2.5 and 0.75 have exact
        // binary forms, so no rounding is to be expected on the way.
        std::unique_lock<std::mutex> lock(values.mutex);
        ASSERT_TRUE(values.cond.wait_for(lock, std::chrono::seconds(30), [&] { return values.seen; }));
        EXPECT_FLOAT_EQ(2.5f, values.zoom);
        EXPECT_FLOAT_EQ(0.75f, values.focus);
        EXPECT_EQ(3, values.status);
    }
    // An unknown channel sends nothing.
    const int queries = m_dmsSim.CountOf(CFLCUGetFocuseControlValueRequest::kOperation);
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, WaitResult(m_ptz->QueryFocusControlStatue("DEV1$1$0$9")));
    EXPECT_EQ(queries, m_dmsSim.CountOf(CFLCUGetFocuseControlValueRequest::kOperation));
    m_ptz->DelCallbackInfo(FocusSeen::OnMsg, &values);
}

TEST_F(DmsEndToEnd, PtzConfigurationsTravelAsBodiesAndACruiseIsSavedThroughTheDevice)
{
    // A task above the packet's own body size goes behind the head.
    const std::string task = "<task>" + std::string(9000, 'x') + "</task>";
    std::string setSeen;
    // Checks the class of the request alone. The text itself is compared further down from the
    // body the simulator recorded, which is parsed again with FromXml.
    m_dmsSim.SetHandler(CFLCUSetPtzCfgRequest::kOperation, [&](CFLMessage* request) {
        EXPECT_NE(nullptr, dynamic_cast<CFLCUSetPtzCfgRequest*>(request));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_dmsSim.SetHandler(CFLCUGetPtzCfgRequset::kOperation, [](CFLMessage* request) {
        auto* get = dynamic_cast<CFLCUGetPtzCfgRequset*>(request);
        EXPECT_NE(nullptr, get);
        if (get) {
            EXPECT_EQ("DEV1", get->m_strDevCode);
            EXPECT_EQ(1, get->m_nChannelNo);
        }
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        HTTPCommon& http = answer->Http();
        // The array ends in a terminator that does not belong to the body, hence sizeof cfg - 1,
        // which is 16 here. The body length and the content length have to agree with the bytes
        // copied.
        const char cfg[] = "<cfg>night</cfg>";
        memcpy(http.m_body, cfg, sizeof cfg - 1);
        http.m_nBodyLength = sizeof cfg - 1;
        http.m_nContentLength = sizeof cfg - 1;
        return answer;
    });
    std::string cruiseSeen;
    m_dmsSim.SetHandler(CFLCUSaveCruiseRequest::kOperation, [&](CFLMessage* request) {
        if (auto* c = dynamic_cast<CFLCUSaveCruiseRequest*>(request))
            cruiseSeen = std::string(c->m_szDevId) + "/" + std::to_string(c->m_nChannelNo) + "/" +
                         c->m_szCameraId + "/" + c->m_szXml + "/" + std::to_string(c->m_nClientId);
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    FocusSeen values;
    ASSERT_EQ(0, m_ptz->AddCallbackInfo(FocusSeen::OnMsg, &values));
    LogInAndListDms();
    int seq = m_ptz->PtzTimeTaskSet("DEV1$1$0$1", task.c_str());
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, WaitResult(seq));
    for (const auto& seen : m_dmsSim.Requests())
        if (seen.operation == CFLCUSetPtzCfgRequest::kOperation) {
            // Reading the recorded body back with the request's own class gives device, channel
            // and configuration. The task has 9013 characters (6 + 9000 + 7), and comparing it
            // whole shows that none were lost on the way.
            CFLCUSetPtzCfgRequest read;
            EXPECT_EQ(0, read.FromXml(seen.body.c_str()));
            setSeen = read.m_strDevCode + "/" + std::to_string(read.m_nChannelNo) + "/" + read.m_strCfg;
        }
    EXPECT_EQ("DEV1/1/" + task, setSeen);

    seq = m_ptz->PtzTimeTaskQuery("DEV1$1$0$1");
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, WaitResult(seq));
    ASSERT_TRUE(values.WaitTask());
    {
        std::lock_guard<std::mutex> lock(values.mutex);
        EXPECT_EQ("<cfg>night</cfg>", values.task);
    }

    const std::string cruise = "<Cruise><Point>1</Point></Cruise>";
    seq = m_ptz->PtzSaveCruiseEx("DEV1$1$0$1", cruise.c_str(), static_cast<int>(cruise.size()));
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, WaitResult(seq));
    // The request also carries a camera id, DEV1$1, that is shorter than the organisation's id
    // DEV1$1$0$1 given by the caller, and a client id of 0.
    EXPECT_EQ("DEV1/1/DEV1$1/" + cruise + "/0", cruiseSeen);
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, WaitResult(m_ptz->PtzTimeTaskQuery("DEV1$1$0$9")));
    m_ptz->DelCallbackInfo(FocusSeen::OnMsg, &values);
}

// One handler per operation plays the analysis functions of the device server. The requests run
// one after the other through WaitResult, so the collected texts have the order of the calls.
TEST_F(DmsEndToEnd, AnalysisRequestsCarryTheirValuesAndTheAnswersFillTheMessages)
{
    auto* intelligent = dynamic_cast<IRWSDKIntelligent*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_INTELLIGENT));
    ASSERT_NE(nullptr, intelligent);
    m_dmsSim.SetHandler(CFLCUGetIVSRuleRequest::kOperation, [](CFLMessage* request) {
        auto* get = dynamic_cast<CFLCUGetIVSRuleRequest*>(request);
        EXPECT_TRUE(get && std::string(get->m_szId) == "DEV1" && get->m_nChannelNo == 1u);
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        const char rules[] = "<Rules><Rule name=\"line\"/></Rules>";
        // Both lengths are set by hand and leave out the terminator: the rules have 34 characters,
        // which is the number expected after the # below.
        memcpy(answer->Http().m_body, rules, sizeof rules - 1);
        answer->Http().m_nBodyLength = sizeof rules - 1;
        answer->Http().m_nContentLength = sizeof rules - 1;
        return answer;
    });
    m_dmsSim.SetHandler(CFLCUStartQueryPersonCountRequest::kOperation, [](CFLMessage* request) {
        auto* start = dynamic_cast<CFLCUStartQueryPersonCountRequest*>(request);
        EXPECT_TRUE(start && start->m_nStartTime == 100u && start->m_nEndTime == 200u &&
                    start->m_nGranularity == 3u);
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* a = dynamic_cast<CFLCUStartQueryPersonCountResponse*>(answer)) {
            // The 2 and the 77 are returned to the caller as the count and the query session; the
            // page requests below must send the 77 back, which their handler checks.
            a->m_nCount = 2;
            a->m_nQuerySession = 77;
        }
        return answer;
    });
    // Switches the page handler from two good rows to a text that is no XML. It is captured by
    // reference, so setting it to true between two calls changes the next answer.
    bool badPage = false;
    m_dmsSim.SetHandler(CFLCUQueryPersonCountRequest::kOperation, [&](CFLMessage* request) {
        auto* page = dynamic_cast<CFLCUQueryPersonCountRequest*>(request);
        EXPECT_TRUE(page && page->m_nQuerySession == 77u && page->m_nBeginNum == 0u && page->m_nCount == 10u);
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        auto* a = dynamic_cast<CFLCUQueryPersonCountResponse*>(answer);
        if (!a)
            return answer;
        std::string text = "<not xml";
        if (!badPage) {
            CFLPersonRecord row;
            row.m_nChannel = 1;
            wbl::DStr::strcpy_x(row.m_szRuleName, sizeof row.m_szRuleName, "door");
            row.m_nEnteredSubTotal = 12;
            row.m_nMaxInside = 5;
            a->m_records = {row, row};
            // The response class writes its own body text from the records. Copying that text into
            // the packet by hand lets the good and the broken answer take the same way out.
            EXPECT_EQ(0, a->BuildBody());
            text.assign(a->GetBody(), static_cast<size_t>(a->GetBodyLen()));
        }
        memcpy(a->Http().m_body, text.data(), text.size());
        a->Http().m_nBodyLength = static_cast<int32_t>(text.size());
        a->Http().m_nContentLength = static_cast<int32_t>(text.size());
        return answer;
    });
    std::string track;
    m_dmsSim.SetHandler(CFLCUConIntelliTraclerRequest::kOperation, [&](CFLMessage* request) {
        if (auto* t = dynamic_cast<CFLCUConIntelliTraclerRequest*>(request))
            track = std::string(t->m_szDevId) + "/" + std::to_string(t->m_nChannelNo) + "/" +
                    std::to_string(t->m_nObject) + "/" + std::to_string(t->m_nLeft) + "," +
                    std::to_string(t->m_nTop) + "," + std::to_string(t->m_nRight) + "," +
                    std::to_string(t->m_nBottom);
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    FocusSeen seen;
    // The collector is registered ahead of the log. The comparison below does not wait for texts;
    // it relies on them being collected by the time WaitResult has the result from the log.
    ASSERT_EQ(0, intelligent->AddCallbackInfo(FocusSeen::OnMsg, &seen));
    ASSERT_EQ(0, intelligent->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(intelligent->GetIvsRule("DEV1$1$0$1", 5)));
    EXPECT_EQ(0, WaitResult(intelligent->QueryPersonCount("DEV1$1$0$1", 100, 200, 3)));
    EXPECT_EQ(0, WaitResult(intelligent->QueryPersonCountBypage("DEV1$1$0$1", 77, 0, 10)));
    badPage = true;
    // The status is still 200, so the -1 comes from reading the body.
    EXPECT_EQ(-1, WaitResult(intelligent->QueryPersonCountBypage("DEV1$1$0$1", 77, 0, 10)));
    EXPECT_EQ(0, WaitResult(intelligent->StopQueryPersonCount("DEV1$1$0$1", 77)));
    EXPECT_EQ(0, WaitResult(intelligent->IntelligentManualTrack("DEV1$1$0$1", 4, 10, 20, 30, 40)));
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, WaitResult(intelligent->GetIvsRule("DEV1$1$0$9", 5)));
    {
        // Compares the first three texts: later answers reach the collector as well and may add
        // more. The min keeps the range inside the vector if fewer than three have arrived, so the
        // comparison fails instead of reading past the end.
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ((std::vector<std::string>{"<Rules><Rule name=\"line\"/></Rules>#34", "count 2 session 77",
                                            "rows 2 1:door:12:5 1:door:12:5"}),
                  std::vector<std::string>(seen.texts.begin(),
                                           seen.texts.begin() + std::min<size_t>(3, seen.texts.size())));
    }
    EXPECT_EQ("DEV1/1/4/10,20,30,40", track);
    EXPECT_EQ(1, m_dmsSim.CountOf(CFLCUStopQueryPersonCountRequest::kOperation));
    intelligent->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
    intelligent->DelCallbackInfo(FocusSeen::OnMsg, &seen);
}

TEST_F(DmsEndToEnd, BurnersAreListedControlledAndTheirDiscStateRead)
{
    auto* prison = dynamic_cast<IRWSDKPrison*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_PRISON));
    ASSERT_NE(nullptr, prison);
    // Makes the next list answer a cut-off tag, which must be reported as
    // RWSDK_RET_DECODE_PDU_FAILED although its status is 200.
    bool badList = false;
    m_dmsSim.SetHandler(CFLCUGetDevBurnerInfoRequest::kOperation, [&](CFLMessage* request) {
        auto* get = dynamic_cast<CFLCUGetDevBurnerInfoRequest*>(request);
        EXPECT_TRUE(get && std::string(get->m_szDeviceId) == "DEV1");
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        auto* list = dynamic_cast<CFLCUGetDevBurnerInfoResponse*>(answer);
        if (!list)
            return answer;
        std::string text = "<DevBurnerInfo";
        if (!badList) {
            // Just a driver name and a total space are filled in. The device id DEV1 expected in
            // the collected text is not set here.
            CFLBurnerRecord one;
            wbl::DStr::strcpy_x(one.driverName, sizeof one.driverName, "dvd-a");
            one.totalSpace = 4700;
            list->m_burners = {one};
            EXPECT_EQ(0, list->BuildBody());
            text.assign(list->GetBody());
        }
        memcpy(answer->Http().m_body, text.data(), text.size());
        answer->Http().m_nBodyLength = static_cast<int32_t>(text.size());
        answer->Http().m_nContentLength = static_cast<int32_t>(text.size());
        return answer;
    });
    std::string control;
    m_dmsSim.SetHandler(CFLCUControlDevBurnerRequest::kOperation, [&](CFLMessage* request) {
        if (auto* c = dynamic_cast<CFLCUControlDevBurnerRequest*>(request))
            control = std::string(c->m_szDeviceId) + "/" + std::to_string(c->m_nControlType) + "/" +
                      std::to_string(c->m_nChannelMask) + "/" + std::to_string(c->m_nBurnerMask) + "/" +
                      std::to_string(c->m_nEmMode) + "/" + std::to_string(c->m_nEmPack);
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_dmsSim.SetHandler(CFLCUGetDevBurnerCDStateRequest::kOperation, [](CFLMessage* request) {
        auto* get = dynamic_cast<CFLCUGetDevBurnerCDStateRequest*>(request);
        EXPECT_TRUE(get && get->m_nBurnerId == 2u);
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* a = dynamic_cast<CFLCUGetDevBurnerCDStateResponse*>(answer)) {
            a->m_nBurnerId = 2;
            a->m_nBurnerState = 1;
            a->m_nTotalSpace = 4700;
            a->m_nEmPack = 9;
        }
        return answer;
    });
    FocusSeen seen;
    ASSERT_EQ(0, prison->AddCallbackInfo(FocusSeen::OnMsg, &seen));
    ASSERT_EQ(0, prison->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(prison->GetDevBurnerInfo("DEV1")));
    EXPECT_EQ(0, WaitResult(prison->ControlDevBurner("DEV1", 1, 3, 2, 0, 1)));
    EXPECT_EQ("DEV1/1/3/2/0/1", control);
    EXPECT_EQ(0, WaitResult(prison->GetDevBurnerCDState("DEV1", 2)));
    badList = true;
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED, WaitResult(prison->GetDevBurnerInfo("DEV1")));
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        // The broken list may leave a third text, so at least two are demanded and the first two
        // compared.
        ASSERT_LE(2u, seen.texts.size());
        EXPECT_EQ("burners dvd-a@DEV1:4700", seen.texts[0]);
        // Of the 13 numbers, four come from the handler: burner id 2 and state 1 in the first two
        // places, the total space 4700 at index 7 and the pack value 9 at index 12. The rest were
        // left unset and read 0.
        EXPECT_EQ("disc 2 1 0 0 0 0 0 4700 0 0 0 0 9", seen.texts[1]);
    }
    prison->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
    prison->DelCallbackInfo(FocusSeen::OnMsg, &seen);
}

TEST_F(DmsEndToEnd, EncodePlansAreReadAndWritten)
{
    auto* prison = dynamic_cast<IRWSDKPrison*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_PRISON));
    ASSERT_NE(nullptr, prison);
    m_dmsSim.SetHandler(CFLCUGetEncodePlanRequest::kOperation, [](CFLMessage* request) {
        auto* get = dynamic_cast<CFLCUGetEncodePlanRequest*>(request);
        EXPECT_TRUE(get && std::string(get->m_szDevId) == "DEV1" && get->m_nChannel == 1u &&
                    get->m_nExpectTime == 60u && get->m_nCapacity == 500u);
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* a = dynamic_cast<CFLCUGetEncodePlanResponse*>(answer)) {
            wbl::DStr::strcpy_x(a->m_szDevId, sizeof a->m_szDevId, "DEV1");
            a->m_encodeTypes = {"H264", "H265"};
            a->m_strCommEncode = "H264";
            a->m_nBitRate = 2048;
        }
        return answer;
    });
    std::string set;
    m_dmsSim.SetHandler(CFLCUSetEncodePlanRequest::kOperation, [&](CFLMessage* request) {
        if (auto* s = dynamic_cast<CFLCUSetEncodePlanRequest*>(request))
            set = std::string(s->m_szDevId) + "/" + std::to_string(s->m_nChannel) + "/" + s->m_strEncodeType +
                  "/" + std::to_string(s->m_nBitRate);
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    FocusSeen seen;
    ASSERT_EQ(0, prison->AddCallbackInfo(FocusSeen::OnMsg, &seen));
    ASSERT_EQ(0, prison->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
    LogInAndListDms();
    // One record serves both calls. Reading a plan sends its expected time and capacity; writing
    // it sends its encode type and bit rate, which gives DEV1/1/H265/1024.
    EncodePlanRecord plan;
    wbl::DStr::strcpy_x(plan.szDeviceId, sizeof plan.szDeviceId, "DEV1");
    plan.nChannel = 1;
    plan.nExpectTime = 60;
    plan.nCapacity = 500;
    plan.strEncodeType = "H265";
    plan.nBitRate = 1024;
    EXPECT_EQ(0, WaitResult(prison->GetEncodePlan(plan)));
    EXPECT_EQ(0, WaitResult(prison->SetEncodePlan(plan)));
    EXPECT_EQ("DEV1/1/H265/1024", set);
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        ASSERT_LE(1u, seen.texts.size());
        // Two offered types, then the common one, then the bit rate. The 2048 of the answer
        // differs from the 1024 in the plan, so the text cannot have come from the caller's own
        // record.
        EXPECT_EQ("plan H264 H265 H264 2048", seen.texts[0]);
    }
    prison->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
    prison->DelCallbackInfo(FocusSeen::OnMsg, &seen);
}

TEST_F(DmsEndToEnd, ARaisedAlarmGoesToTheDeviceServerWithItsMessageCut)
{
    std::string sent;
    m_dmsSim.SetHandler(CFLCUAlarmRequest::kOperation, [&](CFLMessage* request) {
        if (auto* a = dynamic_cast<CFLCUAlarmRequest*>(request))
            sent = std::string(a->m_szDevId) + "/" + std::to_string(a->m_nChannelNo) + "/" +
                   std::to_string(a->m_nType) + "/" + std::to_string(a->m_nStatus) + "/" +
                   std::to_string(a->m_nAlarmLevel) + "/" + std::to_string(a->m_nDevType) + "/" +
                   a->m_szPicPath + "/" + std::to_string(strlen(a->m_szMessage));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogInAndListDms();
    AlarmRequestInfo info;
    info.nChannel = 2;
    wbl::DStr::strcpy_x(info.szId, sizeof info.szId, "DEV1$1$0$2");
    wbl::DStr::strcpy_x(info.szDeviceId, sizeof info.szDeviceId, "DEV1");
    info.nAlarmType = 5;
    info.nStatus = 1;
    info.nAlarmLevel = 3;
    info.nDevType = 1;
    // 200 characters are put into the message and 63 arrive, which is the last number in the
    // expected text. The handler records the length rather than the text for this comparison.
    std::memset(info.szMessage, 'm', 200);
    wbl::DStr::strcpy_x(info.szPicPath, sizeof info.szPicPath, "/pics/a.jpg");
    EXPECT_EQ(0, WaitResult(m_alarm->RequestAlarm(&info)));
    // The first field holds the full channel id DEV1$1$0$2 from szId, not the device id DEV1. The
    // double slash is the separator followed by the path's own leading slash.
    EXPECT_EQ("DEV1$1$0$2/2/5/1/3/1//pics/a.jpg/63", sent);
}

TEST_F(DmsEndToEnd, DeviceOptionsCarryTheirParametersAndARefusalItsReason)
{
    auto* gbt = dynamic_cast<IRWSDKGbt28181*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GBT28181));
    ASSERT_NE(nullptr, gbt);
    std::vector<std::string> sent;
    m_dmsSim.SetHandler(CFLOptionRequest::kOperation, [&](CFLMessage* request) {
        auto* option = dynamic_cast<CFLOptionRequest*>(request);
        if (!option)
            return CFLMessage::CreateResponseFor(request, 400, "Bad");
        // The parameters after the device id are run together without separators, and one that was
        // not sent adds nothing. DeviceRecovery with SN S, type 2 and channel 3 thus reads S23,
        // and DeviceAlarmReset with type 4 and channel 5 reads S45.
        sent.push_back(option->GetOptionName() + " " + option->GetParam("DevId") + " " +
                       option->GetParam("Time") + option->GetParam("SN") + option->GetParam("RecoveryType") +
                       option->GetParam("ResetType") + option->GetParam("Channel"));
        // The reason phrase is what matters here: the status becomes RWSDK_RET_DMS_STATUS_BASE +
        // 500, while the words clock locked must come out in the message's m_szError.
        if (option->GetOptionName() == "AdjustTime")
            return CFLMessage::CreateResponseFor(request, 500, "clock locked");
        if (option->GetOptionName() == "DeviceInfo") {
            CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
            if (auto* info = dynamic_cast<CFLOptionResponse*>(answer)) {
                // Every required parameter; the optional "Encode" and "Record" are left out.
                info->SetOptionName("DeviceInfo");
                for (const char* key : {"SN", "DevType", "Model", "Firmware", "MaxCamera", "MaxAlarm",
                                        "DiskTotal", "DiskUsed", "DiskRemained"})
                    info->SetParam(key, "");
                // DevId, Manu and DiskNum get values that the collected text shows; Model stays
                // empty and appears as [].
                info->SetParam("DevId", "DEV1");
                info->SetParam("Manu", "acme");
                info->SetParam("DiskNum", "2");
            }
            return answer;
        }
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    FocusSeen seen;
    ASSERT_EQ(0, gbt->AddCallbackInfo(FocusSeen::OnMsg, &seen));
    ASSERT_EQ(0, gbt->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(gbt->DeviceReboot("DEV1", "SN-9")));
    EXPECT_EQ(RWSDK_RET_DMS_STATUS_BASE + 500, WaitResult(gbt->AdjustTime("DEV1", "2026-12-17 08:00:00")));
    EXPECT_EQ(0, WaitResult(gbt->StartManualRecording("DEV1", "S")));
    EXPECT_EQ(0, WaitResult(gbt->StopManualRecording("DEV1", "S")));
    EXPECT_EQ(0, WaitResult(gbt->DeviceRecovery("DEV1", "S", 2, 3)));
    EXPECT_EQ(0, WaitResult(gbt->StopRecovery("DEV1", "S", 2, 3)));
    EXPECT_EQ(0, WaitResult(gbt->DeviceAlarmReset("DEV1", "S", 4, 5)));
    EXPECT_EQ(0, WaitResult(gbt->GetDeviceInfo("DEV1", "S")));
    EXPECT_EQ((std::vector<std::string>{"DeviceReboot DEV1 SN-9", "AdjustTime DEV1 2026-12-17 08:00:00",
                                        "DeviceManuRecord DEV1 S", "StopManuRecord DEV1 S",
                                        "DeviceRecovery DEV1 S23", "StopRecovery DEV1 S23",
                                        "DeviceAlarmReset DEV1 S45", "DeviceInfo DEV1 S"}),
              sent);
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        // Eight requests were sent but two texts are expected, in call order: the refused time
        // setting and the device information are the answers of this test that FocusSeen turns
        // into texts.
        EXPECT_EQ((std::vector<std::string>{"adjust clock locked", "info DEV1 acme [] 2"}), seen.texts);
    }
    gbt->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
    gbt->DelCallbackInfo(FocusSeen::OnMsg, &seen);
}

TEST_F(DmsEndToEnd, AnAlarmHostCommandIsToldAsANotice)
{
    auto* business = dynamic_cast<IRWSDKAlarmBusiness*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_ALARMBUSINESS));
    ASSERT_NE(nullptr, business);
    std::string sent;
    m_dmsSim.SetHandler(CFLCUControlAlarmHostRequest::kOperation, [&](CFLMessage* request) {
        if (auto* c = dynamic_cast<CFLCUControlAlarmHostRequest*>(request))
            sent = std::string(c->m_szDeviceId) + "/" + std::to_string(c->m_nChannel) + "/" +
                   std::to_string(c->m_nControlType);
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    ASSERT_EQ(0, business->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
    LogInAndListDms();
    int seq = business->ControlAlarmHost("DEV1", 2, 1);
    ASSERT_GT(seq, 0);
    Answer notice;
    // The result is taken from a notice rather than through WaitResult. The notice still has the
    // sequence returned by ControlAlarmHost, so a caller can match it.
    ASSERT_TRUE(WaitType(RWSDK_CMD_CONTROL_ALARM_HOST, 1, &notice));
    EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, notice.kind);
    EXPECT_EQ(0, notice.result);
    EXPECT_EQ(seq, notice.sequence);
    EXPECT_EQ("DEV1/2/1", sent);
    business->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
}

TEST_F(DmsEndToEnd, ADeviceWithoutAServerFailsWithNoSession)
{
    LogInAndListDms();
    // The CMS names no server for DEV2.
    EXPECT_EQ(RWSDK_RET_DMSSESSION_NOT_FOUND, Ptz("DEV2$1$0$1"));
    // The missing session has to be found out on the client's side; the device server must not see
    // the command.
    EXPECT_EQ(0, m_dmsSim.CountOf(kPtzOp));
}

TEST_F(DmsEndToEnd, HeartbeatsGoOutOnTheLoggedInSession)
{
    LogInAndListDms();
    ASSERT_TRUE(m_dmsSim.WaitForCount(kHeartbeatOp, 2));
    for (const auto& seen : m_dmsSim.Requests())
        if (seen.operation == kHeartbeatOp) {
            EXPECT_EQ(kDmsSession, seen.session);
        }
}

TEST_F(DmsEndToEnd, ALostServerIsReportedReconnectedAndServesAgain)
{
    LogInAndListDms();
    ASSERT_EQ(0, Ptz("DEV1$1$0$1"));
    m_dmsSim.DropConnections();
    // Waits for the loss to be reported and then for a second log-in, the first being that of the
    // original connection. Sending before that would test the lost connection, not the new one.
    ASSERT_TRUE(WaitType(RWSDK_CMD_DIS_CONNECT_TO_DMS, 1));
    ASSERT_TRUE(m_dmsSim.WaitForCount(kLoginOp, 2));
    // The loss emptied the cache of that server: the device is asked again.
    int result = -1;
    // The log-in seen by the simulator does not mean that the client is ready to send, so a
    // command may fail for a while. Up to 100 tries with 100 ms between them allow roughly ten
    // seconds plus the commands' own time.
    for (int i = 0; i < 100 && result != 0; ++i) {
        result = Ptz("DEV1$1$0$1");
        if (result != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(0, result);
    // At least 2, not exactly 2, because failed tries may have asked the CMS as well.
    EXPECT_GE(m_cmsSim.CountOf(kDevDmsOp), 2);
}

TEST_F(DmsEndToEnd, PushesBecomeNotificationsAndThePtzNoticeIsAnswered)
{
    LogInAndListDms();
    ASSERT_EQ(0, Ptz("DEV1$1$0$1"));  // the session is online
    auto* status = new CFLCUDeviceStatusRequest;
    // The test keeps a reference of its own around Push, so the object cannot go away while it is
    // still in use here; Release gives it up afterwards.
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
    // The client's reply arrives at the simulator under the operation of the notice, so a count of
    // 1 means it was answered. The device status push above is not checked for a reply.
    ASSERT_TRUE(m_dmsSim.WaitForCount(CFLCUPtzNotifyRequest::kOperation, 1));
}

TEST_F(DmsEndToEnd, StoppingTheManagerAnswersWaitingRequests)
{
    LogInAndListDms();
    ASSERT_EQ(0, Ptz("DEV1$1$0$1"));
    // Set after the first command, which had to succeed to bring the session online. The next
    // command then stays open until the manager is stopped.
    m_dmsSim.SetNoAnswer(kPtzOp, true);
    int seq = m_ptz->PtzDirection(3, "DEV1$1$0$1", 5, 0, "");
    ASSERT_GT(seq, 0);
    // The count includes the first command, so 2 means that the silent one has arrived. Stopping
    // earlier could catch it before it was sent, which is another case.
    ASSERT_TRUE(m_dmsSim.WaitForCount(kPtzOp, 2));
    m_mgr->StopMdlMgr();
    EXPECT_EQ(RWSDK_RET_DMSSESSION_NOT_FOUND, WaitResult(seq));
    EXPECT_EQ(0u, m_mgr->DmsModuleCount());
}

using AdsEndToEnd = DmsEndToEnd;

// AdsEndToEnd is the same fixture under a second name, which groups the alarm server tests in a
// suite of their own. Nothing is requested by the test after the log-in: the enable request, the
// status notice and a heartbeat must come by themselves.
TEST_F(AdsEndToEnd, TheAlarmServerIsLoggedInAndGetsTheEmptyAlarmDocument)
{
    LogInAndListDms();
    ASSERT_TRUE(m_adsSim.WaitForCount(kAdsLoginOp, 1));
    ASSERT_TRUE(m_adsSim.WaitForCount(kAlarmEnableOp, 1));
    Answer status;
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1, &status));
    EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, status.kind);
    ASSERT_TRUE(m_adsSim.WaitForCount(kHeartbeatOp, 1));
    // The log-in is left out because it has no session yet; the others must carry the one it was
    // given.
    for (const auto& seen : m_adsSim.Requests())
        if (seen.operation != kAdsLoginOp) {
            EXPECT_EQ(kAdsSession, seen.session) << seen.operation;
        }
    EXPECT_EQ(1u, m_mgr->AdsModuleCount());
}

TEST_F(AdsEndToEnd, AlarmEnableAndConfirmationAreAnswered)
{
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    const char doc[] = "<Alarm />";
    int enable = m_alarm->SetAlarmEnable(doc, sizeof doc - 1);
    ASSERT_GT(enable, 0);
    EXPECT_EQ(0, WaitResult(enable));
    // One request was sent on its own after the log-in and one is this call's, hence 2.
    EXPECT_EQ(2, m_adsSim.CountOf(kAlarmEnableOp));

    m_adsSim.SetHandler(CFLCUAlarmUpdateRequest::kOperation, [](CFLMessage* request) {
        auto* update = dynamic_cast<CFLCUAlarmUpdateRequest*>(request);
        EXPECT_NE(nullptr, update);
        if (update) {
            EXPECT_STREQ("DEV1", update->m_szDevId);
            EXPECT_EQ(1u, update->m_nChannelNo);
            EXPECT_STREQ("admin", update->m_szUserName);  // the session's user replaces the caller's
        }
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    AlarmConfirmInfo info;
    snprintf(info.szChannelId, sizeof info.szChannelId, "DEV1$1$0$1");
    info.nAlarmType = 1;
    snprintf(info.szUserName, sizeof info.szUserName, "someone");
    int confirm = m_alarm->ConfirmAlarm(&info);
    ASSERT_GT(confirm, 0);
    EXPECT_EQ(0, WaitResult(confirm));
    // A refused confirmation is the confirmation failure.
    m_adsSim.SetStatus(CFLCUAlarmUpdateRequest::kOperation, 500);
    // A device command would turn 500 into the base plus 500; a confirmation reports the fixed
    // RWSDK_RET_ADSCOMFIRM_FAIL. SetStatus has to win over the handler set above for this.
    confirm = m_alarm->ConfirmAlarm(&info);
    EXPECT_EQ(RWSDK_RET_ADSCOMFIRM_FAIL, WaitResult(confirm));
    // An alarm source the organisation lacks is refused before sending.
    snprintf(info.szChannelId, sizeof info.szChannelId, "DEV1$1$0$7");
    confirm = m_alarm->ConfirmAlarm(&info);
    // The status is still 500, so RWSDK_RET_UNKNOW_CHANNEL cannot stem from the server.
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, WaitResult(confirm));
}

TEST_F(AdsEndToEnd, PushedAlarmsReachTheAlarmCallbackWithTheirChannel)
{
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    // Type 1 is reported with the channel's id, type 5 with the device's own id, and type 110 is
    // dropped. source is used to count: two of the three have one, so two notifications are
    // awaited.
    const struct {
        uint32_t type;
        const char* source;  // null: dropped
    } cases[] = {{1, "DEV1$1$0$1"}, {110, nullptr}, {5, "DEV1"}};
    size_t expected = 0;
    for (const auto& c : cases) {
        auto* report = new CFLReportAlarmRequest;
        report->AddRef();
        report->m_strDeviceID = "DEV1";
        report->m_nChannel = 1;
        report->m_nType = c.type;
        report->m_strAlarmID = "A-" + std::to_string(c.type);
        report->m_strMessage = "3-7";
        // The body is made from the fields as they stand, so they are set first. BuildBody leaves
        // the text in the report itself; SetBody and the content length then hand it to the
        // packet.
        ASSERT_EQ(0, report->BuildBody());
        report->Http().SetBody(report->GetBody(), report->GetBodyLength());
        report->Http().m_nContentLength = report->GetBodyLength();
        ASSERT_EQ(1, m_adsSim.Push(report));
        report->Release();
        if (c.source)
            ++expected;
    }
    Answer last;
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_REPORT_ALARM, expected, &last));
    // Pushes are handled in order: the alarm-input alarm (110), whose channel
    // the organisation lacks, was dropped before the last one arrived.
    size_t n = 0;
    for (const Answer& a : m_log.All())
        n += a.typeId == RWSDK_CMD_ADS_REPORT_ALARM ? 1 : 0;
    // The wait ends at two; counting again over the whole log would show a third that should have
    // been dropped.
    EXPECT_EQ(expected, n);
    EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, last.kind);
    // The server never gets a reply to a push.
    for (const auto& seen : m_adsSim.Requests())
        EXPECT_NE(CFLReportAlarmRequest::kOperation, seen.operation);
}

// The channels and ids of the pushed alarms, in their order.
struct ReportSeen {
    rwsdktest::Collected<std::string> texts;
    static int OnMsg(int, RWSDKCBMessage* p, void* user)
    {
        if (auto* a = dynamic_cast<ADSReportAlarmMsg*>(p))
            static_cast<ReportSeen*>(user)->texts.Add(std::string(a->m_szChannelId) + " " + a->m_szAlarmId);
        return 0;
    }
};

TEST_F(AdsEndToEnd, AlarmsOfOneReadEachGetTheirOwnChannel)
{
    ReportSeen seen;
    ASSERT_EQ(0, m_alarm->AddCallbackInfo(ReportSeen::OnMsg, &seen));
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    // Repeats and neighbours of one device, channel and type, in one write.
    const struct {
        const char* device;
        uint32_t channel;
        uint32_t type;
    } cases[] = {{"DEV1", 1, 1}, {"DEV1", 1, 1}, {"DEV2", 1, 1},   {"DEV1", 1, 5}, {"DEV1", 9, 1},
                 {"DEV1", 9, 1}, {"DEV1", 1, 1}, {"DEV1", 1, 110}, {"DEV1", 1, 1}};
    // The encoded packets are strung together and handed over in one piece, so that several alarms
    // can come out of one read on the client and a value carried over from the previous alarm
    // would show.
    std::string bytes;
    uint32_t sequence = 1;
    for (const auto& c : cases) {
        auto* report = new CFLReportAlarmRequest;
        report->AddRef();
        report->m_strDeviceID = c.device;
        report->m_nChannel = c.channel;
        report->m_nType = c.type;
        // The id uses the number before it is raised, so packet 1 carries R1. The sequence has to
        // be set before Encode, which writes the packet's bytes.
        report->m_strAlarmID = "R" + std::to_string(sequence);
        ASSERT_EQ(0, report->BuildBody());
        report->Http().SetBody(report->GetBody(), report->GetBodyLength());
        report->Http().m_nContentLength = report->GetBodyLength();
        report->m_nSequence = sequence++;
        report->Encode();
        bytes.append(report->Http().m_szOutput, static_cast<size_t>(report->Http().m_nOutputLength));
        report->Release();
    }
    ASSERT_EQ(1, m_adsSim.PushRaw(bytes));
    // R5 and R6 name channel 9, which the organisation lacks, and R8 is of type 110 without its
    // input channel; these three are missing. R4 is of type 5 and shows the device alone. R9 comes
    // last, so a wrongly kept alarm would already be in the list.
    const std::vector<std::string> expected = {"DEV1$1$0$1 R1", "DEV1$1$0$1 R2", "DEV2$1$0$1 R3",
                                               "DEV1 R4",       "DEV1$1$0$1 R7", "DEV1$1$0$1 R9"};
    ASSERT_TRUE(seen.texts.WaitCount(expected.size()));
    EXPECT_EQ(expected, seen.texts.All());
    m_alarm->DelCallbackInfo(ReportSeen::OnMsg, &seen);
}

// Every field of a pushed alarm's payload, as the callback sees it.
struct ReportFields {
    rwsdktest::Collected<std::string> texts;
    static int OnMsg(int, RWSDKCBMessage* p, void* user)
    {
        auto* a = dynamic_cast<ADSReportAlarmMsg*>(p);
        if (!a || p->m_nTypeId != RWSDK_CMD_ADS_REPORT_ALARM)
            return 0;
        // Data and picture are followed by their lengths, since the text alone would not show a
        // wrong one. The sequence number cannot be foretold, so just being above 0 is written as
        // yes.
        std::string t =
            std::string("channel=") + a->m_szChannelId + " device=" + a->m_szDeviceName +
            " channelName=" + a->m_szChannelName + " type=" + std::to_string(a->m_nAlarmType) +
            " channelType=" + std::to_string(a->m_nChannelAlarmType) +
            " status=" + std::to_string(a->m_nStatus) + " time=" + std::to_string(a->m_nAlarmTime) +
            " deviceType=" + std::to_string(a->m_nDeviceType) + " coding=" + a->m_szCoding +
            " level=" + std::to_string(a->m_nAlarmLevel) + " message=" + a->m_szMessage +
            " extra=" + a->m_szMsgExtra + " id=" + a->m_szAlarmId + " data=" + a->m_strData + "/" +
            std::to_string(a->m_nDataLength) + " picture=" + a->m_strPicture + "/" +
            std::to_string(a->m_nPictureLength) + " numbers=" + std::to_string(a->m_nSecondNumber) + "," +
            std::to_string(a->m_nFirstNumber) + " line=" + a->m_szLineName +
            " watch=" + std::to_string(a->m_nWatchDate) + "," + a->m_szWatchTurn + "," +
            std::to_string(a->m_nPlanBeginTime) + "," + std::to_string(a->m_nTurnTime) + "," +
            std::to_string(a->m_nRealTurnTime) + " charge=" + a->m_szChargePerson +
            " reserved=" + a->m_szReserved + " sequenced=" + (a->m_nSequence > 0 ? "yes" : "no");
        static_cast<ReportFields*>(user)->texts.Add(t);
        return 0;
    }
};

TEST_F(AdsEndToEnd, APushedAlarmCarriesEveryFieldToTheCallback)
{
    ReportFields seen;
    ASSERT_EQ(0, m_alarm->AddCallbackInfo(ReportFields::OnMsg, &seen));
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    // The length is given because the text has a zero byte in the middle: without it the string
    // would end after jp, and the expected /5 would be /2.
    const std::string picture("jp\0eg", 5);
    // Texts of every length class the field copy handles apart, and one cut
    // to its field; no two bytes at the same distance from both ends agree.
    auto text = [](size_t n, char first) {
        // Repeats 23 consecutive characters from first, so 'A' runs to 'W' and starts over. A byte
        // copied from a slightly wrong offset then differs from the expected one.
        std::string t;
        for (size_t i = 0; i < n; ++i)
            t += static_cast<char>(first + i % 23);
        return t;
    };
    // These are named variables because cases keeps pointers from c_str(); temporaries would be
    // gone when the loop reads them. name300 is the one that is cut, to 255 characters.
    const std::string name300 = text(300, 'A'), name32 = text(32, 'a'), coding16 = text(16, 'B'),
                      message17 = text(17, 'b'), extra33 = text(33, 'C'), id127 = text(127, 'c'),
                      channel7 = text(7, 'D');
    // The message 3-7 of the first case gives m_nSecondNumber 3 and m_nFirstNumber 7, while the
    // messages without such a pair give -1 for both. Line, watch, charge and reserved are not set
    // in the report and are expected empty or 0.
    const struct {
        uint32_t type, channelType, status, deviceType, level;
        int64_t time;
        const char *deviceName, *channelName, *coding, *message, *extra, *id, *data;
        std::string picture;
        std::string expected;
    } cases[] = {
        {113, 4, 2, 6, 3, 1700000000123, "gate camera", "north", "GBK", "3-7", "more", "F-1", "raw", picture,
         "channel=DEV1$1$0$1 device=gate camera channelName=north type=113 channelType=4 status=2 "
         "time=1700000000123 deviceType=6 coding=GBK level=3 message=3-7 extra=more id=F-1 data=raw/3 "
         "picture=" +
             picture + "/5 numbers=3,7 line= watch=0,,0,0,0 charge= reserved= sequenced=yes"},
        {1, 0, 0, 0, 0, 0, "", "", "", "", "", "", "", "",
         "channel=DEV1$1$0$1 device= channelName= type=1 channelType=0 status=0 time=0 deviceType=0 coding= "
         "level=0 message= extra= id= data=/0 picture=/0 numbers=-1,-1 line= watch=0,,0,0,0 charge= "
         "reserved= "
         "sequenced=yes"},
        {7, 1, 1, 1, 1, 1, name300.c_str(), channel7.c_str(), coding16.c_str(), message17.c_str(),
         extra33.c_str(), id127.c_str(), "", "",
         "channel=DEV1$1$0$1 device=" + name300.substr(0, 255) + " channelName=" + channel7 +
             " type=7 channelType=1 status=1 time=1 deviceType=1 coding=" + coding16 +
             " level=1 message=" + message17 + " extra=" + extra33 + " id=" + id127 +
             " data=/0 picture=/0 numbers=-1,-1 line= watch=0,,0,0,0 charge= reserved= sequenced=yes"},
        {7, 0, 0, 0, 0, 0, name32.c_str(), "abc", "abcd", "abcdefgh", "abcdefghijklmno", "x", "", "",
         "channel=DEV1$1$0$1 device=" + name32 +
             " channelName=abc type=7 channelType=0 status=0 time=0 deviceType=0 coding=abcd level=0 "
             "message=abcdefgh extra=abcdefghijklmno id=x data=/0 picture=/0 numbers=-1,-1 line= "
             "watch=0,,0,0,0 charge= reserved= sequenced=yes"},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        auto* report = new CFLReportAlarmRequest;
        report->AddRef();
        report->m_strDeviceID = "DEV1";
        report->m_nChannel = 1;
        report->m_nType = c.type;
        report->m_nChannelAlarmType = c.channelType;
        report->m_nStatus = c.status;
        report->m_nTime = c.time;
        report->m_nDeviceType = c.deviceType;
        report->m_nAlarmLevel = c.level;
        report->m_strDeviceName = c.deviceName;
        report->m_strChannelName = c.channelName;
        report->m_strCoding = c.coding;
        report->m_strMessage = c.message;
        report->m_strMsgExtra = c.extra;
        report->m_strAlarmID = c.id;
        report->SetData(c.data, static_cast<int32_t>(strlen(c.data)));
        // The sizes are passed apart from the pointers: strlen serves for the data, but the
        // picture may contain a zero byte and takes its size from the string.
        report->SetPicData(c.picture.data(), static_cast<int32_t>(c.picture.size()));
        ASSERT_EQ(0, report->BuildBody());
        report->Http().SetBody(report->GetBody(), report->GetBodyLength());
        report->Http().m_nContentLength = report->GetBodyLength();
        ASSERT_EQ(1, m_adsSim.Push(report));
        report->Release();
        expected.push_back(c.expected);
    }
    ASSERT_TRUE(seen.texts.WaitCount(expected.size()));
    EXPECT_EQ(expected, seen.texts.All());
    m_alarm->DelCallbackInfo(ReportFields::OnMsg, &seen);
}

TEST_F(AdsEndToEnd, ATransferredAlarmNeedsAnEncoderChannelEvenForADeviceType)
{
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    // Type 5 names the device in a report, but a transfer needs its encoder channel.
    for (uint32_t channel : {9u, 1u}) {
        auto* transfer = new CFLTransferAlarmRequest;
        transfer->AddRef();
        transfer->m_strDeviceID = "DEV1";
        transfer->m_nChannel = channel;
        transfer->m_nType = 5;
        transfer->m_strAlarmID = "T-" + std::to_string(channel);
        snprintf(transfer->m_szUserName, sizeof transfer->m_szUserName, "operator");
        ASSERT_EQ(0, transfer->BuildTransferAlarmBody());
        transfer->Http().SetBody(transfer->GetBody(), transfer->GetBodyLength());
        transfer->Http().m_nContentLength = transfer->GetBodyLength();
        ASSERT_EQ(1, m_adsSim.Push(transfer));
        transfer->Release();
    }
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_TRANSFER_ALARM, 1));
    size_t n = 0;
    for (const Answer& a : m_log.All())
        n += a.typeId == RWSDK_CMD_ADS_TRANSFER_ALARM ? 1 : 0;
    EXPECT_EQ(1u, n);  // channel 9 is not in the organisation: dropped before channel 1 came
}

// Keeps the record counts of alarm query answers.
struct QuerySeen {
    std::mutex mutex;
    std::map<int, std::pair<int, size_t>> bySeq;  // records, traffic records
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        auto* self = static_cast<QuerySeen*>(user);
        if (auto* q = dynamic_cast<QueryAlarmMsg*>(payload)) {
            std::lock_guard<std::mutex> g(self->mutex);
            self->bySeq[q->m_nSequence] = {q->m_nRecordCount, q->m_trafficAlarms.size()};
        }
        return 0;
    }
};

TEST_F(AdsEndToEnd, AlarmQueriesCheckTheirSourceAndCopyTheFixedRecords)
{
    QuerySeen seen;
    // The log is removed and added again behind the collector, so that the counts should be there
    // once WaitResult sees the result.
    m_alarm->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
    ASSERT_EQ(0, m_alarm->AddCallbackInfo(QuerySeen::OnMsg, &seen));
    ASSERT_EQ(0, m_alarm->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
    DGP::AlarmInChannelInfo input;
    // The organisation gets one alarm input, number 4. It makes DEV1$3$0$4 a known source, while
    // DEV1$3$0$9 stays unknown.
    input.m_nChannelIndex = 4;
    m_entity->GetGroupParser(2)->AddChannel("DEV1$3$0$4", "DEV1", input);
    // One 4776-byte record: one alarm record, or one traffic record and a remainder.
    m_adsSim.SetHandler(109, [](CFLMessage* request) {
        auto* answer = dynamic_cast<CFLFramedResponse*>(CFLMessage::CreateResponseFor(request, 200, "OK"));
        if (answer) {
            // 4776 / 4544 is 1 with 232 bytes left over, so a traffic query must count one record
            // and ignore the remainder.
            std::string record(4776, 'r');
            answer->Http().SetBody(record.data(), static_cast<int32_t>(record.size()));
            answer->Http().m_nContentLength = static_cast<int32_t>(record.size());
        }
        return static_cast<CFLMessageResponse*>(answer);
    });
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    const struct {
        const char* channel;
        int type;
        int result;
        int records;
        size_t traffic;
    } cases[] = {
        {"DEV1$3$0$4", 85, 0, 1, 0},                             // an alarm-input type
        {"DEV1$1$0$1", 250, 0, 1, 1},                            // a traffic type: 4544-byte records
        {"DEV1$3$0$4", 1, RWSDK_RET_ALARMTYPE_NOT_MATCH, 0, 0},  // not an alarm-input type
        {"DEV1$1$0$1", 2, RWSDK_RET_ALARMTYPE_NOT_MATCH, 0, 0},
        {"DEV1$5$0$1", 0, RWSDK_RET_UNKNOW_CHANNEL, 0, 0},   // a unit type without alarms
        {"DEV1$3$0$9", 85, RWSDK_RET_UNKNOW_CHANNEL, 0, 0},  // not in the organisation
    };
    for (const auto& c : cases) {
        AlarmQueryCondition condition = AlarmQueryCondition::Zero();
        snprintf(condition.szChannelId, sizeof condition.szChannelId, "%s", c.channel);
        condition.nAlarmType = c.type;
        int seq = m_alarm->QueryAlarm(&condition, 0, 20, "");
        ASSERT_GT(seq, 0);
        EXPECT_EQ(c.result, WaitResult(seq)) << c.channel << " " << c.type;
        std::lock_guard<std::mutex> g(seen.mutex);
        // operator[] makes an entry of two zeros for a sequence that has none, which agrees with
        // the 0 and 0 of the refused queries.
        EXPECT_EQ(c.records, seen.bySeq[seq].first) << c.channel << " " << c.type;
        EXPECT_EQ(c.traffic, seen.bySeq[seq].second) << c.channel << " " << c.type;
    }
    // Four of the six queries are refused before sending; the types 85 and 250 reach the server.
    EXPECT_EQ(2, m_adsSim.CountOf(109));
    m_alarm->DelCallbackInfo(QuerySeen::OnMsg, &seen);
}

TEST_F(AdsEndToEnd, TheAcceptCapacityTravelsAsAnOption)
{
    std::vector<std::string> options;
    m_adsSim.SetHandler(CFLOptionRequest::kOperation, [&](CFLMessage* request) {
        if (auto* option = dynamic_cast<CFLOptionRequest*>(request))
            options.push_back(option->GetOptionName() + " " + option->GetParam("Accept") + " " +
                              option->GetParam("Count"));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    for (int count : {0, 25}) {
        int seq = m_alarm->SetAlarmAcceptCapacity(count);
        ASSERT_GT(seq, 0);
        EXPECT_EQ(0, WaitResult(seq));
    }
    // Accept is derived from the count: 0 gives 0 and 25 gives 1, with the count itself sent
    // beside it.
    EXPECT_EQ((std::vector<std::string>{"AlarmCapacity 0 0", "AlarmCapacity 1 25"}), options);
}

TEST_F(AdsEndToEnd, ALostAlarmServerIsReportedAndLoggedInAgainWhileTheDmsKeepsWorking)
{
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    m_adsSim.DropConnections();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 3));  // up, lost, up again
    // The server counts a log-in once its answer is out, a moment after the client has it.
    EXPECT_TRUE(m_adsSim.WaitForCount(kAdsLoginOp, 2));
    // The drop was on the alarm server's connection; a command to the device server must still
    // succeed without waiting or repeating, unlike after the loss of its own connection.
    EXPECT_EQ(0, Ptz("DEV1$1$0$1"));
}

}  // namespace
