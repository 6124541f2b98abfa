#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// The IVS rules of a channel.
class CFLCUGetIVSRuleRequest : public CFLUrlFormRequest<CFLCUGetIVSRuleRequest> {
public:
    static constexpr uint32_t kOperation = 148;
    static constexpr const char* kName = "cuGetIVSRule";

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nClientId = 0;
    char m_szRuleName[64] = {};
    static const CFLUrlForm kForm;
};

// The rules as bytes, handed on whole; the class only frames them.
class CFLCUGetIVSRuleResponse : public CFLFramedResponse {
public:
    CFLCUGetIVSRuleResponse() : CFLFramedResponse(CFLCUGetIVSRuleRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUGetIVSRuleDescriptor;
