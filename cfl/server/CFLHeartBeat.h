#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Keeps a server connection alive; the body is four numbers, all 0 when the client sends it.
class CFLHeartBeatRequest : public CFLUrlFormRequest<CFLHeartBeatRequest> {
public:
    static constexpr uint32_t kOperation = 3;
    static constexpr const char* kName = "heartbeat";

    uint32_t m_nExpires = 0;
    uint32_t m_nCapability = 0;
    uint32_t m_nSessionValue = 0;
    uint32_t m_nCount = 0;
    static const CFLUrlForm kForm;
};

class CFLHeartBeatResponse
    : public CFLXmlFormResponse<CFLHeartBeatResponse, CFLHeartBeatRequest::kOperation> {
public:
    uint32_t m_nExpires = 0;
    uint32_t m_nTime = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLHeartBeatDescriptor;
