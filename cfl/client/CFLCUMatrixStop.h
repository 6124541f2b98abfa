#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Stops a matrix task.
class CFLCUMatrixStopRequest : public CFLUrlFormRequest<CFLCUMatrixStopRequest> {
public:
    static constexpr uint32_t kOperation = 89;
    static constexpr const char* kName = "cuStopMatrix";

    uint32_t m_nClientId = 0;
    uint32_t m_nSessionNumber = 0;
    char m_szMatrixId[32] = {};
    static const CFLUrlForm kForm;
};

// Also the answer of "cuCloseMatrix".
class CFLCUMatrixStopResponse : public CFLEmptyXmlResponse {
public:
    CFLCUMatrixStopResponse() : CFLEmptyXmlResponse(CFLCUMatrixStopRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUMatrixStopDescriptor;
