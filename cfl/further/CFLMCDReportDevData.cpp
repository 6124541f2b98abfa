#include "cfl/further/CFLMCDReportDevData.h"

#include "cfl/further/CFLFurtherXml.h"

int32_t CFLMCDReportDevDataRequest::ToXml()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = CFLStartOwnRootDocument(doc, "root");
    root.append_child("devId").text().set(m_strDevId.c_str());
    root.append_child("devType").text().set(m_nDevType);
    root.append_child("num").text().set(m_nNum);
    for (const MCDDevDataRecord& record : m_vecData) {
        wbl::pugi::xml_node node = root.append_child("Data");
        node.append_attribute("id") = record.szId;
        node.append_attribute("time") = record.szTime;
        node.append_attribute("isAlarm") = record.nIsAlarm;
        node.append_attribute("aType") = record.nAType;
        node.append_attribute("level") = record.nLevel;
        node.append_attribute("val") = record.dVal;
        node.append_attribute("unit") = record.szUnit;
        node.append_attribute("desc") = record.szDesc;
    }
    m_strXml = CFLPrintOwnRootDocument(doc);
    return 0;
}

int32_t CFLMCDReportDevDataRequest::FromXml(const char* text)
{
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_string(text))
        return -1;
    wbl::pugi::xml_node root = doc.child("root");
    m_strDevId = root.child("devId").text().as_string();
    m_nDevType = root.child("devType").text().as_int(0);
    m_nNum = root.child("num").text().as_int(0);
    m_vecData.clear();
    for (wbl::pugi::xml_node node = root.child("Data"); node; node = node.next_sibling()) {
        MCDDevDataRecord record;
        CFLCopyXmlText(record.szId, node.attribute("id").as_string());
        CFLCopyXmlText(record.szTime, node.attribute("time").as_string());
        record.nIsAlarm = node.attribute("isAlarm").as_int(0);
        record.nAType = node.attribute("aType").as_int(0);
        record.nLevel = node.attribute("level").as_int(0);
        record.dVal = node.attribute("val").as_double(0);
        CFLCopyXmlText(record.szUnit, node.attribute("unit").as_string());
        CFLCopyXmlText(record.szDesc, node.attribute("desc").as_string());
        m_vecData.push_back(record);
    }
    return 0;
}

const CFLPacketDescriptor CFLMCDReportDevDataDescriptor =
    CFLDescribe<CFLMCDReportDevDataRequest, CFLMCDReportDevDataResponse>();
