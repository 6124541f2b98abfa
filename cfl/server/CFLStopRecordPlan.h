#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Stops a record plan. The pair ends with "&".
class CFLStopRecordPlanRequest : public CFLUrlFormRequest<CFLStopRecordPlanRequest> {
public:
    static constexpr uint32_t kOperation = 117;
    static constexpr const char* kName = "recordPlanStop";

    uint64_t m_nIdValue = 0;
    static const CFLUrlForm kForm;
};

class CFLStopRecordPlanResponse : public CFLServerEmptyResponse<CFLStopRecordPlanRequest::kOperation> {};

extern const CFLPacketDescriptor CFLStopRecordPlanDescriptor;
