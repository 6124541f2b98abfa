#pragma once

#include <time.h>

#include <cstdint>

namespace wbl {
class DTime;
}

namespace RWSdk {

// The SDK's date-time value: milliseconds since 1970. When the application's
// daylight-saving switch is off and the time zone observes daylight-saving
// time, every time that enters is moved one hour earlier and every time read
// back one hour later, whatever the date.
class RWSDKTime {
public:
    RWSDKTime();
    explicit RWSDKTime(int64_t ms);
    RWSDKTime(const RWSDKTime& other);
    RWSDKTime& operator=(const RWSDKTime& other);
    virtual ~RWSDKTime();

    void SetTime(int64_t ms);
    int64_t GetTime() const;
    // Now, uncorrected.
    void SetNow();

    // The current time with the correction added.
    static int64_t GetCurrentTime();
    // As GetCurrentTime, from the clock the kernel advances at its ticks:
    // never ahead of it, behind by a tick (a few ms) or, on a loaded host, by
    // a few more, at a tenth of its cost. Stamps every SDK message.
    static int64_t GetCoarseTime();
    // Broken-down local time of *seconds (one hour earlier when the correction
    // applies, and then with tm_isdst 0). 0, or 22 for a null argument or a
    // time the C library cannot convert.
    static int LocalTime(const int64_t* seconds, struct tm* out);

    // The application's daylight-saving switch (true: no correction). Set at
    // start from the local settings and whenever that setting changes.
    static void SetDstSwitch(bool enable);
    static bool GetDstSwitch();
    // Whether the one-hour correction applies now; tested afresh every time.
    static bool CorrectionApplies();

    static const int64_t kCorrectionMs = 3600000;

    // The offset to the platform's clock that a time synchronisation found
    // (milliseconds, 0 at start): GetCurrentTime adds it. The system clock
    // itself is never set.
    static void SetClockOffset(int64_t ms);
    static int64_t GetClockOffset();

private:
    wbl::DTime* m_pTime;
};

}  // namespace RWSdk
