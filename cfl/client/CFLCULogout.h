#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuLogout": ends the session of a client on the CMS or the PCS.
class CFLCULogoutRequest : public CFLUrlFormRequest<CFLCULogoutRequest> {
public:
    static constexpr uint32_t kOperation = 42;
    static constexpr const char* kName = "cuLogout";

    uint32_t m_nUserId = 0;  // the log-in answer's "id"

    static const CFLUrlForm kForm;
};

class CFLCULogoutResponse : public CFLEmptyXmlResponse {
public:
    CFLCULogoutResponse() : CFLEmptyXmlResponse(CFLCULogoutRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCULogoutDescriptor;
