#include "cfl/further/CFLAllDeviceStatus.h"

#include <vector>

#include "cfl/XmlHelper.h"

int32_t CFLAllDeviceStatusRequest::Encode()
{
    BuildRequestURI();
    XmlHelper xml;
    for (const auto& entry : m_mapDeviceStatus) {
        std::string flag = entry.first + (entry.second ? "=true" : "=false");
        if (xml.SetString("flag", flag.c_str()) < 0)
            return -1;
    }
    int32_t printed = xml.Output(m_body, sizeof(m_body));
    if (printed < 0)
        return -1;
    m_nBodyLength = printed;
    m_nContentLength = printed;
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return SerializeMessage();
}

int32_t CFLAllDeviceStatusRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    // The body buffer is full, without a terminating zero, for a body of
    // exactly its size.
    std::string body(m_body, static_cast<size_t>(m_nBodyLength > 0 ? m_nBodyLength : 0));
    XmlHelper xml;
    if (xml.Parse(body.c_str()) < 0)
        return result;
    std::vector<std::string> flags;
    xml.GetTextList("flag", flags);
    for (const std::string& text : flags) {
        size_t eq = text.find('=');
        std::string id = eq == std::string::npos ? text : text.substr(0, eq);
        std::string flag = eq == std::string::npos ? text : text.substr(eq + 1);
        if (id.size() > 255)
            id.resize(255);
        m_mapDeviceStatus.emplace(id, flag == "true");
    }
    return result;
}

const CFLPacketDescriptor CFLAllDeviceStatusDescriptor =
    CFLDescribe<CFLAllDeviceStatusRequest, CFLAllDeviceStatusResponse>();
