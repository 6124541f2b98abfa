#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Pauses or resumes the picture storage plan of a channel.
class CFLPlanStorageRequest : public CFLUrlFormRequest<CFLPlanStorageRequest> {
public:
    static constexpr uint32_t kOperation = 212;
    static constexpr const char* kName = "funPicStoragePlan";

    char m_szIdText[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nPause = 0;
    static const CFLUrlForm kForm;
};

class CFLPlanStorageResponse : public CFLServerEmptyResponse<CFLPlanStorageRequest::kOperation> {};

extern const CFLPacketDescriptor CFLPlanStorageDescriptor;
