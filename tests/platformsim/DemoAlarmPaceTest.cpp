// The demo's alarm pace, on a clock the case drives: the linked alarms (those that bring a
// client's linkage window up) come no closer than the gap, and an alarm goes every period.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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

// The pace decides on the clock it is given, never on the machine's: the case's clock runs
// in steps the machine's would need seconds for.
TEST(DemoAlarmPace, OneGoesInEachGapOfTheClockItIsGiven)
{
    Clock::time_point now{};
    platformsim::AlarmPace pace(std::chrono::milliseconds(400), [&] { return now; });
    const struct {
        int atMs;
        bool taken;
    } steps[] = {{0, true},   {1, false},   {399, false},  {400, true},  {401, false},     {799, false},
                 {800, true}, {5000, true}, {5399, false}, {5400, true}, {86400000, true}, {86400399, false}};
    for (const auto& step : steps) {
        now = Clock::time_point(std::chrono::milliseconds(step.atMs));
        EXPECT_EQ(step.taken, pace.Take()) << "at " << step.atMs << " ms";
    }
    platformsim::AlarmPace unpaced(std::chrono::milliseconds(0), [&] { return now; });
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(unpaced.Take()) << n;
}

// An alarm every 10 ms of the case's clock, four in eleven of the rotation linked: every
// step sends one, the linked ones come no closer than the gap, and one comes within a
// rotation of the gap's end.
TEST(DemoAlarmPace, EveryStepSendsAnAlarmAndOnlyTheLinkedOnesArePaced)
{
    const auto kGap = std::chrono::milliseconds(400);
    const auto kStep = std::chrono::milliseconds(10);
    Clock::time_point now{};
    platformsim::AlarmPace pace(kGap, [&] { return now; });
    std::vector<Clock::time_point> linked;
    std::vector<Clock::time_point> refused;
    platformsim::SimAlarmServer ads;
    ads.SetDemoFilter([&](const platformsim::SimAlarmServer::Alarm& a) {
        if (!platformsim::DemoSchemeLinks(a.deviceId, a.channel, a.type))
            return true;
        const bool bTaken = pace.Take();
        (bTaken ? linked : refused).push_back(now);
        return bTaken;
    });
    const int kSteps = 500;
    for (int n = 0; n < kSteps; ++n, now += kStep)
        ASSERT_TRUE(ads.PushNextDemoAlarm()) << "step " << n;
    const std::vector<platformsim::SimAlarmServer::Alarm> sent = ads.Kept();
    ASSERT_EQ(size_t(kSteps), sent.size()) << "one alarm each step";
    size_t nLinkedSent = 0;
    for (const auto& a : sent)
        nLinkedSent += platformsim::DemoSchemeLinks(a.deviceId, a.channel, a.type) ? 1 : 0;
    EXPECT_EQ(linked.size(), nLinkedSent) << "the refused ones never went";
    ASSERT_GE(linked.size(), size_t(kSteps * kStep / (kGap + 11 * kStep)));
    for (size_t n = 1; n < linked.size(); ++n) {
        EXPECT_GE(linked[n] - linked[n - 1], kGap) << "linked alarm " << n;
        EXPECT_LE(linked[n] - linked[n - 1], kGap + 11 * kStep) << "linked alarm " << n;
    }
    for (const Clock::time_point& r : refused) {
        const auto last = std::upper_bound(linked.begin(), linked.end(), r);
        ASSERT_NE(linked.begin(), last);
        EXPECT_LT(r - *(last - 1), kGap) << "refused " << (r - Clock::time_point()).count() << " ns in";
    }
}

}  // namespace
