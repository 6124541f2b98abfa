#include "cfl/client/CFLCUQueryDiagnosisId.h"

namespace {

const CFLUrlField kDiagnosisIdFields[] = {
    CFL_URL_FIELD(CFLCUQueryDiagnosisIdRequest, "id", m_szId),
};

const CFLXmlAttr kDiagnosisIdAttrs[] = {
    CFL_XML_ATTR(CFLDiagnosisIdRecord, "id", m_nId),
    CFL_XML_ATTR(CFLDiagnosisIdRecord, "planName", m_szPlanName),
};
const CFLXmlAttrTable kDiagnosisIdTable = CFLMakeXmlAttrTable(kDiagnosisIdAttrs);
const CFLXmlAttrList kDiagnosisIdList =
    CFLMakeXmlAttrList<&CFLCUQueryDiagnosisIdResponse::m_records>("DiagnosisId", kDiagnosisIdTable);
const CFLXmlAttr kDiagnosisIdRootAttrs[] = {
    CFL_XML_ATTR_LIST("count", kDiagnosisIdList),
};

}  // namespace

const CFLUrlForm CFLCUQueryDiagnosisIdRequest::kForm = CFLMakeUrlForm(kDiagnosisIdFields);
const CFLXmlAttrForm CFLCUQueryDiagnosisIdResponse::kBodyForm =
    CFLMakeXmlAttrForm("DiagnosisIdInfo", kDiagnosisIdRootAttrs);

const CFLPacketDescriptor CFLCUQueryDiagnosisIdDescriptor =
    CFLDescribe<CFLCUQueryDiagnosisIdRequest, CFLCUQueryDiagnosisIdResponse>();
