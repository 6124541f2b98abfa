#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/client/CFLMatrixOutputs.h"
#include "cfl/client/CFLMatrixTaskBody.h"

// "cuStartMatrix": "clientid", "matrixId", "output", then "task" to the
// end of the body (it may hold "&").
class CFLCUMatrixStartRequest : public CFLFramedRequest, public CFLMatrixOutputs, public CFLMatrixTaskBody {
public:
    static constexpr uint32_t kOperation = 90;
    static constexpr const char* kName = "cuStartMatrix";

    CFLCUMatrixStartRequest() : CFLFramedRequest(kOperation) {}

    // -1 when a length is set without a task, or matrixId holds "&", CR or LF.
    int32_t BuildBody();
    // -1 without body text.
    int32_t ParseBody(const char* body, int32_t length);

    uint32_t m_nClientId = 0;
    char m_szMatrixId[64] = {};
};

// The session number of a started or controlled task; "session" required.
class CFLCUMatrixStartResponse
    : public CFLXmlFormResponse<CFLCUMatrixStartResponse, CFLCUMatrixStartRequest::kOperation> {
public:
    uint32_t m_nSessionNumber = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUMatrixStartDescriptor;
