#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuCancelGrant": the client only receives it.
class CFLCUCancelGrantRequest : public CFLUrlFormRequest<CFLCUCancelGrantRequest> {
public:
    static constexpr uint32_t kOperation = 88;
    static constexpr const char* kName = "cuCancelGrant";

    uint32_t m_nSessionNo = 0;
    static const CFLUrlForm kForm;
};

class CFLCUCancelGrantResponse : public CFLEmptyXmlResponse {
public:
    CFLCUCancelGrantResponse() : CFLEmptyXmlResponse(CFLCUCancelGrantRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUCancelGrantDescriptor;
