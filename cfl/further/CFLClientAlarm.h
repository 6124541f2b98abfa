#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// An alarm the client raises on a channel, sent to the ADS.
class CFLClientAlarmRequest : public CFLUrlFormRequest<CFLClientAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 2106;
    static constexpr const char* kName = "CU_ClientAlarm";

    int32_t m_nChannel = 0;
    char m_szDeviceId[64] = {};
    int32_t m_nType = 0;
    int32_t m_nStatus = 0;
    uint32_t m_nAlarmTime = 0;
    int32_t m_nClientID = 0;
    char m_szMessageData[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLClientAlarmResponse : public CFLHeadOnlyResponse<CFLClientAlarmRequest::kOperation> {};

extern const CFLPacketDescriptor CFLClientAlarmDescriptor;
