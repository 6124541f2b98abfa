#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLSizeXmlBody.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuLoadData": a named data file of the platform.
class CFLCULoadDataRequest : public CFLUrlFormRequest<CFLCULoadDataRequest> {
public:
    static constexpr uint32_t kOperation = 87;
    static constexpr const char* kName = "cuLoadData";

    uint32_t m_nClientId = 0;
    char m_szFileName[256] = {};
    static const CFLUrlForm kForm;
};

// The file's text in a size-xml body. GetDataLen never exceeds the text
// held (GetStatedLen keeps the sender's "size").
class CFLCULoadDataResponse : public CFLFramedResponse {
public:
    CFLCULoadDataResponse() : CFLFramedResponse(CFLCULoadDataRequest::kOperation) {}

    void SetData(const void* bytes, uint32_t length) { m_text.SetData(length, bytes); }
    const char* GetData() const { return m_text.GetXml(); }
    uint32_t GetDataLen() const { return m_text.GetSize(); }
    uint32_t GetStatedLen() const { return m_text.GetStatedSize(); }
    int32_t BuildBody() { return m_text.BuildBody(); }
    const char* GetBody() const { return m_text.GetEncodedBody(); }
    int32_t GetBodyLen() const { return m_text.GetEncodedLength(); }
    int32_t ParseBody(const char* body, int32_t length) { return m_text.ParseBody(body, length); }

private:
    CFLSizeXmlBody m_text;
};

extern const CFLPacketDescriptor CFLCULoadDataDescriptor;
