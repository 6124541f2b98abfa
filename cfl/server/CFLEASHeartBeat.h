#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Keeps the link of an EAS server alive.
class CFLEASHeartBeatRequest : public CFLUrlFormRequest<CFLEASHeartBeatRequest> {
public:
    static constexpr uint32_t kOperation = 308;
    static constexpr const char* kName = "easHeartbeat";

    uint32_t m_nEasId = 0;
    uint32_t m_nSessionKey = 0;
    uint32_t m_nExpires = 0;
    static const CFLUrlForm kForm;
};

class CFLEASHeartBeatResponse
    : public CFLXmlFormResponse<CFLEASHeartBeatResponse, CFLEASHeartBeatRequest::kOperation> {
public:
    uint32_t m_nEasId = 0;
    uint32_t m_nSessionKey = 0;
    uint32_t m_nTime = 0;
    uint32_t m_nExpires = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLEASHeartBeatDescriptor;
