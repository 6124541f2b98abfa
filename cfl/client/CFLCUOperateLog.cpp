#include "cfl/client/CFLCUOperateLog.h"

namespace {

const CFLUrlField kOperateLogFields[] = {
    CFL_URL_FIELD(CFLCUOperateLogRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUOperateLogRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUOperateLogRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUOperateLogRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUOperateLogRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLCUOperateLogRequest::kForm = CFLMakeUrlForm(kOperateLogFields, 1152, 1152);

const CFLPacketDescriptor CFLCUOperateLogDescriptor =
    CFLDescribe<CFLCUOperateLogRequest, CFLCUOperateLogResponse>();
