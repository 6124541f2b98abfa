#include "cfl/client/CFLCUPtzNotify.h"

namespace {

const CFLUrlField kNotifyFields[] = {
    CFL_URL_FIELD_F(CFLCUPtzNotifyRequest, "msgtype", m_nMsgType, CFL_URL_ZERO_IF_ABSENT),
    CFL_URL_FIELD(CFLCUPtzNotifyRequest, "level", m_nLevel),
    CFL_URL_FIELD(CFLCUPtzNotifyRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUPtzNotifyRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUPtzNotifyRequest, "clientname", m_szClientName),
};

}  // namespace

const CFLUrlForm CFLCUPtzNotifyRequest::kForm = CFLMakeUrlForm(kNotifyFields, 128, 128);

const CFLPacketDescriptor CFLCUPtzNotifyDescriptor =
    CFLDescribe<CFLCUPtzNotifyRequest, CFLCUPtzNotifyResponse>();
