#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "Login": the alarm-server session sends it, with the defaults,
// right after connecting.
class CFLLoginRequest : public CFLUrlFormRequest<CFLLoginRequest> {
public:
    static constexpr uint32_t kOperation = 318;
    static constexpr const char* kName = "Login";

    uint32_t m_nExpires = 0;
    uint32_t m_nParam = 0;
    char m_szUserId[64] = {};
    char m_szMac[32] = {};
    static const CFLUrlForm kForm;
};

// Empty XML body; -2 while a body under 8192 bytes is incomplete.
class CFLLoginResponse : public CFLEmptyXmlResponse {
public:
    CFLLoginResponse() : CFLEmptyXmlResponse(CFLLoginRequest::kOperation) {}
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeEmptyXml(bytes, length, CFL_BODY_WAIT_SMALL);
    }
};

extern const CFLPacketDescriptor CFLLoginDescriptor;
