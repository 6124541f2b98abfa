#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Ends a paged query of meter readings.
class CFLCUStopGetMeterStatusRequest
    : public CFLCheckedUrlFormRequest<CFLCUStopGetMeterStatusRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2212;
    static constexpr const char* kName = "cuStopGetMeterStatus";

    int32_t m_nQuerySession = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopGetMeterStatusResponse
    : public CFLHeadOnlyResponse<CFLCUStopGetMeterStatusRequest::kOperation, CFL_BODY_WHOLE_SMALL,
                                 HTTP_CONTENT_OCTET_STREAM> {};

extern const CFLPacketDescriptor CFLCUStopGetMeterStatusDescriptor;
