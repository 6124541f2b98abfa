#include "RTSP/CRTSPPdu.h"

CRTSPPdu::CRTSPPdu(HTTPCommon* message) : m_pMessage(message)
{
    if (m_pMessage) {
        m_pMessage->AddRef();
        m_pMessage->m_nVersionType = HTTP_VERSION_RTSP;
    }
}

CRTSPPdu::~CRTSPPdu()
{
    if (m_pMessage)
        m_pMessage->Release();
}

int32_t CRTSPPdu::GetMessageKind() const
{
    return m_pMessage ? m_pMessage->m_nMessageKind : -1;
}

int32_t CRTSPPdu::GetVersionType() const
{
    return m_pMessage ? m_pMessage->m_nVersionType : -1;
}

const char* CRTSPPdu::GetBody() const
{
    if (!m_longBody.empty())
        return m_longBody.data();
    return m_pMessage ? m_pMessage->m_body : nullptr;
}

int32_t CRTSPPdu::GetBodyLength() const
{
    if (!m_longBody.empty())
        return static_cast<int32_t>(m_longBody.size());
    return m_pMessage ? m_pMessage->m_nBodyLength : 0;
}

void CRTSPPdu::SetLongBody(const char* data, int32_t length)
{
    if (data && length > 0)
        m_longBody.assign(data, data + length);
    else
        m_longBody.clear();
}

CRTSPRequestPdu::CRTSPRequestPdu() : CRTSPPdu(new HTTPRequest()) {}

CRTSPRequestPdu::CRTSPRequestPdu(HTTPRequest* message) : CRTSPPdu(message) {}

CRTSPResponsePdu::CRTSPResponsePdu() : CRTSPPdu(new HTTPResponse()) {}

CRTSPResponsePdu::CRTSPResponsePdu(HTTPResponse* message) : CRTSPPdu(message) {}
