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

CRTSPRequestPdu::CRTSPRequestPdu() : CRTSPPdu(new HTTPRequest()) {}

CRTSPRequestPdu::CRTSPRequestPdu(HTTPRequest* message) : CRTSPPdu(message) {}

CRTSPResponsePdu::CRTSPResponsePdu() : CRTSPPdu(new HTTPResponse()) {}

CRTSPResponsePdu::CRTSPResponsePdu(HTTPResponse* message) : CRTSPPdu(message) {}
