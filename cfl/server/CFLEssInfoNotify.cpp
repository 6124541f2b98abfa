#include "cfl/server/CFLEssInfoNotify.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kEssInfoNotifyFields[] = {
    CFL_URL_FIELD(CFLEssInfoNotifyRequest, "operation", m_nOperationValue),
    CFL_URL_FIELD(CFLEssInfoNotifyRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLEssInfoNotifyRequest, "ip", m_szIp),
    CFL_URL_FIELD(CFLEssInfoNotifyRequest, "port", m_nPort),
    CFL_URL_FIELD(CFLEssInfoNotifyRequest, "username", m_szUserName),
    CFL_URL_FIELD_F(CFLEssInfoNotifyRequest, "password", m_szPassword, CFL_URL_SECRET),
};

}  // namespace

const CFLUrlForm CFLEssInfoNotifyRequest::kForm = CFLServerForm(kEssInfoNotifyFields, 256, 256);

CFLEssInfoNotifyRequest::~CFLEssInfoNotifyRequest()
{
    wbl::DStr::wipe(m_szPassword, sizeof(m_szPassword));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLPacketDescriptor CFLEssInfoNotifyDescriptor =
    CFLDescribe<CFLEssInfoNotifyRequest, CFLEssInfoNotifyResponse>();
