#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/further/CFLWebPcsForm.h"

// Adds an organisation through the PCS web interface. The sender places the form built by
// BuildFormBody; "xmlInfo" is its last pair, taken as it is.
class CFLWebPcsAddOrganizationRequest : public CFLWebPcsXmlRequest {
public:
    static constexpr uint32_t kOperation = 2229;
    static constexpr const char* kName = "pcsAddOrganization";

    CFLWebPcsAddOrganizationRequest() : CFLWebPcsXmlRequest(kOperation, "/admin/access_addOrg.action") {}

    // -1 (the old body kept) when a length is set without XML or a code
    // holds "&", CR or LF.
    int32_t BuildFormBody() { return Build(kBodyForm, this); }

    static const CFLUrlForm kBodyForm;
};

class CFLWebPcsAddOrganizationResponse : public CFLWebPcsResponse {
public:
    CFLWebPcsAddOrganizationResponse() : CFLWebPcsResponse(CFLWebPcsAddOrganizationRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLWebPcsAddOrganizationDescriptor;
