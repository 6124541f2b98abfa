#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Commands a power-and-environment device through the PES.
class CFLMCDDevControlRequest
    : public CFLCheckedUrlFormRequest<CFLMCDDevControlRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2201;
    static constexpr const char* kName = "mcdDevControl";

    char m_szId[64] = {};
    char m_szCtrID[128] = {};
    int32_t m_nLabel = 0;
    int32_t m_nOp = 0;
    char m_szParam[128] = {};
    static const CFLUrlForm kForm;
};

class CFLMCDDevControlResponse
    : public CFLCheckedUrlFormResponse<CFLMCDDevControlResponse, CFLMCDDevControlRequest::kOperation,
                                       CFL_BODY_WHOLE_SMALL> {
public:
    char m_szDesc[256] = {};
    int32_t m_nRes = 0;
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLMCDDevControlDescriptor;
