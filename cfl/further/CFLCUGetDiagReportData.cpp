#include "cfl/further/CFLCUGetDiagReportData.h"

#include <sstream>

#include "wbl/doc/pugi.h"

namespace {

const CFLUrlField kCUGetDiagReportDataFields[] = {
    CFL_URL_FIELD_F(CFLCUGetDiagReportDataRequest, "querySession", m_nQuerySession,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetDiagReportDataRequest, "startIndex", m_nStartIndex,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetDiagReportDataRequest, "count", m_nCount, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUGetDiagReportDataRequest::kForm =
    CFLMakeUrlForm(kCUGetDiagReportDataFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLCUGetDiagReportDataResponse::ToXml()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node declaration = doc.append_child(wbl::pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    wbl::pugi::xml_node root = doc.append_child("DiagReportInfo");
    for (const DiagReportRecord& record : m_vecRecords) {
        wbl::pugi::xml_node node = root.append_child("DiagInfo");
        node.append_attribute("item") = record.item;
        node.append_attribute("cameraId") = record.cameraId.c_str();
    }
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto);
    m_strXml = out.str();
    return 0;
}

int32_t CFLCUGetDiagReportDataResponse::FromXml(const char* text)
{
    if (!text || !*text)
        return -1;
    wbl::pugi::xml_document doc;
    if (!doc.load_string(text))
        return -1;
    wbl::pugi::xml_node root = doc.child("DiagReportInfo");
    for (wbl::pugi::xml_node node = root.child("DiagInfo"); node; node = node.next_sibling("DiagInfo")) {
        DiagReportRecord record;
        record.item = node.attribute("item").as_int(0);
        record.cameraId = node.attribute("cameraId").as_string();
        m_vecRecords.push_back(record);
    }
    return 0;
}

const CFLPacketDescriptor CFLCUGetDiagReportDataDescriptor =
    CFLDescribe<CFLCUGetDiagReportDataRequest, CFLCUGetDiagReportDataResponse>();
