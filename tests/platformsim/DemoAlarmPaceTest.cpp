// The demo's alarm pace: with linked alarms spaced out, the others keep their
// period and the linked ones come no closer than the gap.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platformsim/SimAlarmScheme.h"
#include "platformsim/SimAlarmServer.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST(DemoAlarmPace, TheSchemeLinksItsTypesOnItsCamerasOnly)
{
    const struct {
        const char* device;
        uint32_t channel;
        uint32_t type;
        bool linked;
    } cases[] = {{"DEMO-NVR-01", 0, 3, true},    {"DEMO-NVR-01", 1, 1, true},
                 {"DEMO-NVR-01", 2, 302, true},  {"DEMO-NVR-01", 3, 3, true},
                 {"DEMO-NVR-01", 4, 3, false},   {"DEMO-NVR-01", 0, 205, false},
                 {"DEMO-NVR-01", 0, 579, false}, {"DEMO-AH-01", 0, 2, false},
                 {"DEMO-AH-01", 0, 3, false},    {"", 0, 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.linked, platformsim::DemoSchemeLinks(c.device, c.channel, c.type))
            << c.device << " " << c.channel << " " << c.type;
}

TEST(DemoAlarmPace, LinkedAlarmsKeepTheirGapWhileTheOthersKeepTheirPeriod)
{
    const auto kGap = std::chrono::milliseconds(400);
    platformsim::AlarmPace pace(kGap);
    std::mutex mutex;
    std::condition_variable went;
    std::vector<Clock::time_point> linked;
    int others = 0;
    platformsim::SimAlarmServer ads;
    ASSERT_EQ(0, ads.Start());
    ads.SetDemoFilter([&](const platformsim::SimAlarmServer::Alarm& a) {
        const bool bLinked = platformsim::DemoSchemeLinks(a.deviceId, a.channel, a.type);
        if (bLinked && !pace.Take())
            return false;
        std::lock_guard<std::mutex> guard(mutex);
        if (bLinked)
            linked.push_back(Clock::now());
        else
            ++others;
        went.notify_all();
        return true;
    });
    // An alarm every 10 ms and a burst of 20 every second: a storm, four in nine linked.
    ads.StartDemo(10, 20, 1000);
    size_t nLinked = 0;
    int nOthers = 0;
    {
        std::unique_lock<std::mutex> lock(mutex);
        went.wait_for(lock, std::chrono::seconds(60), [&] { return linked.size() >= 4 && others >= 100; });
        nLinked = linked.size();
        nOthers = others;
    }
    ads.Stop();
    ASSERT_GE(nLinked, 4u) << "waited for four linked alarms; " << nOthers << " others went";
    ASSERT_GE(nOthers, 100) << "waited for a hundred others";
    std::lock_guard<std::mutex> guard(mutex);
    for (size_t n = 1; n < linked.size(); ++n)
        EXPECT_GE(linked[n] - linked[n - 1], kGap) << "linked alarm " << n;
    // Every alarm that went is kept for the history: the refused ones never went.
    EXPECT_EQ(linked.size() + size_t(others), ads.Kept().size());
}

}  // namespace
