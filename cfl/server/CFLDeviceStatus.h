#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// The status of a device, pushed between servers and to the PCS connection.
class CFLDeviceStatusRequest : public CFLUrlFormRequest<CFLDeviceStatusRequest> {
public:
    static constexpr uint32_t kOperation = 69;
    static constexpr const char* kName = "internalDeviceStatus";

    // Clears the body first, so that it holds these pairs alone.
    int32_t Encode() override;

    uint8_t m_nStatus = 0;
    uint32_t m_nDevType = 0;
    char m_szDevId[64] = {};
    char m_szSn[48] = {};
    static const CFLUrlForm kForm;
};

class CFLDeviceStatusResponse : public CFLServerEmptyResponse<CFLDeviceStatusRequest::kOperation> {};

extern const CFLPacketDescriptor CFLDeviceStatusDescriptor;
