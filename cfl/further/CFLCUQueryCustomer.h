#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A customer (the owner of alarm hosts); the answer is an opaque text.
class CFLCUQueryCustomerRequest : public CFLUrlFormRequest<CFLCUQueryCustomerRequest> {
public:
    static constexpr uint32_t kOperation = 2159;
    static constexpr const char* kName = "CU_QueryCustomer";

    char m_szId[64] = {};
    char m_szCustomerCode[64] = {};
    uint32_t m_nUserId = 0;
    static const CFLUrlForm kForm;
};

// The answer may be longer than the body buffer: the rest arrives beside it.
class CFLCUQueryCustomerResponse : public CFLHeadOnlyResponse<CFLCUQueryCustomerRequest::kOperation,
                                                              CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUQueryCustomerDescriptor;
