#pragma once

#include <cstdint>
#include <cstring>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// The web-form requests of the platform's web server: a POST to
// "http://<address><path>", Content-Type
// "application/x-www-form-urlencoded;charset=UTF-8", values unescaped.
// Decode checks the head and the Content-Length only; the form stays as
// text in the body.
class CFLWebFormRequest : public CFLMessageRequest {
public:
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WHOLE);
    }

protected:
    CFLWebFormRequest(uint32_t operation, const char* path) : m_pPath(path) { m_nOperation = operation; }

    // The web URL and the form content type.
    void StartWebForm();

private:
    const char* m_pPath;
};

// Forms 1 and 2: "domainId", "sessionId", (form 2: "orgCode") and the XML
// text as "xmlInfo", built apart and sent after the head; the XML text is
// the last value, so it may hold "&" and "=".
class CFLWebXmlRequest : public CFLWebFormRequest, public CFLHeapUrlBody {
public:
    // The head only; the sender sets the Content-Length and sends the built
    // body after it.
    int32_t Encode() override;

    void SetXmlInfo(const void* bytes, uint32_t length) { SetData(length, bytes); }
    const char* GetXmlInfo() const { return GetData(); }
    uint32_t GetXmlInfoLen() const { return GetDataLen(); }
    // 0, or -1 (the old body kept) when a length is set without a text or a
    // value before the XML holds "&", CR or LF.
    int32_t BuildBody() { return Build(*m_pForm, this); }

    uint32_t m_nSessionId = 0;
    uint32_t m_nDomainId = 0;
    char m_szOrgCode[4096] = {};

    static const CFLUrlForm kXmlForm;     // form 1
    static const CFLUrlForm kOrgXmlForm;  // form 2

protected:
    CFLWebXmlRequest(uint32_t operation, const char* path, bool withOrgCode)
        : CFLWebFormRequest(operation, path), m_pForm(withOrgCode ? &kOrgXmlForm : &kXmlForm)
    {
    }

private:
    const CFLUrlForm* m_pForm;
};

// Form 3: two numbers and one text written into the body by Encode, in the
// order the operation's form table gives.
class CFLWebInlineRequest : public CFLWebFormRequest {
public:
    // -1 when the text holds "&", CR or LF or the body does not fit.
    int32_t Encode() override;

    uint32_t m_nSessionId = 0;
    uint32_t m_nDomainId = 0;
    char m_szText[4096] = {};

    static const CFLUrlForm kSessionFirst;
    static const CFLUrlForm kDomainFirst;

protected:
    CFLWebInlineRequest(uint32_t operation, const char* path, const CFLUrlForm& form, const char* textKey)
        : CFLWebFormRequest(operation, path), m_pForm(&form), m_pTextKey(textKey)
    {
    }

private:
    const CFLUrlForm* m_pForm;
    const char* m_pTextKey;
};

// Form 4: the body as the sender left it.
class CFLWebPlainRequest : public CFLWebFormRequest {
public:
    int32_t Encode() override
    {
        StartWebForm();
        return SerializeMessage();
    }

protected:
    CFLWebPlainRequest(uint32_t operation, const char* path) : CFLWebFormRequest(operation, path) {}
};

// The answers: the first 15 bytes of the body as the result text, or no
// fields at all.
class CFLWebResultResponse : public CFLMessageResponse {
public:
    int32_t Encode() override { return SerializeMessage(); }
    int32_t Decode(const char* bytes, int32_t length) override;

    char m_szResult[16] = {};

protected:
    explicit CFLWebResultResponse(uint32_t operation) { m_nOperation = operation; }
};

class CFLWebEmptyResponse : public CFLMessageResponse {
public:
    int32_t Encode() override { return SerializeMessage(); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WHOLE);
    }

protected:
    explicit CFLWebEmptyResponse(uint32_t operation) { m_nOperation = operation; }
};

// Names one web operation: its id, wire name and path.
#define CFL_WEB_REQUEST(Class, Base, id, name, ...) \
    class Class : public Base {                     \
    public:                                         \
        static constexpr uint32_t kOperation = id;  \
        static constexpr const char* kName = name;  \
        Class() : Base(kOperation, __VA_ARGS__) {}  \
    }
#define CFL_WEB_RESPONSE(Class, Base, Request) \
    class Class : public Base {                \
    public:                                    \
        Class() : Base(Request::kOperation) {} \
    }
