#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The number of stored power-and-environment values a query would give.
class CFLCUGetPeDataCountRequest
    : public CFLCheckedUrlFormRequest<CFLCUGetPeDataCountRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2225;
    static constexpr const char* kName = "cuGetPeDataCount";

    char m_szDevCode[64] = {};
    int32_t m_nUnitSeq = 0;
    int32_t m_nChannelSeq = -1;
    int64_t m_nBeginDate = 0;
    int64_t m_nEndDate = 0;
    int32_t m_nType = -1;
    static const CFLUrlForm kForm;
};

class CFLCUGetPeDataCountResponse
    : public CFLCheckedUrlFormResponse<CFLCUGetPeDataCountResponse, CFLCUGetPeDataCountRequest::kOperation,
                                       CFL_BODY_WHOLE_SMALL> {
public:
    int32_t m_nCount = 0;
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetPeDataCountDescriptor;
