#include "cfl/client/CFLCUTimePlay.h"

namespace {

const CFLUrlField kTimePlayFields[] = {
    CFL_URL_FIELD(CFLCUTimePlayRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUTimePlayRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLCUTimePlayRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUTimePlayRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUTimePlayRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD(CFLCUTimePlayRequest, "recordType", m_nRecordType),
    CFL_URL_FIELD(CFLCUTimePlayRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUTimePlayRequest, "nvrId", m_szNvrId),
};

}  // namespace

const CFLUrlForm CFLCUTimePlayRequest::kForm = CFLMakeUrlForm(kTimePlayFields, 256, 256);

const CFLPacketDescriptor CFLCUTimePlayDescriptor =
    CFLDescribe<CFLCUTimePlayRequest, CFLCUTimePlayResponse>();
