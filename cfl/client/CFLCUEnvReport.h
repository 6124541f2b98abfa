#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuEnvReport": the server reports a value or state; "time" goes
// before "message" on the wire.
class CFLCUEnvReportRequest : public CFLUrlFormRequest<CFLCUEnvReportRequest> {
public:
    static constexpr uint32_t kOperation = 132;
    static constexpr const char* kName = "cuEnvReport";

    char m_szId[64] = {};
    uint32_t m_nDevType = 0;
    uint32_t m_nSubType = 0;
    uint32_t m_nDataType = 0;
    uint32_t m_nLength = 0;
    char m_szMessage[1024] = {};
    int64_t m_nTime = 0;
    static const CFLUrlForm kForm;
};

class CFLCUEnvReportResponse : public CFLEmptyXmlResponse {
public:
    CFLCUEnvReportResponse() : CFLEmptyXmlResponse(CFLCUEnvReportRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUEnvReportDescriptor;
