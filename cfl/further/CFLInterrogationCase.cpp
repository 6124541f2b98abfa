#include "cfl/further/CFLInterrogationCase.h"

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

const CFLUrlField kCFLCUSaveInterrogationPersonInfoFields[] = {
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_Id", m_nId),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_Age", m_nAge),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_Sex", m_nSex),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_CaseID", m_szCaseID),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_Name", m_szName),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_Type", m_szType),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialSeq", m_nTrialSeq),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjIDCard", m_szTrialObjIDCard),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjNation", m_szTrialObjNation),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjBirthDay", m_szTrialObjBirthDay),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjAddr", m_szTrialObjAddr),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjWorkUnits", m_szTrialObjWorkUnits),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjTelephone", m_szTrialObjTelephone),
};

const CFLUrlField kCFLCUQueryInterrogationPersonInfoExFields[] = {
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "trial_start_time", m_nTrialStartTime),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "trial_end_time", m_nTrialEndTime),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "case_number", m_szCaseNumber),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "trail_seq", m_nTrailSeq),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "unique", m_nUnique),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "case_dep", m_szCaseDep),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "main_judge", m_szMainJudge),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "case_type", m_szCaseType),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "resister_time", m_szResisterTime),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "master", m_szMaster),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoExRequest, "case_suspect", m_szCaseSuspect),
};

}  // namespace

const CFLUrlForm CFLCUQueryInterrogationCaseInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUQueryInterrogationCaseInfoFields, 512, 512);
const CFLPacketDescriptor CFLCUQueryInterrogationCaseInfoDescriptor =
    CFLDescribe<CFLCUQueryInterrogationCaseInfoRequest, CFLCUQueryInterrogationCaseInfoResponse>();
const CFLUrlForm CFLCUQueryInterrogationPersonInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUQueryInterrogationPersonInfoFields, 512, 512, CFL_FORM_AMP_AFTER_LAST);
const CFLPacketDescriptor CFLCUQueryInterrogationPersonInfoDescriptor =
    CFLDescribe<CFLCUQueryInterrogationPersonInfoRequest, CFLCUQueryInterrogationPersonInfoResponse>();
const CFLUrlForm CFLCUSaveInterrogationCaseInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUSaveInterrogationCaseInfoFields, 512, 512, CFL_FORM_AMP_AFTER_LAST);
const CFLPacketDescriptor CFLCUSaveInterrogationCaseInfoDescriptor =
    CFLDescribe<CFLCUSaveInterrogationCaseInfoRequest, CFLCUSaveInterrogationCaseInfoResponse>();
const CFLUrlForm CFLCUSaveInterrogationPersonInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUSaveInterrogationPersonInfoFields, 512, 512, CFL_FORM_AMP_AFTER_LAST);
const CFLPacketDescriptor CFLCUSaveInterrogationPersonInfoDescriptor =
    CFLDescribe<CFLCUSaveInterrogationPersonInfoRequest, CFLCUSaveInterrogationPersonInfoResponse>();
const CFLUrlForm CFLCUQueryInterrogationPersonInfoExRequest::kForm =
    CFLMakeUrlForm(kCFLCUQueryInterrogationPersonInfoExFields, 512, 512);
const CFLPacketDescriptor CFLCUQueryInterrogationPersonInfoExDescriptor =
    CFLDescribe<CFLCUQueryInterrogationPersonInfoExRequest, CFLCUQueryInterrogationPersonInfoResponseEx>();
