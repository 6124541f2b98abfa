#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuGetGroup": the client only receives it.
class CFLCUGetGroupRequest : public CFLUrlFormRequest<CFLCUGetGroupRequest> {
public:
    static constexpr uint32_t kOperation = 173;
    static constexpr const char* kName = "cuGetGroup";

    uint32_t m_nUserId = 0;
    uint32_t m_nType = 0;
    int32_t m_nSubType = 0;  // written signed, read unsigned
    char m_szCode[256] = {};
    uint32_t m_nReserved = 0;
    static const CFLUrlForm kForm;
};

// The answer carries its body unread.
class CFLCUGetGroupResponse : public CFLFramedResponse {
public:
    CFLCUGetGroupResponse() : CFLFramedResponse(CFLCUGetGroupRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUGetGroupDescriptor;
