/*
 * Checks how QNoDstDateTime turns epoch seconds into a wall clock with the daylight saving hour
 * taken out, and back again. A test sets a time zone through the TZ variable and, where needed, a
 * Localcfg.ini in a temporary program directory, then compares the results with plain QDateTime.
 * The zone and the cached daylight saving switch are process-wide, so the helpers put them back
 * after each test.
 */
#include "GuiTestSupport.h"

#include "gui/common/QNoDstDateTime.h"

#include <cstdlib>
#include <ctime>

namespace {

class ZoneScope {
public:
    explicit ZoneScope(const char* pszZone)
    {
        const char* pszOld = std::getenv("TZ");
        // An unset TZ and an empty one are different states, so the flag records which one the
        // destructor has to restore.
        m_bHad = pszOld != nullptr;
        if (m_bHad)
            m_strOld = pszOld;
        setenv("TZ", pszZone, 1);
        // The C library keeps its zone data from the last read; tzset makes it take up the new TZ.
        tzset();
    }
    ~ZoneScope()
    {
        if (m_bHad)
            setenv("TZ", m_strOld.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_bHad = false;
    // A copy, because setenv may invalidate the pointer that getenv returned.
    std::string m_strOld;
};

class QNoDstDateTimeTest : public ::testing::Test {
protected:
    // Forgets the cached switch. The next query reads it again, which is why a test body can still
    // write its Localcfg.ini after this has run.
    void SetUp() override { GXM::ReloadDstSwitch(); }
    void TearDown() override { GXM::ReloadDstSwitch(); }
};

// 2024-07-01 12:00:00 UTC and 2024-01-15 12:00:00 UTC.
const uint32_t kSummer = 1719835200u;
const uint32_t kWinter = 1705320000u;

}  // namespace

TEST_F(QNoDstDateTimeTest, SummerTakesTheHourOutBothWays)
{
    guitest::ProgramDir dir(false);  // no Localcfg.ini: correction on
    for (const char* pszZone : {"Europe/Berlin", "America/New_York"}) {
        ZoneScope zone(pszZone);
        SCOPED_TRACE(pszZone);
        const QNoDstDateTime summer = QNoDstDateTime::fromTime_t(kSummer);
        // In Berlin kSummer is 14:00 local time and shows as 13:00; in New York 08:00 becomes
        // 07:00. toTime_t must add the hour again to give back kSummer.
        EXPECT_EQ(summer.toQDateTime(), QDateTime::fromSecsSinceEpoch(kSummer).addSecs(-3600));
        EXPECT_EQ(summer.toTime_t(), kSummer);
        EXPECT_EQ(summer.toMSecsSinceEpoch(), qint64(kSummer) * 1000);
        const QNoDstDateTime winter = QNoDstDateTime::fromTime_t(kWinter);
        EXPECT_EQ(winter.toQDateTime(), QDateTime::fromSecsSinceEpoch(kWinter));
        EXPECT_EQ(winter.toTime_t(), kWinter);
    }
}

TEST_F(QNoDstDateTimeTest, WallClockIsStandardTimeAsDateSaysInWinter)
{
    guitest::ProgramDir dir(false);
    ZoneScope zone("Europe/Berlin");
    // Standard time in Berlin is UTC+1 all year: 12:00 UTC shows 13:00.
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kSummer).toString("HH:mm"), "13:00");
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kWinter).toString("HH:mm"), "13:00");
}

TEST_F(QNoDstDateTimeTest, SwitchOnBehavesLikeQDateTime)
{
    guitest::ProgramDir dir(false);
    dir.WriteConfigFile("Localcfg.ini", "[DST]\nenable=1\n");
    ZoneScope zone("Europe/Berlin");
    EXPECT_TRUE(GXM::IsDstEnabled());
    const QNoDstDateTime summer = QNoDstDateTime::fromTime_t(kSummer);
    EXPECT_EQ(summer.toQDateTime(), QDateTime::fromSecsSinceEpoch(kSummer));
    EXPECT_EQ(summer.toTime_t(), kSummer);
    // With the switch on this is false even for a July date in Berlin, so it does not report the
    // zone's own state.
    EXPECT_FALSE(GXM::IsDstInEffect(kSummer));
}

TEST_F(QNoDstDateTimeTest, SwitchIsReadOnce)
{
    guitest::ProgramDir dir(false);
    EXPECT_FALSE(GXM::IsDstEnabled());
    dir.WriteConfigFile("Localcfg.ini", "[DST]\nenable=1\n");
    // The first query fixed the answer; a file written later counts after the next
    // ReloadDstSwitch.
    EXPECT_FALSE(GXM::IsDstEnabled());
}

TEST_F(QNoDstDateTimeTest, ZoneWithoutDaylightSavingIsUnchanged)
{
    guitest::ProgramDir dir(false);
    ZoneScope zone("Asia/Shanghai");
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kSummer).toQDateTime(), QDateTime::fromSecsSinceEpoch(kSummer));
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kSummer).toTime_t(), kSummer);
}

TEST_F(QNoDstDateTimeTest, MillisecondsAreDropped)
{
    const QNoDstDateTime value(QDate(2024, 3, 5), QTime(10, 20, 30, 500));
    EXPECT_EQ(value.time(), QTime(10, 20, 30, 0));
    EXPECT_EQ(QNoDstDateTime::currentDateTime().time().msec(), 0);
}

TEST_F(QNoDstDateTimeTest, TravelsThroughQueuedSignals)
{
    QNoDstDateTime::RegisterMetaType();
    EXPECT_NE(QMetaType::type("QNoDstDateTime"), int(QMetaType::UnknownType));
    const QVariant v = QVariant::fromValue(QNoDstDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(v.value<QNoDstDateTime>().time(), QTime(3, 4, 5));
}
