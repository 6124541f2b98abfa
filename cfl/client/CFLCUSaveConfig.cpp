#include "cfl/client/CFLCUSaveConfig.h"

namespace {

const CFLUrlField kSaveConfigFields[] = {
    CFL_URL_FIELD(CFLCUSaveConfigRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUSaveConfigRequest, "config", m_szConfig),
};

}  // namespace

const CFLUrlForm CFLCUSaveConfigRequest::kForm = CFLMakeUrlForm(kSaveConfigFields, 1152, 1152);

const CFLPacketDescriptor CFLCUSaveConfigDescriptor =
    CFLDescribe<CFLCUSaveConfigRequest, CFLCUSaveConfigResponse>();
