#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuOsdAlarm": a text for the on-screen display of a channel.
class CFLCUOSDAlarmRequest : public CFLUrlFormRequest<CFLCUOSDAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 1005;
    static constexpr const char* kName = "cuOsdAlarm";

    uint8_t m_nChannelNo = 0;
    char m_szId[64] = {};
    char m_szMessage[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLCUOSDAlarmResponse : public CFLEmptyXmlResponse {
public:
    CFLCUOSDAlarmResponse() : CFLEmptyXmlResponse(CFLCUOSDAlarmRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUOSDAlarmDescriptor;
