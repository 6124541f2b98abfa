#include "cfl/further/CFLPESGetChnlId.h"

#include "cfl/further/CFLFurtherXml.h"

namespace {

const CFLUrlField kPESGetChnlIdFields[] = {
    CFL_URL_FIELD_F(CFLPESGetChnlIdRequest, "_devId", m_strDevId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLPESGetChnlIdRequest::kForm =
    CFLMakeUrlForm(kPESGetChnlIdFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLPESGetChnlIdResponse::ToXml()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = CFLStartOwnRootDocument(doc, "root");
    root.append_child("_devId").text().set(m_strDevId.c_str());
    for (const auto& entry : m_mapChannels) {
        wbl::pugi::xml_node node = root.append_child("Data");
        node.append_attribute("scsChnID") = entry.first.c_str();
        node.append_attribute("platformChnId") = entry.second.c_str();
    }
    m_strXml = CFLPrintOwnRootDocument(doc);
    return 0;
}

int32_t CFLPESGetChnlIdResponse::FromXml(const char* text)
{
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_string(text))
        return -1;
    wbl::pugi::xml_node root = doc.child("root");
    m_strDevId = root.child("_devId").text().as_string();
    m_mapChannels.clear();
    for (wbl::pugi::xml_node node = root.child("Data"); node; node = node.next_sibling())
        m_mapChannels[node.attribute("scsChnID").as_string()] = node.attribute("platformChnId").as_string();
    return 0;
}

const CFLPacketDescriptor CFLPESGetChnlIdDescriptor =
    CFLDescribe<CFLPESGetChnlIdRequest, CFLPESGetChnlIdResponse>();
