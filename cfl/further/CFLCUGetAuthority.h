#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"
#include "cfl/further/CFLOptionForm.h"

// The user's authority values (type 1), the system time (2) or the database
// type (3) from the CMS; the answer is an option document.
class CFLCUGetAuthorityRequest : public CFLUrlFormRequest<CFLCUGetAuthorityRequest> {
public:
    static constexpr uint32_t kOperation = 2120;
    static constexpr const char* kName = "GetUserAuthority";

    uint32_t m_nId = 0;
    uint32_t m_nType = 0xFFFFFFFFu;
    static const CFLUrlForm kForm;
};

// The option document of the answer ("CU_GET_DB_TYPE" with "DB_TYPE", or
// "VideoLimit", "VideoLenLimit" and "userType").
class CFLCUGetAuthorityResponse : public CFLOptionFormPacket<CFLOptionResponseBase, CFL_BODY_WHOLE> {
public:
    CFLCUGetAuthorityResponse() : CFLOptionFormPacket(CFLCUGetAuthorityRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUGetAuthorityDescriptor;
