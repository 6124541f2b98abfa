// Behaviour event records of the demo's analysis devices.
#include "platformsim/SimIvsDemo.h"

#include <algorithm>
#include <cstring>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUGetIVSRule.h"
#include "platformsim/ServerRoleSim.h"
#include "platformsim/SimDemoNames.h"

namespace platformsim {

namespace {

// Offsets in a tripwire record as the device lays it out.
constexpr size_t kRuleName = 4;  // 128 bytes, UTF-8
constexpr size_t kObject = 184;
constexpr size_t kObjectBox = 140;  // in the object
constexpr size_t kEventAction = 1076;
constexpr size_t kTripwireSize = 2000;

// Copies in the host's byte order, with memcpy because the offset need not be aligned in the
// string's buffer. The record must reach at least to at + 4.
void PutInt(std::string& bytes, size_t at, int32_t v)
{
    std::memcpy(&bytes[at], &v, 4);
}

const DemoName kFenceLine{"Fence line", "Fence line", "围界线"};

}  // namespace

std::string TripwireEventRecord(const std::string& rule, int32_t objectId, const IvsBox& box)
{
    std::string record(kTripwireSize, '\0');
    // At most 127 bytes are copied, so the 128-byte field keeps a closing zero from the fill
    // above.
    std::memcpy(&record[kRuleName], rule.data(), std::min<size_t>(rule.size(), 127));
    PutInt(record, kObject, objectId);
    // The four edges lie one after another from 184 + 140 = 324, at 324, 328, 332 and 336.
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

std::string DemoBehaviourRecord(const std::string& deviceId, uint32_t type, int n,
                                const std::string& language)
{
    if (type != 302 || !IsDemoAnalysisDevice(deviceId))
        return std::string();
    // Someone walks along the fence: four places, left to right.
    const int32_t left = 1024 + (n % 4) * 1536;
    // For n from 0 to 3 the left edge is 1024, 2560, 4096 and 5632, and n = 4 starts over, while
    // the object id goes on counting. The box spans y = 4096, the height of the fence line in
    // DemoIvsRules.
    return TripwireEventRecord(InLanguage(kFenceLine, language), n + 1,
                               IvsBox{left, 3072, left + 1024, 6144});
}

std::string DemoIvsRules(const std::string& deviceId, int channel, const std::string& language)
{
    const auto named = [&language](const DemoName& name) { return InLanguage(name, language); };
    std::string rules;
    // This device is tested before the general branch, which would also take it. DEMO-PC-01 has a
    // rule here but is no analysis device, so DemoBehaviourRecord gives it nothing.
    if (deviceId == "DEMO-IVSB-01")
        rules = channel == 0
                    ? "line:512,4096;7680,4096:" + named(kFenceLine) +
                          "\nregion:5632,512;7680,512;7680,2560;5632,2560:" +
                          named({"Gate zone", "Gate zone", "大门区域"}) + "\n"
                    : "line:1024,6144;7168,5120:" + named({"Ramp line", "Ramp line", "坡道线"}) + "\n";
    else if (deviceId == "DEMO-PC-01")
        rules = "line:512,4096;7680,4096:" + named({"Counting line", "Counting line", "计数线"}) + "\n";
    else if (IsDemoAnalysisDevice(deviceId))
        rules = "region:1024,1024;7168,1024;7168,7168;1024,7168:" +
                named({"Watch zone", "Watch zone", "警戒区"}) + "\n";
    if (rules.empty())
        return rules;
    // Each rule ends in a newline, so counting newlines counts the rules. The first byte is the
    // raw value, not a digit: channel 0 of DEMO-IVSB-01 gives 2.
    const int count = static_cast<int>(std::count(rules.begin(), rules.end(), '\n'));
    return std::string(1, static_cast<char>(count)) + rules;
}

void InstallDemoIvsRules(ServerRoleSim& dms, const std::string& language)
{
    // The language is captured by copy because the handler can run after this call has returned.
    dms.SetHandler(CFLCUGetIVSRuleRequest::kOperation, [language](CFLMessage* request) {
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        auto* ask = dynamic_cast<CFLCUGetIVSRuleRequest*>(request);
        if (!ask || !answer)
            return answer;
        // strnlen keeps to the field's size when the id fills it without a closing zero.
        const std::string rules =
            DemoIvsRules(std::string(ask->m_szId, strnlen(ask->m_szId, sizeof ask->m_szId)),
                         int(ask->m_nChannelNo), language);
        // A device without rules is answered with 200 and no body set.
        if (!rules.empty())
            answer->Http().SetBody(rules.data(), static_cast<int32_t>(rules.size()));
        return answer;
    });
}

}  // namespace platformsim
