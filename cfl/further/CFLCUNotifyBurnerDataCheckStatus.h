#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// The state of a burner's data check; the client neither sends nor handles it.
class CFLCUNotifyBurnerDataCheckStatusRequest
    : public CFLUrlFormRequest<CFLCUNotifyBurnerDataCheckStatusRequest> {
public:
    static constexpr uint32_t kOperation = 2101;
    static constexpr const char* kName = "NotifyBurnerDataCheckStatus";

    char m_szDeviceId[32] = {};
    char m_szStatus[256] = {};
    uint32_t m_nPercent = 0;
    char m_szReserved[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUNotifyBurnerDataCheckStatusResponse : public CFLEmptyXmlResponse {
public:
    CFLCUNotifyBurnerDataCheckStatusResponse()
        : CFLEmptyXmlResponse(CFLCUNotifyBurnerDataCheckStatusRequest::kOperation)
    {
    }
};

extern const CFLPacketDescriptor CFLCUNotifyBurnerDataCheckStatusDescriptor;
