#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"

struct CFLPathPoint {
    int8_t m_nLogi = 0;
    int8_t m_nLati = 0;
    double m_dLongitude = 0;
    double m_dLatitude = 0;
};

// "cuModifyPathPlan": a route plan and the text message carrying it.
// The body always holds five groups of points to pass and five to avoid;
// reading moves a cursor per kind at each latitude pair.
class CFLCUModifyPathPlanRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 1007;
    static constexpr const char* kName = "cuModifyPathPlan";

    static constexpr int kPoints = 5;

    CFLCUModifyPathPlanRequest() { m_nOperation = kOperation; }
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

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
};

class CFLCUModifyPathPlanResponse : public CFLEmptyXmlResponse {
public:
    CFLCUModifyPathPlanResponse() : CFLEmptyXmlResponse(CFLCUModifyPathPlanRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUModifyPathPlanDescriptor;
