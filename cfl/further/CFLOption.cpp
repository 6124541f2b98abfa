#include "cfl/further/CFLOption.h"

#include <cstring>

int32_t CFLOptionCarrier::DecodeFromText(const char* text)
{
    if (!text || !*text)
        return -1;
    return m_option.FromXml(text);
}

int32_t CFLOptionCarrier::MakeOptionText(HTTPCommon& http)
{
    m_pOptionText.reset();
    m_nOptionTextLength = m_option.ToXmlBuffer(&m_pOptionText);
    AnnounceOptionText(http);
    return 0;
}

void CFLOptionCarrier::AnnounceOptionText(HTTPCommon& http) const
{
    http.m_nContentType = HTTP_CONTENT_TEXT_XML;
    http.m_nContentLength = m_nOptionTextLength;
    if (m_pOptionText && m_nOptionTextLength < HTTPCommon::kBodySize) {
        memcpy(http.m_body, m_pOptionText.get(), static_cast<size_t>(m_nOptionTextLength) + 1);
        http.m_nBodyLength = m_nOptionTextLength;
    } else {
        // The text follows the head apart; the body holds nothing of it.
        http.m_body[0] = '\0';
        http.m_nBodyLength = 0;
    }
}

void CFLOptionCarrier::WriteOption(HTTPCommon& http)
{
    http.m_nContentType = HTTP_CONTENT_TEXT_XML;
    if (m_option.GetName().empty())
        return;  // the sender's body, if any, goes as it is
    int32_t length = 0;
    if (m_option.ToXml(http.m_body, sizeof(http.m_body), &length) >= 0) {
        http.m_nBodyLength = length;
        http.m_nContentLength = length;
        return;
    }
    // Too long for the body: the whole document goes after the head.
    std::string text = m_option.ToXmlString();
    m_pOptionText.reset(new char[text.size() + 1]);
    memcpy(m_pOptionText.get(), text.c_str(), text.size() + 1);
    m_nOptionTextLength = static_cast<int32_t>(text.size());
    AnnounceOptionText(http);
}

void CFLOptionCarrier::ReadOption(const HTTPCommon& http)
{
    if (!m_pOptionText)
        m_option.FromXml(http.m_body, static_cast<size_t>(http.m_nBodyLength));
}

int32_t CFLOptionRequest::Encode()
{
    BuildRequestURI();
    if (m_pOptionText) {
        AnnounceOptionText(*this);
    } else {
        m_nContentLength = 0;
        WriteOption(*this);
        if (!m_pOptionText)
            m_nContentLength = static_cast<int32_t>(strnlen(m_body, sizeof(m_body)));
    }
    return SerializeMessage();
}

int32_t CFLOptionRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE_SMALL);
    if (result < 0)
        return result;
    ReadOption(*this);
    return result;
}

int32_t CFLOptionResponse::Encode()
{
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    if (m_pOptionText)
        AnnounceOptionText(*this);
    else if (m_nContentLength == 0)
        WriteOption(*this);
    return SerializeMessage();
}

int32_t CFLOptionResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    ReadOption(*this);
    return result;
}

const CFLPacketDescriptor CFLOptionDescriptor = CFLDescribe<CFLOptionRequest, CFLOptionResponse>();
