#include "cfl/further/CFLCUQueryInterrogationPersonInfoEx.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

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

const CFLUrlForm CFLCUQueryInterrogationPersonInfoExRequest::kForm =
    CFLMakeUrlForm(kCFLCUQueryInterrogationPersonInfoExFields, 512, 512);

const CFLPacketDescriptor CFLCUQueryInterrogationPersonInfoExDescriptor =
    CFLDescribe<CFLCUQueryInterrogationPersonInfoExRequest, CFLCUQueryInterrogationPersonInfoResponseEx>();
