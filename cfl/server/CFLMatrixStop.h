#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Stops a matrix output.
class CFLMatrixStopRequest : public CFLUrlFormRequest<CFLMatrixStopRequest> {
public:
    static constexpr uint32_t kOperation = 91;
    static constexpr const char* kName = "stopMatrix";

    uint32_t m_nClientId = 0;
    uint32_t m_nSessionValue = 0;
    char m_szMatrixId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLMatrixStopResponse : public CFLServerEmptyResponse<CFLMatrixStopRequest::kOperation> {};

extern const CFLPacketDescriptor CFLMatrixStopDescriptor;
