#include "cfl/further/CFLFUNRegDevComplete.h"

namespace {

const CFLUrlField kRegDevFields[] = {
    CFL_URL_FIELD(CFLFUNRegDevCompleteRequest, "complete", m_nComplete),
};

}  // namespace

const CFLUrlForm CFLFUNRegDevCompleteRequest::kForm =
    CFLMakeUrlForm(kRegDevFields, 4224, 4224, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLFUNRegDevCompleteDescriptor =
    CFLDescribe<CFLFUNRegDevCompleteRequest, CFLFUNRegDevCompleteResponse>();
