#include "cfl/further/CFLCUSaveInterrogationCaseInfo.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUSaveInterrogationCaseInfoFields[] = {
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_Id", m_nId),
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_CaseID", m_szCaseID),
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_CaseName", m_szCaseName),
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_CaseReason", m_szCaseReason),
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_CaseDep", m_szCaseDep),
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_CaseUnderTaker", m_szCaseUnderTaker),
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_CaseRemark", m_szCaseRemark),
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_CaseSeq", m_nCaseSeq),
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_CaseReferPerson", m_szCaseReferPerson),
    CFL_URL_FIELD(CFLCUSaveInterrogationCaseInfoRequest, "m_CaseRecordName", m_szCaseRecordName),
};

}  // namespace

const CFLUrlForm CFLCUSaveInterrogationCaseInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUSaveInterrogationCaseInfoFields, 512, 512, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUSaveInterrogationCaseInfoDescriptor =
    CFLDescribe<CFLCUSaveInterrogationCaseInfoRequest, CFLCUSaveInterrogationCaseInfoResponse>();
