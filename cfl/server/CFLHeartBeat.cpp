#include "cfl/server/CFLHeartBeat.h"

namespace {

const CFLUrlField kHeartBeatFields[] = {
    CFL_URL_FIELD(CFLHeartBeatRequest, "expires", m_nExpires),
    CFL_URL_FIELD(CFLHeartBeatRequest, "capability", m_nCapability),
    CFL_URL_FIELD(CFLHeartBeatRequest, "session", m_nSessionValue),
    CFL_URL_FIELD(CFLHeartBeatRequest, "count", m_nCount),
};

const CFLXmlField kHeartBeatAnswer[] = {
    CFL_XML_FIELD_F(CFLHeartBeatResponse, "expires", m_nExpires, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLHeartBeatResponse, "time", m_nTime, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLHeartBeatResponse, "useless", m_szUseless),
};

}  // namespace

const CFLUrlForm CFLHeartBeatRequest::kForm = CFLServerForm(kHeartBeatFields, 128, 128);
const CFLXmlForm CFLHeartBeatResponse::kForm = CFLMakeXmlForm(kHeartBeatAnswer);

const CFLPacketDescriptor CFLHeartBeatDescriptor = CFLDescribe<CFLHeartBeatRequest, CFLHeartBeatResponse>();
