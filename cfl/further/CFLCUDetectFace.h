#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// Detects the faces in a picture on a DMS. The picture travels as Base64
// ("picData", last, read to the end of the body) after "picDataLen", the
// length of the Base64 text.
class CFLCUDetectFaceRequest
    : public CFLHeadOnlyRequest<2132, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_OCTET_STREAM> {
public:
    static constexpr uint32_t kOperation = 2132;
    static constexpr const char* kName = "CU_DetectFace";

    // Keeps the Base64 text of the picture and its length as picDataLen;
    // none (picDataLen 0) for null bytes or a length of 0.
    void SetData(const void* bytes, uint32_t length);
    // The Base64 text after SetData, the decoded picture after ParseBody.
    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    uint32_t GetDataLength() const { return m_nDataLength; }
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLength() const { return m_nBuiltLength; }

    // -1 (the old body kept) when picDataLen is set without a text, or the
    // device id holds "&", CR or LF.
    int32_t BuildBody();
    // -1 for null text. At most five pairs, "picData" the rest of the text;
    // the picture is decoded when "picDataLen" is not 0 and the text is not
    // empty, and the data length is then the decoded byte count.
    int32_t ParseBody(const char* text, int32_t length);

    char m_szDevId[64] = {};
    uint32_t m_nPicHeight = 0;
    uint32_t m_nPicWidth = 0;
    uint32_t m_nPicDataLen = 0;

    // Work values of ParseBody.
    uint32_t m_nParsedPicDataLen = 0;
    std::string m_strParsedPicData;

    static const CFLUrlForm kWriteForm;
    static const CFLUrlForm kReadForm;

private:
    std::vector<char> m_data;
    uint32_t m_nDataLength = 0;
    std::vector<char> m_built;
    int32_t m_nBuiltLength = 0;

    friend struct CFLDetectFaceFields;
};

// The detection result: "count" and "data" (to the end of the body).
class CFLCUDetectFaceResponse
    : public CFLHeadOnlyResponse<CFLCUDetectFaceRequest::kOperation, CFL_BODY_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // The built body becomes the text's copy, cut where it was read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return ParseKeepingCutCopy(kBodyForm, this, text, length, 2);
    }

    static const CFLUrlForm kBodyForm;
};

extern const CFLPacketDescriptor CFLCUDetectFaceDescriptor;
