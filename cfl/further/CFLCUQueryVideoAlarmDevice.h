#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The video devices linked to an alarm host; the answer is an opaque text.
class CFLCUQueryVideoAlarmDeviceRequest : public CFLUrlFormRequest<CFLCUQueryVideoAlarmDeviceRequest> {
public:
    static constexpr uint32_t kOperation = 2160;
    static constexpr const char* kName = "CU_QueryVideoAlarmDevice";

    char m_szId[64] = {};
    char m_szDeviceId[64] = {};
    uint32_t m_nUserId = 0;
    static const CFLUrlForm kForm;
};

// The answer may be longer than the body buffer: the rest arrives beside it.
class CFLCUQueryVideoAlarmDeviceResponse
    : public CFLHeadOnlyResponse<CFLCUQueryVideoAlarmDeviceRequest::kOperation, CFL_BODY_WAIT_SMALL,
                                 HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUQueryVideoAlarmDeviceDescriptor;
