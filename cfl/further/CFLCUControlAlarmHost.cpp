#include "cfl/further/CFLCUControlAlarmHost.h"

namespace {

const CFLUrlField kCUControlAlarmHostFields[] = {
    CFL_URL_FIELD_F(CFLCUControlAlarmHostRequest, "deviceId", m_szDeviceId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUControlAlarmHostRequest, "channel", m_nChannel, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUControlAlarmHostRequest, "controlType", m_nControlType,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUControlAlarmHostRequest::kForm =
    CFLMakeUrlForm(kCUControlAlarmHostFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUControlAlarmHostDescriptor =
    CFLDescribe<CFLCUControlAlarmHostRequest, CFLCUControlAlarmHostResponse>();
