#include "cfl/further/CFLWebPcsDeleteDevice.h"

namespace {

const CFLUrlField kCFLWebPcsDeleteDeviceFields[] = {
    CFL_URL_FIELD(CFLWebPcsDeleteDeviceRequest, "domainId", m_nDomainId),
    CFL_URL_FIELD(CFLWebPcsDeleteDeviceRequest, "sessionId", m_nSessionId),
    CFL_URL_FIELD(CFLWebPcsDeleteDeviceRequest, "deviceCode", m_szDeviceCode),
};

}  // namespace

const CFLUrlForm CFLWebPcsDeleteDeviceRequest::kForm = CFLMakeUrlForm(kCFLWebPcsDeleteDeviceFields, 128, 128);

int32_t CFLWebPcsDeleteDeviceRequest::Encode()
{
    m_body[0] = '\0';
    m_nBodyLength = 0;
    if (WriteUrlFormBody(kForm, this) < 0)
        return -1;
    return CFLWebPcsRequest::Encode();
}

const CFLPacketDescriptor CFLWebPcsDeleteDeviceDescriptor =
    CFLDescribe<CFLWebPcsDeleteDeviceRequest, CFLWebPcsDeleteDeviceResponse>();
