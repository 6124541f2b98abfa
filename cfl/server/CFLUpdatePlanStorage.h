#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Updates a storage plan of a channel. Every pair ends with "&".
class CFLUpdatePlanStorageRequest : public CFLUrlFormRequest<CFLUpdatePlanStorageRequest> {
public:
    static constexpr uint32_t kOperation = 214;
    static constexpr const char* kName = "funUpdateStoragePlan";

    char m_szIdText[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nPlanId = 0;
    uint32_t m_nEnable = 0;
    uint32_t m_nType = 0;
    char m_szWeekday[14] = {};
    uint64_t m_nStartTime = 0;
    uint64_t m_nEndTime = 0;
    static const CFLUrlForm kForm;
};

class CFLUpdatePlanStorageResponse : public CFLServerEmptyResponse<CFLUpdatePlanStorageRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLUpdatePlanStorageDescriptor;
