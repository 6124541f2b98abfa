/*
 * Writes and reads the answer's status as a small XML body, on top of the message class's own head
 * handling.
 */
#include "cfl/further/CFLFiveUnionListIn.h"

#include <string>

#include "cfl/XmlHelper.h"

int32_t CFLFiveUnionListInResponse::Encode()
{
    XmlHelper xml;
    xml.SetInt("status", m_nStatus);
    int32_t printed = xml.Output(m_body, sizeof(m_body));
    // Tested before the lengths are set, so a failed print leaves them alone and nothing is
    // serialized.
    if (printed < 0)
        return -1;
    // Body length, content length and type have to be in place before SerializeMessage, which
    // takes no arguments and works from the object's state.
    m_nBodyLength = printed;
    m_nContentLength = printed;
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLFiveUnionListInResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    // Copying by length gives Parse a terminated string even if the body has no zero at its end; a
    // negative length counts as an empty body.
    std::string body(m_body, static_cast<size_t>(m_nBodyLength > 0 ? m_nBodyLength : 0));
    XmlHelper xml;
    // A body that does not parse is no decoding error: the status becomes 0 and the head's result
    // is still returned.
    m_nStatus = xml.Parse(body.c_str()) == 0 ? xml.GetInt("status") : 0;
    return result;
}

const CFLPacketDescriptor CFLFiveUnionListInDescriptor =
    CFLDescribe<CFLFiveUnionListInRequest, CFLFiveUnionListInResponse>();
