#include "cfl/client/CFLCUControlOut.h"

namespace {

const CFLUrlField kControlOutFields[] = {
    CFL_URL_FIELD(CFLCUControlOutRequest, "id", m_szDevId),
    CFL_URL_FIELD(CFLCUControlOutRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUControlOutRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUControlOutRequest, "command", m_nCommand),
    CFL_URL_FIELD(CFLCUControlOutRequest, "type", m_nType),
};

const CFLXmlField kControlOutXml[] = {
    CFL_XML_FIELD(CFLCUControlOutResponse, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLCUControlOutResponse, "level", m_nLevel),
    CFL_XML_FIELD_F(CFLCUControlOutResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUControlOutRequest::kForm = CFLMakeUrlForm(kControlOutFields, 128, 128);
const CFLXmlForm CFLCUControlOutResponse::kForm = CFLMakeXmlForm(kControlOutXml);

const CFLPacketDescriptor CFLCUControlOutDescriptor =
    CFLDescribe<CFLCUControlOutRequest, CFLCUControlOutResponse>();
