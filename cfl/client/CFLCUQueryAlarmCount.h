#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// The number of matching alarms: every pair, the last one too, ends with
// "&".
class CFLCUQueryAlarmCountRequest : public CFLUrlFormRequest<CFLCUQueryAlarmCountRequest> {
public:
    static constexpr uint32_t kOperation = 171;
    static constexpr const char* kName = "cuQueryAlarmCount";

    uint32_t m_nUserId = 0;
    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nSource = 0;
    uint32_t m_nAlarmType = 0;
    uint32_t m_nDevType = 0;
    uint32_t m_nType = 0;
    char m_szPlanName[512] = {};
    static const CFLUrlForm kForm;
};

// The answer document: <result count="n"><plan name="..."/>...</result>.
class CFLCUQueryAlarmCountResponse : public CFLMessageResponse {
public:
    CFLCUQueryAlarmCountResponse() { m_nOperation = CFLCUQueryAlarmCountRequest::kOperation; }

    // -1 when the document cannot be built or does not fit the body.
    int32_t Encode() override;
    // -1 for a bad head, a short body, a body that does not parse, no result
    // element, no count attribute or a plan without name.
    int32_t Decode(const char* bytes, int32_t length) override;

    int32_t m_nCount = -1;
    std::vector<std::string> m_plans;
};

extern const CFLPacketDescriptor CFLCUQueryAlarmCountDescriptor;
