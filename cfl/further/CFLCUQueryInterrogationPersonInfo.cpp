#include "cfl/further/CFLCUQueryInterrogationPersonInfo.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUQueryInterrogationPersonInfoFields[] = {
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_PersonName", m_szPersonName),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_InterrogateType", m_szInterrogateType),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_InterrogateAddr", m_szInterrogateAddr),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_InterrogateName", m_szInterrogateName),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_InterrogateDept", m_szInterrogateDept),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_InterrogatePerson", m_szInterrogatePerson),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_InterrogateStartTime",
                  m_nInterrogateStartTime),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_InterrogateEndTime", m_nInterrogateEndTime),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_CaseID", m_szCaseID),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_CaseName", m_szCaseName),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_CaseReason", m_szCaseReason),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_CaseDepartment", m_szCaseDepartment),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_CaseUnderTaker", m_szCaseUnderTaker),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_CaseSeq", m_nCaseSeq),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_CaseReferPerson", m_szCaseReferPerson),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_CaseRemark", m_szCaseRemark),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_CaseRecordName", m_szCaseRecordName),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_CDID", m_szCDID),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequest, "m_RecordPerson", m_szRecordPerson),
};

}  // namespace

const CFLUrlForm CFLCUQueryInterrogationPersonInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUQueryInterrogationPersonInfoFields, 512, 512, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUQueryInterrogationPersonInfoDescriptor =
    CFLDescribe<CFLCUQueryInterrogationPersonInfoRequest, CFLCUQueryInterrogationPersonInfoResponse>();
