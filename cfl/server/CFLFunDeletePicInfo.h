#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Asks for the deletion of the picture records of a time span.
class CFLFunDeletePicInfoRequest : public CFLUrlFormRequest<CFLFunDeletePicInfoRequest> {
public:
    static constexpr uint32_t kOperation = 1024;
    static constexpr const char* kName = "funDeletePicInfo";

    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    static const CFLUrlForm kForm;
};

class CFLFunDeletePicInfoResponse : public CFLServerEmptyResponse<CFLFunDeletePicInfoRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFunDeletePicInfoDescriptor;
