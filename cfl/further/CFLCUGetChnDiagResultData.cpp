#include "cfl/further/CFLCUGetChnDiagResultData.h"

#include <sstream>

#include "wbl/doc/pugi.h"

namespace {

const CFLUrlField kCUGetChnDiagResultDataFields[] = {
    CFL_URL_FIELD_F(CFLCUGetChnDiagResultDataRequest, "querySession", m_nQuerySession,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetChnDiagResultDataRequest, "startIndex", m_nStartIndex,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetChnDiagResultDataRequest, "count", m_nCount, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUGetChnDiagResultDataRequest::kForm =
    CFLMakeUrlForm(kCUGetChnDiagResultDataFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLCUGetChnDiagResultDataResponse::ToXml()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node declaration = doc.append_child(wbl::pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    wbl::pugi::xml_node root = doc.append_child("VqdChnDiagResult");
    for (const VqdChnResultRecord& record : m_vecRecords) {
        wbl::pugi::xml_node node = root.append_child("ChnResult");
        node.append_attribute("diagTime") = static_cast<int32_t>(static_cast<uint32_t>(record.diagTime));
        node.append_attribute("loss") = record.loss;
        node.append_attribute("highbright") = record.highbright;
        node.append_attribute("lowbright") = record.lowbright;
        node.append_attribute("clarify") = record.clarify;
        node.append_attribute("constract") = record.constract;
        node.append_attribute("color") = record.color;
    }
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto);
    m_strXml = out.str();
    return 0;
}

int32_t CFLCUGetChnDiagResultDataResponse::FromXml(const char* text)
{
    if (!text || !*text)
        return -1;
    wbl::pugi::xml_document doc;
    if (!doc.load_string(text))
        return -1;
    wbl::pugi::xml_node root = doc.child("VqdChnDiagResult");
    for (wbl::pugi::xml_node node = root.child("ChnResult"); node; node = node.next_sibling("ChnResult")) {
        VqdChnResultRecord record;
        record.diagTime = node.attribute("diagTime").as_int(0);
        record.loss = node.attribute("loss").as_int(0);
        record.highbright = node.attribute("highbright").as_int(0);
        record.lowbright = node.attribute("lowbright").as_int(0);
        record.clarify = node.attribute("clarify").as_int(0);
        record.constract = node.attribute("constract").as_int(0);
        record.color = node.attribute("color").as_int(0);
        m_vecRecords.push_back(record);
    }
    return 0;
}

const CFLPacketDescriptor CFLCUGetChnDiagResultDataDescriptor =
    CFLDescribe<CFLCUGetChnDiagResultDataRequest, CFLCUGetChnDiagResultDataResponse>();
