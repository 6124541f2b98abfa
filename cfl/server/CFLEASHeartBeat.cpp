#include "cfl/server/CFLEASHeartBeat.h"

namespace {

const CFLUrlField kEASHeartBeatFields[] = {
    CFL_URL_FIELD(CFLEASHeartBeatRequest, "easId", m_nEasId),
    CFL_URL_FIELD(CFLEASHeartBeatRequest, "sessionkey", m_nSessionKey),
    CFL_URL_FIELD(CFLEASHeartBeatRequest, "expires", m_nExpires),
};

const CFLXmlField kEASHeartBeatAnswer[] = {
    CFL_XML_FIELD_F(CFLEASHeartBeatResponse, "easId", m_nEasId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLEASHeartBeatResponse, "sessionkey", m_nSessionKey, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLEASHeartBeatResponse, "time", m_nTime, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLEASHeartBeatResponse, "expires", m_nExpires, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLEASHeartBeatRequest::kForm = CFLServerForm(kEASHeartBeatFields, 192, 256);
const CFLXmlForm CFLEASHeartBeatResponse::kForm = CFLMakeXmlForm(kEASHeartBeatAnswer);

const CFLPacketDescriptor CFLEASHeartBeatDescriptor =
    CFLDescribe<CFLEASHeartBeatRequest, CFLEASHeartBeatResponse>();
