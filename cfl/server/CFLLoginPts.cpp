#include "cfl/server/CFLLoginPts.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kLoginPtsFields[] = {
    CFL_URL_FIELD(CFLLoginPtsRequest, "username", m_szUserName),
    CFL_URL_FIELD_F(CFLLoginPtsRequest, "password", m_szPassword, CFL_URL_SECRET),
};

const CFLXmlField kLoginPtsAnswer[] = {
    CFL_XML_FIELD_F(CFLLoginPtsResponse, "sessionkey", m_nSessionKey, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLLoginPtsResponse, "heartbeat", m_nHeartbeat, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLLoginPtsResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLLoginPtsRequest::kForm = CFLServerForm(kLoginPtsFields, 256, 512);
const CFLXmlForm CFLLoginPtsResponse::kForm = CFLMakeXmlForm(kLoginPtsAnswer);

CFLLoginPtsRequest::~CFLLoginPtsRequest()
{
    wbl::DStr::wipe(m_szPassword, sizeof(m_szPassword));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLPacketDescriptor CFLLoginPtsDescriptor = CFLDescribe<CFLLoginPtsRequest, CFLLoginPtsResponse>();
