#include "cfl/client/CFLSetAlarmEnable.h"

namespace {

const CFLUrlField kGetAlarmSchemeFields[] = {
    CFL_URL_FIELD(CFLGetAlarmSchemeRequest, "Time", m_nTime),
    CFL_URL_FIELD(CFLGetAlarmSchemeRequest, "SchemeID", m_nSchemeID),
    CFL_URL_FIELD(CFLGetAlarmSchemeRequest, "Type", m_nType),
};

const CFLUrlField kNotifyAlarmSchemeInfoFields[] = {
    CFL_URL_FIELD(CFLNotifyAlarmSchemeInfoRequest, "SchemeID", m_nSchemeID),
    CFL_URL_FIELD(CFLNotifyAlarmSchemeInfoRequest, "NotifyType", m_strNotifyType),
    CFL_URL_FIELD(CFLNotifyAlarmSchemeInfoRequest, "State", m_nState),
};

const CFLUrlField kNotifyAlarmSchemeChangeFields[] = {
    CFL_URL_FIELD(CFLNotifyAlarmSchemeChangeRequest, "SchemeID", m_nSchemeID),
    CFL_URL_FIELD(CFLNotifyAlarmSchemeChangeRequest, "NotifyType", m_nNotifyType),
    CFL_URL_FIELD(CFLNotifyAlarmSchemeChangeRequest, "State", m_nState),
};

}  // namespace

const CFLUrlForm CFLGetAlarmSchemeRequest::kForm = CFLMakeUrlForm(kGetAlarmSchemeFields);
const CFLUrlForm CFLNotifyAlarmSchemeInfoRequest::kForm = CFLMakeUrlForm(kNotifyAlarmSchemeInfoFields);
const CFLUrlForm CFLNotifyAlarmSchemeChangeRequest::kForm = CFLMakeUrlForm(kNotifyAlarmSchemeChangeFields);

int32_t CFLSetAlarmEnableRequest::Encode()
{
    BuildRequestURI();
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return SerializeMessage();
}

int32_t CFLSetAlarmEnableRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

int32_t CFLSetAlarmEnableRequest::SetData(uint32_t size, const void* data)
{
    if (!data && size != 0)
        return -1;
    CFLSizeXmlBody::SetData(size, data);
    return BuildBody();
}
