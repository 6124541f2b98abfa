#include "cfl/client/CFLPeccancyAlarm.h"

namespace {

const CFLUrlField kPeccancyFields[] = {
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "type", m_nType),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "id", m_szId),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "areaId", m_nAreaId),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "areaType", m_nAreaType),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "driverId", m_szDriverId),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "currentSpeed", m_nCurrentSpeed),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "message", m_szMessage),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "diffSpeed", m_nDiffSpeed),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "diffAlarmTime", m_nDiffAlarmTime),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "limitSpeed", m_nLimitSpeed),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "code", m_szCode),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "longitude", m_szLongitude),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "latidude", m_szLatitude),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "State", m_nState),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "chnId", m_nChnId),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "devName", m_szDevName),
    CFL_URL_FIELD(CFLPeccancyAlarmRequest, "AlarmID", m_szAlarmID),
};

}  // namespace

const CFLUrlForm CFLPeccancyAlarmRequest::kForm = CFLMakeUrlForm(kPeccancyFields, 4224, 4224);

const CFLPacketDescriptor CFLPeccancyAlarmDescriptor =
    CFLDescribe<CFLPeccancyAlarmRequest, CFLPeccancyAlarmResponse>();
