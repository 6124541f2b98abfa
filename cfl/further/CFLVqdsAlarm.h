#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A video-quality-diagnosis alarm; the client decodes it and acts on none.
class CFLVqdsAlarmRequest : public CFLUrlFormRequest<CFLVqdsAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 2157;
    static constexpr const char* kName = "CU_VqdsAlarm";

    int32_t m_nChannel = 0;
    char m_szDeviceId[64] = {};
    int32_t m_nType = 0;
    int32_t m_nStatus = 0;
    uint32_t m_nAlarmTime = 0;
    int32_t m_nDeviceType = 0;
    static const CFLUrlForm kForm;
};

class CFLVqdsAlarmResponse : public CFLHeadOnlyResponse<CFLVqdsAlarmRequest::kOperation> {};

extern const CFLPacketDescriptor CFLVqdsAlarmDescriptor;
