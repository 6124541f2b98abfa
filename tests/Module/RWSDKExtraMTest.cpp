#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKExtra_M.h"
#include "Src/RWSDKExtra_M.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/ExtraMLineMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

// Makes a record with two points and a single period on the weekday at index 2, so the nested
// lists have something to lose if a copy is shallow. The texts are copied unchecked and must fit
// their fields.
ExtraMRecord Area(const char* id, const char* name, int type)
{
    ExtraMRecord a;
    std::strcpy(a.szAreaId, id);
    std::strcpy(a.szAreaName, name);
    a.nAreaType = type;
    a.points = {{116.5, 39.9}, {116.6, 39.8}};
    a.weekdays[2].periods.push_back({"08:00", "18:00"});
    return a;
}

// Requests go either to the EXTRA module or to CMS. Only four rows need a login: the third
// streams, the own line info, the bus schedule and the last stations.
CallTable ExtraMCalls(FacadeEnv& env)
{
    auto* m = env.Facade<IRWSDKExtra_M>(RWSDK_FUNC_MDL_EXTRA_M);
    // The lambda that uses this array captures a copy of it, so the pointer it passes to AddArea
    // stays valid after this function returns.
    const wbl::DStr devices[] = {"DEV1", "DEV2"};
    const ExtraMRecord area = Area("", "school", 3);
    return {
        {"AskForAreaInfo", [=] { return m->AskForAreaInfo(); }, RWSDK_CMD_ASK_FOR_AREA_INFO, EXTRA, NO_GATE,
         nullptr},
        {"AskForDevAreaRelation", [=] { return m->AskForDevAreaRelation(); },
         RWSDK_CMD_ASK_FOR_DEV_AREA_RELATION, EXTRA, NO_GATE, nullptr},
        {"AskForAreaPoints", [=] { return m->AskForAreaPoints("A7"); }, RWSDK_CMD_ASK_FOR_AREA_POINTS, EXTRA,
         NO_GATE,
         Fields<AskForAreaPointsMsg>([](AskForAreaPointsMsg& p) { EXPECT_EQ("A7", p.m_strAreaId.str()); })},
        {"AskForAreaRights", [=] { return m->AskForAreaRights(); }, RWSDK_CMD_ASK_FOR_AREA_RIGHTS, EXTRA,
         NO_GATE, nullptr},
        {"AddArea", [=] { return m->AddArea(area, devices, 2); }, RWSDK_CMD_ADD_AREA, EXTRA, NO_GATE,
         Fields<AddAreaMsg>([](AddAreaMsg& p) {
             EXPECT_STREQ("school", p.m_area.szAreaName);
             ASSERT_EQ(2u, p.m_area.points.size());
             // The second point was written as {116.6, 39.8}, so the latitude is the second number
             // of each pair.
             EXPECT_DOUBLE_EQ(39.8, p.m_area.points[1].dLatitude);
             ASSERT_EQ(1u, p.m_area.weekdays[2].periods.size());
             EXPECT_EQ("18:00", p.m_area.weekdays[2].periods[0].strEnd.str());
             // The list length comes from the count argument, as the call passes a bare pointer
             // with 2.
             ASSERT_EQ(2u, p.m_deviceIds.size());
             EXPECT_EQ("DEV2", p.m_deviceIds[1].str());
         })},
        {"DelArea", [=] { return m->DelArea("A7"); }, RWSDK_CMD_DEL_AREA, EXTRA, NO_GATE,
         Fields<DelAreaMsg>([](DelAreaMsg& p) { EXPECT_EQ("A7", p.m_strAreaId.str()); })},
        {"ModArea", [=] { return m->ModArea("A8", area); }, RWSDK_CMD_MOD_AREA, EXTRA, NO_GATE,
         Fields<ModAreaMsg>([](ModAreaMsg& p) {
             // The id comes from the separate argument, not from the record, whose own id is empty
             // here.
             EXPECT_EQ("A8", p.m_strAreaId.str());
             EXPECT_EQ(3, p.m_area.nAreaType);
         })},
        {"AddAreaInDev", [=] { return m->AddAreaInDev("DEV1", "A7", 2); }, RWSDK_CMD_ADD_AREA_IN_DEV, EXTRA,
         NO_GATE, Fields<AddAreaInDevMsg>([](AddAreaInDevMsg& p) {
             EXPECT_EQ("DEV1", p.m_strDeviceId.str());
             EXPECT_EQ("A7", p.m_strAreaId.str());
             EXPECT_EQ(2, p.m_nAreaType);
         })},
        {"DelAreaInDev", [=] { return m->DelAreaInDev("DEV1", "A7"); }, RWSDK_CMD_DEL_AREA_IN_DEV, EXTRA,
         NO_GATE, nullptr},
        {"UploadRelation", [=] { return m->UploadRelation(); }, RWSDK_CMD_UPLOAD_RELATION, EXTRA, NO_GATE,
         nullptr},
        {"AskForLastGpsStatus", [=] { return m->AskForLastGpsStatus(); }, RWSDK_CMD_ASK_FOR_LAST_GPS_STATUS,
         CMS, NO_GATE, nullptr},
        {"AskForLastGasStatus", [=] { return m->AskForLastGasStatus(); }, RWSDK_CMD_ASK_FOR_LAST_GAS_STATUS,
         CMS, NO_GATE, nullptr},
        {"AskForLastDevStatus", [=] { return m->AskForLastDevStatus(); }, RWSDK_CMD_ASK_FOR_LAST_DEV_STATUS,
         CMS, NO_GATE, nullptr},
        {"SetDeviceOsdInfo", [=] { return m->SetDeviceOsdInfo("DEV3", "hello"); },
         RWSDK_CMD_SET_DEVICE_OSD_INFO, EXTRA, NO_GATE,
         Fields<SetDeviceOsdInfoMsg>([](SetDeviceOsdInfoMsg& p) {
             // The message carries the device id twice, as a C string and as a string object, and
             // both must be filled.
             EXPECT_STREQ("DEV3", p.m_szDeviceId);
             EXPECT_EQ("DEV3", p.m_strDeviceId.str());
             EXPECT_EQ("hello", p.m_strOsd.str());
         })},
        {"SetDeviceOsdInfoEx", [=] { return m->SetDeviceOsdInfoEx("DEV3", 1, "hi", 2); },
         RWSDK_CMD_SET_DEVICE_OSD_INFO_EX, EXTRA, NO_GATE,
         Fields<SetDeviceOsdInfoMsgEx>([](SetDeviceOsdInfoMsgEx& p) {
             // The two numbers stand on either side of the text in the call, so 1 and 2 must not
             // change places.
             EXPECT_EQ(1, p.m_nValue1);
             EXPECT_EQ(2, p.m_nValue2);
         })},
        {"StartRecord main", [=] { return m->StartRecord("C1", 1); }, RWSDK_CMD_START_RECORD, CMS, NO_GATE,
         Fields<StartRecordMsg>([](StartRecordMsg& p) { EXPECT_EQ(1, p.m_nStreamType); })},
        {"StartRecord other", [=] { return m->StartRecord("C1", 3); }, RWSDK_CMD_START_RECORD, CMS, NO_GATE,
         Fields<StartRecordMsg>(
             [](StartRecordMsg& p) { EXPECT_EQ(2, p.m_nStreamType) << "anything but 1 is 2"; })},
        {"StopRecord", [=] { return m->StopRecord("C1"); }, RWSDK_CMD_STOP_RECORD, CMS, NO_GATE,
         Fields<StopRecordMsg>([](StopRecordMsg& p) { EXPECT_EQ("C1", p.m_strChannelId.str()); })},
        {"SetDeviceCfgInfo", [=] { return m->SetDeviceCfgInfo("DEV3", "cfg"); },
         RWSDK_CMD_SET_DEVICE_CFG_INFO, EXTRA, NO_GATE,
         Fields<SetDeviceCfgInfoMsg>([](SetDeviceCfgInfoMsg& p) { EXPECT_EQ("cfg", p.m_strConfig.str()); })},
        {"RemoteDeviceSnap", [=] { return m->RemoteDeviceSnap("DEV3", "/tmp/snaps/"); },
         RWSDK_CMD_REMOTE_DEVICE_SNAP, EXTRA, NO_GATE,
         Fields<RemoteDeviceSnapMsg>(
             [](RemoteDeviceSnapMsg& p) { EXPECT_EQ("/tmp/snaps/", p.m_strPicFolder.str()); })},
        {"ClearDevAlarm", [=] { return m->ClearDevAlarm("DEV3", 1, 2); }, RWSDK_CMD_CLEAR_DEV_ALARM, EXTRA,
         NO_GATE, Fields<ClearDevAlarmMsg>([](ClearDevAlarmMsg& p) { EXPECT_EQ(2, p.m_nValue2); })},
        {"DeviceRecord2Platform", [=] { return m->DeviceRecord2Platform("C1", 5, 1, 2, 3, 4); },
         RWSDK_CMD_DEVICE_RECORD_TO_PLATFORM, CMS, NO_GATE,
         Fields<DeviceRecord2PlatformMsg>([](DeviceRecord2PlatformMsg& p) {
             EXPECT_EQ(5, p.m_nCode);
             // After the code 5 the arguments 1, 2, 3, 4 form two low/high pairs: 2 is the high
             // part of the first parameter and 3 the low part of the second.
             EXPECT_EQ(2, p.m_nParam1High);
             EXPECT_EQ(3, p.m_nParam2Low);
         })},
        {"DeviceGps2Cms", [=] { return m->DeviceGps2Cms("DEV3", "116.5,39.9"); }, RWSDK_CMD_DEVICE_GPS_TO_CMS,
         CMS, NO_GATE,
         Fields<DeviceGps2CmsMsg>([](DeviceGps2CmsMsg& p) { EXPECT_EQ("116.5,39.9", p.m_strGps.str()); })},
        {"GetDevConfigInfo query", [=] { return m->GetDevConfigInfo("DEV3", 7, 0); },
         RWSDK_CMD_DEV_CONFIG_INFO, EXTRA, NO_GATE, Fields<DevConfigInfoMsg>([](DevConfigInfoMsg& p) {
             // The configuration type selects the message: 7 goes out as a plain query, 1052 as a
             // request for record time ranges, and 1051 as the JSON request tested below.
             EXPECT_STREQ("DEV3", p.m_szDeviceId);
             EXPECT_EQ(7, p.m_nConfigType);
         })},
        {"GetDevConfigInfo record time ranges", [=] { return m->GetDevConfigInfo("DEV3", 1052, 9); },
         RWSDK_CMD_DEV_RECORD_TIME_RANGE, EXTRA, NO_GATE,
         Fields<DevRecordTimeRangeMsg>([](DevRecordTimeRangeMsg& p) {
             EXPECT_STREQ("DEV3", p.m_szDeviceId);
             EXPECT_STREQ("DEV3", p.m_szDeviceId2);
             // The third argument of GetDevConfigInfo ends up in this field, so 9 must arrive
             // here.
             EXPECT_EQ(9, p.m_nValue);
         })},
        {"SaveDevAllConfigInfo", [=] { return m->SaveDevAllConfigInfo("DEV3", 2, "all", 4); },
         RWSDK_CMD_SAVE_DEV_ALL_CONFIG_INFO, EXTRA, NO_GATE,
         Fields<SaveDevAllConfigInfoMsg>([](SaveDevAllConfigInfoMsg& p) {
             EXPECT_STREQ("all", p.m_szConfig);
             EXPECT_EQ(4, p.m_nValue);
         })},
        {"GetAllDevThirdStream", [=] { return m->GetAllDevThirdStream(); },
         RWSDK_CMD_GET_ALL_DEV_THIRD_STREAM, CMS, LOGIN_GATE, nullptr},
        {"GetDevInfoByRegDevId without waiting",
         [=] { return m->GetDevInfoByRegDevId("REG1", nullptr, false); },
         RWSDK_CMD_GET_DEV_INFO_BY_REG_DEV_ID, CMS, NO_GATE,
         Fields<GetDevInfoByRegDevIdMsg>([](GetDevInfoByRegDevIdMsg& p) {
             // Without waiting there is no need for a place to put the answer, so a null output
             // pointer is accepted.
             EXPECT_EQ("REG1", p.m_strRegDevId.str());
             EXPECT_FALSE(p.m_bWait);
         })},
        {"GetUserInfoList", [=] { return m->GetUserInfoList(); }, RWSDK_CMD_GET_USER_INFO_LIST, CMS, NO_GATE,
         nullptr},
        {"GetClassChangeInfo", [=] { return m->GetClassChangeInfo(); }, RWSDK_CMD_GET_CLASS_CHANGE_INFO, CMS,
         NO_GATE, nullptr},
        {"SaveClassChange", [=] { return m->SaveClassChange(1, "a", "b", "c", "d"); },
         RWSDK_CMD_SAVE_CLASS_CHANGE, CMS, NO_GATE,
         Fields<SaveClassChangeMsg>([](SaveClassChangeMsg& p) { EXPECT_EQ("d", p.m_strText[3].str()); })},
        {"OperateOSDTemplat", [=] { return m->OperateOSDTemplat(1, 2, 3, "x", "y", "z"); },
         RWSDK_CMD_OPERATE_OSD_TEMPLAT, CMS, NO_GATE,
         Fields<OperateOSDTemplatMsg>([](OperateOSDTemplatMsg& p) { EXPECT_EQ(3, p.m_nValue[2]); })},
        {"GetOSDTemplat", [=] { return m->GetOSDTemplat(); }, RWSDK_CMD_GET_OSD_TEMPLAT, CMS, NO_GATE,
         nullptr},
        {"GetHistoryOSDInfo", [=] { return m->GetHistoryOSDInfo(1, 2, 3, 4, 5, "t"); },
         RWSDK_CMD_GET_HISTORY_OSD_INFO, CMS, NO_GATE,
         Fields<GetHistoryOSDInfoMsg>([](GetHistoryOSDInfoMsg& p) { EXPECT_EQ(5, p.m_nValue[4]); })},
        {"SendSMS", [=] { return m->SendSMS(1, "a", "b", "c", "d", 2, 3); }, RWSDK_CMD_SEND_SMS, CMS, NO_GATE,
         Fields<SendSMSMsg>([](SendSMSMsg& p) { EXPECT_EQ(3, p.m_nValue3); })},
        {"GetAreaTimeRange", [=] { return m->GetAreaTimeRange("A1"); }, RWSDK_CMD_AREA_TIME_RANGE, CMS,
         NO_GATE, nullptr},
        {"SetAreaTimeRange", [=] { return m->SetAreaTimeRange("A1", "0-1", 3); },
         RWSDK_CMD_SET_AREA_TIME_RANGE, CMS, NO_GATE, Fields<SetAreaTimeRangeMsg>([](SetAreaTimeRangeMsg& p) {
             EXPECT_EQ("0-1", p.m_strRanges);
             // The caller passes 3 for "0-1" and the message holds 3 + 1 = 4.
             EXPECT_EQ(4, p.m_nLength) << "text length + 1";
         })},
        {"GetDataBaseType", [=] { return m->GetDataBaseType(); }, RWSDK_CMD_GET_DATA_BASE_TYPE, CMS, NO_GATE,
         nullptr},
        {"GetOwnLineInfo", [=] { return m->GetOwnLineInfo(); }, RWSDK_CMD_GET_OWN_LINE_INFO, CMS, LOGIN_GATE,
         nullptr},
        {"GetBusSchedule",
         [=] {
             return m->GetBusSchedule("06:00", "22:00", {3, 4});
         },
         RWSDK_CMD_GET_BUS_SCHEDULE, CMS, LOGIN_GATE, Fields<GetBusScheduleMsg>([](GetBusScheduleMsg& p) {
             EXPECT_EQ("06:00", p.m_strBeginTime.str());
             EXPECT_EQ((std::vector<int32_t>{3, 4}), p.m_lineIds);
         })},
        {"GetLastStations", [=] { return m->GetLastStations(4); }, RWSDK_CMD_GET_LAST_STATIONS, CMS,
         LOGIN_GATE, Fields<GetLastStationsMsg>([](GetLastStationsMsg& p) { EXPECT_EQ(4, p.m_nLineId); })},
    };
}
}  // namespace

TEST(ExtraMFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerTheExtraMCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_EXTRA_M, ExtraMCalls);
}

TEST(ExtraMFacadeCalls, TheAutomaticCheckGoesAsAJsonRequestOfTheGeneralRange)
{
    FacadeEnv env;
    auto* m = env.Facade<IRWSDKExtra_M>(RWSDK_FUNC_MDL_EXTRA_M);
    // The type 1051 turns this call into a message of another command, so it does not fit the
    // table, where answers are expected at the Extra_M callbacks.
    int seq = m->GetDevConfigInfo("DEV3", 1051, 0);
    ASSERT_GT(seq, 0);
    // The request is looked up by its sequence number, so other messages the module may receive do
    // not disturb the test.
    Received r = env.Module(RWSDK_MDL_CMS)->WaitSeq(seq);
    EXPECT_EQ(RWSDK_CMD_GENERAL_JSON_TRANSPORT, r.typeId);
    // Its answer is the JSON transport's; the check's result comes as a notice later.
    EXPECT_EQ(RWSDK_CMD_GENERAL_JSON_TRANSPORT, env.Log(RWSDK_FUNC_MDL_GENERAL).WaitSeq(seq).typeId);
    auto* p = dynamic_cast<GeneralJsonTransportMsg*>(r.Payload());
    // The cast gives null for a payload of another type, so this fatal check protects the field
    // reads below.
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(RWSDK_MDL_CMS, p->m_nModuleType);
    EXPECT_EQ(RWSDK_JSON_REQUEST, p->m_nTransportType);
    EXPECT_EQ("matrix.SearchAutoCheck", p->m_request["method"].asString());
    EXPECT_EQ("DEV3", p->m_request["devId"].asString());
}

TEST(ExtraMFacadeCalls, TwoAreasSavedInARowEachKeepTheirOwnData)
{
    FacadeEnv env;
    auto* m = env.Facade<IRWSDKExtra_M>(RWSDK_FUNC_MDL_EXTRA_M);
    const wbl::DStr first[] = {"DEV1"};
    const wbl::DStr second[] = {"DEV8", "DEV9"};
    // Both requests are posted before either is examined. If the messages shared one buffer, the
    // first would now show the name and the two devices of the second.
    int a = m->AddArea(Area("", "first", 1), first, 1);
    int b = m->AddArea(Area("", "second", 2), second, 2);
    auto* pa = dynamic_cast<AddAreaMsg*>(env.Module(RWSDK_MDL_EXTRA)->WaitSeq(a).Payload());
    auto* pb = dynamic_cast<AddAreaMsg*>(env.Module(RWSDK_MDL_EXTRA)->WaitSeq(b).Payload());
    // Waiting for the answer to the later request keeps the test from reading the fields while
    // that message is still being handled.
    env.Log(RWSDK_FUNC_MDL_EXTRA_M).WaitSeq(b);
    ASSERT_TRUE(pa && pb);
    EXPECT_STREQ("first", pa->m_area.szAreaName);
    EXPECT_EQ(1u, pa->m_deviceIds.size());
    EXPECT_STREQ("second", pb->m_area.szAreaName);
    EXPECT_EQ(2u, pb->m_deviceIds.size());
}

TEST(ExtraMFacadeCalls, TheSynchronousReadersCopyTheCache)
{
    FacadeEnv env;
    auto* m = env.Facade<IRWSDKExtra_M>(RWSDK_FUNC_MDL_EXTRA_M);
    // The same map is filled twice: first from an empty cache, which still counts as success, and
    // later from one with two areas.
    ExtraMAreaMap areas;
    EXPECT_EQ(0, m->GetAreaInfoList(&areas));
    EXPECT_TRUE(areas.empty());
    EXPECT_FALSE(m->IsAreaNameExist("school")) << "an empty cache";
    EXPECT_EQ(0, m->GetAreaCountByType(3));

    StandInModule* extra = env.Module(RWSDK_MDL_EXTRA);
    {
        // The lock guards the cache against the module's thread. Its scope ends before the facade
        // is called, so the readers find the mutex free.
        std::lock_guard<std::mutex> lock(extra->m_cacheMutex);
        extra->m_areas["A1"] = Area("A1", "school", 3);
        extra->m_areas["A2"] = Area("A2", "yard", 3);
        extra->m_relations["DEV1"]["A1"] = 3;
        // A right holds only if its entry exists and is not 0: 2 has the value 1, 3 is present
        // with 0, and 4 has no entry at all.
        extra->m_rights[2] = 1;
        extra->m_rights[3] = 0;
    }
    EXPECT_EQ(0, m->GetAreaInfoList(&areas));
    EXPECT_EQ(2u, areas.size());
    EXPECT_EQ(2u, areas["A2"].points.size());
    ExtraMRelationMap relations;
    EXPECT_EQ(0, m->GetDevAreaRelationList(&relations));
    // The outer key is the device, the inner key the area, and the value the area type.
    EXPECT_EQ(3, relations["DEV1"]["A1"]);
    EXPECT_TRUE(m->HasAreaRight(2));
    EXPECT_FALSE(m->HasAreaRight(3));
    EXPECT_FALSE(m->HasAreaRight(4));
    ExtraMRecord record;
    EXPECT_EQ(0, m->GetAreaInfo("A1", &record));
    EXPECT_STREQ("school", record.szAreaName);
    // The record is filled beforehand to show that a failed lookup leaves the caller's data as it
    // was.
    ExtraMRecord untouched = Area("X", "untouched", 9);
    EXPECT_EQ(-1, m->GetAreaInfo("A9", &untouched));
    EXPECT_STREQ("untouched", untouched.szAreaName);
    // Both cached areas have type 3, so the count is 2, while DEV1 is related to only one of them.
    EXPECT_EQ(2, m->GetAreaCountByType(3));
    EXPECT_EQ(1, m->GetDevAreaCount("DEV1"));
    EXPECT_EQ(0, m->GetDevAreaCount("DEV5"));
    EXPECT_TRUE(m->IsAreaNameExist("yard"));
    // A null output is an error, unlike an empty cache, which returned 0 above.
    EXPECT_EQ(-1, m->GetAreaInfoList(nullptr));
    EXPECT_EQ(-1, m->GetAreaInfo("A1", nullptr));
}

TEST(ExtraMFacadeCalls, AWaitingDeviceLookupReturnsWithTheAnswerOrAsSoonAsTheRequestGoes)
{
    FacadeEnv env;
    auto* m = env.Facade<IRWSDKExtra_M>(RWSDK_FUNC_MDL_EXTRA_M);
    StandInModule* cms = env.Module(RWSDK_MDL_CMS);
    // The module hands the answer to the waiting caller instead of returning the message.
    cms->m_onRequest = [](RWSDKMessage* msg) {
        auto* p = msg->Payload<GetDevInfoByRegDevIdMsg>();
        if (!p || !p->m_bWait)
            return false;
        // The answer has to be stored before Complete() is called, because that call releases the
        // caller, who then reads it. For REG7 the text becomes <dev id="REG7"/>.
        p->m_strAnswer = "<dev id=\"" + p->m_strRegDevId.str() + "\"/>";
        p->Complete();
        return true;
    };
    // The old content makes it visible whether the lookup really writes its output.
    wbl::DStr out = "stale";
    int seq = m->GetDevInfoByRegDevId("REG7", &out, true);
    EXPECT_GT(seq, 0);
    EXPECT_EQ("<dev id=\"REG7\"/>", out.str());
    EXPECT_FALSE(env.Log(RWSDK_FUNC_MDL_EXTRA_M).Has(seq)) << "a waited answer does not reach the callbacks";

    // A module that answers the usual way (a refusal, say) ends the wait when the message goes:
    // with no time-out left to end it, the lookup still returns, its completion unanswered.
    auto* extra = dynamic_cast<RWSDKExtra_M*>(m);
    ASSERT_NE(nullptr, extra);
    extra->SetRegDevIdWaitMs(-1);
    std::mutex mutex;
    // Sharing ownership keeps the completion alive after the message is gone, so its state can be
    // examined at the end.
    std::shared_ptr<GetDevInfoByRegDevIdMsg::Completion> completion;
    cms->m_onRequest = [&](RWSDKMessage* msg) {
        if (auto* p = msg->Payload<GetDevInfoByRegDevIdMsg>()) {
            // The handler runs on the module's thread while the test thread may read the pointer
            // in the rescue branch below, so both take the mutex.
            std::lock_guard<std::mutex> lock(mutex);
            completion = p->GetCompletion();
        }
        return false;
    };
    cms->m_answer = RWSDK_RET_MSG_INVALID_CMD;
    cms->m_keepMessages = false;
    out = "stale";
    // The lookup runs on a thread of its own and reports through a promise, because a future can
    // be waited for with a limit, whereas a blocked direct call would hang the test.
    std::promise<int> returned;
    std::future<int> lookup = returned.get_future();
    std::thread caller([&] { returned.set_value(m->GetDevInfoByRegDevId("REG8", &out, true)); });
    const bool back = lookup.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!back) {
        // Frees the caller so that the case can end.
        std::lock_guard<std::mutex> lock(mutex);
        // The pointer is empty if the handler never saw the request, so it is tested before the
        // event is set.
        if (completion)
            completion->event.Set();
    }
    // The join comes before the fatal check: leaving the test with a joinable thread object would
    // terminate the program.
    caller.join();
    ASSERT_TRUE(back) << "the lookup still waited a minute after its message went";
    seq = lookup.get();
    EXPECT_GT(seq, 0);
    // An unanswered lookup empties the output, so the caller cannot take "stale" for an answer.
    EXPECT_TRUE(out.empty());
    ASSERT_NE(nullptr, completion);
    EXPECT_FALSE(completion->bAnswered);
    // The refusal does reach the callbacks, in contrast to the answer that was handed to the
    // waiting caller above.
    EXPECT_EQ(RWSDK_RET_MSG_INVALID_CMD, env.Log(RWSDK_FUNC_MDL_EXTRA_M).WaitSeq(seq).result);
}

TEST(ExtraMFacadeCalls, BadArgumentsAreRefusedAndPostNothing)
{
    FacadeEnv env;
    // With the login in place, a refusal can only come from the arguments.
    env.SetLoggedIn(true);
    auto* m = env.Facade<IRWSDKExtra_M>(RWSDK_FUNC_MDL_EXTRA_M);
    // Most rows spoil one argument and keep the others plausible. The lookup with a null id asks
    // to wait, so it has to be refused before the wait begins, and AddArea announces two device
    // ids without an array to read them from.
    ExpectRefused(
        env,
        {
            {"ClearDevAlarm empty device", [&] { return m->ClearDevAlarm("", 1, 1); }, -1},
            {"GetDevConfigInfo empty device", [&] { return m->GetDevConfigInfo("", 1052, 0); }, -1},
            {"SaveDevAllConfigInfo empty device", [&] { return m->SaveDevAllConfigInfo("", 1, "c", 0); }, -1},
            {"SaveDevAllConfigInfo null config", [&] { return m->SaveDevAllConfigInfo("D", 1, nullptr, 0); },
             -1},
            {"GetDevInfoByRegDevId null id", [&] { return m->GetDevInfoByRegDevId(nullptr, nullptr, true); },
             -1},
            {"SetAreaTimeRange null", [&] { return m->SetAreaTimeRange("A", nullptr, 3); }, -1},
            {"SetAreaTimeRange length 0", [&] { return m->SetAreaTimeRange("A", "x", 0); }, -1},
            {"AddArea without its device ids", [&] { return m->AddArea(ExtraMRecord(), nullptr, 2); }, -1},
        });
}
