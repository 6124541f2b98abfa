#include "cfl/server/CFLServerCatalogue.h"

#include "cfl/server/CFLAddCamera.h"
#include "cfl/server/CFLAddClient.h"
#include "cfl/server/CFLAddDMSClient.h"
#include "cfl/server/CFLAddDvr.h"
#include "cfl/server/CFLAddDvrVolume.h"
#include "cfl/server/CFLAddISCSIRecordNotify.h"
#include "cfl/server/CFLAddRecordPlan.h"
#include "cfl/server/CFLAlarm.h"
#include "cfl/server/CFLCUConIntelliTracler.h"
#include "cfl/server/CFLCancelGrant.h"
#include "cfl/server/CFLCheckDactylogram.h"
#include "cfl/server/CFLCheckGrant.h"
#include "cfl/server/CFLDdnsConfigNotify.h"
#include "cfl/server/CFLDecoderPrint.h"
#include "cfl/server/CFLDelISCSIRecordNotify.h"
#include "cfl/server/CFLDeleteCamera.h"
#include "cfl/server/CFLDeleteClient.h"
#include "cfl/server/CFLDeleteDMSClient.h"
#include "cfl/server/CFLDeleteDvr.h"
#include "cfl/server/CFLDeletePlanStorage.h"
#include "cfl/server/CFLDeleteRecord.h"
#include "cfl/server/CFLDevDMSCFGNotify.h"
#include "cfl/server/CFLDevStreamInfoNotify.h"
#include "cfl/server/CFLDeviceRecordStatus.h"
#include "cfl/server/CFLDeviceStatus.h"
#include "cfl/server/CFLDomainPlay.h"
#include "cfl/server/CFLEASHeartBeat.h"
#include "cfl/server/CFLEssInfoNotify.h"
#include "cfl/server/CFLFUNStartAlarmRecord.h"
#include "cfl/server/CFLFUNSystemAlarm.h"
#include "cfl/server/CFLFunDeletePicInfo.h"
#include "cfl/server/CFLFunRecordFileNotify.h"
#include "cfl/server/CFLFunSavePicInfo.h"
#include "cfl/server/CFLGetBlockInfo.h"
#include "cfl/server/CFLGetDactylogram.h"
#include "cfl/server/CFLGetDevMdsCfg.h"
#include "cfl/server/CFLGetDevState.h"
#include "cfl/server/CFLGetDevStreamInfo.h"
#include "cfl/server/CFLGetDeviceAreaInfos.h"
#include "cfl/server/CFLGetEssInfo.h"
#include "cfl/server/CFLGetIscsiStorePlan.h"
#include "cfl/server/CFLGetMdsInfo.h"
#include "cfl/server/CFLGetRecordStatus.h"
#include "cfl/server/CFLGrantClient.h"
#include "cfl/server/CFLHeartBeat.h"
#include "cfl/server/CFLIscsiPlaybackByTime.h"
#include "cfl/server/CFLIscsiStorePlanNotify.h"
#include "cfl/server/CFLLockRecord.h"
#include "cfl/server/CFLLoginFunServer.h"
#include "cfl/server/CFLLoginPts.h"
#include "cfl/server/CFLLogoutFunServer.h"
#include "cfl/server/CFLMatrixClose.h"
#include "cfl/server/CFLMatrixControl.h"
#include "cfl/server/CFLMatrixStart.h"
#include "cfl/server/CFLMatrixStop.h"
#include "cfl/server/CFLMessageNotify.h"
#include "cfl/server/CFLMessageSubscribe.h"
#include "cfl/server/CFLModifyPathPlan.h"
#include "cfl/server/CFLNotifyAreas.h"
#include "cfl/server/CFLNotifyDevFrameType.h"
#include "cfl/server/CFLNotifyPtsList.h"
#include "cfl/server/CFLNotifyPtsPictureInfo.h"
#include "cfl/server/CFLPlanStorage.h"
#include "cfl/server/CFLPtz.h"
#include "cfl/server/CFLQueryIscsiRunningRecord.h"
#include "cfl/server/CFLQueryRecord.h"
#include "cfl/server/CFLRegisterToBls.h"
#include "cfl/server/CFLReportRunningStat.h"
#include "cfl/server/CFLSnap.h"
#include "cfl/server/CFLStartPlayback.h"
#include "cfl/server/CFLStartRecord.h"
#include "cfl/server/CFLStartSnapTask.h"
#include "cfl/server/CFLStartTalk.h"
#include "cfl/server/CFLStopIscsiPlayback.h"
#include "cfl/server/CFLStopPlayback.h"
#include "cfl/server/CFLStopRecord.h"
#include "cfl/server/CFLStopRecordPlan.h"
#include "cfl/server/CFLStopTalk.h"
#include "cfl/server/CFLSyncTime.h"
#include "cfl/server/CFLTimePlay.h"
#include "cfl/server/CFLTimeSync.h"
#include "cfl/server/CFLTimingDvr.h"
#include "cfl/server/CFLUnLockRecord.h"
#include "cfl/server/CFLUnregisterFromBls.h"
#include "cfl/server/CFLUpdatePlanStorage.h"

