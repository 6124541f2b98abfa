#include "cfl/server/CFLAddDvr.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kAddDvrFields[] = {
    CFL_URL_FIELD(CFLAddDvrRequest, "port", m_nPort),
    CFL_URL_FIELD(CFLAddDvrRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD(CFLAddDvrRequest, "model", m_szModel),
    CFL_URL_FIELD(CFLAddDvrRequest, "ip", m_szIp),
    CFL_URL_FIELD(CFLAddDvrRequest, "username", m_szUserName),
    CFL_URL_FIELD_F(CFLAddDvrRequest, "userpsw", m_szUserPsw, CFL_URL_SECRET),
    CFL_URL_FIELD(CFLAddDvrRequest, "provider", m_szProvider),
    CFL_URL_FIELD(CFLAddDvrRequest, "id", m_szDevId),
    CFL_URL_FIELD(CFLAddDvrRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLAddDvrRequest, "proxyPort", m_nProxyPort),
    CFL_URL_FIELD(CFLAddDvrRequest, "regid", m_szRegId),
    CFL_URL_FIELD(CFLAddDvrRequest, "deviceThrid", m_szDeviceThrid),
    CFL_URL_FIELD(CFLAddDvrRequest, "streammode", m_nStreamMode),
    CFL_URL_FIELD(CFLAddDvrRequest, "channelnum", m_nChannelNum),
    CFL_URL_FIELD(CFLAddDvrRequest, "loginType", m_nLoginType),
    CFL_URL_FIELD(CFLAddDvrRequest, "useless", m_szUseless),
    CFL_URL_FIELD(CFLAddDvrRequest, "_combineStatus", m_nCombineStatus),
};

const CFLXmlField kAddDvrAnswer[] = {
    CFL_XML_FIELD_F(CFLAddDvrResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLAddDvrRequest::kForm = CFLServerForm(kAddDvrFields, 256, 256);
const CFLXmlForm CFLAddDvrResponse::kForm = CFLMakeXmlForm(kAddDvrAnswer);

CFLAddDvrRequest::~CFLAddDvrRequest()
{
    wbl::DStr::wipe(m_szUserPsw, sizeof(m_szUserPsw));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLPacketDescriptor CFLAddDvrDescriptor = CFLDescribe<CFLAddDvrRequest, CFLAddDvrResponse>();
