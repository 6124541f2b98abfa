#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A user's sign-in status with a message; only ever made by the operation
// table.
class CFLCUSignStatusRequest : public CFLUrlFormRequest<CFLCUSignStatusRequest> {
public:
    static constexpr uint32_t kOperation = 2222;
    static constexpr const char* kName = "cuSignStatus";

    uint32_t m_nUserId = 0;
    char m_szUserName[256] = {};
    char m_szUserJobNum[64] = {};
    char m_szMsgContent[512] = {};
    int32_t m_nSignStatus = 0;
    static const CFLUrlForm kForm;
};

class CFLCUSignStatusResponse
    : public CFLHeadOnlyResponse<CFLCUSignStatusRequest::kOperation, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {
};

extern const CFLPacketDescriptor CFLCUSignStatusDescriptor;
