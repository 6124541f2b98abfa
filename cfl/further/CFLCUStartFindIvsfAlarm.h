#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Opens a search of the IVSF alarms of a device through the DMS.
class CFLCUStartFindIvsfAlarmRequest
    : public CFLCheckedUrlFormRequest<CFLCUStartFindIvsfAlarmRequest, CFL_BODY_WAIT_SMALL> {
public:
    static constexpr uint32_t kOperation = 2182;
    static constexpr const char* kName = "CU_StartFindIvsfAlarm";

    char m_szDevId[64] = {};
    char m_szAddress[64] = {};
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = 0;
    uint32_t m_nAlarmType = 0;
    static const CFLUrlForm kForm;
};

// The query sequence is written as the unsigned decimal of its 32 bits.
class CFLCUStartFindIvsfAlarmResponse
    : public CFLUrlFormResponse<CFLCUStartFindIvsfAlarmResponse, CFLCUStartFindIvsfAlarmRequest::kOperation> {
public:
    uint32_t m_nQuerySequence = 0;
    uint32_t m_nTotalCount = 0;
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCUStartFindIvsfAlarmDescriptor;
