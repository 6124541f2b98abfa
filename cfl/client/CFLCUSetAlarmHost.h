#pragma once

#include <cstdint>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/CXmlDocument.h"

// "cuSetAlarmHost": a command to an alarm host, in the Params document of
// a large body without data.
class CFLCUSetAlarmHostRequest : public CFLLargeMessageRequest {
public:
    static constexpr uint32_t kOperation = 134;
    static constexpr const char* kName = "cuSetAlarmHost";

    CFLCUSetAlarmHostRequest() { m_nOperation = kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    uint32_t m_nUserId = 0;
    char m_szDeviceId[64] = {};  // a channel's "<device code>$<index>", or a device id
    uint32_t m_nType = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
};

class CFLCUSetAlarmHostResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSetAlarmHostResponse() : CFLEmptyXmlResponse(CFLCUSetAlarmHostRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSetAlarmHostDescriptor;
