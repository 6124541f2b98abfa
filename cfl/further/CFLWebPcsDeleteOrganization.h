#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/further/CFLWebPcsForm.h"

// Deletes an organisation through the PCS web interface ("sessionId" first).
class CFLWebPcsDeleteOrganizationRequest : public CFLWebPcsRequest {
public:
    static constexpr uint32_t kOperation = 2232;
    static constexpr const char* kName = "pcsDeleteOrganization";

    CFLWebPcsDeleteOrganizationRequest() : CFLWebPcsRequest(kOperation, "/admin/access_deleteOrg.action") {}

    // The form, then the message; -1 when a code holds "&", CR or LF.
    int32_t Encode() override;

    char m_szOrgCode[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLWebPcsDeleteOrganizationResponse : public CFLWebPcsResponse {
public:
    CFLWebPcsDeleteOrganizationResponse() : CFLWebPcsResponse(CFLWebPcsDeleteOrganizationRequest::kOperation)
    {
    }
};

extern const CFLPacketDescriptor CFLWebPcsDeleteOrganizationDescriptor;
