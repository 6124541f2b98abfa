#include "cfl/server/CFLDeleteDMSClient.h"

namespace {

const CFLUrlField kDeleteDMSClientFields[] = {
    CFL_URL_FIELD(CFLDeleteDMSClientRequest, "session", m_nSessionValue),
    CFL_URL_FIELD(CFLDeleteDMSClientRequest, "clientid", m_nClientId),
};

}  // namespace

const CFLUrlForm CFLDeleteDMSClientRequest::kForm = CFLServerForm(kDeleteDMSClientFields, 128, 128);

const CFLPacketDescriptor CFLDeleteDMSClientDescriptor =
    CFLDescribe<CFLDeleteDMSClientRequest, CFLDeleteDMSClientResponse>();
