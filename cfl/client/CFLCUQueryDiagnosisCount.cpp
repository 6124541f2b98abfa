#include "cfl/client/CFLCUQueryDiagnosisCount.h"

namespace {

const CFLUrlField kDiagnosisCountFields[] = {
    CFL_URL_FIELD(CFLCUQueryDiagnosisCountRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUQueryDiagnosisCountRequest, "diagnosisId", m_nDiagnosisId),
    CFL_URL_FIELD(CFLCUQueryDiagnosisCountRequest, "diagDeviceId", m_szDiagDeviceId),
    CFL_URL_FIELD(CFLCUQueryDiagnosisCountRequest, "startTime", m_nStartTime),
    CFL_URL_FIELD(CFLCUQueryDiagnosisCountRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUQueryDiagnosisCountRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUQueryDiagnosisCountRequest, "diagType", m_szDiagType),
};

const CFLXmlAttr kDiagnosisCountAttrs[] = {
    CFL_XML_ATTR(CFLDiagnosisCountRecord, "type", m_szType),
    CFL_XML_ATTR(CFLDiagnosisCountRecord, "count", m_nCount),
};
const CFLXmlAttrTable kDiagnosisCountTable = CFLMakeXmlAttrTable(kDiagnosisCountAttrs);
const CFLXmlAttrList kDiagnosisCountList =
    CFLMakeXmlAttrList<&CFLCUQueryDiagnosisCountResponse::m_records>("DiagnosisCount", kDiagnosisCountTable);
const CFLXmlAttr kDiagnosisCountRootAttrs[] = {
    CFL_XML_ATTR_LIST("count", kDiagnosisCountList),
};

}  // namespace

const CFLUrlForm CFLCUQueryDiagnosisCountRequest::kForm = CFLMakeUrlForm(kDiagnosisCountFields);
const CFLXmlAttrForm CFLCUQueryDiagnosisCountResponse::kBodyForm =
    CFLMakeXmlAttrForm("DiagnosisCountInfo", kDiagnosisCountRootAttrs);

const CFLPacketDescriptor CFLCUQueryDiagnosisCountDescriptor =
    CFLDescribe<CFLCUQueryDiagnosisCountRequest, CFLCUQueryDiagnosisCountResponse>();
