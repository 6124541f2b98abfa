#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The PCS's report of a channel's traffic flow; it gets no answer. The body
// ends with "type", without "&".
class CFLTrafficFlowRequest : public CFLUrlFormRequest<CFLTrafficFlowRequest> {
public:
    static constexpr uint32_t kOperation = 2136;
    static constexpr const char* kName = "KVATTrafficFlow";

    char m_szChannelId[64] = {};
    char m_szDirect[4] = {};
    uint16_t m_nInterval = 0;
    uint16_t m_nType = 0;
    int64_t m_nTime = 0;
    static const CFLUrlForm kForm;
};

class CFLTrafficFlowResponse : public CFLEmptyXmlResponse {
public:
    CFLTrafficFlowResponse() : CFLEmptyXmlResponse(CFLTrafficFlowRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLTrafficFlowDescriptor;
