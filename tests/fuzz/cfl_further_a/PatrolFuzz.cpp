// Patrol payload bodies (fixed-count readers) and register requests.
#include "FuzzCommon.h"
#include "cfl/further/CFLCUPatrolLine.h"
#include "cfl/further/CFLCUPatrolLinePlan.h"
#include "cfl/further/CFLCUPatrolMapGroups.h"
#include "cfl/further/CFLCUPatrolRecord.h"

// Each ParseBody below has to return 0 for whatever bytes come, an empty input included, since
// Check traps on a nonzero result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace furtherfuzz;
    std::string text = Text(data, size);
    int32_t n = static_cast<int32_t>(size);
    CFLCUPatrolMapGroupsRequest groups;
    Check(groups.ParseBody(text.c_str(), n) == 0);
    CFLCUPatrolLinePlanRequest plan;
    Check(plan.ParseBody(text.c_str(), n) == 0);
    CFLCUPatrolRecordRequest record;
    Check(record.ParseBody(text.c_str(), n) == 0);
    Check(record.GetCount() <= size);
    CFLCUPatrolLineRequest line;
    Check(line.ParseBody(text.c_str(), n) == 0);
    line.BuildBody();
    // Content-Length counts exactly the bytes appended, so 5 input bytes arrive as a 5-byte body.
    // The raw text goes through the factory as well, which lets the input supply its own head.
    std::string wire =
        "POST / HTTP/1.1\r\nContent-Length: " + std::to_string(size) +
        "\r\nCFL_Asynch:operation=cuPatrolPerson&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n" + text;
    ThroughFactory(wire);
    ThroughFactory(text);
    return 0;
}
