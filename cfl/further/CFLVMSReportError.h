#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A TV-wall error report; the client neither sends nor handles it.
class CFLVMSReportErrorRequest
    : public CFLCheckedUrlFormRequest<CFLVMSReportErrorRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2203;
    static constexpr const char* kName = "vmsReportError";

    std::string m_strDeviceId;
    int32_t m_nTvWallId = 0;
    int32_t m_nScreenId = 0;
    int32_t m_nWindowId = 0;
    int32_t m_nErrorCode = 0;
    int32_t m_nOperatorType = 0;
    std::string m_strData;
    static const CFLUrlForm kForm;
};

class CFLVMSReportErrorResponse
    : public CFLHeadOnlyResponse<CFLVMSReportErrorRequest::kOperation, CFL_BODY_WHOLE_SMALL,
                                 HTTP_CONTENT_OCTET_STREAM> {};

extern const CFLPacketDescriptor CFLVMSReportErrorDescriptor;
