// ADS requests beyond the alarm queries: door counts, client alarms,
// combined alarms, today's alarms and their count, the extended query, and
// refusals told as failures; end to end against the simulators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DmsEndToEnd.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/AlarmRecords.h"
#include "Src/msg/AlarmReportMsg.h"
#include "cfl/client/CFLCUAlarmUpdate.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUQueryAlarmEx.h"
#include "cfl/client/CFLPeccancyAlarm.h"
#include "cfl/further/CFLCUQueryAllAlarm.h"
#include "cfl/further/CFLCUQueryAllAlarmCount.h"
#include "cfl/further/CFLCUQueryDoorInAndOut.h"
#include "cfl/further/CFLClientAlarm.h"
#include "cfl/further/CFLOption.h"
#include "cfl/further/CFLTransferAlarm.h"

namespace {

using namespace dmstest;
using AdsEndToEnd = DmsEndToEnd;

// Turns each awaited answer into one short line of text, so that a test can compare contents and
// order in a single step. Other message types are passed over, which is why plain results leave no
// line.
struct AdsSeen {
    rwsdktest::Collected<std::string> texts;
    // Static because the SDK takes a plain function and a user pointer; the pointer brings back
    // the collecting object, which must outlive the registration.
    static int OnMsg(int, RWSDKCBMessage* p, void* user)
    {
        auto* self = static_cast<AdsSeen*>(user);
        if (auto* d = dynamic_cast<QueryDoorInAndOutMsg*>(p))
            self->texts.Add("door " + std::to_string(d->m_nInCount) + " " + std::to_string(d->m_nOutCount));
        else if (auto* z = dynamic_cast<QueryZhAlarmMsg*>(p))
            self->texts.Add("zh " + std::to_string(z->m_nRecordCount));
        else if (auto* c = dynamic_cast<VideoAlarmCountMsg*>(p))
            self->texts.Add("videocount " + std::to_string(c->m_nAnswerCount));
        else if (auto* t = dynamic_cast<TodayVideoAlarmMsg*>(p))
            self->texts.Add("today " + std::to_string(t->m_nAnswerCount));
        else if (auto* q = dynamic_cast<QueryAlarmMsg*>(p))
            self->texts.Add("handled " + std::to_string(q->m_nRecordCount));
        return 0;
    }
};

// An answer whose body is count records of size bytes.
CFLMessageResponse* Records(CFLMessage* request, size_t size, size_t count)
{
    // The content does not matter, only its length: the client side is expected to work out the
    // record count from it. The content length is set along with the body so that the two agree.
    CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
    const std::string body(size * count, 'r');
    answer->Http().SetBody(body.data(), static_cast<int32_t>(body.size()));
    answer->Http().m_nContentLength = static_cast<int32_t>(body.size());
    return answer;
}

TEST_F(AdsEndToEnd, MoreRequestsCarryTheirFiltersAndAnswersFillTheMessages)
{
    // The count and the query of today's alarms belong to a second module, which is fetched
    // separately and needs callbacks of its own.
    auto* business = dynamic_cast<IRWSDKAlarmBusiness*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_ALARMBUSINESS));
    ASSERT_NE(nullptr, business);
    // The handlers append to this in the order in which requests reach the simulator. Each call
    // below waits for its result before the next is made, so that order is fixed.
    std::vector<std::string> sent;
    m_adsSim.SetHandler(CFLCUQueryDoorInAndOutRequest::kOperation, [&](CFLMessage* request) {
        auto* q = dynamic_cast<CFLCUQueryDoorInAndOutRequest*>(request);
        if (q)
            sent.push_back(std::string("door ") + q->m_szDepId + " " + std::to_string(q->m_nTimeBegin) + "-" +
                           std::to_string(q->m_nTimeEnd));
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* a = dynamic_cast<CFLCUQueryDoorInAndOutResponse*>(made)) {
            a->m_nInDoorCount = 3;
            a->m_nOutDoorCount = 4;
        }
        return made;
    });
    m_adsSim.SetHandler(CFLClientAlarmRequest::kOperation, [&](CFLMessage* request) {
        if (auto* a = dynamic_cast<CFLClientAlarmRequest*>(request))
            sent.push_back(std::string("client ") + a->m_szDeviceId + "/" + std::to_string(a->m_nChannel) +
                           " " + std::to_string(a->m_nType) + " " + a->m_szMessageData);
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_adsSim.SetHandler(CFLOptionRequest::kOperation, [&](CFLMessage* request) {
        auto* o = dynamic_cast<CFLOptionRequest*>(request);
        if (!o)
            return CFLMessage::CreateResponseFor(request, 400, "Bad");
        // Two client calls travel as the same option operation, so the handler tells them apart by
        // the option name. The picture path is refused with 500 here, while the other option is
        // answered with one record.
        if (o->GetOptionName() == "UpdateAlarmPicPath") {
            sent.push_back(o->GetOptionName() + " " + o->GetParam("AlarmId"));
            return CFLMessage::CreateResponseFor(request, 500, "refused");
        }
        sent.push_back(o->GetOptionName() + " " + o->GetParam("startTime") + "-" + o->GetParam("endTime") +
                       " " + o->GetParam("AlarmType") + " " + o->GetParam("firstNum") + " " +
                       o->GetParam("queryCount") + " " + o->GetParam("dbsn"));
        return Records(request, sizeof(ZhAlarmInfo), 1);
    });
    m_adsSim.SetHandler(CFLCUQueryAllAlarmCountRequest::kOperation, [&](CFLMessage* request) {
        // The signed cast makes a negative deal state readable, whereas the channel is printed
        // unsigned, so an unset -1 appears as 4294967295.
        if (auto* c = dynamic_cast<CFLCUQueryAllAlarmCountRequest*>(request))
            sent.push_back("count deal " + std::to_string(static_cast<int32_t>(c->m_nDealState)) +
                           " channel " + std::to_string(c->m_nChannelNo) + " devs " + c->m_strDevIdList);
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* a = dynamic_cast<CFLCUQueryAllAlarmCountResponse*>(made))
            a->m_nCount = 17;
        return made;
    });
    m_adsSim.SetHandler(CFLCUQueryAllAlarmRequest::kOperation, [&](CFLMessage* request) {
        if (auto* q = dynamic_cast<CFLCUQueryAllAlarmRequest*>(request))
            sent.push_back("today deal " + std::to_string(static_cast<int32_t>(q->m_nDealState)) + " first " +
                           std::to_string(q->m_nFirstNo) + " count " + std::to_string(q->m_nCount));
        return Records(request, sizeof(VideoAlarmInfo), 1);
    });
    m_adsSim.SetHandler(CFLCUQueryAlarmExRequest::kOperation, [&](CFLMessage* request) {
        if (auto* q = dynamic_cast<CFLCUQueryAlarmExRequest*>(request))
            sent.push_back("ex handle " + std::to_string(q->m_nHandle) + " user " +
                           std::to_string(q->m_nUserId) + " channel " + std::to_string(q->m_nChannelNo));
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* a = dynamic_cast<CFLCUQueryAlarmExResponse*>(made)) {
            // The records are filled first and encoded afterwards; EncodeRecords has to follow, as
            // it works on the records present when it is called.
            a->m_records.assign(1, std::vector<uint8_t>(sizeof(AlarmPicInfo), 'p'));
            a->EncodeRecords();
        }
        return made;
    });
    AdsSeen seen;
    // The same collector listens on both modules, so the texts of the two end up in one list.
    ASSERT_EQ(0, m_alarm->AddCallbackInfo(AdsSeen::OnMsg, &seen));
    ASSERT_EQ(0, business->AddCallbackInfo(AdsSeen::OnMsg, &seen));
    // The log has to hear the business module too, as the results of the two calls made on it are
    // awaited below.
    ASSERT_EQ(0, business->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
    LogInAndListDms();
    // Requests to the alarm server make sense only once its connection has been reported.
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));

    EXPECT_EQ(0, WaitResult(m_alarm->QueryDoorInAndOut("G1", 100, 200)));
    // The channel id is taken apart on the way: the server sees device DEV1 and channel 1, as the
    // expected line shows.
    EXPECT_EQ(0, WaitResult(m_alarm->ClientAlarmToServer("DEV1$1$0$1", 7, 1, 1000, "help")));
    // Channel 9 is not in the organisation, so the call fails on the client side and adds no
    // second client line to the sent list.
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL,
              WaitResult(m_alarm->ClientAlarmToServer("DEV1$1$0$9", 7, 1, 1000, "")));
    AlarmQueryCondition zh = AlarmQueryCondition::Zero();
    // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so a narrowing anywhere
    // on the way would change the expected text.
    zh.nStartTime = 5000000000LL;  // a 64-bit time travels whole
    zh.nEndTime = 5000000100LL;
    // The expected line has the numbers in another order: type 12, first 0, count 50, and then the
    // 9, which travels as dbsn.
    EXPECT_EQ(0, WaitResult(m_alarm->QueryZhAlarm(&zh, 12, 9, 0, 50)));
    VideoAlarmQueryInfo info;
    // The caller's value and the one on the wire differ: 6 arrives as deal state 3, while the 0
    // used for the second query arrives as 0.
    info.nDealStates = 6;
    info.strDevIds = "DEV1,DEV2";
    EXPECT_EQ(0, WaitResult(business->QueryVideoAlarmCount(&info)));
    info.nDealStates = 0;
    info.nFirstNo = 10;
    info.nCount = 20;
    EXPECT_EQ(0, WaitResult(business->QueryVideoAlarm(&info)));
    AlarmQueryCondition all = AlarmQueryCondition::Zero();
    // This flag sends the query as the extended request, which has its own operation and handler.
    all.nExtended = 1;
    EXPECT_EQ(0, WaitResult(m_alarm->QueryAlarm(&all, 0, 20, "")));
    // A refused request is a failure, not a success.
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 500, WaitResult(m_alarm->UpdateAlarmPicPath("a-1", "/pics/1.jpg")));

    // Seven requests for eight calls, as the one with the unknown channel was never sent.
    EXPECT_EQ((std::vector<std::string>{"door G1 100-200", "client DEV1/1 7 help",
                                        "QueryZhAlarm 5000000000-5000000100 12 0 50 9",
                                        "count deal 3 channel "
                                        "4294967295 devs DEV1,DEV2",
                                        "today deal 0 first 10 count 20",
                                        "ex handle 5 user 0 channel 4294967295", "UpdateAlarmPicPath a-1"}),
              sent);
    // Five texts for seven requests: the client alarm and the refused picture path bring back no
    // message that the collector writes down.
    ASSERT_TRUE(seen.texts.WaitCount(5));
    EXPECT_EQ((std::vector<std::string>{"door 3 4", "zh 1", "videocount 17", "today 1", "handled 1"}),
              seen.texts.All());
    // The collector is a local variable, so it has to be taken off both modules before the test
    // returns, or a late message would reach a destroyed object.
    m_alarm->DelCallbackInfo(AdsSeen::OnMsg, &seen);
    business->DelCallbackInfo(AdsSeen::OnMsg, &seen);
    business->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
}

}  // namespace

