#include "cfl/further/CFLCUQueryInterrogationCaseInfo.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUQueryInterrogationCaseInfoFields[] = {
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_CaseID", m_szCaseID),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_CaseName", m_szCaseName),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_CaseReason", m_szCaseReason),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_CaseDepartment", m_szCaseDepartment),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_CaseUnderTaker", m_szCaseUnderTaker),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_PersonName", m_szPersonName),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_InterrogateType", m_szInterrogateType),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_InterrogateAddr", m_szInterrogateAddr),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_InterrogateName", m_szInterrogateName),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_InterrogateDept", m_szInterrogateDept),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_InterrogatePerson", m_szInterrogatePerson),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_InterrogateStartTime", m_nInterrogateStartTime),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_InterrogateEndTime", m_nInterrogateEndTime),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_CaseSeq", m_nCaseSeq),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_CaseReferPerson", m_szCaseReferPerson),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_CaseRemark", m_szCaseRemark),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_CaseRecordName", m_szCaseRecordName),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_CDID", m_szCDID),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_RecordPerson", m_szRecordPerson),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_DevID", m_szDevID),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_caseChargeCode", m_szCaseChargeCode),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_trialType", m_nTrialType),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_guid", m_szGuid),
    CFL_URL_FIELD(CFLCUQueryInterrogationCaseInfoRequest, "m_channelNum", m_nChannelNum),
};

}  // namespace

const CFLUrlForm CFLCUQueryInterrogationCaseInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUQueryInterrogationCaseInfoFields, 512, 512);

const CFLPacketDescriptor CFLCUQueryInterrogationCaseInfoDescriptor =
    CFLDescribe<CFLCUQueryInterrogationCaseInfoRequest, CFLCUQueryInterrogationCaseInfoResponse>();
