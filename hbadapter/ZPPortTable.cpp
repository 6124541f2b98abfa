#include "hbadapter/ZPPortTable.h"

namespace zp {

namespace {
PortEntry g_ports[kPorts];
}

void PortEntry::Clear()
{
    handle = 0;
    inUse = 0;
    openMode = 0;
    fileRef = nullptr;
    fileRefUser = nullptr;
    fileEnd = nullptr;
    fileEndUser = nullptr;
    draw = nullptr;
    decode = nullptr;
}

PortEntry* Port(int32_t port)
{
    uint32_t index = static_cast<uint32_t>(port);
    return index < kPorts ? &g_ports[index] : nullptr;
}

int32_t PortOfHandle(HB_HANDLE handle)
{
    if (handle == 0) {
        return -1;
    }
    for (uint32_t i = 0; i < kPorts; ++i) {
        if (g_ports[i].handle.load() == handle) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t DayNumber(const HB_SYSTEMTIME& t)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int y = t.wYear;
    int m = t.wMonth;
    int d = t.wDay;
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1) {
        return 0;
    }
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[m - 1] + (m == 2 && leap ? 1 : 0) || t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59) {
        return 0;
    }
    // Days from the civil date (proleptic Gregorian), against 1899-12-30.
    auto civil = [](int yy, int mm, int dd) {
        yy -= mm <= 2 ? 1 : 0;
        int era = (yy >= 0 ? yy : yy - 399) / 400;
        int yoe = yy - era * 400;
        int doy = (153 * (mm + (mm > 2 ? -3 : 9)) + 2) / 5 + dd - 1;
        int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    };
    return civil(y, m, d) - civil(1899, 12, 30);
}

}  // namespace zp
