#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The platform's HD flow figures for an organisation, carried as texts.
class CFLQueryPlatformFlowRequest : public CFLUrlFormRequest<CFLQueryPlatformFlowRequest> {
public:
    static constexpr uint32_t kOperation = 2209;
    static constexpr const char* kName = "queryPlatformFlow";

    char m_szOrgCode[256] = {};
    static const CFLUrlForm kForm;
};

class CFLQueryPlatformFlowResponse
    : public CFLUrlFormResponse<CFLQueryPlatformFlowResponse, CFLQueryPlatformFlowRequest::kOperation> {
public:
    char m_szPlatformName[256] = {};
    char m_szTotalWB[64] = {};
    char m_szUsedWB[64] = {};
    char m_szTotalWay[64] = {};
    char m_szResultFlag[64] = {};
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLQueryPlatformFlowDescriptor;
