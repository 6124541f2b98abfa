#include "cfl/client/CFLCUQueryDiagnosisInfo.h"

namespace {

const CFLUrlField kDiagnosisInfoFields[] = {
    CFL_URL_FIELD(CFLCUQueryDiagnosisInfoRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUQueryDiagnosisInfoRequest, "count", m_nCount),
    CFL_URL_FIELD(CFLCUQueryDiagnosisInfoRequest, "beginNum", m_nBeginNum),
    CFL_URL_FIELD(CFLCUQueryDiagnosisInfoRequest, "diagType", m_szDiagType),
};

const CFLXmlAttrList kDiagnosisInfoList =
    CFLMakeXmlAttrList<&CFLCUQueryDiagnosisInfoResponse::m_records>("Diagnosis", CFLDiagnosisAttrTable);
const CFLXmlAttr kDiagnosisInfoRootAttrs[] = {
    CFL_XML_ATTR_LIST("count", kDiagnosisInfoList),
};

}  // namespace

const CFLUrlForm CFLCUQueryDiagnosisInfoRequest::kForm = CFLMakeUrlForm(kDiagnosisInfoFields);
const CFLXmlAttrForm CFLCUQueryDiagnosisInfoResponse::kBodyForm =
    CFLMakeXmlAttrForm("DiagnosisInfo", kDiagnosisInfoRootAttrs);

const CFLPacketDescriptor CFLCUQueryDiagnosisInfoDescriptor =
    CFLDescribe<CFLCUQueryDiagnosisInfoRequest, CFLCUQueryDiagnosisInfoResponse>();
