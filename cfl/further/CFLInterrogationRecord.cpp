#include "cfl/further/CFLInterrogationRecord.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUSaveInterrogationInfoRequestBody[] = {
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_Id", m_nId),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateSeq", m_nInterrogateSeq),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateStarttime", m_nInterrogateStarttime),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateEndtime", m_nInterrogateEndtime),
    CFL_URL_FIELD_F(CFLCUSaveInterrogationInfoRequest, "_len", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateRoomId", m_nInterrogateRoomId),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterroagionStatus", m_nInterroagionStatus),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_CaseID", m_szCaseID),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateType", m_szInterrogateType),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateAddress", m_szInterrogateAddress),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateName", m_szInterrogateName),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogateDep", m_szInterrogateDep),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_InterrogatePerson", m_szInterrogatePerson),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_NotePerson", m_szNotePerson),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_RecordPerson", m_szRecordPerson),
    CFL_URL_FIELD(CFLCUSaveInterrogationInfoRequest, "m_CDID", m_szCDID),
    CFL_URL_CUSTOM("_data", CFLHeapUrlBody::WriteData<CFLCUSaveInterrogationInfoRequest>,
                   CFLHeapUrlBody::ReadData<CFLCUSaveInterrogationInfoRequest>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

const CFLUrlField kCFLCUSaveAllInterrogationInfoRequestExBody[] = {
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_code", m_szCaseCode),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_year", m_szCaseYear),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "court_name", m_szCourtName),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "trial_word_id", m_nTrialWordId),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_number", m_szCaseNumber),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "trail_seq", m_nTrailSeq),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_type", m_szCaseType),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_type_code", m_szCaseTypeCode),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_dep", m_szCaseDep),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_dep_code", m_szCaseDepCode),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "resister_time", m_szResisterTime),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "main_judge", m_szMainJudge),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_reason", m_szCaseReason),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_reason_code", m_szCaseReasonCode),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "reason_memo", m_szReasonMemo),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "master", m_szMaster),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "master_lawyer", m_szMasterLawyer),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_suspect", m_szCaseSuspect),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "suspect_lawyer", m_szSuspectLawyer),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_memo", m_szCaseMemo),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "case_accusation_code", m_szCaseAccusationCode),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "device_code", m_szDeviceCode),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "room_id", m_nRoomId),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "trial_start_time", m_nTrialStartTime),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "trial_end_time", m_nTrialEndTime),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "trial_status", m_nTrialStatus),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "trial_pattern", m_nTrialPattern),
    CFL_URL_FIELD(CFLCUSaveAllInterrogationInfoRequestEx, "trial_type", m_nTrialType),
    CFL_URL_FIELD_F(CFLCUSaveAllInterrogationInfoRequestEx, "_len", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("_data", CFLHeapUrlBody::WriteData<CFLCUSaveAllInterrogationInfoRequestEx>,
                   CFLHeapUrlBody::ReadData<CFLCUSaveAllInterrogationInfoRequestEx>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

const CFLUrlField kCFLCUCommonSentenceRequestBody[] = {
    CFL_URL_FIELD(CFLCUCommonSentenceRequest, "m_userId", m_szUserId),
    CFL_URL_FIELD(CFLCUCommonSentenceRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD_F(CFLCUCommonSentenceRequest, "_len", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("_data", CFLHeapUrlBody::WriteData<CFLCUCommonSentenceRequest>,
                   CFLHeapUrlBody::ReadData<CFLCUCommonSentenceRequest>, CFL_URL_WHOLE | CFL_URL_SIZED),
};

const CFLUrlField kCFLCUCommonSentenceResponseBody[] = {
    CFL_URL_FIELD(CFLCUCommonSentenceResponse, "m_userId", m_szUserId),
    CFL_URL_FIELD_F(CFLCUCommonSentenceResponse, "_len", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("_data", CFLHeapUrlBody::WriteData<CFLCUCommonSentenceResponse>,
                   CFLHeapUrlBody::ReadData<CFLCUCommonSentenceResponse>, CFL_URL_WHOLE | CFL_URL_SIZED),
};

const CFLUrlField kCFLCUNoteTemplateRequestBody[] = {
    CFL_URL_FIELD(CFLCUNoteTemplateRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUNoteTemplateRequest, "dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUNoteTemplateRequest, "m_templateType", m_szTemplateType),
    CFL_URL_FIELD(CFLCUNoteTemplateRequest, "m_templateName", m_szTemplateName),
    CFL_URL_FIELD_F(CFLCUNoteTemplateRequest, "elecNoteLen", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("elecNote", CFLHeapUrlBody::WriteData<CFLCUNoteTemplateRequest>,
                   CFLHeapUrlBody::ReadData<CFLCUNoteTemplateRequest>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

const CFLUrlField kNoteTemplateAnswer[] = {
    CFL_URL_FIELD(CFLCUNoteTemplateResponse, "m_templateType", m_szTemplateType),
    CFL_URL_FIELD(CFLCUNoteTemplateResponse, "m_templateName", m_szTemplateName),
};

}  // namespace

const CFLUrlForm CFLCUSaveInterrogationInfoRequest::kBodyForm =
    CFLMakeUrlForm(kCFLCUSaveInterrogationInfoRequestBody, 1024, 1024);
const CFLPacketDescriptor CFLCUSaveInterrogationInfoDescriptor =
    CFLDescribe<CFLCUSaveInterrogationInfoRequest, CFLCUSaveInterrogationInfoResponse>();
const CFLUrlForm CFLCUSaveAllInterrogationInfoRequestEx::kBodyForm =
    CFLMakeUrlForm(kCFLCUSaveAllInterrogationInfoRequestExBody, 1024, 1024);
const CFLPacketDescriptor CFLCUSaveAllInterrogationInfoExDescriptor =
    CFLDescribe<CFLCUSaveAllInterrogationInfoRequestEx, CFLCUSaveAllInterrogationInfoResponseEx>();
const CFLUrlForm CFLCUCommonSentenceRequest::kBodyForm =
    CFLMakeUrlForm(kCFLCUCommonSentenceRequestBody, 1024, 1024);
const CFLUrlForm CFLCUCommonSentenceResponse::kBodyForm =
    CFLMakeUrlForm(kCFLCUCommonSentenceResponseBody, 1024, 1024);
const CFLPacketDescriptor CFLCUCommonSentenceDescriptor =
    CFLDescribe<CFLCUCommonSentenceRequest, CFLCUCommonSentenceResponse>();
const CFLUrlForm CFLCUNoteTemplateRequest::kBodyForm =
    CFLMakeUrlForm(kCFLCUNoteTemplateRequestBody, 1024, 1024);
const CFLUrlForm CFLCUNoteTemplateResponse::kForm = CFLMakeUrlForm(kNoteTemplateAnswer, 0, 1024);
const CFLPacketDescriptor CFLCUNoteTemplateDescriptor =
    CFLDescribe<CFLCUNoteTemplateRequest, CFLCUNoteTemplateResponse>();
