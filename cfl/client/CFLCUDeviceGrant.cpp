#include "cfl/client/CFLCUDeviceGrant.h"

#include <string>

namespace {

void WriteChannels(const uint8_t* flags, size_t count, std::string& value)
{
    size_t highest = 0;
    for (size_t i = 0; i < count; ++i) {
        if (flags[i])
            highest = i;
    }
    value.clear();
    for (size_t i = 0; i <= highest; ++i)
        value += flags[i] ? '1' : '0';
}

// Any character but "0" grants its channel; channels past the text keep
// their flags.
void ReadChannels(uint8_t* flags, size_t count, const char* value, size_t length)
{
    for (size_t i = 0; i < count && i < length; ++i)
        flags[i] = value[i] == '0' ? 0 : 1;
}

using Grant = CFLCUDeviceGrantRequest;

#define GRANT_CHANNELS(key, member)                                            \
    CFL_URL_CUSTOM(                                                            \
        key,                                                                   \
        [](const void* object, std::string& value) -> int32_t {                \
            const Grant* grant = static_cast<const Grant*>(object);            \
            WriteChannels(grant->member, sizeof(grant->member), value);        \
            return 0;                                                          \
        },                                                                     \
        [](void* object, const char* value, size_t length) {                   \
            Grant* grant = static_cast<Grant*>(object);                        \
            ReadChannels(grant->member, sizeof(grant->member), value, length); \
        },                                                                     \
        CFL_URL_WHOLE)

const CFLUrlField kDeviceGrantFields[] = {
    CFL_URL_FIELD(Grant, "id", m_szDevId),
    CFL_URL_FIELD(Grant, "reserved", m_nReserved),
    CFL_URL_FIELD(Grant, "diskspace", m_nDiskSpace),
    CFL_URL_FIELD(Grant, "diskfailed", m_nDiskFailed),
    CFL_URL_FIELD(Grant, "clientid", m_nClientId),
    CFL_URL_FIELD(Grant, "level", m_nLevel),
    CFL_URL_FIELD(Grant, "ptzRight", m_nPtzRight),
    GRANT_CHANNELS("ptzChannel", m_arrPtzChannel),
    CFL_URL_FIELD(Grant, "configRight", m_nConfigRight),
    GRANT_CHANNELS("configChannel", m_arrConfigChannel),
    CFL_URL_FIELD(Grant, "alarmRight", m_nAlarmRight),
    GRANT_CHANNELS("alarmChannel", m_arrAlarmChannel),
    CFL_URL_FIELD(Grant, "statusRight", m_nStatusRight),
    CFL_URL_FIELD(Grant, "videoRight", m_nVideoRight),
    GRANT_CHANNELS("videoChannel", m_arrVideoChannel),
};

#undef GRANT_CHANNELS

using Answer = CFLCUDeviceGrantResponse;

const CFLXmlField kDeviceGrantAnswerFields[] = {
    CFL_XML_FIELD_F(Answer, "session", m_nSessionNo, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(Answer, "port", m_nPort, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(Answer, "token", m_nTokenValue, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(Answer, "ip", m_szIp, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(Answer, "devip", m_szDevIp, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(Answer, "devport", m_nDevPort, CFL_XML_REQUIRED),
    CFL_XML_FIELD(Answer, "ip1", m_szIp1),
    CFL_XML_FIELD(Answer, "port1", m_nPort1),
    CFL_XML_FIELD(Answer, "ip3", m_szIp3),
    CFL_XML_FIELD(Answer, "port3", m_nPort3),
    CFL_XML_FIELD(Answer, "ip4", m_szIp4),
    CFL_XML_FIELD(Answer, "port4", m_nPort4),
};

}  // namespace

const CFLUrlForm CFLCUDeviceGrantRequest::kForm = CFLMakeUrlForm(kDeviceGrantFields, 1024, 5120);
const CFLXmlForm CFLCUDeviceGrantResponse::kForm = CFLMakeXmlForm(kDeviceGrantAnswerFields);

const CFLPacketDescriptor CFLCUDeviceGrantDescriptor =
    CFLDescribe<CFLCUDeviceGrantRequest, CFLCUDeviceGrantResponse>();
