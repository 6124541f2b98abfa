#include "cfl/further/CFLCUSaveAllInterrogationInfoEx.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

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

}  // namespace

const CFLUrlForm CFLCUSaveAllInterrogationInfoRequestEx::kBodyForm =
    CFLMakeUrlForm(kCFLCUSaveAllInterrogationInfoRequestExBody, 1024, 1024);

const CFLPacketDescriptor CFLCUSaveAllInterrogationInfoExDescriptor =
    CFLDescribe<CFLCUSaveAllInterrogationInfoRequestEx, CFLCUSaveAllInterrogationInfoResponseEx>();
