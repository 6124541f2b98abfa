#include "cfl/client/CFLNotifyServerInfoChange.h"

namespace {

const CFLUrlField kNotifyServerInfoChangeFields[] = {
    CFL_URL_FIELD(CFLNotifyServerInfoChangeRequest, "Type", m_nType),
};

}  // namespace

const CFLUrlForm CFLNotifyServerInfoChangeRequest::kForm = CFLMakeUrlForm(kNotifyServerInfoChangeFields);

const CFLPacketDescriptor CFLNotifyServerInfoChangeDescriptor =
    CFLDescribe<CFLNotifyServerInfoChangeRequest, CFLNotifyServerInfoChangeResponse>();
