#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuAlarm": the client reports an alarm to a media server.
class CFLCUAlarmRequest : public CFLUrlFormRequest<CFLCUAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 62;
    static constexpr const char* kName = "cuAlarm";

    uint32_t m_nType = 0;
    uint8_t m_nStatus = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nDevType = 0;
    char m_szDevId[64] = {};
    uint32_t m_nGpsType = 0;
    char m_szPicPath[256] = {};
    uint32_t m_nLastTime = 4294967295u;  // the client always sends this
    char m_szMessage[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLCUAlarmResponse : public CFLEmptyXmlResponse {
public:
    CFLCUAlarmResponse() : CFLEmptyXmlResponse(CFLCUAlarmRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUAlarmDescriptor;
