#include "cfl/server/CFLStartSnapTask.h"

namespace {

const CFLUrlField kStartSnapTaskFields[] = {
    CFL_URL_FIELD(CFLStartSnapTaskRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLStartSnapTaskRequest, "snapStorePath", m_szSnapStorePath),
    CFL_URL_FIELD(CFLStartSnapTaskRequest, "reserved", m_nReserved),
    CFL_URL_FIELD(CFLStartSnapTaskRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLStartSnapTaskRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLStartSnapTaskRequest, "interval", m_nInterval),
    CFL_URL_FIELD(CFLStartSnapTaskRequest, "snapPixel", m_nSnapPixel),
};

}  // namespace

const CFLUrlForm CFLStartSnapTaskRequest::kForm = CFLServerForm(kStartSnapTaskFields, 192, 1024);

const CFLPacketDescriptor CFLStartSnapTaskDescriptor =
    CFLDescribe<CFLStartSnapTaskRequest, CFLStartSnapTaskResponse>();
