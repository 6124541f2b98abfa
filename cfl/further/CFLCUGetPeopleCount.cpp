#include "cfl/further/CFLCUGetPeopleCount.h"

#include "cfl/further/CFLFurtherXml.h"

namespace {

const CFLUrlField kCUGetPeopleCountFields[] = {
    CFL_URL_FIELD_F(CFLCUGetPeopleCountRequest, "_begin_time", m_strBeginTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetPeopleCountRequest, "_end_time", m_strEndTime, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUGetPeopleCountRequest::kForm =
    CFLMakeUrlForm(kCUGetPeopleCountFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLCUGetPeopleCountResponse::ToXml()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = CFLStartOwnRootDocument(doc, "root");
    for (const PeopleCountRecord& record : m_vecRecords) {
        wbl::pugi::xml_node node = root.append_child("Data");
        node.append_attribute("beginTime") = record.strBeginTime.c_str();
        node.append_attribute("endTime") = record.strEndTime.c_str();
        node.append_attribute("count_in_ship") = record.nCountIn;
        node.append_attribute("count_out_ship") = record.nCountOut;
        node.append_attribute("memo") = record.strMemo.c_str();
        node.append_attribute("department_code") = record.strDepartmentCode.c_str();
    }
    m_strXml = CFLPrintOwnRootDocument(doc);
    return 0;
}

int32_t CFLCUGetPeopleCountResponse::FromXml(const char* text)
{
    m_vecRecords.clear();
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_string(text))
        return -1;
    for (wbl::pugi::xml_node node = doc.child("root").child("Data"); node; node = node.next_sibling()) {
        PeopleCountRecord record;
        record.strBeginTime = node.attribute("beginTime").as_string();
        record.strEndTime = node.attribute("endTime").as_string();
        record.nCountIn = node.attribute("count_in_ship").as_int(0);
        record.nCountOut = node.attribute("count_out_ship").as_int(0);
        record.strMemo = node.attribute("memo").as_string();
        record.strDepartmentCode = node.attribute("department_code").as_string();
        m_vecRecords.push_back(record);
    }
    return 0;
}

const CFLPacketDescriptor CFLCUGetPeopleCountDescriptor =
    CFLDescribe<CFLCUGetPeopleCountRequest, CFLCUGetPeopleCountResponse>();
