#pragma once

#include <cstdint>
#include <vector>

#include "AX_API/AX_IAddRefAble.h"
#include "net/HTTPCommon.h"
#include "net/HTTPRequest.h"
#include "net/HTTPResponse.h"

// Reference-counted wrapper of one RTSP text message, handed to the owner of
// an RTSP connection. The unit holds one reference on its message, and a
// wrapped message always writes "RTSP/1.0".
class CRTSPPdu : public AX_IAddRefAble {
public:
    ~CRTSPPdu() override;
    CRTSPPdu(const CRTSPPdu&) = delete;
    CRTSPPdu& operator=(const CRTSPPdu&) = delete;

    HTTPCommon* GetMessage() const { return m_pMessage; }
    // HTTP_MESSAGE_REQUEST or HTTP_MESSAGE_RESPONSE; -1 without a message.
    int32_t GetMessageKind() const;
    int32_t GetVersionType() const;

    // The whole received body: the message's own, or for one longer than
    // HTTPCommon::kBodySize the copy the unit holds. nullptr without a
    // message.
    const char* GetBody() const;
    int32_t GetBodyLength() const;
    // Keeps a copy of a body longer than the message's buffer.
    void SetLongBody(const char* data, int32_t length);

protected:
    explicit CRTSPPdu(HTTPCommon* message);

    HTTPCommon* m_pMessage = nullptr;
    std::vector<char> m_longBody;
};

class CRTSPRequestPdu : public CRTSPPdu {
public:
    // A fresh empty request.
    CRTSPRequestPdu();
    // Takes a reference on message.
    explicit CRTSPRequestPdu(HTTPRequest* message);

    HTTPRequest* GetRequest() const { return static_cast<HTTPRequest*>(m_pMessage); }
};

class CRTSPResponsePdu : public CRTSPPdu {
public:
    CRTSPResponsePdu();
    explicit CRTSPResponsePdu(HTTPResponse* message);

    HTTPResponse* GetResponse() const { return static_cast<HTTPResponse*>(m_pMessage); }
};
