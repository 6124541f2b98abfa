#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUselessRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// A function server logs in; the body is the single pair "useless".
class CFLLoginFunServerRequest : public CFLUselessRequest {
public:
    static constexpr uint32_t kOperation = 1;
    static constexpr const char* kName = "loginSvr";

    CFLLoginFunServerRequest() : CFLUselessRequest(kOperation) {}
};

class CFLLoginFunServerResponse
    : public CFLXmlFormResponse<CFLLoginFunServerResponse, CFLLoginFunServerRequest::kOperation> {
public:
    uint32_t m_nSessionKey = 0;
    uint32_t m_nHeartbeat = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLLoginFunServerDescriptor;
