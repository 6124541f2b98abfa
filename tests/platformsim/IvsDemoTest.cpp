// The demo's alarm rotation over the demo site: every alarm names a channel
// the site has, and the analysis devices' alarms carry what their pages show.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "platformsim/SimAlarmServer.h"
#include "platformsim/SimIvsDemo.h"

namespace {

std::string DemoOrg()
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(IvsDemo, EveryDemoAlarmNamesADemoChannelAndTheAnalysersSendTheirRecords)
{
    const std::string org = DemoOrg();
    ASSERT_FALSE(org.empty());
    platformsim::SimAlarmServer ads;
    std::set<std::string> analysed;
    for (int n = 0; n < 40; ++n) {
        const platformsim::SimAlarmServer::Alarm a = ads.NextDemoAlarm();
        SCOPED_TRACE(a.deviceId + " " + std::to_string(a.channel) + " " + std::to_string(a.type));
        // Device alarms (201 to 299) are the device's own; the others name a channel of it.
        const std::string channel =
            a.type >= 201 && a.type <= 299 ? "" : "\\$[0-9]+\\$0\\$" + std::to_string(a.channel);
        EXPECT_TRUE(std::regex_search(org, std::regex("<Channel id=\"" + a.deviceId + channel)));
        if (!platformsim::IsDemoAnalysisDevice(a.deviceId))
            continue;
        analysed.insert(a.deviceId);
        ASSERT_FALSE(a.data.empty()) << "the event record";
        if (a.type == 579) {
            EXPECT_FALSE(a.picture.empty()) << "the seen face and its candidate";
        }
    }
    EXPECT_EQ((std::set<std::string>{"DEMO-IVSB-01", "DEMO-IVSF-01"}), analysed);
}

// The tripwire record: the rule's name and the object's box where the device puts them.
TEST(IvsDemo, TheTripwireRecordHoldsTheRuleAndTheBox)
{
    const std::string record =
        platformsim::TripwireEventRecord(std::string(200, 'r'), 7, platformsim::IvsBox{10, 20, 30, 40});
    ASSERT_EQ(2000u, record.size());
    EXPECT_EQ(std::string(127, 'r'), std::string(record.c_str() + 4)) << "cut to its field, ended";
    const auto at = [&](size_t offset) {
        int32_t v = 0;
        std::memcpy(&v, record.data() + offset, 4);
        return v;
    };
    EXPECT_EQ(7, at(184));
    EXPECT_EQ(10, at(184 + 140));
    EXPECT_EQ(40, at(184 + 152));
    EXPECT_EQ(1, record[1076]);
    EXPECT_TRUE(platformsim::DemoBehaviourRecord("DEMO-IVSB-01", 3, 0).empty()) << "motion carries none";
    EXPECT_TRUE(platformsim::DemoBehaviourRecord("DEMO-NVR-01", 302, 0).empty())
        << "nor a recorder's tripwire";
}

}  // namespace
