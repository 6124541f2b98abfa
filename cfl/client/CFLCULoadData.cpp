#include "cfl/client/CFLCULoadData.h"

namespace {

const CFLUrlField kLoadDataFields[] = {
    CFL_URL_FIELD(CFLCULoadDataRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCULoadDataRequest, "filename", m_szFileName),
};

}  // namespace

const CFLUrlForm CFLCULoadDataRequest::kForm = CFLMakeUrlForm(kLoadDataFields, 384, 512);

const CFLPacketDescriptor CFLCULoadDataDescriptor =
    CFLDescribe<CFLCULoadDataRequest, CFLCULoadDataResponse>();
