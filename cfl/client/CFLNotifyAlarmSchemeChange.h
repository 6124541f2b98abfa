#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "NotifyAlarmSchemeChange": sent when a scheme is no longer valid,
// always with State 2.
class CFLNotifyAlarmSchemeChangeRequest : public CFLUrlFormRequest<CFLNotifyAlarmSchemeChangeRequest> {
public:
    static constexpr uint32_t kOperation = 311;
    static constexpr const char* kName = "NotifyAlarmSchemeChange";

    int64_t m_nSchemeID = 0;
    uint32_t m_nNotifyType = 0;
    uint32_t m_nState = 0;
    static const CFLUrlForm kForm;
};

class CFLNotifyAlarmSchemeChangeResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyAlarmSchemeChangeResponse() : CFLEmptyXmlResponse(CFLNotifyAlarmSchemeChangeRequest::kOperation)
    {
    }
};

extern const CFLPacketDescriptor CFLNotifyAlarmSchemeChangeDescriptor;
