#include "cfl/further/CFLTrafficFlow.h"

namespace {

const CFLUrlField kTrafficFlowFields[] = {
    CFL_URL_FIELD(CFLTrafficFlowRequest, "channelid", m_szChannelId),
    CFL_URL_FIELD(CFLTrafficFlowRequest, "direct", m_szDirect),
    CFL_URL_FIELD(CFLTrafficFlowRequest, "interval", m_nInterval),
    CFL_URL_FIELD(CFLTrafficFlowRequest, "time", m_nTime),
    CFL_URL_FIELD(CFLTrafficFlowRequest, "type", m_nType),
};

}  // namespace

const CFLUrlForm CFLTrafficFlowRequest::kForm = CFLMakeUrlForm(kTrafficFlowFields, 4224, 5128);

const CFLPacketDescriptor CFLTrafficFlowDescriptor =
    CFLDescribe<CFLTrafficFlowRequest, CFLTrafficFlowResponse>();
