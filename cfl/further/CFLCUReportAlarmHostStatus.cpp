#include "cfl/further/CFLCUReportAlarmHostStatus.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "wbl/str/DStr.h"

namespace {

int32_t WriteAlarmHostTime(const void* object, std::string& value)
{
    char text[24];
    snprintf(text, sizeof(text), "%" PRId64,
             static_cast<const CFLCUReportAlarmHostStatusRequest*>(object)->m_nTime);
    value = text;
    return 0;
}

void ReadAlarmHostTime(void* object, const char* value, size_t length)
{
    std::string text(value, length);
    static_cast<CFLCUReportAlarmHostStatusRequest*>(object)->m_nTime = wbl::DStr::atoi(text.c_str());
}

const CFLUrlField kCUReportAlarmHostStatusFields[] = {
    CFL_URL_FIELD_F(CFLCUReportAlarmHostStatusRequest, "deviceId", m_szDeviceId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUReportAlarmHostStatusRequest, "channel", m_nChannel,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUReportAlarmHostStatusRequest, "status", m_nStatus, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_CUSTOM("time", WriteAlarmHostTime, ReadAlarmHostTime, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUReportAlarmHostStatusRequest::kForm =
    CFLMakeUrlForm(kCUReportAlarmHostStatusFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUReportAlarmHostStatusDescriptor =
    CFLDescribe<CFLCUReportAlarmHostStatusRequest, CFLCUReportAlarmHostStatusResponse>();
