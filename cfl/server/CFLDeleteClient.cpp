#include "cfl/server/CFLDeleteClient.h"

namespace {

const CFLUrlField kDeleteClientFields[] = {
    CFL_URL_FIELD(CFLDeleteClientRequest, "clientSessionId", m_nClientSessionId),
    CFL_URL_FIELD(CFLDeleteClientRequest, "useless", m_szUseless),
};

}  // namespace

const CFLUrlForm CFLDeleteClientRequest::kForm = CFLServerForm(kDeleteClientFields, 128, 128);

const CFLPacketDescriptor CFLDeleteClientDescriptor =
    CFLDescribe<CFLDeleteClientRequest, CFLDeleteClientResponse>();
