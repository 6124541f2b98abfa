#include "cfl/client/CFLCUConnectToDMS.h"

namespace {

const CFLUrlField kConnectToDMSFields[] = {
    CFL_URL_FIELD(CFLCUConnectToDMSRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUConnectToDMSRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUConnectToDMSRequest, "clientname", m_szClientName),
    CFL_URL_FIELD(CFLCUConnectToDMSRequest, "token", m_nTokenValue),
};

const CFLXmlField kConnectToDMSXml[] = {
    CFL_XML_FIELD_F(CFLCUConnectToDMSResponse, "session", m_nSessionNo, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUConnectToDMSRequest::kForm = CFLMakeUrlForm(kConnectToDMSFields, 128, 128);
const CFLXmlForm CFLCUConnectToDMSResponse::kForm = CFLMakeXmlForm(kConnectToDMSXml);

const CFLPacketDescriptor CFLCUConnectToDMSDescriptor =
    CFLDescribe<CFLCUConnectToDMSRequest, CFLCUConnectToDMSResponse>();