namespace {

using namespace dmstest;
using AdsEndToEnd = DmsEndToEnd;

TEST_F(AdsEndToEnd, ARefusedLogInIsTriedAgainUntilTheServerTakesIt)
{
    // The refusal is set before the log-in, so that the very first attempt on the alarm server
    // meets it.
    m_adsSim.SetStatus(kAdsLoginOp, 500);
    LogInAndListDms();
    // Two log-in requests are needed as proof: the first was refused, and the second can come only
    // from a retry.
    ASSERT_TRUE(m_adsSim.WaitForCount(kAdsLoginOp, 2)) << "the pending server is logged in again";
    m_adsSim.SetStatus(kAdsLoginOp, 0);  // answered as a log-in again
    Answer status;
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1, &status));
    // The enable document follows a successful log-in, so its arrival shows that the session is in
    // use and not merely reported.
    ASSERT_TRUE(m_adsSim.WaitForCount(kAlarmEnableOp, 1));
}

}  // namespace

namespace {

using namespace dmstest;
using AdsEndToEnd = DmsEndToEnd;

// Collects messages the server sends unasked, of two kinds: traffic violations and handlings of
// alarms by other users. Brackets around the memo make an empty one visible.
struct PushSeen {
    rwsdktest::Collected<std::string> texts;
    static int OnMsg(int, RWSDKCBMessage* p, void* user)
    {
        auto* self = static_cast<PushSeen*>(user);
        if (auto* v = dynamic_cast<ADSPeccancyAlarmMsg*>(p))
            self->texts.Add(std::string("peccancy ") + v->m_szId + " " + std::to_string(v->m_nCurrentSpeed) +
                            "/" + std::to_string(v->m_nLimitSpeed) + " " + v->m_szAlarmId + " " +
                            std::to_string(v->m_nChannel));
        else if (auto* c = dynamic_cast<ConfirmAlarmMsg*>(p))
            self->texts.Add(std::string("handled ") + c->m_info.szAlarmId + " " +
                            std::to_string(c->m_info.nAlarmLevel) + " " + c->m_info.szUser + " [" +
                            c->m_info.szMemo + "] seq" + std::to_string(p->m_nSequence));
        // The sequence printed above is expected to be 0, because a pushed message answers no
        // request of this client.
        return 0;
    }
};

TEST_F(AdsEndToEnd, ViolationsAndHandlingsByOthersReachTheAlarmCallback)
{
    PushSeen seen;
    ASSERT_EQ(0, m_alarm->AddCallbackInfo(PushSeen::OnMsg, &seen));
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    auto* violation = new CFLPeccancyAlarmRequest;
    // The message is reference counted. The test holds its own reference across Push and gives it
    // up afterwards, so the object stays alive during the call whatever the simulator does with
    // its own.
    violation->AddRef();
    snprintf(violation->m_szId, sizeof violation->m_szId, "CAR-7");
    violation->m_nCurrentSpeed = 90;
    violation->m_nLimitSpeed = 60;
    // Speed and limit are different numbers, so a swap of the two would show in the text.
    violation->m_nChnId = 3;
    snprintf(violation->m_szAlarmID, sizeof violation->m_szAlarmID, "v-1");
    EXPECT_EQ(1, m_adsSim.Push(violation));
    violation->Release();
    // Two of the four messages must leave no trace, one for its code and one for its text. The
    // other two show that the handling is found inside the Alarm element, and that its absence
    // still produces a message with empty fields and level 0.
    const struct {
        int code;
        const char* text;
    } messages[] = {
        {530, R"(<DealMessage alarmId="ignored"/>)"},  // another code
        {529, "not xml <"},                            // no notice
        {529, R"(<Alarm><DealMessage alarmId="a-9" dealWith="4" user="ops" memo="checked"/></Alarm>)"},
        {529, R"(<Alarm/>)"},  // no handling: empty values
    };
    for (const auto& m : messages) {
        auto* message = new CFLCUMessageRequest;
        message->AddRef();
        message->m_nCode = static_cast<int16_t>(m.code);
        // The text goes through a %s format, so a percent sign in it would be copied and not
        // interpreted.
        snprintf(message->m_szMsg1, sizeof message->m_szMsg1, "%s", m.text);
        EXPECT_EQ(1, m_adsSim.Push(message));
        message->Release();
    }
    // One violation and two handlings. The ignored messages are pushed ahead of others that are
    // reported, so a wrong report of them would stand in the list before the last entry and fail
    // the comparison.
    ASSERT_TRUE(seen.texts.WaitCount(3));
    EXPECT_EQ((std::vector<std::string>{"peccancy CAR-7 90/60 v-1 3", "handled a-9 4 ops [checked] seq0",
                                        "handled  0  [] seq0"}),
              seen.texts.All());
    m_alarm->DelCallbackInfo(PushSeen::OnMsg, &seen);
}

}  // namespace

