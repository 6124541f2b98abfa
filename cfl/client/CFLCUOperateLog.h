#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuOperateLog": an operation log entry of a user.
class CFLCUOperateLogRequest : public CFLUrlFormRequest<CFLCUOperateLogRequest> {
public:
    static constexpr uint32_t kOperation = 333;
    static constexpr const char* kName = "cuOperateLog";

    uint32_t m_nUserId = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nType = 0;
    char m_szMessage[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUOperateLogResponse : public CFLEmptyXmlResponse {
public:
    CFLCUOperateLogResponse() : CFLEmptyXmlResponse(CFLCUOperateLogRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUOperateLogDescriptor;
