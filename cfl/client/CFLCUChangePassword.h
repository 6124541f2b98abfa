#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// The change of a password. The passwords (or their digests) are wiped with
// the packet.
class CFLCUChangePasswordRequest : public CFLUrlFormRequest<CFLCUChangePasswordRequest> {
public:
    static constexpr uint32_t kOperation = 46;
    static constexpr const char* kName = "cuChangePassword";

    ~CFLCUChangePasswordRequest() override;
    // Writes the pairs straight into the body; -1 when a password holds "&",
    // CR or LF.
    int32_t Encode() override;

    uint32_t m_nUnitId = 0;
    char m_szOldPassword[64] = {};
    char m_szNewPassword[64] = {};
    static const CFLUrlForm kForm;
};

// An empty XML answer whose useless element may be missing.
class CFLCUChangePasswordResponse : public CFLEmptyXmlResponse {
public:
    CFLCUChangePasswordResponse() : CFLEmptyXmlResponse(CFLCUChangePasswordRequest::kOperation) {}
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeEmptyXml(bytes, length, CFL_BODY_WHOLE, false);
    }
};

extern const CFLPacketDescriptor CFLCUChangePasswordDescriptor;
