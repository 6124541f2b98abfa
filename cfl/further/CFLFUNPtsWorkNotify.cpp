#include "cfl/further/CFLFUNPtsWorkNotify.h"

namespace {

const CFLUrlField kPtsWorkFields[] = {
    CFL_URL_FIELD(CFLFUNPtsWorkNotifyRequest, "workNotify", m_nWorkNotify),
};

}  // namespace

const CFLUrlForm CFLFUNPtsWorkNotifyRequest::kForm =
    CFLMakeUrlForm(kPtsWorkFields, 4224, 4224, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLFUNPtsWorkNotifyDescriptor =
    CFLDescribe<CFLFUNPtsWorkNotifyRequest, CFLFUNPtsWorkNotifyResponse>();
