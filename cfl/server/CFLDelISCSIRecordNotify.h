#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Records deleted from iSCSI storage. Every pair ends with "&".
class CFLDelISCSIRecordNotifyRequest : public CFLUrlFormRequest<CFLDelISCSIRecordNotifyRequest> {
public:
    static constexpr uint32_t kOperation = 336;
    static constexpr const char* kName = "deleteIscsiRecord";

    uint32_t m_nStreamId = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    static const CFLUrlForm kForm;
};

class CFLDelISCSIRecordNotifyResponse
    : public CFLServerEmptyResponse<CFLDelISCSIRecordNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLDelISCSIRecordNotifyDescriptor;
