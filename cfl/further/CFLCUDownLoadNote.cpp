#include "cfl/further/CFLCUDownLoadNote.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUDownLoadNoteFields[] = {
    CFL_URL_FIELD(CFLCUDownLoadNoteRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUDownLoadNoteRequest, "m_trialSeq", m_nTrialSeq),
    CFL_URL_FIELD(CFLCUDownLoadNoteRequest, "m_caseID", m_szCaseID),
    CFL_URL_FIELD(CFLCUDownLoadNoteRequest, "m_CaseDepartment", m_szCaseDepartment),
};

}  // namespace

const CFLUrlForm CFLCUDownLoadNoteRequest::kForm = CFLMakeUrlForm(kCFLCUDownLoadNoteFields, 256, 256);

const CFLPacketDescriptor CFLCUDownLoadNoteDescriptor =
    CFLDescribe<CFLCUDownLoadNoteRequest, CFLCUDownLoadNoteResponse>();
