#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// An alarm of a device channel passed on between servers.
class CFLAlarmRequest : public CFLUrlFormRequest<CFLAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 68;
    static constexpr const char* kName = "internalAlarm";

    // Clears the body first, so that it holds these pairs alone.
    int32_t Encode() override;

    uint32_t m_nType = 0;
    uint8_t m_nStatus = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nDevType = 0;
    char m_szDevId[64] = {};
    char m_szMessage[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLAlarmResponse : public CFLServerEmptyResponse<CFLAlarmRequest::kOperation> {};

extern const CFLPacketDescriptor CFLAlarmDescriptor;
