#include "cfl/further/CFLCUDeleteSchemeInfo.h"

namespace {

const CFLUrlField kDeleteSchemeFields[] = {
    CFL_URL_FIELD(CFLCUDeleteSchemeInfoRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUDeleteSchemeInfoRequest, "Param", m_nParam),
};

}  // namespace

const CFLUrlForm CFLCUDeleteSchemeInfoRequest::kForm = CFLMakeUrlForm(kDeleteSchemeFields, 4224, 4224);

const CFLPacketDescriptor CFLCUDeleteSchemeInfoDescriptor =
    CFLDescribe<CFLCUDeleteSchemeInfoRequest, CFLCUDeleteSchemeInfoResponse>();
