#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Changes the storage path of a plan.
class CFLModifyPathPlanRequest : public CFLUrlFormRequest<CFLModifyPathPlanRequest> {
public:
    static constexpr uint32_t kOperation = 1006;
    static constexpr const char* kName = "funModifyPathPlan";

    char m_szIdText[64] = {};
    char m_szAddress[64] = {};
    static const CFLUrlForm kForm;
};

class CFLModifyPathPlanResponse : public CFLServerEmptyResponse<CFLModifyPathPlanRequest::kOperation> {};

extern const CFLPacketDescriptor CFLModifyPathPlanDescriptor;
