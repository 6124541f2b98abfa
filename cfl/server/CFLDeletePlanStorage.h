#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Deletes a storage plan of a channel. Every pair ends with "&".
class CFLDeletePlanStorageRequest : public CFLUrlFormRequest<CFLDeletePlanStorageRequest> {
public:
    static constexpr uint32_t kOperation = 215;
    static constexpr const char* kName = "funDeleteStoragePlan";

    char m_szIdText[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nPlanId = 0;
    static const CFLUrlForm kForm;
};

class CFLDeletePlanStorageResponse : public CFLServerEmptyResponse<CFLDeletePlanStorageRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLDeletePlanStorageDescriptor;
