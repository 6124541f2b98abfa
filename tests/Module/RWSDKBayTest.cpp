#include <gtest/gtest.h>

#include <cstring>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKBay.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

int OnPicture(int, const char*, const unsigned char*, int, void*, int)
{
    return 0;
}

CallTable BayCalls(FacadeEnv& env)
{
    auto* b = env.Facade<IRWSDKBay>(RWSDK_FUNC_MDL_BAY);
    TrafficViolationInfo violation = {};
    std::strcpy(violation.szReserved, "not sent");
    std::strcpy(violation.szId, "V1");
    violation.nViolationType = 562;
    std::strcpy(violation.szCarNum, "A12345");
    violation.nDataType = 3;
    wbl::Json::Value face;
    face["method"] = "face.Add";
    return {
        {"StartPicMonitor", [=] { return b->StartPicMonitor("BAY$1$0$1", OnPicture, b, 5); },
         RWSDK_CMD_START_PIC_MONITOR_EX, PCS, PCS_GATE,
         Fields<StartPicMonitorExMsg>([b](StartPicMonitorExMsg& p) {
             EXPECT_STREQ("BAY$1$0$1", p.m_szChannelId);
             EXPECT_EQ(&OnPicture, p.m_pPicCallback);
             EXPECT_EQ(b, p.m_pUserData);
             EXPECT_EQ(5, p.m_nMode);
         })},
        {"StopPicMonitor", [=] { return b->StopPicMonitor(17); }, RWSDK_CMD_STOP_PIC_MONITOR_EX, PCS, NO_GATE,
         Fields<StopPicMonitorExMsg>([](StopPicMonitorExMsg& p) { EXPECT_EQ(17, p.m_nSessionId); })},
        {"ParkingStatusQuery", [=] { return b->ParkingStatusQuery("PARK1"); }, RWSDK_CMD_PARKING_STATUS_QUERY,
         PCS, NO_GATE, Fields<ParkingStatusQueryMsg>([](ParkingStatusQueryMsg& p) {
             EXPECT_STREQ("PARK1", p.m_szDeviceId);
         })},
        {"SubscribeTrafficFlow", [=] { return b->SubscribeTrafficFlow(1); }, RWSDK_CMD_SUBSCRIBE_TRAFFIC_FLOW,
         PCS, PCS_GATE,
         Fields<SubscribeTrafficFlowMsg>([](SubscribeTrafficFlowMsg& p) { EXPECT_EQ(1, p.m_nFlag); })},
        {"SubscribeAreaSpeedDetect", [=] { return b->SubscribeAreaSpeedDetect(0); },
         RWSDK_CMD_SUBSCRIBE_AREA_SPEED_DETECT, PCS, PCS_GATE,
         Fields<SubscribeAreaSpeedDetectMsg>(
             [](SubscribeAreaSpeedDetectMsg& p) { EXPECT_EQ(0, p.m_nFlag); })},
        {"WriteTrafficViolation", [=] { return b->WriteTrafficViolation(&violation); },
         RWSDK_CMD_WRITE_TRAFFIC_VIOLATION, PCS, PCS_GATE,
         Fields<WriteTrafficViolationMsg>([](WriteTrafficViolationMsg& p) {
             EXPECT_STREQ("", p.m_info.szReserved) << "the reserved text is not carried";
             EXPECT_STREQ("V1", p.m_info.szId);
             EXPECT_EQ(562, p.m_info.nViolationType);
             EXPECT_STREQ("A12345", p.m_info.szCarNum);
             EXPECT_EQ(3, p.m_info.nDataType);
         })},
        {"QueryTrafficViolation", [=] { return b->QueryTrafficViolation("V2"); },
         RWSDK_CMD_QUERY_TRAFFIC_VIOLATION, PCS, PCS_GATE,
         Fields<QueryTrafficViolationMsg>([](QueryTrafficViolationMsg& p) {
             EXPECT_STREQ("V2", p.m_szViolationId);
             ASSERT_NE(nullptr, p.m_pRecord);
             EXPECT_STREQ("", p.m_pRecord->szId);
         })},
        {"QueryAllWinding", [=] { return b->QueryAllWinding(); }, RWSDK_CMD_QUERY_ALL_WINDING, PCS, NO_GATE,
         nullptr},
        {"FaceDataOpt", [=] { return b->FaceDataOpt(4, face, 9); }, RWSDK_CMD_FACE_DATA_OPT, PCS, NO_GATE,
         Fields<FaceDataOptMsg>([](FaceDataOptMsg& p) {
             EXPECT_EQ(4, p.m_nValue1);
             EXPECT_EQ(9, p.m_nValue2);
             EXPECT_EQ("face.Add", p.m_request["method"].asString());
         })},
    };
}
}  // namespace

TEST(BayFacadeCalls, EveryRequestReachesThePcsModuleAndItsAnswerTheBayCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_BAY, BayCalls);
}

TEST(BayFacadeCalls, ThePcsGateLogsItsText)
{
    FacadeEnv env;
    auto* b = env.Facade<IRWSDKBay>(RWSDK_FUNC_MDL_BAY);
    LogCapture log;
    TrafficViolationInfo violation = {};
    ExpectRefused(env,
                  {
                      {"StartPicMonitor", [&] { return b->StartPicMonitor("C", OnPicture, nullptr, 1); }, -1},
                      {"SubscribeTrafficFlow", [&] { return b->SubscribeTrafficFlow(1); }, -1},
                      {"WriteTrafficViolation", [&] { return b->WriteTrafficViolation(&violation); }, -1},
                  });
    EXPECT_TRUE(log.Contains("[WSDK] StartPicMonitor error, pcs not logined"));
    EXPECT_TRUE(log.Contains("logout error, not logined"));
    env.SetLoggedIn(true);
    ExpectRefused(
        env, {
                 {"StartPicMonitor null channel",
                  [&] { return b->StartPicMonitor(nullptr, OnPicture, nullptr, 1); }, -1},
                 {"WriteTrafficViolation null record", [&] { return b->WriteTrafficViolation(nullptr); }, -1},
             });
}

TEST(BayFacadeCalls, WithoutARunningPcsModuleStopParkingAndWindingAreAnsweredAtOnce)
{
    FacadeEnv env;
    auto* b = env.Facade<IRWSDKBay>(RWSDK_FUNC_MDL_BAY);
    env.Module(RWSDK_MDL_PCS)->Stop();
    const struct {
        std::function<int()> call;
        int typeId;
    } rows[] = {{[&] { return b->StopPicMonitor(3); }, RWSDK_CMD_STOP_PIC_MONITOR_EX},
                {[&] { return b->ParkingStatusQuery("P1"); }, RWSDK_CMD_PARKING_STATUS_QUERY},
                {[&] { return b->QueryAllWinding(); }, RWSDK_CMD_QUERY_ALL_WINDING}};
    for (const auto& row : rows) {
        int before = env.Module(RWSDK_MDL_PCS)->Pushes();
        int seq = row.call();
        ASSERT_GT(seq, 0) << row.typeId;
        Answer a = env.Log(RWSDK_FUNC_MDL_BAY).WaitSeq(seq);
        EXPECT_EQ(row.typeId, a.typeId);
        EXPECT_EQ(0, a.result);
        EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, a.kind);
        EXPECT_EQ(before, env.Module(RWSDK_MDL_PCS)->Pushes()) << "the PCS module was not asked";
    }
}
