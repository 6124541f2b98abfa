#include "cfl/server/CFLAddClient.h"

namespace {

const CFLUrlField kAddClientFields[] = {
    CFL_URL_FIELD(CFLAddClientRequest, "clientport", m_nClientPort),
    CFL_URL_FIELD(CFLAddClientRequest, "clienttype", m_nClientType),
    CFL_URL_FIELD(CFLAddClientRequest, "prot", m_nProt),
    CFL_URL_FIELD(CFLAddClientRequest, "token", m_nToken),
    CFL_URL_FIELD(CFLAddClientRequest, "cameraSessionId", m_nCameraSessionId),
    CFL_URL_FIELD(CFLAddClientRequest, "clientname", m_szClientName),
    CFL_URL_FIELD(CFLAddClientRequest, "clientip", m_szClientIp),
    CFL_URL_FIELD(CFLAddClientRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLAddClientRequest, "_trackID", m_nTrackId),
    CFL_URL_FIELD(CFLAddClientRequest, "useless", m_szUseless),
};

const CFLXmlField kAddClientAnswer[] = {
    CFL_XML_FIELD_F(CFLAddClientResponse, "clientSessionId", m_nClientSessionId, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLAddClientResponse, "token", m_nToken),
};

}  // namespace

const CFLUrlForm CFLAddClientRequest::kForm = CFLServerForm(kAddClientFields, 192, 320);
const CFLXmlForm CFLAddClientResponse::kForm = CFLMakeXmlForm(kAddClientAnswer);

const CFLPacketDescriptor CFLAddClientDescriptor = CFLDescribe<CFLAddClientRequest, CFLAddClientResponse>();
