#include "cfl/further/CFLCUGetPeData.h"

#include "cfl/further/CFLFurtherXml.h"

namespace {

const CFLUrlField kCUGetPeDataFields[] = {
    CFL_URL_FIELD_F(CFLCUGetPeDataRequest, "_type", m_nType, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetPeDataRequest, "_devCode", m_szDevCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetPeDataRequest, "_unitSeq", m_nUnitSeq, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetPeDataRequest, "_channelSeq", m_nChannelSeq, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetPeDataRequest, "_beginDate", m_nBeginDate, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetPeDataRequest, "_endDate", m_nEndDate, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetPeDataRequest, "_startIndex", m_nStartIndex, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetPeDataRequest, "_count", m_nCount, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUGetPeDataRequest::kForm =
    CFLMakeUrlForm(kCUGetPeDataFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLCUGetPeDataResponse::ToXml()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = CFLStartOwnRootDocument(doc, "root");
    for (const PeDataRecord& record : m_vecData) {
        wbl::pugi::xml_node node = root.append_child("Data");
        node.append_attribute("devCode") = record.szDevCode;
        node.append_attribute("unitSeq") = record.nUnitSeq;
        node.append_attribute("channelSeq") = record.nChannelSeq;
        node.append_attribute("type") = record.nType;
        node.append_attribute("value") = record.dValue;
        node.append_attribute("picUrl") = record.szPicUrl;
        node.append_attribute("date") = static_cast<long long>(record.nDate);
        node.append_attribute("dataStatus") = record.nDataStatus;
    }
    m_strXml = CFLPrintOwnRootDocument(doc);
    return 0;
}

int32_t CFLCUGetPeDataResponse::FromXml(const char* text)
{
    if (!text || !*text)
        return 0;
    wbl::pugi::xml_document doc;
    if (!doc.load_string(text))
        return -1;
    m_vecData.clear();
    for (wbl::pugi::xml_node node = doc.child("root").child("Data"); node; node = node.next_sibling()) {
        PeDataRecord record;
        CFLCopyXmlText(record.szDevCode, node.attribute("devCode").as_string());
        record.nUnitSeq = node.attribute("unitSeq").as_int(0);
        record.nChannelSeq = node.attribute("channelSeq").as_int(0);
        record.nType = node.attribute("type").as_int(0);
        record.dValue = node.attribute("value").as_double(0);
        CFLCopyXmlText(record.szPicUrl, node.attribute("picUrl").as_string());
        record.nDataStatus = node.attribute("dataStatus").as_int(0);
        record.nDate = node.attribute("date").as_llong(0);
        m_vecData.push_back(record);
    }
    return 0;
}

const CFLPacketDescriptor CFLCUGetPeDataDescriptor =
    CFLDescribe<CFLCUGetPeDataRequest, CFLCUGetPeDataResponse>();
