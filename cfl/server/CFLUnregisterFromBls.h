#pragma once

#include <cstdint>

#include "cfl/CFLNoPairRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// A registered party leaves; the request has no pairs.
class CFLUnregisterFromBlsRequest : public CFLNoPairRequest {
public:
    static constexpr uint32_t kOperation = 39;
    static constexpr const char* kName = "unregister";

    CFLUnregisterFromBlsRequest() : CFLNoPairRequest(kOperation) {}
};

class CFLUnregisterFromBlsResponse
    : public CFLXmlFormResponse<CFLUnregisterFromBlsResponse, CFLUnregisterFromBlsRequest::kOperation> {
public:
    uint32_t m_nTime = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLUnregisterFromBlsDescriptor;
