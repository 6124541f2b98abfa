#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuStartQPersonCount": starts a paged people-count query; the answer
// gives the number of results and the query session that pages them.
class CFLCUStartQueryPersonCountRequest : public CFLUrlFormRequest<CFLCUStartQueryPersonCountRequest> {
public:
    static constexpr uint32_t kOperation = 329;
    static constexpr const char* kName = "cuStartQPersonCount";

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    uint32_t m_nGranularity = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStartQueryPersonCountResponse
    : public CFLXmlFormResponse<CFLCUStartQueryPersonCountResponse,
                                CFLCUStartQueryPersonCountRequest::kOperation> {
public:
    uint32_t m_nCount = 0;
    uint32_t m_nQuerySession = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUStartQueryPersonCountDescriptor;
