#include "cfl/client/CFLCUOSDAlarm.h"

namespace {

const CFLUrlField kOsdFields[] = {
    CFL_URL_FIELD(CFLCUOSDAlarmRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUOSDAlarmRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUOSDAlarmRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLCUOSDAlarmRequest::kForm = CFLMakeUrlForm(kOsdFields, 4224, 4224);

const CFLPacketDescriptor CFLCUOSDAlarmDescriptor =
    CFLDescribe<CFLCUOSDAlarmRequest, CFLCUOSDAlarmResponse>();
