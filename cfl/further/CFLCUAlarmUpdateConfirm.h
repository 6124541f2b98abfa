#pragma once

#include <cstdint>
#include <cstring>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Confirms (handles) one alarm on the ADS. The body ends with "alarmId",
// without "&".
class CFLCUAlarmUpdateConfirmRequest : public CFLUrlFormRequest<CFLCUAlarmUpdateConfirmRequest> {
public:
    static constexpr uint32_t kOperation = 2196;
    static constexpr const char* kName = "CU_AlarmUpdateConfirm";

    // The body buffer is cleared first, so encoding twice gives one body.
    int32_t Encode() override
    {
        memset(m_body, 0, sizeof(m_body));
        m_nBodyLength = 0;
        return CFLUrlFormRequest::Encode();
    }

    uint32_t m_nChannel = 0;
    char m_szDeviceId[64] = {};
    uint32_t m_nType = 0;
    uint32_t m_nStatus = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmNewLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nUserId = 0;
    uint32_t m_nConfirmTime = 0;
    char m_szMessage[4096] = {};
    char m_szAlarmId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUAlarmUpdateConfirmResponse : public CFLHeadOnlyResponse<CFLCUAlarmUpdateConfirmRequest::kOperation,
                                                                   CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUAlarmUpdateConfirmDescriptor;
