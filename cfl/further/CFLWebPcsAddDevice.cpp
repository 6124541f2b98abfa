#include "cfl/further/CFLWebPcsAddDevice.h"

namespace {

const CFLUrlField kCFLWebPcsAddDeviceFields[] = {
    CFL_URL_FIELD(CFLWebPcsAddDeviceRequest, "domainId", m_nDomainId),
    CFL_URL_FIELD(CFLWebPcsAddDeviceRequest, "sessionId", m_nSessionId),
    CFL_URL_FIELD(CFLWebPcsAddDeviceRequest, "orgCode", m_szOrgCode),
    CFL_URL_CUSTOM("xmlInfo", CFLHeapUrlBody::WriteData<CFLWebPcsAddDeviceRequest>,
                   CFLHeapUrlBody::ReadData<CFLWebPcsAddDeviceRequest>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLWebPcsAddDeviceRequest::kBodyForm = CFLMakeUrlForm(kCFLWebPcsAddDeviceFields, 4224, 4224);

const CFLPacketDescriptor CFLWebPcsAddDeviceDescriptor =
    CFLDescribe<CFLWebPcsAddDeviceRequest, CFLWebPcsAddDeviceResponse>();
