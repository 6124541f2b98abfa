#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLSizeXmlResponse.h"
#include "cfl/CFLUrlFormRequest.h"

// The points of an area.
class CFLCUGetAreaPointsRequest : public CFLUrlFormRequest<CFLCUGetAreaPointsRequest> {
public:
    static constexpr uint32_t kOperation = 1016;
    static constexpr const char* kName = "cuGetAreaPoints";

    char m_szId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetAreaPointsResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetAreaPointsResponse() : CFLSizeXmlResponse(CFLCUGetAreaPointsRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUGetAreaPointsDescriptor;
