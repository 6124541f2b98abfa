#include "cfl/further/CFLTyreAlarm.h"

#include <string>

#include "cfl/CFLBase64.h"

namespace {

using TyreAlarm = CFLTyreAlarmRequest;

const CFLUrlField kTyreAlarmFields[] = {
    CFL_URL_FIELD(TyreAlarm, "_deviceId", m_szDeviceId),
    CFL_URL_FIELD(TyreAlarm, "_status", m_nStatus),
    CFL_URL_FIELD(TyreAlarm, "_alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(TyreAlarm, "count", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<TyreAlarm>, CFLHeapUrlBody::ReadData<TyreAlarm>,
                   CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLTyreAlarmRequest::kBodyForm = CFLMakeUrlForm(kTyreAlarmFields, 1024, 1024);

void CFLTyreAlarmRequest::SetData(uint32_t length, const void* bytes)
{
    if (!bytes || length == 0) {
        CFLHeapUrlBody::SetData(0, nullptr);
        return;
    }
    std::string text = CFLBase64Encode(bytes, length);
    CFLHeapUrlBody::SetData(static_cast<uint32_t>(text.size()), text.data());
}

const CFLPacketDescriptor CFLTyreAlarmDescriptor = CFLDescribe<CFLTyreAlarmRequest, CFLTyreAlarmResponse>();
