#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/further/CFLWebPcsForm.h"

// Adds organisations in bulk through the PCS web interface. The sender places the form built by
// BuildFormBody; "xmlInfo" is its last pair, taken as it is.
class CFLWebPcsAddALLOrganizationRequest : public CFLWebPcsXmlRequest {
public:
    static constexpr uint32_t kOperation = 2230;
    static constexpr const char* kName = "pcsAddAllOrganization";

    CFLWebPcsAddALLOrganizationRequest() : CFLWebPcsXmlRequest(kOperation, "/admin/access_addAllOrg.action")
    {
    }

    // -1 (the old body kept) when a length is set without XML or a code
    // holds "&", CR or LF.
    int32_t BuildFormBody() { return Build(kBodyForm, this); }

    static const CFLUrlForm kBodyForm;
};

class CFLWebPcsAddALLOrganizationResponse : public CFLWebPcsResponse {
public:
    CFLWebPcsAddALLOrganizationResponse() : CFLWebPcsResponse(CFLWebPcsAddALLOrganizationRequest::kOperation)
    {
    }
};

extern const CFLPacketDescriptor CFLWebPcsAddALLOrganizationDescriptor;
