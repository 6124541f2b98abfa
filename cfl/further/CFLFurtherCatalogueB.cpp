#include "cfl/further/CFLFurtherCatalogue.h"

#include <iterator>

#include "cfl/further/CFLAllDeviceStatus.h"
#include "cfl/further/CFLCUGetMenuRightEx.h"
#include "cfl/further/CFLCUGetPtzCfg.h"
#include "cfl/further/CFLCUQueryDoorInAndOut.h"
#include "cfl/further/CFLCUSetPtzCfg.h"
#include "cfl/further/CFLCUSyncTime.h"
#include "cfl/further/CFLCU_CMSDirSearch.h"
#include "cfl/further/CFLCU_VideoLock.h"
#include "cfl/further/CFLClientAlarm.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLGeneralJsonWithBinary.h"
#include "cfl/further/CFLLoginWithVersion.h"
#include "cfl/further/CFLQueryPlatformFlow.h"
#include "cfl/further/CFLTransportJsonStream.h"
#include "cfl/further/CFLVideoLockNotify.h"

const CFLPacketDescriptor* CFLFurtherCatalogueB(size_t* count)
{
    // Copied on first use, after every operation file's own descriptor is set.
    static const CFLPacketDescriptor kDescriptors[] = {
        CFLAllDeviceStatusDescriptor,      CFLCUGetMenuRightExDescriptor,
        CFLCUGetPtzCfgDescriptor,          CFLCUQueryDoorInAndOutDescriptor,
        CFLCUSetPtzCfgDescriptor,          CFLCUSyncTimeDescriptor,
        CFLCU_CMSDirSearchDescriptor,      CFLCU_VideoLockDescriptor,
        CFLClientAlarmDescriptor,          CFLDMSGeneralJsonDescriptor,
        CFLGeneralJsonTransportDescriptor, CFLGeneralJsonWithBinaryDescriptor,
        CFLLoginWithVersionDescriptor,     CFLQueryPlatformFlowDescriptor,
        CFLTransportJsonStreamDescriptor,  CFLVideoLockNotifyDescriptor,
    };
    if (count)
        *count = std::size(kDescriptors);
    return kDescriptors;
}
