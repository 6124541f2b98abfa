#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Asks for a fingerprint; the answer carries it as a text.
class CFLGetDactylogramRequest : public CFLUrlFormRequest<CFLGetDactylogramRequest> {
public:
    static constexpr uint32_t kOperation = 2000;
    static constexpr const char* kName = "GetDactylogram";

    std::string m_strRid;
    std::string m_strDid;
    static const CFLUrlForm kForm;
};

class CFLGetDactylogramResponse
    : public CFLXmlFormResponse<CFLGetDactylogramResponse, CFLGetDactylogramRequest::kOperation,
                                CFL_BODY_WAIT_SMALL> {
public:
    std::string m_strStr;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLGetDactylogramDescriptor;
