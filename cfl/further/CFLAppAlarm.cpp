#include "cfl/further/CFLAppAlarm.h"

#include <sstream>

#include "wbl/doc/pugi.h"

const CFLPacketDescriptor CFLAppAlarmDescriptor = CFLDescribe<CFLAppAlarmRequest, CFLAppAlarmResponse>();
