#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Checks the grant of an id.
class CFLCheckGrantRequest : public CFLUrlFormRequest<CFLCheckGrantRequest> {
public:
    static constexpr uint32_t kOperation = 175;
    static constexpr const char* kName = "checkGrant";

    uint32_t m_nIdValue = 0;
    uint32_t m_nSessionValue = 0;
    static const CFLUrlForm kForm;
};

class CFLCheckGrantResponse
    : public CFLXmlFormResponse<CFLCheckGrantResponse, CFLCheckGrantRequest::kOperation> {
public:
    uint32_t m_nRight = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCheckGrantDescriptor;
