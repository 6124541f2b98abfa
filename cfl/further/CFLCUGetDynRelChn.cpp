#include "cfl/further/CFLCUGetDynRelChn.h"

#include "cfl/further/CFLFurtherXml.h"

namespace {

const CFLUrlField kCUGetDynRelChnFields[] = {
    CFL_URL_FIELD_F(CFLCUGetDynRelChnRequest, "_cameraId", m_strCameraId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUGetDynRelChnRequest::kForm =
    CFLMakeUrlForm(kCUGetDynRelChnFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLCUGetDynRelChnResponse::ToXml()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = CFLStartOwnRootDocument(doc, "root");
    for (const std::string& id : m_vecCameraIds)
        root.append_child("_cameraId").text().set(id.c_str());
    m_strXml = CFLPrintOwnRootDocument(doc);
    return 0;
}

int32_t CFLCUGetDynRelChnResponse::FromXml(const char* text)
{
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_string(text))
        return -1;
    for (wbl::pugi::xml_node node = doc.child("root").child("_cameraId"); node;
         node = node.next_sibling("_cameraId"))
        m_vecCameraIds.push_back(node.text().as_string());
    return 0;
}

const CFLPacketDescriptor CFLCUGetDynRelChnDescriptor =
    CFLDescribe<CFLCUGetDynRelChnRequest, CFLCUGetDynRelChnResponse>();