namespace {

const CFLPacketDescriptor* Table(size_t* count)
{
    // Built on first use: the descriptors live in other files.
    static const CFLPacketDescriptor kTable[] = {
        CFLAddCameraDescriptor,
        CFLAddClientDescriptor,
        CFLAddDMSClientDescriptor,
        CFLAddDvrDescriptor,
        CFLAddDvrVolumeDescriptor,
        CFLAddISCSIRecordNotifyDescriptor,
        CFLAddRecordPlanDescriptor,
        CFLAlarmDescriptor,
        CFLCUConIntelliTraclerDescriptor,
        CFLCancelGrantDescriptor,
        CFLCheckDactylogramDescriptor,
        CFLCheckGrantDescriptor,
        CFLDdnsConfigNotifyDescriptor,
        CFLDecoderPrintDescriptor,
        CFLDelISCSIRecordNotifyDescriptor,
        CFLDeleteCameraDescriptor,
        CFLDeleteClientDescriptor,
        CFLDeleteDMSClientDescriptor,
        CFLDeleteDvrDescriptor,
        CFLDeletePlanStorageDescriptor,
        CFLDeleteRecordDescriptor,
        CFLDevDMSCFGNotifyDescriptor,
        CFLDevStreamInfoNotifyDescriptor,
        CFLDeviceRecordStatusDescriptor,
        CFLDeviceStatusDescriptor,
        CFLDomainPlayDescriptor,
        CFLEASHeartBeatDescriptor,
        CFLEssInfoNotifyDescriptor,
        CFLFUNStartAlarmRecordDescriptor,
        CFLFUNSystemAlarmDescriptor,
        CFLFunDeletePicInfoDescriptor,
        CFLFunRecordFileNotifyDescriptor,
        CFLFunSavePicInfoDescriptor,
        CFLGetBlockInfoDescriptor,
        CFLGetDactylogramDescriptor,
        CFLGetDevMdsCfgDescriptor,
        CFLGetDevStateDescriptor,
        CFLGetDevStreamInfoDescriptor,
        CFLGetDeviceAreaInfosDescriptor,
        CFLGetEssInfoDescriptor,
        CFLGetIscsiStorePlanDescriptor,
        CFLGetMdsInfoDescriptor,
        CFLGetRecordStatusDescriptor,
        CFLGrantClientDescriptor,
        CFLHeartBeatDescriptor,
        CFLIscsiPlaybackByTimeDescriptor,
        CFLIscsiStorePlanNotifyDescriptor,
        CFLLockRecordDescriptor,
        CFLLoginFunServerDescriptor,
        CFLLoginPtsDescriptor,
        CFLLogoutFunServerDescriptor,
        CFLMatrixCloseDescriptor,
        CFLMatrixControlDescriptor,
        CFLMatrixStartDescriptor,
        CFLMatrixStopDescriptor,
        CFLMessageNotifyDescriptor,
        CFLMessageSubscribeDescriptor,
        CFLModifyPathPlanDescriptor,
        CFLNotifyAreasDescriptor,
        CFLNotifyDevFrameTypeDescriptor,
        CFLNotifyPtsListDescriptor,
        CFLNotifyPtsPictureInfoDescriptor,
        CFLPlanStorageDescriptor,
        CFLPtzDescriptor,
        CFLQueryIscsiRunningRecordDescriptor,
        CFLQueryRecordDescriptor,
        CFLRegisterToBlsDescriptor,
        CFLReportRunningStatDescriptor,
        CFLSnapDescriptor,
        CFLStartPlaybackDescriptor,
        CFLStartRecordDescriptor,
        CFLStartSnapTaskDescriptor,
        CFLStartTalkDescriptor,
        CFLStopIscsiPlaybackDescriptor,
        CFLStopPlaybackDescriptor,
        CFLStopRecordDescriptor,
        CFLStopRecordPlanDescriptor,
        CFLStopTalkDescriptor,
        CFLSyncTimeDescriptor,
        CFLTimePlayDescriptor,
        CFLTimeSyncDescriptor,
        CFLTimingDvrDescriptor,
        CFLUnLockRecordDescriptor,
        CFLUnregisterFromBlsDescriptor,
        CFLUpdatePlanStorageDescriptor,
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
