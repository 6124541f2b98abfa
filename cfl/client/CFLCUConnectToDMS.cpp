#include "cfl/client/CFLCUConnectToDMS.h"

#include <cstdio>
#include <cstring>

#include "cfl/CFLBodyText.h"
#include "wbl/str/DStr.h"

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

const CFLUrlField kCancelGrantFields[] = {
    CFL_URL_FIELD(CFLCUCancelGrantRequest, "session", m_nSessionNo),
};

const CFLUrlField kChangePasswordFields[] = {
    CFL_URL_FIELD(CFLCUChangePasswordRequest, "unitId", m_nUnitId),
    CFL_URL_FIELD(CFLCUChangePasswordRequest, "newpassword", m_szNewPassword),
    CFL_URL_FIELD(CFLCUChangePasswordRequest, "oldpassword", m_szOldPassword),
};

const CFLUrlField kCheckUdiskFields[] = {
    CFL_URL_FIELD(CFLCUCheckUdiskIdRequest, "id", m_szDiskId),
};

const CFLXmlField kCheckUdiskXml[] = {
    CFL_XML_FIELD_F(CFLCUCheckUdiskIdResponse, "status", m_nStatus, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUConnectToDMSRequest::kForm = CFLMakeUrlForm(kConnectToDMSFields, 128, 128);
const CFLXmlForm CFLCUConnectToDMSResponse::kForm = CFLMakeXmlForm(kConnectToDMSXml);
const CFLUrlForm CFLCUCancelGrantRequest::kForm = CFLMakeUrlForm(kCancelGrantFields, 128, 128);
const CFLUrlForm CFLCUChangePasswordRequest::kForm = CFLMakeUrlForm(kChangePasswordFields, 256, 1024);
const CFLUrlForm CFLCUCheckUdiskIdRequest::kForm = CFLMakeUrlForm(kCheckUdiskFields, 128, 128);
const CFLXmlForm CFLCUCheckUdiskIdResponse::kForm = CFLMakeXmlForm(kCheckUdiskXml);

CFLCUChangePasswordRequest::~CFLCUChangePasswordRequest()
{
    wbl::DStr::wipe(m_szOldPassword, sizeof(m_szOldPassword));
    wbl::DStr::wipe(m_szNewPassword, sizeof(m_szNewPassword));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

int32_t CFLCUChangePasswordRequest::Encode()
{
    BuildRequestURI();
    char unitId[16];
    snprintf(unitId, sizeof(unitId), "%u", m_nUnitId);
    const CFLPlainPair pairs[] = {
        {"unitId", unitId, strlen(unitId)},
        {"newpassword", m_szNewPassword, strnlen(m_szNewPassword, sizeof(m_szNewPassword))},
        {"oldpassword", m_szOldPassword, strnlen(m_szOldPassword, sizeof(m_szOldPassword))},
    };
    if (CFLWritePlainPairs(*this, pairs, sizeof(pairs) / sizeof(pairs[0])) < 0)
        return -1;
    return SerializeMessage();
}
