#include "cfl/further/CFLCUQueryInterrogationPersonInfoEx.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUQueryInterrogationPersonInfoExFields[] = {
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "trial_start_time", m_nTrialStartTime),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "trial_end_time", m_nTrialEndTime),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "case_number", m_szCaseNumber),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "trail_seq", m_nTrailSeq),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "unique", m_nUnique),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "case_dep", m_szCaseDep),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "main_judge", m_szMainJudge),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "case_type", m_szCaseType),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "resister_time", m_szResisterTime),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "master", m_szMaster),
    CFL_URL_FIELD(CFLCUQueryInterrogationPersonInfoRequestEx, "case_suspect", m_szCaseSuspect),
};

}  // namespace

const CFLUrlForm CFLCUQueryInterrogationPersonInfoRequestEx::kForm =
    CFLMakeUrlForm(kCFLCUQueryInterrogationPersonInfoExFields, 512, 512);

const CFLPacketDescriptor CFLCUQueryInterrogationPersonInfoExDescriptor =
    CFLDescribe<CFLCUQueryInterrogationPersonInfoRequestEx, CFLCUQueryInterrogationPersonInfoResponseEx>();
