#include "Src/RWSDKTime.h"

#include <atomic>

#include "wbl/time/DTime.h"

namespace RWSdk {

namespace {
std::atomic<bool> g_bDstSwitch{true};

// 2014-04-11 06:00:11 UTC: summer time in every zone that has one in the north.
const time_t kDstProbe = 1397196011;
}  // namespace

RWSDKTime::RWSDKTime() : m_pTime(new wbl::DTime()) {}

RWSDKTime::RWSDKTime(int64_t ms) : RWSDKTime()
{
    SetTime(ms);
}

RWSDKTime::RWSDKTime(const RWSDKTime& other) : m_pTime(new wbl::DTime(*other.m_pTime)) {}

RWSDKTime& RWSDKTime::operator=(const RWSDKTime& other)
{
    *m_pTime = *other.m_pTime;
    return *this;
}

RWSDKTime::~RWSDKTime()
{
    delete m_pTime;
}

namespace {
// Out of line, so that the switch's test before it inlines into every
// clock read: most reads never get here.
__attribute__((noinline)) bool ProbeIsSummerTime()
{
    tm probe;
    if (!localtime_r(&kDstProbe, &probe))
        return false;
    return probe.tm_isdst > 0;
}

__attribute__((always_inline)) inline bool Corrected()
{
    return !g_bDstSwitch.load(std::memory_order_relaxed) && ProbeIsSummerTime();
}
}  // namespace

bool RWSDKTime::CorrectionApplies()
{
    return Corrected();
}

void RWSDKTime::SetTime(int64_t ms)
{
    m_pTime->SetTime(CorrectionApplies() ? ms - kCorrectionMs : ms);
}

int64_t RWSDKTime::GetTime() const
{
    int64_t ms = m_pTime->MakeTime();
    return CorrectionApplies() ? ms + kCorrectionMs : ms;
}

void RWSDKTime::SetNow()
{
    m_pTime->SetNow();
}

namespace {
std::atomic<int64_t> g_clockOffsetMs{0};
}  // namespace

void RWSDKTime::SetClockOffset(int64_t ms)
{
    g_clockOffsetMs.store(ms);
}

int64_t RWSDKTime::GetClockOffset()
{
    return g_clockOffsetMs.load();
}

int64_t RWSDKTime::GetCurrentTime()
{
    wbl::DTime now;
    now.SetNow();
    int64_t ms = now.MakeTime() + g_clockOffsetMs.load();
    return CorrectionApplies() ? ms + kCorrectionMs : ms;
}

int64_t RWSDKTime::GetCoarseTime()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME_COARSE, &ts);
    int64_t ms = static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000 + g_clockOffsetMs.load();
    return Corrected() ? ms + kCorrectionMs : ms;
}

int RWSDKTime::LocalTime(const int64_t* seconds, struct tm* out)
{
    if (!seconds || !out)
        return 22;
    bool correct = CorrectionApplies();
    time_t t = static_cast<time_t>(correct ? *seconds - kCorrectionMs / 1000 : *seconds);
    if (!localtime_r(&t, out))
        return 22;
    if (correct)
        out->tm_isdst = 0;
    return 0;
}

void RWSDKTime::SetDstSwitch(bool enable)
{
    g_bDstSwitch.store(enable, std::memory_order_relaxed);
}

bool RWSDKTime::GetDstSwitch()
{
    return g_bDstSwitch.load(std::memory_order_relaxed);
}

}  // namespace RWSdk
