#include "cfl/server/CFLTimeSync.h"

namespace {

const CFLUrlField kTimeSyncFields[] = {
    CFL_URL_FIELD(CFLTimeSyncRequest, "year", m_nYear),
    CFL_URL_FIELD(CFLTimeSyncRequest, "month", m_nMonth),
    CFL_URL_FIELD(CFLTimeSyncRequest, "day", m_nDay),
    CFL_URL_FIELD(CFLTimeSyncRequest, "hour", m_nHour),
    CFL_URL_FIELD(CFLTimeSyncRequest, "minute", m_nMinute),
    CFL_URL_FIELD(CFLTimeSyncRequest, "second", m_nSecond),
    CFL_URL_FIELD(CFLTimeSyncRequest, "ntsserver", m_szNtsServer),
    CFL_URL_FIELD(CFLTimeSyncRequest, "useless", m_szUseless),
};

}  // namespace

const CFLUrlForm CFLTimeSyncRequest::kForm = CFLServerForm(kTimeSyncFields, 256, 256);

const CFLPacketDescriptor CFLTimeSyncDescriptor = CFLDescribe<CFLTimeSyncRequest, CFLTimeSyncResponse>();
