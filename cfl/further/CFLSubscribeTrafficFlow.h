#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Subscribes to the traffic-flow reports of the PCS.
class CFLSubscribeTrafficFlowRequest : public CFLUrlFormRequest<CFLSubscribeTrafficFlowRequest> {
public:
    static constexpr uint32_t kOperation = 2137;
    static constexpr const char* kName = "KVATSubscribeTrafficFlow";

    int32_t m_nFlag1 = 0;
    int32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

class CFLSubscribeTrafficFlowResponse
    : public CFLXmlFormResponse<CFLSubscribeTrafficFlowResponse, CFLSubscribeTrafficFlowRequest::kOperation> {
public:
    uint32_t m_nResult = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLSubscribeTrafficFlowDescriptor;
