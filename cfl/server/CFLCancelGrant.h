#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Withdraws the grant of a camera from a client.
class CFLCancelGrantRequest : public CFLUrlFormRequest<CFLCancelGrantRequest> {
public:
    static constexpr uint32_t kOperation = 60;
    static constexpr const char* kName = "dmsCancelGrant";

    uint32_t m_nSessionValue = 0;
    uint32_t m_nClientId = 0;
    char m_szCameraId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCancelGrantResponse : public CFLServerEmptyResponse<CFLCancelGrantRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCancelGrantDescriptor;
