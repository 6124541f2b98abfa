/*
 * Builds the one-row form of the completion notice and the descriptor that the catalogue copies.
 */
#include "cfl/further/CFLFUNSurveyComplete.h"

namespace {

const CFLUrlField kCFLFUNSurveyCompleteFields[] = {
    CFL_URL_FIELD(CFLFUNSurveyCompleteRequest, "surComplete", m_nSurComplete),
};

}  // namespace

// The extra flag asks for the "&" after the last pair; with a single row, that is right after
// "surComplete".
const CFLUrlForm CFLFUNSurveyCompleteRequest::kForm =
    CFLMakeUrlForm(kCFLFUNSurveyCompleteFields, 4224, 4224, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLFUNSurveyCompleteDescriptor =
    CFLDescribe<CFLFUNSurveyCompleteRequest, CFLFUNSurveyCompleteResponse>();
