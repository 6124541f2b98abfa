#include "cfl/further/CFLFurtherPacket.h"

#include "wbl/str/DStr.h"

CFLFurtherRequest::CFLFurtherRequest(uint32_t operation, uint32_t flags) : m_nPacketFlags(flags)
{
    m_nOperation = operation;
    m_nMethod = (flags & CFL_PACKET_GET) ? HTTP_METHOD_GET : HTTP_METHOD_POST;
}

void CFLFurtherRequest::StartEncode()
{
    if (m_nPacketFlags & CFL_PACKET_NO_URL) {
        m_szRequestURI[0] = '\0';
    } else if (m_nPacketFlags & CFL_PACKET_QUERY_URL) {
        char name[32];
        GetOperationName(name, sizeof(name));
        wbl::DStr::sprintf_x(m_szRequestURI, sizeof(m_szRequestURI), "http://%s:%d/%s?", m_szServerAddress,
                             m_nServerPort, name);
    } else {
        BuildRequestURI();
    }
    if (m_nPacketFlags & CFL_PACKET_CLEAR_BODY) {
        m_body[0] = '\0';
        m_nBodyLength = 0;
        m_nContentLength = 0;
    }
}

void CFLFurtherRequest::SetRawContentType()
{
    if (m_nPacketFlags & CFL_PACKET_OCTET)
        m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    else if (m_nPacketFlags & CFL_PACKET_TEXT_XML)
        m_nContentType = HTTP_CONTENT_TEXT_XML;
}

int32_t CFLFurtherRawRequest::Encode()
{
    StartEncode();
    SetRawContentType();
    return SerializeMessage();
}

int32_t CFLFurtherRawRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFLCheckOf(m_nPacketFlags));
}

int32_t CFLFurtherEmptyXmlRequest::Encode()
{
    StartEncode();
    if (WriteEmptyXmlBody() < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLFurtherEmptyXmlRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFLCheckOf(m_nPacketFlags));
    if (result < 0)
        return result;
    return ReadEmptyXmlBody(true) < 0 ? -1 : result;
}

int32_t CFLFurtherRawResponse::Encode()
{
    if (m_nPacketFlags & CFL_PACKET_OCTET)
        m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    else if (m_nPacketFlags & CFL_PACKET_TEXT_XML)
        m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLFurtherRawResponse::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFLCheckOf(m_nPacketFlags));
}
