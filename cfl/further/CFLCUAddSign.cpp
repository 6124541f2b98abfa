#include "cfl/further/CFLCUAddSign.h"

#include <cstring>

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUAddSignFields[] = {
    CFL_URL_FIELD(CFLCUAddSignRequest, "_deviceId", m_szDeviceId),
};

}  // namespace

const CFLUrlForm CFLCUAddSignRequest::kForm = CFLMakeUrlForm(kCFLCUAddSignFields, 4224, 4224);

const CFLPacketDescriptor CFLCUAddSignDescriptor = CFLDescribe<CFLCUAddSignRequest, CFLCUAddSignResponse>();
