#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A log-in that names the client's version; the client neither sends nor
// handles it.
class CFLLoginWithVersionRequest : public CFLUrlFormRequest<CFLLoginWithVersionRequest> {
public:
    static constexpr uint32_t kOperation = 2107;
    static constexpr const char* kName = "LoginWithVersion";

    uint32_t m_nExpires = 0;
    uint32_t m_nParam = 0;
    char m_szClientVersion[64] = {};
    static const CFLUrlForm kForm;
};

class CFLLoginWithVersionResponse
    : public CFLUrlFormResponse<CFLLoginWithVersionResponse, CFLLoginWithVersionRequest::kOperation> {
public:
    char m_szRespVersion[64] = {};
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLLoginWithVersionDescriptor;
