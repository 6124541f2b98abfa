#include "cfl/server/CFLLoginFunServer.h"

namespace {

const CFLXmlField kLoginFunServerAnswer[] = {
    CFL_XML_FIELD_F(CFLLoginFunServerResponse, "sessionkey", m_nSessionKey, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLLoginFunServerResponse, "heartbeat", m_nHeartbeat, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLLoginFunServerResponse, "useless", m_szUseless),
};

}  // namespace

const CFLXmlForm CFLLoginFunServerResponse::kForm = CFLMakeXmlForm(kLoginFunServerAnswer);

const CFLPacketDescriptor CFLLoginFunServerDescriptor =
    CFLDescribe<CFLLoginFunServerRequest, CFLLoginFunServerResponse>();
