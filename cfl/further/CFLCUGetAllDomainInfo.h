#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

// The platform's domains; the request goes without a body.
class CFLCUGetAllDomainInfoRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2066;
    static constexpr const char* kName = "CUGetAllDomainInfo";

    CFLCUGetAllDomainInfoRequest() : CFLFurtherRawRequest(kOperation, 0) {}
};

// The answer document kept whole as text. Large-tolerant, so a list over
// 8192 bytes reaches its reader through the large path instead of being
// dropped.
class CFLCUGetAllDomainInfoResponse : public CFLMessageResponse {
public:
    CFLCUGetAllDomainInfoResponse() { m_nOperation = CFLCUGetAllDomainInfoRequest::kOperation; }

    // -1 when the text does not fit the body.
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    char m_szText[8192] = {};
};

extern const CFLPacketDescriptor CFLCUGetAllDomainInfoDescriptor;
