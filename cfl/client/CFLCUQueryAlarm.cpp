#include "cfl/client/CFLCUQueryAlarm.h"

namespace {

const CFLUrlField kQueryFields[] = {
    CFL_ALARM_QUERY_FIELDS(CFLCUQueryAlarmRequest, CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUQueryAlarmRequest::kForm = CFLMakeUrlForm(kQueryFields, 1088, 1024);

const CFLPacketDescriptor CFLCUQueryAlarmDescriptor =
    CFLDescribe<CFLCUQueryAlarmRequest, CFLCUQueryAlarmResponse>();
