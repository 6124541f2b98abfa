#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuCheckUdisk": the client only receives it.
class CFLCUCheckUdiskIdRequest : public CFLUrlFormRequest<CFLCUCheckUdiskIdRequest> {
public:
    static constexpr uint32_t kOperation = 159;
    static constexpr const char* kName = "cuCheckUdisk";

    char m_szDiskId[128] = {};  // the 128-byte pair scratch lets 124 characters out
    static const CFLUrlForm kForm;
};

class CFLCUCheckUdiskIdResponse
    : public CFLXmlFormResponse<CFLCUCheckUdiskIdResponse, CFLCUCheckUdiskIdRequest::kOperation> {
public:
    uint32_t m_nStatus = 4294967295u;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUCheckUdiskIdDescriptor;
