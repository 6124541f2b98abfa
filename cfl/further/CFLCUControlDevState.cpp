#include "cfl/further/CFLCUControlDevState.h"

#include <cstring>

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUControlDevStateFields[] = {
    CFL_URL_FIELD(CFLCUControlDevStateRequest, "_deviceId", m_szDeviceId),
    CFL_URL_FIELD(CFLCUControlDevStateRequest, "_control", m_nControl),
};

}  // namespace

const CFLUrlForm CFLCUControlDevStateRequest::kForm = CFLMakeUrlForm(kCFLCUControlDevStateFields, 128, 128);

const CFLPacketDescriptor CFLCUControlDevStateDescriptor =
    CFLDescribe<CFLCUControlDevStateRequest, CFLCUControlDevStateResponse>();
