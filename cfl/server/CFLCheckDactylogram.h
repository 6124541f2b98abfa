#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Submits a fingerprint text for checking; the answer carries a state.
class CFLCheckDactylogramRequest : public CFLUrlFormRequest<CFLCheckDactylogramRequest> {
public:
    static constexpr uint32_t kOperation = 2001;
    static constexpr const char* kName = "CheckDactylogram";

    std::string m_strEnvId;
    std::string m_strStr;
    static const CFLUrlForm kForm;
};

class CFLCheckDactylogramResponse
    : public CFLXmlFormResponse<CFLCheckDactylogramResponse, CFLCheckDactylogramRequest::kOperation,
                                CFL_BODY_WAIT_SMALL> {
public:
    uint32_t m_nState = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCheckDactylogramDescriptor;
