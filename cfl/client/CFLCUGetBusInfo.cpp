#include "cfl/client/CFLCUGetBusInfo.h"

namespace {

const CFLUrlField kBusInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetBusInfoRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUGetBusInfoRequest, "devid", m_szDevId),
};

}  // namespace

const CFLUrlForm CFLCUGetBusInfoRequest::kForm = CFLMakeUrlForm(kBusInfoFields, 384, 384);

const CFLPacketDescriptor CFLCUGetBusInfoDescriptor =
    CFLDescribe<CFLCUGetBusInfoRequest, CFLCUGetBusInfoResponse>();
