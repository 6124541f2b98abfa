#include "cfl/server/CFLSyncTime.h"

namespace {

const CFLUrlField kSyncTimeFields[] = {
    CFL_URL_FIELD(CFLSyncTimeRequest, "ip", m_szIp),
    CFL_URL_FIELD(CFLSyncTimeRequest, "level", m_nLevel),
    CFL_URL_FIELD(CFLSyncTimeRequest, "step", m_nStep),
    CFL_URL_FIELD(CFLSyncTimeRequest, "time", m_nTime),
    CFL_URL_FIELD(CFLSyncTimeRequest, "_devId", m_szDevId),
};

const CFLXmlField kSyncTimeAnswer[] = {
    CFL_XML_FIELD_F(CFLSyncTimeResponse, "step", m_nStep, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLSyncTimeResponse, "_devId", m_szDevId),
};

}  // namespace

const CFLUrlForm CFLSyncTimeRequest::kForm = CFLServerForm(kSyncTimeFields, 384, 384);
const CFLXmlForm CFLSyncTimeResponse::kForm = CFLMakeXmlForm(kSyncTimeAnswer);

const CFLPacketDescriptor CFLSyncTimeDescriptor = CFLDescribe<CFLSyncTimeRequest, CFLSyncTimeResponse>();
