#include "cfl/server/CFLServerCatalogue.h"

#include "cfl/server/CFLAddCamera.h"
#include "cfl/server/CFLAddClient.h"
#include "cfl/server/CFLAddDvr.h"
#include "cfl/server/CFLAddDvrVolume.h"
#include "cfl/server/CFLAlarm.h"
#include "cfl/server/CFLCUConIntelliTracler.h"
#include "cfl/server/CFLDdnsConfigNotify.h"
#include "cfl/server/CFLDecoderPrint.h"
#include "cfl/server/CFLDeleteCamera.h"
#include "cfl/server/CFLDeleteClient.h"
#include "cfl/server/CFLDeleteDvr.h"
#include "cfl/server/CFLDeviceStatus.h"
#include "cfl/server/CFLEASHeartBeat.h"
#include "cfl/server/CFLFUNSystemAlarm.h"
#include "cfl/server/CFLGetDevState.h"
#include "cfl/server/CFLHeartBeat.h"
#include "cfl/server/CFLLoginFunServer.h"
#include "cfl/server/CFLLogoutFunServer.h"
#include "cfl/server/CFLMatrixClose.h"
#include "cfl/server/CFLMatrixControl.h"
#include "cfl/server/CFLMatrixStart.h"
#include "cfl/server/CFLMatrixStop.h"
#include "cfl/server/CFLMessageNotify.h"
#include "cfl/server/CFLMessageSubscribe.h"
#include "cfl/server/CFLNotifyDevFrameType.h"
#include "cfl/server/CFLPtz.h"
#include "cfl/server/CFLRegisterToBls.h"
#include "cfl/server/CFLReportRunningStat.h"
#include "cfl/server/CFLSnap.h"
#include "cfl/server/CFLStartSnapTask.h"
#include "cfl/server/CFLSyncTime.h"
#include "cfl/server/CFLTimeSync.h"
#include "cfl/server/CFLTimingDvr.h"
#include "cfl/server/CFLUnregisterFromBls.h"

namespace {

const CFLPacketDescriptor* Table(size_t* count)
{
    // Built on first use: the descriptors live in other files.
    static const CFLPacketDescriptor kTable[] = {
        CFLAddCameraDescriptor,
        CFLAddClientDescriptor,
        CFLAddDvrDescriptor,
        CFLAddDvrVolumeDescriptor,
        CFLAlarmDescriptor,
        CFLCUConIntelliTraclerDescriptor,
        CFLDdnsConfigNotifyDescriptor,
        CFLDecoderPrintDescriptor,
        CFLDeleteCameraDescriptor,
        CFLDeleteClientDescriptor,
        CFLDeleteDvrDescriptor,
        CFLDeviceStatusDescriptor,
        CFLEASHeartBeatDescriptor,
        CFLFUNSystemAlarmDescriptor,
        CFLGetDevStateDescriptor,
        CFLHeartBeatDescriptor,
        CFLLoginFunServerDescriptor,
        CFLLogoutFunServerDescriptor,
        CFLMatrixCloseDescriptor,
        CFLMatrixControlDescriptor,
        CFLMatrixStartDescriptor,
        CFLMatrixStopDescriptor,
        CFLMessageNotifyDescriptor,
        CFLMessageSubscribeDescriptor,
        CFLNotifyDevFrameTypeDescriptor,
        CFLPtzDescriptor,
        CFLRegisterToBlsDescriptor,
        CFLReportRunningStatDescriptor,
        CFLSnapDescriptor,
        CFLStartSnapTaskDescriptor,
        CFLSyncTimeDescriptor,
        CFLTimeSyncDescriptor,
        CFLTimingDvrDescriptor,
        CFLUnregisterFromBlsDescriptor,
    };
    *count = sizeof(kTable) / sizeof(kTable[0]);
    return kTable;
}

}  // namespace

const CFLPacketDescriptor* CFLServerCatalogue(size_t* count)
{
    size_t n = 0;
    const CFLPacketDescriptor* table = Table(&n);
    if (count)
        *count = n;
    return table;
}
