#include "cfl/server/CFLMessageSubscribe.h"

namespace {

const CFLUrlField kMessageSubscribeFields[] = {
    CFL_URL_FIELD(CFLMessageSubscribeRequest, "type", m_nType),
    CFL_URL_FIELD(CFLMessageSubscribeRequest, "port", m_nPort),
    CFL_URL_FIELD(CFLMessageSubscribeRequest, "ip", m_szIp),
    CFL_URL_FIELD(CFLMessageSubscribeRequest, "useless", m_szUseless),
};

}  // namespace

const CFLUrlForm CFLMessageSubscribeRequest::kForm = CFLServerForm(kMessageSubscribeFields, 128, 128);

const CFLPacketDescriptor CFLMessageSubscribeDescriptor =
    CFLDescribe<CFLMessageSubscribeRequest, CFLMessageSubscribeResponse>();
