#include "cfl/server/CFLCUConIntelliTracler.h"

namespace {

const CFLUrlField kCUConIntelliTraclerFields[] = {
    CFL_URL_FIELD(CFLCUConIntelliTraclerRequest, "id", m_szDevId),
    CFL_URL_FIELD(CFLCUConIntelliTraclerRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUConIntelliTraclerRequest, "object", m_nObject),
    CFL_URL_FIELD(CFLCUConIntelliTraclerRequest, "left", m_nLeft),
    CFL_URL_FIELD(CFLCUConIntelliTraclerRequest, "top", m_nTop),
    CFL_URL_FIELD(CFLCUConIntelliTraclerRequest, "right", m_nRight),
    CFL_URL_FIELD(CFLCUConIntelliTraclerRequest, "bottom", m_nBottom),
};

}  // namespace

const CFLUrlForm CFLCUConIntelliTraclerRequest::kForm = CFLServerForm(kCUConIntelliTraclerFields, 4224, 4224);

const CFLPacketDescriptor CFLCUConIntelliTraclerDescriptor =
    CFLDescribe<CFLCUConIntelliTraclerRequest, CFLCUConIntelliTraclerResponse>();
