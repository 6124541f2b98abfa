#include "cfl/client/CFLCUGetDeviceInfo.h"

namespace {

const CFLUrlField kDeviceInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetDeviceInfoRequest, "id", m_szId),
};

}  // namespace

const CFLUrlForm CFLCUGetDeviceInfoRequest::kForm = CFLMakeUrlForm(kDeviceInfoFields, 256, 128);

const CFLPacketDescriptor CFLCUGetDeviceInfoDescriptor =
    CFLDescribe<CFLCUGetDeviceInfoRequest, CFLCUGetDeviceInfoResponse>();
