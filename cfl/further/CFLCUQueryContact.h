#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A customer's contacts; the answer is an opaque text.
class CFLCUQueryContactRequest : public CFLUrlFormRequest<CFLCUQueryContactRequest> {
public:
    static constexpr uint32_t kOperation = 2161;
    static constexpr const char* kName = "CU_QueryContact";

    char m_szId[64] = {};
    char m_szCustomerId[64] = {};
    uint32_t m_nUserId = 0;
    static const CFLUrlForm kForm;
};

// The answer may be longer than the body buffer: the rest arrives beside it.
class CFLCUQueryContactResponse : public CFLHeadOnlyResponse<CFLCUQueryContactRequest::kOperation,
                                                             CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUQueryContactDescriptor;
