#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Closes an IVSF alarm search on the DMS.
class CFLCUStopFindIvsfAlarmRequest
    : public CFLCheckedUrlFormRequest<CFLCUStopFindIvsfAlarmRequest, CFL_BODY_WAIT_SMALL> {
public:
    static constexpr uint32_t kOperation = 2184;
    static constexpr const char* kName = "CU_StopFindIvsfAlarm";

    char m_szDevId[64] = {};
    uint32_t m_nQuerySequence = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopFindIvsfAlarmResponse : public CFLHeadOnlyResponse<CFLCUStopFindIvsfAlarmRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLCUStopFindIvsfAlarmDescriptor;
