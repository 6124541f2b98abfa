#include "cfl/further/CFLDeletePbnDevice.h"

namespace {

const CFLUrlField kDeletePbnFields[] = {
    CFL_URL_FIELD(CFLDeletePbnDeviceRequest, "id", m_nId),
};

}  // namespace

const CFLUrlForm CFLDeletePbnDeviceRequest::kForm = CFLMakeUrlForm(kDeletePbnFields, 128, 128);

const CFLPacketDescriptor CFLDeletePbnDeviceDescriptor =
    CFLDescribe<CFLDeletePbnDeviceRequest, CFLDeletePbnDeviceResponse>();
