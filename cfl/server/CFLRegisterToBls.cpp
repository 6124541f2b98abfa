#include "cfl/server/CFLRegisterToBls.h"

namespace {

const CFLUrlField kRegisterToBlsFields[] = {
    CFL_URL_FIELD(CFLRegisterToBlsRequest, "type", m_nType),
    CFL_URL_FIELD(CFLRegisterToBlsRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLRegisterToBlsRequest, "capability", m_nCapability),
    CFL_URL_FIELD(CFLRegisterToBlsRequest, "session", m_nSessionValue),
    CFL_URL_FIELD(CFLRegisterToBlsRequest, "path", m_szPath),
    CFL_URL_FIELD(CFLRegisterToBlsRequest, "sn", m_szSn),
    CFL_URL_FIELD_F(CFLRegisterToBlsRequest, "proxyPort", m_nProxyPort, CFL_URL_IF_POSITIVE),
    CFL_URL_FIELD_F(CFLRegisterToBlsRequest, "marryip", m_szMarryIp, CFL_URL_IF_NOT_EMPTY),
    CFL_URL_FIELD_F(CFLRegisterToBlsRequest, "tcpAddr", m_szTcpAddr, CFL_URL_IF_NOT_EMPTY),
    CFL_URL_FIELD(CFLRegisterToBlsRequest, "isCloud", m_nIsCloud),
};

const CFLXmlField kRegisterToBlsAnswer[] = {
    CFL_XML_FIELD_F(CFLRegisterToBlsResponse, "expires", m_nExpires, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLRegisterToBlsResponse, "time", m_nTime, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLRegisterToBlsResponse, "id", m_nIdValue, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLRegisterToBlsRequest::kForm = CFLServerForm(kRegisterToBlsFields, 1152, 2048);
const CFLXmlForm CFLRegisterToBlsResponse::kForm = CFLMakeXmlForm(kRegisterToBlsAnswer);

const CFLPacketDescriptor CFLRegisterToBlsDescriptor =
    CFLDescribe<CFLRegisterToBlsRequest, CFLRegisterToBlsResponse>();
