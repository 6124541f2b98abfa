#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLSizeXmlResponse.h"
#include "cfl/CFLUrlFormRequest.h"

// The area documents.
class CFLCUGetAreaInfoRequest : public CFLUrlFormRequest<CFLCUGetAreaInfoRequest> {
public:
    static constexpr uint32_t kOperation = 1010;
    static constexpr const char* kName = "cuLoadAreaInfo";

    uint32_t m_nAreaReqType = 0;
    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

class CFLCUGetAreaInfoResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetAreaInfoResponse() : CFLSizeXmlResponse(CFLCUGetAreaInfoRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUGetAreaInfoDescriptor;
