#pragma once

#include <cstdint>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"

// Sets a fibre network period for a device, in the params document of a
// large message; the client neither sends nor handles it.
class CFLCUSetFiberNetRequest : public CFLLargeMessageRequest {
public:
    static constexpr uint32_t kOperation = 2257;
    static constexpr const char* kName = "cuSetFiberNet";

    CFLCUSetFiberNetRequest() { m_nOperation = kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    uint32_t m_nUserId = 0;
    char m_szDeviceId[64] = {};
    uint32_t m_nType = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
};

class CFLCUSetFiberNetResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSetFiberNetResponse() : CFLEmptyXmlResponse(CFLCUSetFiberNetRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSetFiberNetDescriptor;
