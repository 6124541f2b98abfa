#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// The information of a bus device.
class CFLCUGetBusInfoRequest : public CFLUrlFormRequest<CFLCUGetBusInfoRequest> {
public:
    static constexpr uint32_t kOperation = 1020;
    static constexpr const char* kName = "cuGetBusInfo";

    uint32_t m_nType = 0;
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

// A custom body that nothing in the client fills or reads.
class CFLCUGetBusInfoResponse : public CFLFramedResponse {
public:
    CFLCUGetBusInfoResponse() : CFLFramedResponse(CFLCUGetBusInfoRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUGetBusInfoDescriptor;
