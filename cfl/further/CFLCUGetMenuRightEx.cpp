#include "cfl/further/CFLCUGetMenuRightEx.h"

#include "cfl/XmlHelper.h"

namespace {

const CFLUrlField kMenuRightExFields[] = {
    CFL_URL_FIELD_F(CFLCUGetMenuRightExRequest, "userId", m_szUserId, CFL_URL_HELPER),
};

void MenuRightTypes(XmlHelper& xml, const std::vector<std::string>& types)
{
    for (const std::string& type : types)
        xml.SetString("type", type.c_str());
}

}  // namespace

const CFLUrlForm CFLCUGetMenuRightExRequest::kForm =
    CFLMakeUrlForm(kMenuRightExFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLCUGetMenuRightExResponse::Encode()
{
    if (m_strXml.empty()) {
        XmlHelper xml;
        MenuRightTypes(xml, m_vecRightTypes);
        int32_t printed = xml.Output(m_body, sizeof(m_body));
        if (printed < 0)
            return -1;
        m_nBodyLength = printed;
        m_nContentLength = printed;
        m_nContentType = HTTP_CONTENT_TEXT_XML;
    }
    return SerializeMessage();
}

int32_t CFLCUGetMenuRightExResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE_SMALL);
    if (result < 0)
        return result;
    std::string body(m_body, static_cast<size_t>(m_nBodyLength > 0 ? m_nBodyLength : 0));
    FromXml(body.c_str());
    return result;
}

int32_t CFLCUGetMenuRightExResponse::ToXml()
{
    XmlHelper xml;
    MenuRightTypes(xml, m_vecRightTypes);
    m_strXml = xml.OutputString();
    m_nContentLength = static_cast<int32_t>(m_strXml.size());
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return 0;
}

int32_t CFLCUGetMenuRightExResponse::FromXml(const char* text)
{
    if (!text)
        return -1;
    m_vecRightTypes.clear();
    XmlHelper xml;
    if (xml.Parse(text) == 0)
        xml.GetTextList("type", m_vecRightTypes);
    return 0;
}

const CFLPacketDescriptor CFLCUGetMenuRightExDescriptor =
    CFLDescribe<CFLCUGetMenuRightExRequest, CFLCUGetMenuRightExResponse>();
