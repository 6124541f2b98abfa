#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Src/RWSDKTime.h"

using RWSdk::RWSDKTime;

namespace {
// Runs a test body in a time zone with a given daylight-saving switch, and
// puts both back afterwards.
class ZoneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = getenv("TZ");
        m_hadTz = tz != nullptr;
        m_oldTz = tz ? tz : "";
        m_oldSwitch = RWSDKTime::GetDstSwitch();
    }
    void TearDown() override
    {
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        RWSDKTime::SetDstSwitch(m_oldSwitch);
    }
    void Use(const char* zone, bool dstSwitch)
    {
        setenv("TZ", zone, 1);
        tzset();
        RWSDKTime::SetDstSwitch(dstSwitch);
    }

private:
    bool m_hadTz = false;
    std::string m_oldTz;
    bool m_oldSwitch = true;
};

const int64_t kJanuary = 1704110400000;  // 2024-01-01 12:00 UTC
const int64_t kJuly = 1719835200000;     // 2024-07-01 12:00 UTC
}  // namespace

TEST_F(ZoneTest, SwitchOnMeansNoCorrection)
{
    Use("Europe/Berlin", true);
    EXPECT_FALSE(RWSDKTime::CorrectionApplies());
    RWSDKTime t(kJuly);
    EXPECT_EQ(kJuly, t.GetTime());
}

TEST_F(ZoneTest, SwitchOffInASummerTimeZoneShiftsEveryDateByAnHour)
{
    Use("Europe/Berlin", false);
    ASSERT_TRUE(RWSDKTime::CorrectionApplies());
    for (int64_t when : {kJanuary, kJuly}) {
        RWSDKTime t(when);
        EXPECT_EQ(when, t.GetTime()) << "written and read back unchanged";
        RWSDKTime::SetDstSwitch(true);
        EXPECT_EQ(when - 3600000, t.GetTime()) << "stored one hour earlier";
        RWSDKTime::SetDstSwitch(false);
    }
    RWSDKTime t(3600000);
    RWSDKTime::SetDstSwitch(true);
    EXPECT_EQ(0, t.GetTime()) << "SetTime(3600000) stores 0";
    RWSDKTime stored(0);  // stored uncorrected
    RWSDKTime::SetDstSwitch(false);
    EXPECT_EQ(3600000, stored.GetTime()) << "a stored 0 reads as one hour";

    RWSDKTime now;
    now.SetNow();
    int64_t current = RWSDKTime::GetCurrentTime();
    EXPECT_NEAR(static_cast<double>(now.GetTime()), static_cast<double>(current), 1000.0);
}

TEST_F(ZoneTest, NoCorrectionInAZoneWithoutSummerTime)
{
    Use("Asia/Shanghai", false);
    EXPECT_FALSE(RWSDKTime::CorrectionApplies());
    RWSDKTime t(kJuly);
    RWSDKTime::SetDstSwitch(true);
    EXPECT_EQ(kJuly, t.GetTime());
}

TEST_F(ZoneTest, LocalTimeWithAndWithoutCorrection)
{
    tm record;
    record.tm_year = 99;
    EXPECT_EQ(22, RWSDKTime::LocalTime(nullptr, &record));
    EXPECT_EQ(99, record.tm_year) << "untouched";

    Use("Europe/Berlin", true);
    int64_t july = kJuly / 1000;
    ASSERT_EQ(0, RWSDKTime::LocalTime(&july, &record));
    EXPECT_EQ(14, record.tm_hour);  // CEST
    EXPECT_GT(record.tm_isdst, 0);

    Use("Europe/Berlin", false);
    ASSERT_EQ(0, RWSDKTime::LocalTime(&july, &record));
    EXPECT_EQ(13, record.tm_hour) << "one hour earlier";
    EXPECT_EQ(0, record.tm_isdst);
}

// The coarse time carries the clock offset and the correction as the current
// time does, and is never ahead of it. It lags by a tick, or a few more ms on
// a loaded host: a second's bound still tells a lost offset or correction.
TEST_F(ZoneTest, CoarseTimeFollowsTheCurrentTimeWithinATick)
{
    struct Row {
        const char* zone;
        bool dstSwitch;
        int64_t offsetMs;
    } rows[] = {
        {"Asia/Shanghai", true, 0},
        {"Asia/Shanghai", true, 90000},
        {"Europe/Berlin", false, -5000},
    };
    const int64_t oldOffset = RWSDKTime::GetClockOffset();
    const int64_t kLagMostMs = 1000;
    for (const Row& row : rows) {
        Use(row.zone, row.dstSwitch);
        RWSDKTime::SetClockOffset(row.offsetMs);
        const int64_t before = RWSDKTime::GetCurrentTime();
        const int64_t coarse = RWSDKTime::GetCoarseTime();
        const int64_t after = RWSDKTime::GetCurrentTime();
        EXPECT_LE(coarse, after) << row.zone << " " << row.offsetMs;
        EXPECT_GT(coarse, before - kLagMostMs) << row.zone << " " << row.offsetMs;
    }
    RWSDKTime::SetClockOffset(oldOffset);
}
