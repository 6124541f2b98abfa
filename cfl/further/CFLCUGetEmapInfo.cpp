#include "cfl/further/CFLCUGetEmapInfo.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/XmlHelper.h"

int32_t CFLCUGetEmapInfoResponse::Encode()
{
    XmlHelper xml;
    xml.SetString("ip", CFLFieldText(m_szIp).c_str());
    xml.SetInt("port", m_nPort);
    xml.SetStdString("addr", m_strAddr);
    int32_t length = xml.Output(m_body, sizeof(m_body));
    if (length < 0)
        return -1;
    m_nBodyLength = length;
    m_nContentLength = length;
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLCUGetEmapInfoResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    XmlHelper xml;
    std::string text(m_body, strnlen(m_body, static_cast<size_t>(m_nBodyLength)));
    xml.Parse(text.c_str());  // a body that does not parse reads as empty fields
    xml.GetString("ip", m_szIp, sizeof(m_szIp));
    m_strAddr = xml.GetStdString("addr");
    m_nPort = xml.GetInt("port");
    return result;
}

const CFLPacketDescriptor CFLCUGetEmapInfoDescriptor =
    CFLDescribe<CFLCUGetEmapInfoRequest, CFLCUGetEmapInfoResponse>();
