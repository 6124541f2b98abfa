#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/further/CFLWebPcsForm.h"

// Deletes a device through the PCS web interface.
class CFLWebPcsDeleteDeviceRequest : public CFLWebPcsRequest {
public:
    static constexpr uint32_t kOperation = 2235;
    static constexpr const char* kName = "pcsDeleteDevice";

    CFLWebPcsDeleteDeviceRequest() : CFLWebPcsRequest(kOperation, "/admin/access_deleteDev.action") {}

    // The form, then the message; -1 when a code holds "&", CR or LF.
    int32_t Encode() override;

    char m_szDeviceCode[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLWebPcsDeleteDeviceResponse : public CFLWebPcsResponse {
public:
    CFLWebPcsDeleteDeviceResponse() : CFLWebPcsResponse(CFLWebPcsDeleteDeviceRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLWebPcsDeleteDeviceDescriptor;
