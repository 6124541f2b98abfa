#include "cfl/server/CFLAddDMSClient.h"

namespace {

const CFLUrlField kAddDMSClientFields[] = {
    CFL_URL_FIELD(CFLAddDMSClientRequest, "token", m_nToken),
    CFL_URL_FIELD(CFLAddDMSClientRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLAddDMSClientRequest, "clientname", m_szClientName),
};

const CFLXmlField kAddDMSClientAnswer[] = {
    CFL_XML_FIELD(CFLAddDMSClientResponse, "ip", m_szIp),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "port", m_nPort),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "devip", m_szDevIp),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "devport", m_nDevPort),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "prot", m_nProt),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "session", m_nSessionValue),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "clientid", m_nClientId),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "token", m_nToken),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "ip2", m_szIp2),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "port2", m_nPort2),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "ip3", m_szIp3),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "port3", m_nPort3),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "ip4", m_szIp4),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "port4", m_nPort4),
};

const CFLXmlField kAddDMSClientAnswerLookup[] = {
    CFL_XML_FIELD_F(CFLAddDMSClientResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLAddDMSClientResponse, "ip", m_szIp, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLAddDMSClientResponse, "port", m_nPort, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLAddDMSClientResponse, "devip", m_szDevIp, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLAddDMSClientResponse, "devport", m_nDevPort, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLAddDMSClientResponse, "prot", m_nProt, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "clientid", m_nClientId),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "token", m_nToken),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "ip2", m_szIp2),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "port2", m_nPort2),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "ip3", m_szIp3),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "port3", m_nPort3),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "ip4", m_szIp4),
    CFL_XML_FIELD(CFLAddDMSClientResponse, "port4", m_nPort4),
};

}  // namespace

const CFLUrlForm CFLAddDMSClientRequest::kForm = CFLServerForm(kAddDMSClientFields, 128, 128);
const CFLXmlForm CFLAddDMSClientResponse::kForm = CFLMakeXmlForm(kAddDMSClientAnswer);
const CFLXmlForm CFLAddDMSClientResponse::kReadForm = CFLMakeXmlForm(kAddDMSClientAnswerLookup);

const CFLPacketDescriptor CFLAddDMSClientDescriptor =
    CFLDescribe<CFLAddDMSClientRequest, CFLAddDMSClientResponse>();
