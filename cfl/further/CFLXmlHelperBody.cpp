#include "cfl/further/CFLXmlHelperBody.h"

#include <cstring>
#include <string>

// The XmlHelper body into the message: Content-Type 1, -1 when it does not fit.
int32_t CFLPutXmlHelperBody(XmlHelper& xml, HTTPCommon& http)
{
    int32_t length = xml.Output(http.m_body, sizeof(http.m_body));
    if (length < 0)
        return -1;
    http.m_nBodyLength = length;
    http.m_nContentLength = length;
    http.m_nContentType = HTTP_CONTENT_TEXT_XML;
    return 0;
}

void CFLParseXmlHelperBody(XmlHelper& xml, const HTTPCommon& http)
{
    std::string text(http.m_body, strnlen(http.m_body, static_cast<size_t>(http.m_nBodyLength)));
    xml.Parse(text.c_str());  // a body that does not parse reads as empty fields
}
