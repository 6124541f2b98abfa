#include "cfl/server/CFLGrantClient.h"

#include <string>

namespace {

template <size_t N>
void WriteFlags(const uint8_t (&flags)[N], std::string& value)
{
    size_t used = 0;
    for (size_t i = 0; i < N; ++i) {
        if (flags[i])
            used = i + 1;
    }
    if (used == 0) {
        value = "0";
        return;
    }
    value.resize(used);
    for (size_t i = 0; i < used; ++i)
        value[i] = flags[i] ? '1' : '0';
}

// Flags past the end of the text keep their values.
template <size_t N>
void ReadFlags(uint8_t (&flags)[N], const char* value, size_t length)
{
    for (size_t i = 0; i < length && i < N && value[i] != '\0'; ++i)
        flags[i] = value[i] != '0' ? 1 : 0;
}

template <uint8_t (CFLGrantClientRequest::*Member)[CFLGrantClientRequest::kChannels]>
struct Channels {
    static int32_t Write(const void* packet, std::string& value)
    {
        WriteFlags(static_cast<const CFLGrantClientRequest*>(packet)->*Member, value);
        return 0;
    }
    static void Read(void* packet, const char* value, size_t length)
    {
        ReadFlags(static_cast<CFLGrantClientRequest*>(packet)->*Member, value, length);
    }
};

int32_t WriteAlarmChannels(const void* packet, std::string& value)
{
    WriteFlags(static_cast<const CFLGrantClientRequest*>(packet)->m_alarmChannel, value);
    return 0;
}

void ReadAlarmChannels(void* packet, const char* value, size_t length)
{
    ReadFlags(static_cast<CFLGrantClientRequest*>(packet)->m_alarmChannel, value, length);
}

using PtzChannels = Channels<&CFLGrantClientRequest::m_ptzChannel>;
using ConfigChannels = Channels<&CFLGrantClientRequest::m_configChannel>;
using VideoChannels = Channels<&CFLGrantClientRequest::m_videoChannel>;

const CFLUrlField kGrantClientFields[] = {
    CFL_URL_FIELD(CFLGrantClientRequest, "id", m_szIdText),
    CFL_URL_FIELD(CFLGrantClientRequest, "reserved", m_nReserved),
    CFL_URL_FIELD(CFLGrantClientRequest, "diskspace", m_nDiskSpace),
    CFL_URL_FIELD(CFLGrantClientRequest, "diskfailed", m_nDiskFailed),
    CFL_URL_FIELD(CFLGrantClientRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLGrantClientRequest, "level", m_nLevel),
    CFL_URL_FIELD(CFLGrantClientRequest, "ptzRight", m_nPtzRight),
    CFL_URL_CUSTOM("ptzChannel", PtzChannels::Write, PtzChannels::Read, 0u),
    CFL_URL_FIELD(CFLGrantClientRequest, "configRight", m_nConfigRight),
    CFL_URL_CUSTOM("configChannel", ConfigChannels::Write, ConfigChannels::Read, 0u),
    CFL_URL_FIELD(CFLGrantClientRequest, "alarmRight", m_nAlarmRight),
    CFL_URL_CUSTOM("alarmChannel", WriteAlarmChannels, ReadAlarmChannels, 0u),
    CFL_URL_FIELD(CFLGrantClientRequest, "statusRight", m_nStatusRight),
    CFL_URL_FIELD(CFLGrantClientRequest, "videoRight", m_nVideoRight),
    CFL_URL_CUSTOM("videoChannel", VideoChannels::Write, VideoChannels::Read, 0u),
};

const CFLXmlField kGrantClientAnswer[] = {
    CFL_XML_FIELD_F(CFLGrantClientResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLGrantClientResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLGrantClientRequest::kForm = CFLServerForm(kGrantClientFields, 5120, 5120);
const CFLXmlForm CFLGrantClientResponse::kForm = CFLMakeXmlForm(kGrantClientAnswer);

const CFLPacketDescriptor CFLGrantClientDescriptor =
    CFLDescribe<CFLGrantClientRequest, CFLGrantClientResponse>();
