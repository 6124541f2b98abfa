#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

struct CFLPathPoint {
    int8_t m_nLogi = 0;
    int8_t m_nLati = 0;
    double m_dLongitude = 0;
    double m_dLatitude = 0;
};

// "cuModifyPathPlan": a route plan and the text message carrying it.
// The body always holds five groups of points to pass and five to avoid,
// each group the same keys after "pass" or "nopass"; reading moves on to a
// kind's next point after each of its latitude pairs, and groups beyond the
// fifth are skipped.
class CFLCUModifyPathPlanRequest : public CFLUrlFormRequest<CFLCUModifyPathPlanRequest> {
public:
    static constexpr uint32_t kOperation = 1007;
    static constexpr const char* kName = "cuModifyPathPlan";

    static constexpr int kPoints = 5;

    char m_szId[64] = {};
    char m_szPhoneNum[16] = {};
    uint32_t m_nMsgTime = 0;
    char m_szMsgType[32] = {};
    char m_szSmsContext[256] = {};
    CFLPathPoint m_start;
    uint32_t m_nFlag = 0;
    char m_szNavigationType[16] = {};
    char m_szAddress[32] = {};
    char m_szNavigationMode[32] = {};
    CFLPathPoint m_pass[kPoints];
    CFLPathPoint m_noPass[kPoints];
    static const CFLUrlForm kForm;
};

class CFLCUModifyPathPlanResponse : public CFLEmptyXmlResponse {
public:
    CFLCUModifyPathPlanResponse() : CFLEmptyXmlResponse(CFLCUModifyPathPlanRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUModifyPathPlanDescriptor;
