#include "cfl/client/CFLNotifyReportAlarmClose.h"

const CFLPacketDescriptor CFLNotifyReportAlarmCloseDescriptor =
    CFLDescribe<CFLNotifyReportAlarmCloseRequest, CFLNotifyReportAlarmCloseResponse>();
