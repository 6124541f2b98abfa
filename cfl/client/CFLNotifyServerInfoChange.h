#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "NotifyServerInfoChange": the client only receives it.
class CFLNotifyServerInfoChangeRequest : public CFLUrlFormRequest<CFLNotifyServerInfoChangeRequest> {
public:
    static constexpr uint32_t kOperation = 319;
    static constexpr const char* kName = "NotifyServerInfoChange";

    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

class CFLNotifyServerInfoChangeResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyServerInfoChangeResponse() : CFLEmptyXmlResponse(CFLNotifyServerInfoChangeRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLNotifyServerInfoChangeDescriptor;
