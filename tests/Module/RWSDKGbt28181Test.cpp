/*
 * Runs the calls of the IRWSDKGbt28181 facade against a FacadeEnv. A table pairs a call with the
 * command id, the target module, the gate flags and a check on the request that arrives;
 * ExpectCallsReachTheirModules works through that table. Two helper templates build the checks
 * that several message types share. A second test passes null arguments to a logged-in facade and
 * expects -1 from them.
 */
#include <gtest/gtest.h>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKGbt28181.h"
#include "Src/msg/GbtMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

// Works for message types that have both m_szDeviceId and m_szSn. The argument must not be null,
// since a std::string is built from it; a call made with a null SN is checked with "" instead.
template <class T>
std::function<void(RWSDKCBMessage*)> Sn(const char* sn)
{
    // The lambda captures this string by value, so the check owns its text and can run long after
    // Sn has returned.
    std::string expected = sn;
    return Fields<T>([expected](T& p) {
        EXPECT_STREQ("34020000001320000001", p.m_szDeviceId);
        EXPECT_EQ(expected, p.m_szSn);
    });
}

// The SN is fixed at "17" here, so table rows using this check must pass that same SN. Differing
// numbers, such as type 1 and channel 2, also reveal arguments that were swapped on the way.
template <class T>
std::function<void(RWSDKCBMessage*)> Typed(int type, int channel)
{
    return Fields<T>([type, channel](T& p) {
        EXPECT_STREQ("34020000001320000001", p.m_szDeviceId);
        EXPECT_STREQ("17", p.m_szSn);
        EXPECT_EQ(type, p.m_nType);
        EXPECT_EQ(channel, p.m_nChannel);
    });
}

// Rows whose last entry is nullptr compare no message fields.
CallTable GbtCalls(FacadeEnv& env)
{
    // The lambdas copy this raw pointer, not the facade, so env must outlive the returned table.
    auto* g = env.Facade<IRWSDKGbt28181>(RWSDK_FUNC_MDL_GBT28181);
    // Sn, Typed and the AdjustTime check repeat this id as a literal; change them together.
    const char* dev = "34020000001320000001";
    return {
        {"AdjustTime", [=] { return g->AdjustTime(dev, "2014-04-11T06:00:11"); }, RWSDK_CMD_ADJUST_TIME, SM,
         LOGIN_GATE, Fields<AdjustTimeMsg>([](AdjustTimeMsg& p) {
             EXPECT_STREQ("34020000001320000001", p.m_szDeviceId);
             EXPECT_STREQ("2014-04-11T06:00:11", p.m_szTime);
         })},
        {"GetDeviceStatusInfo", [=] { return g->GetDeviceStatusInfo(dev, "11"); },
         RWSDK_CMD_GET_DEVICE_STATUS_INFO_EX, SM, LOGIN_GATE, Sn<GetDeviceStatusInfoExMsg>("11")},
        {"GetDeviceStatusInfo without SN", [=] { return g->GetDeviceStatusInfo(dev, nullptr); },
         RWSDK_CMD_GET_DEVICE_STATUS_INFO_EX, SM, LOGIN_GATE, Sn<GetDeviceStatusInfoExMsg>("")},
        {"GetDeviceInfo", [=] { return g->GetDeviceInfo(dev, "12"); }, RWSDK_CMD_GET_DEVICE_INFO_EX, SM,
         LOGIN_GATE, Sn<GetDeviceInfoExMsg>("12")},
        {"StartManualRecording", [=] { return g->StartManualRecording(dev, "13"); },
         RWSDK_CMD_START_MANUAL_RECORD, SM, LOGIN_GATE, Sn<StartManualRecordMsg>("13")},
        {"StopManualRecording", [=] { return g->StopManualRecording(dev, "14"); },
         RWSDK_CMD_STOP_MANUAL_RECORD, SM, LOGIN_GATE, Sn<StopManualRecordMsg>("14")},
        {"DeviceRecovery", [=] { return g->DeviceRecovery(dev, "17", 1, 2); }, RWSDK_CMD_DEVICE_RECOVERY, SM,
         LOGIN_GATE, Typed<DeviceRecoveryMsg>(1, 2)},
        {"StopRecovery", [=] { return g->StopRecovery(dev, "17", 3, 4); }, RWSDK_CMD_STOP_RECOVERY, SM,
         LOGIN_GATE, Typed<StopRecoveryMsg>(3, 4)},
        {"DeviceAlarmReset", [=] { return g->DeviceAlarmReset(dev, "17", 0, 0); },
         RWSDK_CMD_DEVICE_ALARM_RESET, SM, LOGIN_GATE, Typed<DeviceAlarmResetMsg>(0, 0)},
        {"DeviceReboot", [=] { return g->DeviceReboot(dev, "15"); }, RWSDK_CMD_DEVICE_REBOOT, SM, LOGIN_GATE,
         Sn<DeviceRebootMsg>("15")},
        {"GetDecorderDeviceStatusInfo", [=] { return g->GetDecorderDeviceStatusInfo("DEC1"); },
         RWSDK_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX, CMS, LOGIN_GATE,
         Fields<GetDecorderDeviceStatusInfoExMsg>(
             [](GetDecorderDeviceStatusInfoExMsg& p) { EXPECT_STREQ("DEC1", p.m_szDeviceId); })},
        {"GetDecorderDeviceInfo", [=] { return g->GetDecorderDeviceInfo("DEC1"); },
         RWSDK_CMD_GET_DECORDER_DEVICE_INFO_EX, CMS, LOGIN_GATE, nullptr},
        {"DecorderDeviceReboot", [=] { return g->DecorderDeviceReboot("DEC1"); },
         RWSDK_CMD_DECORDER_DEVICE_REBOOT, CMS, LOGIN_GATE, nullptr},
    };
}
}  // namespace

TEST(Gbt28181FacadeCalls, EveryRequestReachesItsModuleAndItsAnswerTheGbtCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_GBT28181, GbtCalls);
}

TEST(Gbt28181FacadeCalls, BadArgumentsAreRefusedAndPostNothing)
{
    FacadeEnv env;
    // Logging in first keeps the log-in gate from being the reason for a refusal, so -1 speaks for
    // the null argument.
    env.SetLoggedIn(true);
    auto* g = env.Facade<IRWSDKGbt28181>(RWSDK_FUNC_MDL_GBT28181);
    ExpectRefused(
        env, {
                 {"AdjustTime null time", [&] { return g->AdjustTime("D", nullptr); }, -1},
                 {"AdjustTime null device", [&] { return g->AdjustTime(nullptr, "t"); }, -1},
                 {"GetDeviceInfo null device", [&] { return g->GetDeviceInfo(nullptr, "1"); }, -1},
                 {"DeviceRecovery null device", [&] { return g->DeviceRecovery(nullptr, "1", 0, 0); }, -1},
                 {"DecorderDeviceReboot null device", [&] { return g->DecorderDeviceReboot(nullptr); }, -1},
             });
}
