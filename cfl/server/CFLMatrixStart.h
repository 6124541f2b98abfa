#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLMatrixOutputFlags.h"
#include "cfl/server/CFLMatrixTask.h"

// Starts a matrix on its outputs. The task is the last pair and runs to the
// end of the body, so it may hold "&" and "=".
class CFLMatrixStartRequest : public CFLFramedRequest, public CFLMatrixTask, public CFLMatrixOutputFlags {
public:
    static constexpr uint32_t kOperation = 92;
    static constexpr const char* kName = "startMatrix";

    CFLMatrixStartRequest() : CFLFramedRequest(kOperation) {}

    // Builds the four pairs and records the built length (the sender sets the
    // content length). -1 (nothing changed) when a task length is set without
    // a task, or the matrix id holds "&", CR or LF.
    int32_t BuildBody();
    // Reads at most four pairs of a received body of length bytes, the last
    // one to the end. -1 for null text or a length below 1 (no body), else 0.
    int32_t ParseBody(const char* text, int32_t length);

    uint32_t m_nClientId = 0;
    char m_szMatrixId[32] = {};
    static const CFLUrlForm kForm;
};

class CFLMatrixStartResponse
    : public CFLXmlFormResponse<CFLMatrixStartResponse, CFLMatrixStartRequest::kOperation> {
public:
    uint32_t m_nSessionValue = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLMatrixStartDescriptor;
