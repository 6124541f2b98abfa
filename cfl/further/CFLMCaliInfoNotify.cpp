#include "cfl/further/CFLMCaliInfoNotify.h"

namespace {

const CFLHelperField kCaliNotifyFields[] = {
    CFL_HELPER_FIELD(CFLMCaliInfoNotifyRequest, "_filename", m_szFilename),
};

}  // namespace

const CFLHelperForm CFLMCaliInfoNotifyRequest::kForm = CFLMakeHelperForm(kCaliNotifyFields);

const CFLPacketDescriptor CFLMCaliInfoNotifyDescriptor =
    CFLDescribe<CFLMCaliInfoNotifyRequest, CFLMCaliInfoNotifyResponse>();
