#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLMessage.h"

// The web management requests of the PCS: HTML form posts to a fixed web
// path ("http://<address><path>", no port) with the form content type. The
// form values go unescaped, as the PCS reads them; values that its reader
// takes up to the next "&" may not hold "&", CR or LF.
class CFLWebPcsRequest : public CFLMessageRequest {
public:
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WHOLE);
    }

    uint32_t m_nSessionId = 0;
    uint32_t m_nDomainId = 0;

protected:
    CFLWebPcsRequest(uint32_t operation, const char* path) : m_pPath(path) { m_nOperation = operation; }

private:
    const char* m_pPath;
};

// A web request whose form is a built body carrying an XML text last.
class CFLWebPcsXmlRequest : public CFLWebPcsRequest, public CFLHeapUrlBody {
public:
    void SetXmlInfo(uint32_t length, const void* bytes) { SetData(length, bytes); }
    const char* GetXmlInfo() const { return GetData(); }
    uint32_t GetXmlInfoLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }

protected:
    using CFLWebPcsRequest::CFLWebPcsRequest;
};

// The answer of a web request: the first 15 characters of its body.
class CFLWebPcsResponse : public CFLMessageResponse {
public:
    int32_t Encode() override { return SerializeMessage(); }
    int32_t Decode(const char* bytes, int32_t length) override;

    char m_szResult[16] = {};

protected:
    explicit CFLWebPcsResponse(uint32_t operation) { m_nOperation = operation; }
};
