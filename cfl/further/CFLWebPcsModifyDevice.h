#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/further/CFLWebPcsForm.h"

// Changes a device through the PCS web interface. The sender places the form built by
// BuildFormBody; "xmlInfo" is its last pair, taken as it is.
class CFLWebPcsModifyDeviceRequest : public CFLWebPcsXmlRequest {
public:
    static constexpr uint32_t kOperation = 2234;
    static constexpr const char* kName = "pcsModifyDevice";

    CFLWebPcsModifyDeviceRequest() : CFLWebPcsXmlRequest(kOperation, "/admin/access_modifyDev.action") {}

    // -1 (the old body kept) when a length is set without XML or a code
    // holds "&", CR or LF.
    int32_t BuildFormBody() { return Build(kBodyForm, this); }

    char m_szOrgCode[4096] = {};
    static const CFLUrlForm kBodyForm;
};

class CFLWebPcsModifyDeviceResponse : public CFLWebPcsResponse {
public:
    CFLWebPcsModifyDeviceResponse() : CFLWebPcsResponse(CFLWebPcsModifyDeviceRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLWebPcsModifyDeviceDescriptor;
