#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The armed customers, page by page; the answer is an opaque text.
class CFLCUQueryDefendCustomerRequest : public CFLUrlFormRequest<CFLCUQueryDefendCustomerRequest> {
public:
    static constexpr uint32_t kOperation = 2186;
    static constexpr const char* kName = "CU_QueryDefendCustomer";

    int32_t m_nFlag = -1;
    char m_szOrgCode[64] = {};
    char m_szCustomerCode[64] = {};
    int32_t m_nCustomerType = 0;
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    int32_t m_nBeginIndex = 0;
    int32_t m_nEndIndex = 0;
    uint32_t m_nUserId = 0;
    static const CFLUrlForm kForm;
};

// The answer may be longer than the body buffer: the rest arrives beside it.
class CFLCUQueryDefendCustomerResponse
    : public CFLHeadOnlyResponse<CFLCUQueryDefendCustomerRequest::kOperation, CFL_BODY_WAIT_SMALL,
                                 HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUQueryDefendCustomerDescriptor;
