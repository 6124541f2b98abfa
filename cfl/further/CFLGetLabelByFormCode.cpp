#include "cfl/further/CFLGetLabelByFormCode.h"

#include "cfl/further/CFLFurtherXml.h"

namespace {

const CFLUrlField kGetLabelByFormCodeFields[] = {
    CFL_URL_FIELD_F(CFLGetLabelByFormCodeRequest, "formCode", m_szFormCode, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLGetLabelByFormCodeRequest::kForm =
    CFLMakeUrlForm(kGetLabelByFormCodeFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLGetLabelByFormCodeResponse::Encode()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = CFLStartOwnRootDocument(doc, "LabelInfo");
    for (const std::string& label : m_vecLabels)
        root.append_child("Unit").append_attribute("label") = label.c_str();
    std::string text = CFLPrintOwnRootDocument(doc);
    if (text.size() >= sizeof(m_body))
        return -1;
    text.copy(m_body, text.size());
    m_body[text.size()] = '\0';
    m_nBodyLength = static_cast<int32_t>(text.size());
    m_nContentLength = m_nBodyLength;
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return SerializeMessage();
}

int32_t CFLGetLabelByFormCodeResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    wbl::pugi::xml_document doc;
    if (doc.load_buffer(m_body, static_cast<size_t>(m_nBodyLength > 0 ? m_nBodyLength : 0))) {
        for (wbl::pugi::xml_node unit = doc.child("LabelInfo").child("Unit"); unit;
             unit = unit.next_sibling("Unit"))
            m_vecLabels.push_back(unit.attribute("label").as_string());
    }
    return result;
}

const CFLPacketDescriptor CFLGetLabelByFormCodeDescriptor =
    CFLDescribe<CFLGetLabelByFormCodeRequest, CFLGetLabelByFormCodeResponse>();
