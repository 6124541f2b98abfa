#include "cfl/client/CFLCUPtz.h"

namespace {

const CFLUrlField kPtzFields[] = {
    CFL_URL_FIELD(CFLCUPtzRequest, "direct", m_nDirect),
    CFL_URL_FIELD(CFLCUPtzRequest, "stepX", m_nStepX),
    CFL_URL_FIELD(CFLCUPtzRequest, "stepY", m_nStepY),
    CFL_URL_FIELD(CFLCUPtzRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUPtzRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUPtzRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUPtzRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUPtzRequest, "stop", m_nStop),
    CFL_URL_FIELD(CFLCUPtzRequest, "sn", m_szSn),
};

}  // namespace

const CFLUrlForm CFLCUPtzRequest::kForm = CFLMakeUrlForm(kPtzFields, 128, 128);

const CFLPacketDescriptor CFLCUPtzDescriptor = CFLDescribe<CFLCUPtzRequest, CFLCUPtzResponse>();
