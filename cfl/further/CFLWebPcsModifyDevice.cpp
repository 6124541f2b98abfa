#include "cfl/further/CFLWebPcsModifyDevice.h"

namespace {

const CFLUrlField kCFLWebPcsModifyDeviceFields[] = {
    CFL_URL_FIELD(CFLWebPcsModifyDeviceRequest, "domainId", m_nDomainId),
    CFL_URL_FIELD(CFLWebPcsModifyDeviceRequest, "sessionId", m_nSessionId),
    CFL_URL_FIELD(CFLWebPcsModifyDeviceRequest, "orgCode", m_szOrgCode),
    CFL_URL_CUSTOM("xmlInfo", CFLHeapUrlBody::WriteData<CFLWebPcsModifyDeviceRequest>,
                   CFLHeapUrlBody::ReadData<CFLWebPcsModifyDeviceRequest>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLWebPcsModifyDeviceRequest::kBodyForm =
    CFLMakeUrlForm(kCFLWebPcsModifyDeviceFields, 4224, 4224);

const CFLPacketDescriptor CFLWebPcsModifyDeviceDescriptor =
    CFLDescribe<CFLWebPcsModifyDeviceRequest, CFLWebPcsModifyDeviceResponse>();
