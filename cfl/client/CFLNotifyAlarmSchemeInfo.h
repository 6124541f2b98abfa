#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "NotifyAlarmSchemeInfo": the client only receives it.
class CFLNotifyAlarmSchemeInfoRequest : public CFLUrlFormRequest<CFLNotifyAlarmSchemeInfoRequest> {
public:
    static constexpr uint32_t kOperation = 310;
    static constexpr const char* kName = "NotifyAlarmSchemeInfo";

    uint32_t m_nSchemeID = 0;
    std::string m_strNotifyType;
    uint32_t m_nState = 0;
    static const CFLUrlForm kForm;
};

class CFLNotifyAlarmSchemeInfoResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyAlarmSchemeInfoResponse() : CFLEmptyXmlResponse(CFLNotifyAlarmSchemeInfoRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLNotifyAlarmSchemeInfoDescriptor;
