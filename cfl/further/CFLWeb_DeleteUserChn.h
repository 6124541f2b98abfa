#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

// Form 5: "domainId" and "sessionId" as signed decimals, then "userids".
class CFLWeb_DeleteUserChnRequest : public CFLWebFormRequest {
public:
    static constexpr uint32_t kOperation = 2064;
    static constexpr const char* kName = "Web_DeleteUserChn";

    CFLWeb_DeleteUserChnRequest()
        : CFLWebFormRequest(kOperation, "/admin/userchncascade_deleteUserChn.action")
    {
    }

    // -1 when "userids" holds "&", CR or LF.
    int32_t Encode() override;

    uint32_t m_nSessionId = 0;
    uint32_t m_nDomainId = 0;
    char m_szUserIds[1024] = {};
};

CFL_WEB_RESPONSE(CFLWeb_DeleteUserChnResponse, CFLWebEmptyResponse, CFLWeb_DeleteUserChnRequest);

extern const CFLPacketDescriptor CFLWeb_DeleteUserChnDescriptor;
