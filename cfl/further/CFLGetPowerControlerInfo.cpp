#include "cfl/further/CFLGetPowerControlerInfo.h"

#include "cfl/further/CFLFurtherXml.h"

namespace {

using PowerAnswer = CFLGetPowerControlerInfoResponse;

const CFLUrlField kPowerControlerFields[] = {
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<PowerAnswer>, CFLHeapUrlBody::ReadData<PowerAnswer>,
                   CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLGetPowerControlerInfoResponse::kBodyForm =
    CFLMakeUrlForm(kPowerControlerFields, 1024, 1024);

void CFLGetPowerControlerInfoResponse::ToXml(const std::vector<PowerControlerRecord>& records,
                                             std::string& text)
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = CFLStartOwnRootDocument(doc, "PowerControlerInfo");
    for (const PowerControlerRecord& record : records) {
        wbl::pugi::xml_node node = root.append_child("Unit");
        node.append_attribute("pDevId") = record.szDevId;
        node.append_attribute("pElecIP") = record.szElecIP;
        node.append_attribute("nChnNo") = record.nChnNo;
        node.append_attribute("nElecPort") = record.nElecPort;
        node.append_attribute("nElecNo") = record.nElecNo;
    }
    text = CFLPrintOwnRootDocument(doc);
}

void CFLGetPowerControlerInfoResponse::FromXml(const char* text, std::vector<PowerControlerRecord>& records)
{
    if (!text)
        return;
    records.clear();
    wbl::pugi::xml_document doc;
    if (!doc.load_string(text))
        return;
    for (wbl::pugi::xml_node node = doc.child("PowerControlerInfo").child("Unit"); node;
         node = node.next_sibling("Unit")) {
        PowerControlerRecord record;
        CFLCopyXmlText(record.szDevId, node.attribute("pDevId").as_string());
        CFLCopyXmlText(record.szElecIP, node.attribute("pElecIP").as_string());
        record.nChnNo = node.attribute("nChnNo").as_int(0);
        record.nElecPort = node.attribute("nElecPort").as_int(0);
        record.nElecNo = node.attribute("nElecNo").as_int(0);
        records.push_back(record);
    }
}

const CFLPacketDescriptor CFLGetPowerControlerInfoDescriptor =
    CFLDescribe<CFLGetPowerControlerInfoRequest, CFLGetPowerControlerInfoResponse>();
