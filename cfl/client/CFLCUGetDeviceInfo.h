#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLSizeXmlResponse.h"
#include "cfl/CFLUrlFormRequest.h"

// The information of devices by their ids.
class CFLCUGetDeviceInfoRequest : public CFLUrlFormRequest<CFLCUGetDeviceInfoRequest> {
public:
    static constexpr uint32_t kOperation = 1025;
    static constexpr const char* kName = "cuGetDeviceInfo";

    char m_szId[7168] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetDeviceInfoResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetDeviceInfoResponse() : CFLSizeXmlResponse(CFLCUGetDeviceInfoRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUGetDeviceInfoDescriptor;
