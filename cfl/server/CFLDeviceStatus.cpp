#include "cfl/server/CFLDeviceStatus.h"

#include <cstring>

namespace {

const CFLUrlField kDeviceStatusFields[] = {
    CFL_URL_FIELD(CFLDeviceStatusRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLDeviceStatusRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLDeviceStatusRequest, "id", m_szDevId),
    CFL_URL_FIELD(CFLDeviceStatusRequest, "sn", m_szSn),
};

}  // namespace

const CFLUrlForm CFLDeviceStatusRequest::kForm = CFLServerForm(kDeviceStatusFields, 128, 128);

int32_t CFLDeviceStatusRequest::Encode()
{
    memset(m_body, 0, sizeof(m_body));
    m_nBodyLength = 0;
    return CFLUrlFormRequest<CFLDeviceStatusRequest>::Encode();
}

const CFLPacketDescriptor CFLDeviceStatusDescriptor =
    CFLDescribe<CFLDeviceStatusRequest, CFLDeviceStatusResponse>();
