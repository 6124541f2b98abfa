#include "cfl/further/CFLCUControlDisk.h"

#include <cstring>

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUControlDiskFields[] = {
    CFL_URL_FIELD(CFLCUControlDiskRequest, "_deviceId", m_szDeviceId),
    CFL_URL_FIELD(CFLCUControlDiskRequest, "_diskId", m_nDiskId),
    CFL_URL_FIELD(CFLCUControlDiskRequest, "_cmd", m_nCmd),
};

}  // namespace

const CFLUrlForm CFLCUControlDiskRequest::kForm = CFLMakeUrlForm(kCFLCUControlDiskFields, 128, 128);

const CFLPacketDescriptor CFLCUControlDiskDescriptor =
    CFLDescribe<CFLCUControlDiskRequest, CFLCUControlDiskResponse>();
