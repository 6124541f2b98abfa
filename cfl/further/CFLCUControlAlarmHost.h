#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Commands an alarm host through the DMS.
class CFLCUControlAlarmHostRequest : public CFLUrlFormRequest<CFLCUControlAlarmHostRequest> {
public:
    static constexpr uint32_t kOperation = 2158;
    static constexpr const char* kName = "CU_ControlAlarmHost";

    char m_szDeviceId[64] = {};
    int32_t m_nChannel = 0;
    int32_t m_nControlType = 0;
    static const CFLUrlForm kForm;
};

class CFLCUControlAlarmHostResponse : public CFLHeadOnlyResponse<CFLCUControlAlarmHostRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUControlAlarmHostDescriptor;
