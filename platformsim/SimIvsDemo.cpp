// Behaviour event records of the demo's analysis devices.
#include "platformsim/SimIvsDemo.h"

#include <algorithm>
#include <cstring>

namespace platformsim {

namespace {

// Offsets in a tripwire record as the device lays it out.
constexpr size_t kRuleName = 4;  // 128 bytes, UTF-8
constexpr size_t kObject = 184;
constexpr size_t kObjectBox = 140;  // in the object
constexpr size_t kEventAction = 1076;
constexpr size_t kTripwireSize = 2000;

void PutInt(std::string& bytes, size_t at, int32_t v)
{
    std::memcpy(&bytes[at], &v, 4);
}

}  // namespace

std::string TripwireEventRecord(const std::string& rule, int32_t objectId, const IvsBox& box)
{
    std::string record(kTripwireSize, '\0');
    std::memcpy(&record[kRuleName], rule.data(), std::min<size_t>(rule.size(), 127));
    PutInt(record, kObject, objectId);
    PutInt(record, kObject + kObjectBox, box.left);
    PutInt(record, kObject + kObjectBox + 4, box.top);
    PutInt(record, kObject + kObjectBox + 8, box.right);
    PutInt(record, kObject + kObjectBox + 12, box.bottom);
    record[kEventAction] = 1;  // begun
    return record;
}

bool IsDemoAnalysisDevice(const std::string& deviceId)
{
    for (const char* id : {"DEMO-IVSB-01", "DEMO-IVSF-01", "DEMO-ISD-01", "DEMO-IVSM-01"})
        if (deviceId == id)
            return true;
    return false;
}

std::string DemoBehaviourRecord(const std::string& deviceId, uint32_t type, int n)
{
    if (type != 302 || !IsDemoAnalysisDevice(deviceId))
        return std::string();
    // Someone walks along the fence: four places, left to right.
    const int32_t left = 1024 + (n % 4) * 1536;
    return TripwireEventRecord("Fence line", n + 1, IvsBox{left, 3072, left + 1024, 6144});
}

}  // namespace platformsim
