#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/further/CFLWebPcsForm.h"

// Adds a device through the PCS web interface. The sender places the form built by
// BuildFormBody; "xmlInfo" is its last pair, taken as it is.
class CFLWebPcsAddDeviceRequest : public CFLWebPcsXmlRequest {
public:
    static constexpr uint32_t kOperation = 2233;
    static constexpr const char* kName = "pcsAddDevice";

    CFLWebPcsAddDeviceRequest() : CFLWebPcsXmlRequest(kOperation, "/admin/access_addDev.action") {}

    // -1 (the old body kept) when a length is set without XML or a code
    // holds "&", CR or LF.
    int32_t BuildFormBody() { return Build(kBodyForm, this); }

    char m_szOrgCode[4096] = {};
    static const CFLUrlForm kBodyForm;
};

class CFLWebPcsAddDeviceResponse : public CFLWebPcsResponse {
public:
    CFLWebPcsAddDeviceResponse() : CFLWebPcsResponse(CFLWebPcsAddDeviceRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLWebPcsAddDeviceDescriptor;
