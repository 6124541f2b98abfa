#include "cfl/server/CFLGetMdsInfo.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kGetMdsInfoFields[] = {
    CFL_URL_FIELD(CFLGetMdsInfoRequest, "id", m_nIdValue),
};

const CFLXmlField kGetMdsInfoAnswer[] = {
    CFL_XML_FIELD(CFLGetMdsInfoResponse, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLGetMdsInfoResponse, "password", m_szPassword),
    CFL_XML_FIELD_F(CFLGetMdsInfoResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLGetMdsInfoRequest::kForm = CFLServerForm(kGetMdsInfoFields, 256, 320);
const CFLXmlForm CFLGetMdsInfoResponse::kForm = CFLMakeXmlForm(kGetMdsInfoAnswer);

CFLGetMdsInfoResponse::~CFLGetMdsInfoResponse()
{
    wbl::DStr::wipe(m_szPassword, sizeof(m_szPassword));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLPacketDescriptor CFLGetMdsInfoDescriptor =
    CFLDescribe<CFLGetMdsInfoRequest, CFLGetMdsInfoResponse>();
