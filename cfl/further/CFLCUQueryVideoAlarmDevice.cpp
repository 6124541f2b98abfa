#include "cfl/further/CFLCUQueryVideoAlarmDevice.h"

namespace {

const CFLUrlField kCUQueryVideoAlarmDeviceFields[] = {
    CFL_URL_FIELD_F(CFLCUQueryVideoAlarmDeviceRequest, "id", m_szId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryVideoAlarmDeviceRequest, "deviceId", m_szDeviceId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryVideoAlarmDeviceRequest, "userId", m_nUserId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUQueryVideoAlarmDeviceRequest::kForm =
    CFLMakeUrlForm(kCUQueryVideoAlarmDeviceFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUQueryVideoAlarmDeviceDescriptor =
    CFLDescribe<CFLCUQueryVideoAlarmDeviceRequest, CFLCUQueryVideoAlarmDeviceResponse>();
