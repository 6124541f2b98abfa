#include "cfl/further/CFLCUMfAlarm.h"

namespace {

const CFLUrlField kCFLCUMfAlarmFields[] = {
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "channelno", m_nChannelno),
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "devtype", m_nDevtype),
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "mfAlarmMsg1", m_nMfAlarmMsg1),
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "mfAlarmMsg2", m_nMfAlarmMsg2),
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "omtype", m_nOmtype),
    CFL_URL_FIELD(CFLCUMfAlarmRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLCUMfAlarmRequest::kForm = CFLMakeUrlForm(kCFLCUMfAlarmFields, 4224, 4224);

const CFLPacketDescriptor CFLCUMfAlarmDescriptor = CFLDescribe<CFLCUMfAlarmRequest, CFLCUMfAlarmResponse>();
