#include "cfl/further/CFLCUGetMeterStatus.h"

#include "cfl/further/CFLFurtherXml.h"

namespace {

const CFLUrlField kCUGetMeterStatusFields[] = {
    CFL_URL_FIELD_F(CFLCUGetMeterStatusRequest, "_count", m_nCount, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetMeterStatusRequest, "_querySession", m_nQuerySession,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetMeterStatusRequest, "_startIndex", m_nStartIndex,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUGetMeterStatusRequest::kForm =
    CFLMakeUrlForm(kCUGetMeterStatusFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

namespace {

struct MeterLimit {
    const char* name;
    float CFLCUGetMeterStatusResponse::*limit;
};

const MeterLimit kMeterLimits[] = {
    {"_gasUpperLimit", &CFLCUGetMeterStatusResponse::m_fGasUpperLimit},
    {"_flowUpperLimit", &CFLCUGetMeterStatusResponse::m_fFlowUpperLimit},
    {"_tempreatureLowerLimit", &CFLCUGetMeterStatusResponse::m_fTempreatureLowerLimit},
    {"_tempreatureUpperLimit", &CFLCUGetMeterStatusResponse::m_fTempreatureUpperLimit},
    {"_pressureLowerLimit", &CFLCUGetMeterStatusResponse::m_fPressureLowerLimit},
    {"_pressureUpperLimit", &CFLCUGetMeterStatusResponse::m_fPressureUpperLimit},
};

struct MeterValue {
    const char* name;
    float MeterStatusRecord::*value;
};

const MeterValue kMeterValues[] = {
    {"gas", &MeterStatusRecord::fGas},
    {"flow", &MeterStatusRecord::fFlow},
    {"tempreature", &MeterStatusRecord::fTempreature},
    {"pressure", &MeterStatusRecord::fPressure},
    {"dailyValue", &MeterStatusRecord::fDailyValue},
};

}  // namespace

int32_t CFLCUGetMeterStatusResponse::ToXml(int32_t type)
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = CFLStartOwnRootDocument(doc, "root");
    if (type != 0) {
        wbl::pugi::xml_node cfg = root.append_child("Cfg");
        for (const MeterLimit& limit : kMeterLimits)
            cfg.append_attribute(limit.name) = static_cast<double>(this->*limit.limit);
    }
    if (type >= 0 && type <= 5) {
        for (const MeterStatusRecord& record : m_vecRecords) {
            wbl::pugi::xml_node node = root.append_child("Data");
            node.append_attribute("devCode") = record.szDevCode;
            node.append_attribute("unitSeq") = record.nUnitSeq;
            node.append_attribute("channelSeq") = record.nChannelSeq;
            for (int i = 0; i < 5; ++i) {
                if (type == 0 || type == i + 1)
                    node.append_attribute(kMeterValues[i].name) =
                        static_cast<double>(record.*kMeterValues[i].value);
            }
            node.append_attribute("date") = static_cast<long long>(record.nDate);
        }
    }
    m_strXml = CFLPrintOwnRootDocument(doc);
    return 0;
}

int32_t CFLCUGetMeterStatusResponse::FromXml(const char* text)
{
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_string(text))
        return -1;
    wbl::pugi::xml_node root = doc.child("root");
    if (wbl::pugi::xml_node cfg = root.child("Cfg")) {
        for (const MeterLimit& limit : kMeterLimits)
            this->*limit.limit = cfg.attribute(limit.name).as_float(0);
    }
    m_vecRecords.clear();
    for (wbl::pugi::xml_node node = root.child("Data"); node; node = node.next_sibling()) {
        MeterStatusRecord record;
        CFLCopyXmlText(record.szDevCode, node.attribute("devCode").as_string());
        record.nUnitSeq = node.attribute("unitSeq").as_int(0);
        record.nChannelSeq = node.attribute("channelSeq").as_int(0);
        for (const MeterValue& value : kMeterValues)
            record.*value.value = node.attribute(value.name).as_float(0);
        record.nDate = node.attribute("date").as_llong(0);
        m_vecRecords.push_back(record);
    }
    return 0;
}

const CFLPacketDescriptor CFLCUGetMeterStatusDescriptor =
    CFLDescribe<CFLCUGetMeterStatusRequest, CFLCUGetMeterStatusResponse>();
