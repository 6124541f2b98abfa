#include "cfl/further/CFLMCDReportDevList.h"

#include "cfl/further/CFLFurtherXml.h"

int32_t CFLMCDReportDevListRequest::ToXml()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = CFLStartOwnRootDocument(doc, "devList");
    root.append_child("scsID").text().set(m_strScsID.c_str());
    root.append_child("end").text().set(m_nEnd);
    root.append_child("devNum").text().set(m_nDevNum);
    for (const MCDDevInfoRecord& device : m_vecDevices) {
        wbl::pugi::xml_node info = root.append_child("devInfo");
        info.append_attribute("id") = device.szId;
        info.append_attribute("name") = device.szName;
        info.append_attribute("type") = device.nType;
        info.append_attribute("desc") = device.szDesc;
        info.append_attribute("resnum") = device.nResNum;
        for (const MCDResTagRecord& tag : device.resTags) {
            wbl::pugi::xml_node node = info.append_child("resTag");
            node.append_attribute("id") = tag.szId;
            node.append_attribute("resType") = tag.nResType;
            node.append_attribute("resName") = tag.szResName;
        }
    }
    m_strXml = CFLPrintOwnRootDocument(doc);
    return 0;
}

int32_t CFLMCDReportDevListRequest::FromXml(const char* text)
{
    m_vecDevices.clear();
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_string(text))
        return -1;
    wbl::pugi::xml_node root = doc.child("devList");
    if (!root)
        return 0;
    m_strScsID = root.child("scsID").text().as_string();
    m_nEnd = root.child("end").text().as_int(0);
    m_nDevNum = root.child("devNum").text().as_int(0);
    // Every element from the first "devInfo" on is a device, whatever its name.
    for (wbl::pugi::xml_node info = root.child("devInfo"); info; info = info.next_sibling()) {
        MCDDevInfoRecord device;
        CFLCopyXmlText(device.szId, info.attribute("id").as_string());
        CFLCopyXmlText(device.szName, info.attribute("name").as_string());
        device.nType = info.attribute("type").as_int(0);
        CFLCopyXmlText(device.szDesc, info.attribute("desc").as_string());
        device.nResNum = info.attribute("resnum").as_int(0);
        for (wbl::pugi::xml_node node = info.child("resTag"); node; node = node.next_sibling()) {
            MCDResTagRecord tag;
            CFLCopyXmlText(tag.szId, node.attribute("id").as_string());
            tag.nResType = node.attribute("resType").as_int(0);
            CFLCopyXmlText(tag.szResName, node.attribute("resName").as_string());
            device.resTags.push_back(tag);
        }
        m_vecDevices.push_back(device);
    }
    return 0;
}

const CFLPacketDescriptor CFLMCDReportDevListDescriptor =
    CFLDescribe<CFLMCDReportDevListRequest, CFLMCDReportDevListResponse>();
