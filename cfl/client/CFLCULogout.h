#pragma once

#include <cstdint>

#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuLogout": ends the session of a client on the CMS or the PCS.
class CFLCULogoutRequest : public CFLUrlFormRequest<CFLCULogoutRequest, 42> {
public:
    uint32_t m_nUserId = 0;  // the log-in answer's "id"

    static const CFLUrlForm kForm;
};

class CFLCULogoutResponse : public CFLEmptyXmlResponse {
public:
    CFLCULogoutResponse() : CFLEmptyXmlResponse(42) {}
};