namespace {

using namespace dmstest;
using AdsEndToEnd = DmsEndToEnd;

// An alarm-family type the alarm server module does not serve reaches it
// through the manager and is refused as an unknown command.
// With two alarm servers the enable document goes to each, a confirmation
// to the first only, and both are kept alive.
TEST_F(AdsEndToEnd, TwoAlarmServersGetTheEnableDocumentAndTheFirstTheRequests)
{
    // This second server lives in the test alone, so the test starts it, stops it and reports its
    // failures itself.
    platformsim::ServerRoleSim second{kAdsLoginOp, kAdsSession};
    ASSERT_EQ(0, second.Start());
    // The list has to name both servers before the log-in, which is when the client learns of
    // them. The order counts as well: ads-1 is the one that gets the single requests.
    m_cmsSim.SetServers(16, {{"ads-1", m_adsSim.Address()}, {"ads-2", second.Address()}});
    LogInAndListDms();
    // Waits for two connection reports, one per server, so that neither is missing when the
    // document is sent.
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 2));
    ASSERT_TRUE(m_adsSim.WaitForCount(kHeartbeatOp, 1));
    ASSERT_TRUE(second.WaitForCount(kHeartbeatOp, 1));
    const char doc[] = "<Alarm />";
    // The length leaves out the closing zero of the array, so 9 bytes are sent.
    const int enable = m_alarm->SetAlarmEnable(doc, sizeof doc - 1);
    // A positive return value is the sequence number by which the result is awaited; it is checked
    // first, as an error could not be waited for.
    ASSERT_GT(enable, 0);
    // One answer per server; the first tells the caller.
    EXPECT_EQ(0, WaitResult(enable));
    ASSERT_TRUE(m_adsSim.WaitForCount(kAlarmEnableOp, 2));
    ASSERT_TRUE(second.WaitForCount(kAlarmEnableOp, 2))
        << "the empty document after the log-in, then this one";
    AlarmConfirmInfo info;
    snprintf(info.szChannelId, sizeof info.szChannelId, "DEV1$1$0$1");
    info.nAlarmType = 1;
    EXPECT_EQ(0, WaitResult(m_alarm->ConfirmAlarm(&info)));
    // The confirmation has been answered by now, so the counts are final: one at the first server
    // and none at the second.
    EXPECT_EQ(1, m_adsSim.CountOf(CFLCUAlarmUpdateRequest::kOperation));
    EXPECT_EQ(0, second.CountOf(CFLCUAlarmUpdateRequest::kOperation));
    // Stopped before its failures are read, so that none can be added while the loop runs.
    second.Stop();
    for (const std::string& failure : second.Failures())
        ADD_FAILURE() << "second ADS: " << failure;
}

TEST_F(AdsEndToEnd, AnAlarmTypeTheModuleDoesNotServeIsRefused)
{
    // The module under test has to be connected, so that the refusal comes from the message type
    // and not from a missing server.
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    // The smart pointer keeps the message alive for the test while it is being posted.
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_CMS_ALARM_NOTIFY));
    ASSERT_NE(nullptr, msg->GetPayload());
    // A sequence number drawn from the entity lets the refusal be matched to this message, just
    // like the result of an ordinary call.
    const int seq = m_entity->NewSequence();
    msg->GetPayload()->m_nSequence = seq;
    // The manager hands it on with the callback module as the reply address.
    ASSERT_EQ(0, PostMsg(m_entity->GetCallbackQueue(), msg.get(), m_mgr, false));
    EXPECT_EQ(RWSDK_RET_MSG_INVALID_CMD, WaitResult(seq));
}

TEST_F(AdsEndToEnd, AnAlarmIsTransferredWithItsBlocksAndARefusalIsMapped)
{
    // The simulator refuses this one operation with 436; the log-in and the other requests are
    // answered as usual.
    m_adsSim.SetStatus(CFLTransferAlarmRequest::kOperation, 436);
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    ADSTransferAlarmMsg alarm;
    snprintf(alarm.m_szChannelId, sizeof alarm.m_szChannelId, "DEV1$1$0$1");
    snprintf(alarm.m_szAlarmId, sizeof alarm.m_szAlarmId, "al-3");
    alarm.m_nAlarmType = 1;
    alarm.m_nDstUserId = 42;
    // The length is given explicitly, because the data contains a zero byte and would otherwise
    // end after the first character.
    alarm.m_strData = std::string("\x01\x00\x02", 3);
    alarm.m_strPicture = "jpeg";
    alarm.m_nDataLength = 3;
    alarm.m_nPictureLength = 4;
    // The caller gets an SDK error code in place of the server's bare status.
    EXPECT_EQ(1004729, WaitResult(m_alarm->TransferAlarm(&alarm))) << "status 436: an unknown type";
    // An alarm-input type on an encoder channel is refused before sending.
    alarm.m_nAlarmType = 2;
    EXPECT_EQ(RWSDK_RET_ALARMTYPE_NOT_MATCH, WaitResult(m_alarm->TransferAlarm(&alarm)));
    // Counts the transfers that reached the simulator. The result must be one although two were
    // asked for, which shows that the mismatched type was stopped on the client side.
    int sent = 0;
    for (const auto& seen : m_adsSim.Requests()) {
        if (seen.operation != CFLTransferAlarmRequest::kOperation)
            continue;
        ++sent;
        // The recorded body is parsed with the same class that handles the request, so the blocks
        // are compared after a full round of encoding and decoding.
        CFLTransferAlarmRequest body;
        ASSERT_GE(body.ParseTransferAlarmBody(seen.body.c_str(), static_cast<int32_t>(seen.body.size())), 0);
        // The channel id DEV1$1$0$1 is split, and device and channel number travel as separate
        // fields.
        EXPECT_EQ("DEV1", body.m_strDeviceID);
        EXPECT_EQ(1u, body.m_nChannel);
        EXPECT_EQ("al-3", body.m_strAlarmID);
        EXPECT_EQ(42u, body.m_nDstId);
        // The data is compared by its length and not as a C string, so the zero byte in the middle
        // and the byte after it are covered. An absent block counts as empty.
        EXPECT_EQ(alarm.m_strData,
                  std::string(body.GetAlarmData() ? body.GetAlarmData() : "", body.GetAlarmDataLength()));
        EXPECT_EQ("jpeg", std::string(body.GetPictureData() ? body.GetPictureData() : "",
                                      body.GetPictureDataLength()));
    }
    EXPECT_EQ(1, sent);
}

}  // namespace

namespace {

using namespace dmstest;
using AdsEndToEnd = DmsEndToEnd;

// Writes the fields of a duty alarm into one line. Brackets mark the channel id and the message,
// which may be empty.
struct DutySeen {
    rwsdktest::Collected<std::string> texts;
    static int OnMsg(int, RWSDKCBMessage* p, void* user)
    {
        auto* a = dynamic_cast<ADSReportAlarmMsg*>(p);
        // Transfer messages are left out here, even where they pass as alarm reports.
        if (!a || dynamic_cast<ADSTransferAlarmMsg*>(p))
            return 0;
        static_cast<DutySeen*>(user)->texts.Add(
            std::to_string(a->m_nAlarmType) + " kind" + std::to_string(a->m_nKind) + " [" + a->m_szChannelId +
            "] " + a->m_szAlarmId + " " + a->m_szLineName + " " + std::to_string(a->m_nWatchDate) + " " +
            a->m_szWatchTurn + " " + std::to_string(a->m_nPlanBeginTime) + "/" +
            std::to_string(a->m_nTurnTime) + "/" + std::to_string(a->m_nRealTurnTime) + " " +
            a->m_szChargePerson + " [" + a->m_szMessage + "]");
        return 0;
    }
};

TEST_F(AdsEndToEnd, ADutyAlarmOptionBecomesAnAlarmReportOfItsOwnType)
{
    DutySeen seen;
    ASSERT_EQ(0, m_alarm->AddCallbackInfo(DutySeen::OnMsg, &seen));
    LogInAndListDms();
    ASSERT_TRUE(WaitType(RWSDK_CMD_ADS_COMM_STATUS, 1));
    // The values are strings on the wire, and each number is different, so a time stored in the
    // wrong field would show. RealTurnTime is spelled with a capital, unlike its neighbours.
    const std::vector<std::pair<const char*, const char*>> full = {
        {"alarmID", "duty-5"},    {"lineName", "Line 2"},          {"watchDate", "20260105"},
        {"watchTurn", "night"},   {"planBeginTime", "1700000000"}, {"turnTime", "3600"},
        {"RealTurnTime", "3725"}, {"chargePerson", "Wang"},        {"detailInfo", "turn missed"},
    };
    // Two rounds: the first sends all parameters, and the second, marked by the null pointer,
    // sends just the alarm id.
    for (const auto* params : {&full, static_cast<decltype(&full)>(nullptr)}) {
        auto* duty = new CFLOptionRequest;
        duty->AddRef();
        duty->SetOptionName("DutyAlarm");
        if (params) {
            for (const auto& p : *params)
                duty->SetParam(p.first, p.second);
        } else {
            duty->SetParam("alarmID", "duty-6");  // the rest absent: empty and 0
        }
        EXPECT_EQ(1, m_adsSim.Push(duty));
        // Gives up the reference taken above; each round makes a message of its own.
        duty->Release();
    }
    ASSERT_TRUE(seen.texts.WaitCount(2));
    // Both alarms carry type 2702 and kind 2 and have no channel. In the second, absent texts are
    // empty and absent numbers 0, which is why it shows double spaces and 0/0/0.
    EXPECT_EQ((std::vector<std::string>{
                  "2702 kind2 [] duty-5 Line 2 20260105 night 1700000000/3600/3725 Wang [turn missed]",
                  "2702 kind2 [] duty-6  0  0/0/0  []"}),
              seen.texts.All());
    // Needed before seen goes out of scope, as the module holds a pointer to it.
    m_alarm->DelCallbackInfo(DutySeen::OnMsg, &seen);
}

}  // namespace
