#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Opens a paged query of stored meter readings; the client neither sends nor
// handles it.
class CFLCUStartGetMeterStatusRequest
    : public CFLCheckedUrlFormRequest<CFLCUStartGetMeterStatusRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2211;
    static constexpr const char* kName = "cuStartGetMeterStatus";

    char m_szDevCode[64] = {};
    int32_t m_nUnitSeq = 0;
    int32_t m_nChannelSeq = 0;
    int64_t m_nBeginDate = 0;
    int64_t m_nEndDate = 0;
    int32_t m_nParam = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStartGetMeterStatusResponse
    : public CFLCheckedUrlFormResponse<CFLCUStartGetMeterStatusResponse,
                                       CFLCUStartGetMeterStatusRequest::kOperation, CFL_BODY_WHOLE_SMALL> {
public:
    int32_t m_nQuerySession = 0;
    int32_t m_nCount = 0;
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCUStartGetMeterStatusDescriptor;
