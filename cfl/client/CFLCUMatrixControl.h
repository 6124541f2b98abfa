#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/client/CFLMatrixTaskBody.h"

// "cuControlMatrix": the task text is followed by "&" and "zoder", so
// it cannot hold "&".
class CFLCUMatrixControlRequest : public CFLFramedRequest, public CFLMatrixTaskBody {
public:
    static constexpr uint32_t kOperation = 147;
    static constexpr const char* kName = "cuControlMatrix";

    CFLCUMatrixControlRequest() : CFLFramedRequest(kOperation) {}

    // Also sets Content-Type 5 and the content length to the built length,
    // and puts a body under 8192 bytes into the message body. -1 when a
    // length is set without a task, or a text holds "&", CR or LF.
    int32_t BuildBody();
    // -1 without body text.
    int32_t ParseBody(const char* body, int32_t length);

    uint32_t m_nClientId = 0;
    char m_szMatrixId[64] = {};
    uint32_t m_nType = 0;
    uint32_t m_nTvIndex = 0;
    uint32_t m_nScreenId = 0;
    uint32_t m_nSubTvIndex = 0;
    uint32_t m_nSplitNum = 0;
    uint32_t m_nTvWallDBId = 0;
    float m_fLeft = 0;
    float m_fTop = 0;
    float m_fWidth = 0;
    float m_fHeight = 0;
    uint32_t m_nTvType = 0;
    uint32_t m_nTvWallVersion = 0;
    uint32_t m_nZoder = 0;
    static const CFLUrlForm kForm;
};

class CFLCUMatrixControlResponse
    : public CFLXmlFormResponse<CFLCUMatrixControlResponse, CFLCUMatrixControlRequest::kOperation> {
public:
    uint32_t m_nSessionNumber = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUMatrixControlDescriptor;
