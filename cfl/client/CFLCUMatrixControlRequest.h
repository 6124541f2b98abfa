#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Matrix tasks on a video wall behind decoders: start, control, stop and
// close outputs.

// The 32 outputs of a matrix, one flag byte (0 or 1) each; on the wire the
// number "output" whose bit i is flag i.
struct CFLMatrixOutputs {
    uint8_t m_output[32] = {};

    uint32_t GetOutputMask() const;
    void SetOutputMask(uint32_t mask);
};

// A task text with its length, kept zero-terminated, and the body built
// from it.
class CFLMatrixTaskBody {
public:
    // Replaces the task text by a copy of n bytes (none for null or 0).
    void SetData(const void* bytes, int32_t n);
    const char* GetData() const { return m_task.empty() ? nullptr : m_task.data(); }
    int32_t GetDataLen() const { return m_nTaskLength; }
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLen() const { return static_cast<int32_t>(m_built.size()); }
    // Keeps a received task text (up to its zero byte, at most length bytes).
    void TakeTask(const char* text, size_t length);

protected:
    void SetBuiltBody(const std::string& text) { m_built.assign(text.begin(), text.end()); }

private:
    std::vector<char> m_task;
    int32_t m_nTaskLength = 0;
    std::vector<char> m_built;
};

// "cuStartMatrix" (90): "clientid", "matrixId", "output", then "task" to the
// end of the body (it may hold "&").
class CFLCUMatrixStartRequest : public CFLFramedRequest, public CFLMatrixOutputs, public CFLMatrixTaskBody {
public:
    CFLCUMatrixStartRequest() : CFLFramedRequest(90) {}

    // -1 when a length is set without a task, or matrixId holds "&", CR or LF.
    int32_t BuildBody();
    // -1 without body text.
    int32_t ParseBody(const char* body, int32_t length);

    uint32_t m_nClientId = 0;
    char m_szMatrixId[64] = {};
};

// The session number of a started or controlled task; "session" required.
class CFLCUMatrixStartResponse : public CFLXmlFormResponse<CFLCUMatrixStartResponse, 90> {
public:
    uint32_t m_nSessionNumber = 0;
    static const CFLXmlForm kForm;
};

// "cuControlMatrix" (147): the task text is followed by "&" and "zoder", so
// it cannot hold "&".
class CFLCUMatrixControlRequest : public CFLFramedRequest, public CFLMatrixTaskBody {
public:
    CFLCUMatrixControlRequest() : CFLFramedRequest(147) {}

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

class CFLCUMatrixControlResponse : public CFLXmlFormResponse<CFLCUMatrixControlResponse, 147> {
public:
    uint32_t m_nSessionNumber = 0;
    static const CFLXmlForm kForm;
};

// "cuStopMatrix" (89)
class CFLCUMatrixStopRequest : public CFLUrlFormRequest<CFLCUMatrixStopRequest, 89> {
public:
    uint32_t m_nClientId = 0;
    uint32_t m_nSessionNumber = 0;
    char m_szMatrixId[32] = {};
    static const CFLUrlForm kForm;
};

// Also the answer of "cuCloseMatrix".
class CFLCUMatrixStopResponse : public CFLEmptyXmlResponse {
public:
    CFLCUMatrixStopResponse() : CFLEmptyXmlResponse(89) {}
};

// "cuCloseMatrix" (95)
class CFLCUMatrixCloseRequest : public CFLUrlFormRequest<CFLCUMatrixCloseRequest, 95>,
                                public CFLMatrixOutputs {
public:
    uint32_t m_nClientId = 0;
    char m_szMatrixId[64] = {};
    static const CFLUrlForm kForm;
};
