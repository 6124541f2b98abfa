#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLMatrixTask.h"

// A TV-wall command the central server pushes to a decoder connection. The
// body is built and read by BuildBody and ParseBody; "task" stands mid-body,
// so a task holding "&" cannot travel whole: BuildBody refuses it, and a
// received one ends at its first "&".
class CFLMatrixControlRequest : public CFLFramedRequest, public CFLMatrixTask {
public:
    static constexpr uint32_t kOperation = 146;
    static constexpr const char* kName = "controlMatrix";

    CFLMatrixControlRequest() : CFLFramedRequest(kOperation) {}

    // Builds the fifteen pairs, sets the content length to the built length
    // and puts a body under 8192 bytes into the message body. -1 (nothing
    // changed) when a task length is set without a task, or a value holds
    // "&", CR or LF.
    int32_t BuildBody();
    // Reads a received body of length bytes: keys trimmed, values as they
    // are. -1 for null text or a length below 1 (no body), else 0.
    int32_t ParseBody(const char* text, int32_t length);

    uint32_t m_nClientId = 0;
    char m_szMatrixId[64] = {};
    uint32_t m_nType = 0;
    uint32_t m_nTvIndex = 0;
    uint32_t m_nSubTvIndex = 0;
    uint32_t m_nSplitNum = 0;
    float m_fLeft = 0;
    float m_fTop = 0;
    float m_fWidth = 0;
    float m_fHeight = 0;
    uint32_t m_nTvType = 0;
    uint32_t m_nScreenId = 0;
    uint32_t m_nTvWallDBId = 0;
    uint32_t m_nZoder = 0;
    static const CFLUrlForm kForm;
};

class CFLMatrixControlResponse
    : public CFLXmlFormResponse<CFLMatrixControlResponse, CFLMatrixControlRequest::kOperation> {
public:
    uint32_t m_nSessionValue = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLMatrixControlDescriptor;
