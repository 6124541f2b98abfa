/*
 * Holds CLocalTimeText to the text QNoDstDateTime gives for the same second, in several time zones
 * and with the DST switch off and on. The switch and the time zone are both process-wide: the
 * settings file is written first, ReloadDstSwitch picks it up, and a new text object is made under
 * each zone. That object is reused for many times in a row, so anything it carries from one call
 * to the next is tested too.
 */
#include "GuiTestSupport.h"

#include "gui/common/CLocalTimeText.h"
#include "gui/common/QNoDstDateTime.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Sets TZ for one block and puts the old value back at its end; tzset makes the C library take
// each change.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* pszZone)
    {
        const char* pszOld = std::getenv("TZ");
        m_bHad = pszOld != nullptr;
        if (m_bHad)
            m_strOld = pszOld;
        setenv("TZ", pszZone, 1);
        tzset();
    }
    ~TimeZoneScope()
    {
        // An unset TZ means the system's zone and an empty one UTC, so the two must not be mixed
        // up when restoring.
        if (m_bHad)
            setenv("TZ", m_strOld.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_bHad = false;
    std::string m_strOld;
};

// Each zone around the times its clocks change, and a year in steps that
// fall on every minute of the hour.
struct ZoneCase {
    const char* pszZone;
    uint32_t changes[2];
};

const ZoneCase kZones[] = {
    {"Europe/Berlin", {1711846800u, 1729990800u}},        // 2024-03-31 and 10-27, 01:00 UTC
    {"America/New_York", {1710054000u, 1730613600u}},     // 2024-03-10 07:00, 11-03 06:00 UTC
    {"Australia/Lord_Howe", {1712415600u, 1727881200u}},  // half-hour changes at 15:00 UTC
    {"Asia/Kathmandu", {1719835200u, 1705320000u}},       // +05:45, no changes
    {"Africa/Monrovia", {63593070u, 63593070u}},          // 1972-01-07 00:44:30 UTC, off the quarter hour
    {"UTC", {0u, 4294967295u}},                           // the ends of the range
};

// A failed ASSERT leaves only this helper, so the caller's loop goes on to the next time.
void ExpectSameAsNoDst(GXM::CLocalTimeText& text, uint32_t nSeconds)
{
    ASSERT_EQ(text.Text(nSeconds).toStdString(),
              QNoDstDateTime::fromTime_t(nSeconds).toString("yyyy-MM-dd hh:mm:ss").toStdString())
        << nSeconds;
}

}  // namespace

TEST(CLocalTimeTextTest, ShowsEveryTimeAsTheNoDstDateTimeDoes)
{
    for (const bool bDstSwitch : {false, true}) {
        guitest::ProgramDir dir(false);
        if (bDstSwitch)
            dir.WriteConfigFile("Localcfg.ini", "[DST]\nenable=1\n");
        GXM::ReloadDstSwitch();
        for (const ZoneCase& zone : kZones) {
            TimeZoneScope scope(zone.pszZone);
            SCOPED_TRACE(std::string(zone.pszZone) + (bDstSwitch ? " DST switch on" : ""));
            GXM::CLocalTimeText text;
            for (uint32_t nChange : zone.changes) {
                // Worked out in 64 bits and cut to the range, because three hours before 0 or
                // after 4294967295 would wrap round in 32 bits.
                const int64_t nFrom = std::max<int64_t>(0, int64_t(nChange) - 3 * 3600);
                const int64_t nTo = std::min<int64_t>(UINT32_MAX, int64_t(nChange) + 3 * 3600);
                // Six hours in steps of 59 seconds give 367 times, and the second within the
                // minute moves back by one at each step.
                for (int64_t t = nFrom; t <= nTo; t += 59)
                    ExpectSameAsNoDst(text, uint32_t(t));
                ExpectSameAsNoDst(text, nChange);
                ExpectSameAsNoDst(text, nChange - 1);
            }
            // Covers 2024 in UTC. Each step is seven hours, one minute and one second, so the
            // minute moves on as well as the hour.
            for (int64_t t = 1704067200; t < 1735689600; t += 7 * 3600 + 61)
                ExpectSameAsNoDst(text, uint32_t(t));
        }
    }
    // The last pass had the switch on and its folder is gone by now; reloading keeps that state
    // out of later tests.
    GXM::ReloadDstSwitch();
}

TEST(CLocalTimeTextTest, KeepsItsFormat)
{
    TimeZoneScope scope("UTC");
    guitest::ProgramDir dir(false);
    GXM::ReloadDstSwitch();
    GXM::CLocalTimeText text(QStringLiteral("HH:mm"));
    // This is 12:00:00 UTC: 59 seconds later the minute is still the same, and 60 seconds later
    // the text has to change.
    EXPECT_EQ(text.Text(1719835200u), "12:00");
    EXPECT_EQ(text.Text(1719835200u + 59), "12:00");
    EXPECT_EQ(text.Text(1719835200u + 60), "12:01");
}
