#include "cfl/client/CFLClientCatalogue.h"

#include "cfl/client/CFLCUAlarm.h"
#include "cfl/client/CFLCUAlarmTypeQuery.h"
#include "cfl/client/CFLCUAlarmUpdate.h"
#include "cfl/client/CFLCUCameraOperation.h"
#include "cfl/client/CFLCUCancelGrant.h"
#include "cfl/client/CFLCUChangePassword.h"
#include "cfl/client/CFLCUCheckUdiskId.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUControlOut.h"
#include "cfl/client/CFLCUDatetimeTemplateQuery.h"
#include "cfl/client/CFLCUDelDoorAuth.h"
#include "cfl/client/CFLCUDeleteAreaInfo.h"
#include "cfl/client/CFLCUDeviceGrant.h"
#include "cfl/client/CFLCUDeviceSet.h"
#include "cfl/client/CFLCUDeviceStatus.h"
#include "cfl/client/CFLCUDeviceStatusVolume.h"
#include "cfl/client/CFLCUDoorProgram.h"
#include "cfl/client/CFLCUDownLoadPicFile.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLCUEnvReport.h"
#include "cfl/client/CFLCUGetAreaInfo.h"
#include "cfl/client/CFLCUGetAreaPoints.h"
#include "cfl/client/CFLCUGetBusInfo.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUGetDeviceArea.h"
#include "cfl/client/CFLCUGetDeviceInfo.h"
#include "cfl/client/CFLCUGetDeviceStatus.h"
#include "cfl/client/CFLCUGetDeviceStreamType.h"
#include "cfl/client/CFLCUGetDomainADSById.h"
#include "cfl/client/CFLCUGetDomainInfo.h"
#include "cfl/client/CFLCUGetDoorAuth.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUGetGroup.h"
#include "cfl/client/CFLCUGetIVSRule.h"
#include "cfl/client/CFLCUGetPicInfo.h"
#include "cfl/client/CFLCUGetRecordStatus.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCUGetUsergroup.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCUIscsiPlaybackByTime.h"
#include "cfl/client/CFLCULoadCruise.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCULogout.h"
#include "cfl/client/CFLCUMatrixClose.h"
#include "cfl/client/CFLCUMatrixControl.h"
#include "cfl/client/CFLCUMatrixStart.h"
#include "cfl/client/CFLCUMatrixStop.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUModifyDevAreaRelation.h"
#include "cfl/client/CFLCUModifyPathPlan.h"
#include "cfl/client/CFLCUOSDAlarm.h"
#include "cfl/client/CFLCUOperateLog.h"
#include "cfl/client/CFLCUPoint.h"
#include "cfl/client/CFLCUPointResponse.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUPtzArrange.h"
#include "cfl/client/CFLCUPtzNotify.h"
#include "cfl/client/CFLCUQueryACCState.h"
#include "cfl/client/CFLCUQueryAlarm.h"
#include "cfl/client/CFLCUQueryAlarmCount.h"
#include "cfl/client/CFLCUQueryAlarmEx.h"
#include "cfl/client/CFLCUQueryCarInfo.h"
#include "cfl/client/CFLCUQueryDeviceSetting.h"
#include "cfl/client/CFLCUQueryDiagnosisCount.h"
#include "cfl/client/CFLCUQueryDiagnosisId.h"
#include "cfl/client/CFLCUQueryDiagnosisInfo.h"
#include "cfl/client/CFLCUQueryDoorCamera.h"
#include "cfl/client/CFLCUQueryFile.h"
#include "cfl/client/CFLCUQueryIscsiRecord.h"
#include "cfl/client/CFLCUQueryPersonCount.h"
#include "cfl/client/CFLCUQueryPersons.h"
#include "cfl/client/CFLCUQueryPoint.h"
#include "cfl/client/CFLCUQueryPointEx.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/client/CFLCUQueryRecordByAlarm.h"
#include "cfl/client/CFLCUQueryVideoTag.h"
#include "cfl/client/CFLCUQueryVideoTagType.h"
#include "cfl/client/CFLCURealVideoDiagnosisAlarm.h"
#include "cfl/client/CFLCUSaveAreaInfo.h"
#include "cfl/client/CFLCUSaveCarInfo.h"
#include "cfl/client/CFLCUSaveConfig.h"
#include "cfl/client/CFLCUSaveCruise.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/client/CFLCUSaveDevAreaRelation.h"
#include "cfl/client/CFLCUSaveVideoTag.h"
#include "cfl/client/CFLCUSetAlarmHost.h"
#include "cfl/client/CFLCUSetDoorAuth.h"
#include "cfl/client/CFLCUSetElectricNet.h"
#include "cfl/client/CFLCUSit.h"
#include "cfl/client/CFLCUSnap.h"
#include "cfl/client/CFLCUSnapBak.h"
#include "cfl/client/CFLCUStartPlayBack.h"
#include "cfl/client/CFLCUStartQueryPersonCount.h"
#include "cfl/client/CFLCUStartRecord.h"
#include "cfl/client/CFLCUStartTalk.h"
#include "cfl/client/CFLCUStopIscsiPlayBack.h"
#include "cfl/client/CFLCUStopPlayBack.h"
#include "cfl/client/CFLCUStopQueryDiagnosisInfo.h"
#include "cfl/client/CFLCUStopQueryPersonCount.h"
#include "cfl/client/CFLCUStopTalk.h"
#include "cfl/client/CFLCUStopVideo.h"
#include "cfl/client/CFLCUSystemAlarm.h"
#include "cfl/client/CFLCUTimePlay.h"
#include "cfl/client/CFLCUUploadMonitor.h"
#include "cfl/client/CFLCUVideo.h"
#include "cfl/client/CFLGetAlarmScheme.h"
#include "cfl/client/CFLGetIvsAlarmPic.h"
#include "cfl/client/CFLGetResource.h"
#include "cfl/client/CFLGetServerInfo.h"
#include "cfl/client/CFLIvsAlarm.h"
#include "cfl/client/CFLIvsAlarmPic.h"
#include "cfl/client/CFLLogin.h"
#include "cfl/client/CFLNotifyAlarmSchemeChange.h"
#include "cfl/client/CFLNotifyAlarmSchemeInfo.h"
#include "cfl/client/CFLNotifyReportAlarmClose.h"
#include "cfl/client/CFLNotifyServerInfoChange.h"
#include "cfl/client/CFLPeccancyAlarm.h"
#include "cfl/client/CFLQueryAlarm.h"
#include "cfl/client/CFLReportAlarm.h"
#include "cfl/client/CFLSendResource.h"
#include "cfl/client/CFLSetAlarmEnable.h"

const CFLPacketDescriptor* CFLClientCatalogue(size_t* count)
{
    // Copied on first use, after every operation file's own descriptor is set.
    static const CFLPacketDescriptor kDescriptors[] = {
        CFLCUAlarmDescriptor,
        CFLCUAlarmTypeQueryDescriptor,
        CFLCUAlarmUpdateDescriptor,
        CFLCUCameraOperationDescriptor,
        CFLCUCancelGrantDescriptor,
        CFLCUChangePasswordDescriptor,
        CFLCUCheckUdiskIdDescriptor,
        CFLCUConnectToDMSDescriptor,
        CFLCUControlOutDescriptor,
        CFLCUSitDescriptor,
        CFLCUSnapDescriptor,
        CFLCUSnapBakDescriptor,
        CFLCUDatetimeTemplateQueryDescriptor,
        CFLCUDelDoorAuthDescriptor,
        CFLCUDeleteAreaInfoDescriptor,
        CFLCUDeviceGrantDescriptor,
        CFLCUDeviceSetDescriptor,
        CFLCUDeviceStatusDescriptor,
        CFLCUDeviceStatusVolumeDescriptor,
        CFLCUDoorProgramDescriptor,
        CFLCUDownLoadPicFileDescriptor,
        CFLCUEnvQueryDescriptor,
        CFLCUEnvReportDescriptor,
        CFLCUGetAreaInfoDescriptor,
        CFLCUGetAreaPointsDescriptor,
        CFLCUGetBusInfoDescriptor,
        CFLCUGetDevDmsDescriptor,
        CFLCUGetDeviceAreaDescriptor,
        CFLCUGetDeviceInfoDescriptor,
        CFLCUGetDeviceStatusDescriptor,
        CFLCUGetDeviceStreamTypeDescriptor,
        CFLCUGetDomainADSByIdDescriptor,
        CFLCUGetDomainInfoDescriptor,
        CFLCUGetDoorAuthDescriptor,
        CFLCUGetFileDescriptor,
        CFLCUGetGroupDescriptor,
        CFLCUGetIVSRuleDescriptor,
        CFLCUGetPicInfoDescriptor,
        CFLCUGetRecordStatusDescriptor,
        CFLCUStartRecordDescriptor,
        CFLCUStopRecordDescriptor,
        CFLCUStartTalkDescriptor,
        CFLCUStopTalkDescriptor,
        CFLCUStopVideoDescriptor,
        CFLCUVideoDescriptor,
        CFLCUStartPlayBackDescriptor,
        CFLCUStopPlayBackDescriptor,
        CFLCUTimePlayDescriptor,
        CFLCUIscsiPlaybackByTimeDescriptor,
        CFLCUStopIscsiPlayBackDescriptor,
        CFLCUGetServerListDescriptor,
        CFLCUGetUsergroupDescriptor,
        CFLCUHeartBeatDescriptor,
        CFLCULoadCruiseDescriptor,
        CFLCULoadDataDescriptor,
        CFLCULoginDescriptor,
        CFLCULogoutDescriptor,
        CFLCUMatrixCloseDescriptor,
        CFLCUMatrixControlDescriptor,
        CFLCUMatrixStartDescriptor,
        CFLCUMatrixStopDescriptor,
        CFLCUMessageDescriptor,
        CFLCUModifyDevAreaRelationDescriptor,
        CFLCUModifyPathPlanDescriptor,
        CFLCUOSDAlarmDescriptor,
        CFLCUOperateLogDescriptor,
        CFLCUPointDescriptor,
        CFLCUPrePointDescriptor,
        CFLCUPtzDescriptor,
        CFLCUPtzArrangeDescriptor,
        CFLCUPtzNotifyDescriptor,
        CFLCUQueryACCStateDescriptor,
        CFLCUQueryAlarmDescriptor,
        CFLCUQueryAlarmCountDescriptor,
        CFLCUQueryAlarmExDescriptor,
        CFLCUQueryCarInfoDescriptor,
        CFLCUQueryDeviceSettingDescriptor,
        CFLCUQueryDiagnosisCountDescriptor,
        CFLCUQueryDiagnosisIdDescriptor,
        CFLCUQueryDiagnosisInfoDescriptor,
        CFLCUQueryDoorCameraDescriptor,
        CFLCUQueryFileDescriptor,
        CFLCUQueryIscsiRecordDescriptor,
        CFLCUQueryPersonCountDescriptor,
        CFLCUQueryPersonsDescriptor,
        CFLCUQueryPointDescriptor,
        CFLCUQueryPointExDescriptor,
        CFLCUQueryRecordDescriptor,
        CFLCUQueryRecordByAlarmDescriptor,
        CFLCUQueryVideoTagDescriptor,
        CFLCUQueryVideoTagTypeDescriptor,
        CFLCURealVideoDiagnosisAlarmDescriptor,
        CFLCUSaveAreaInfoDescriptor,
        CFLCUSaveCarInfoDescriptor,
        CFLCUSaveConfigDescriptor,
        CFLCUSaveCruiseDescriptor,
        CFLCUSaveDataDescriptor,
        CFLCUSaveDevAreaRelationDescriptor,
        CFLCUSaveVideoTagDescriptor,
        CFLCUSetAlarmHostDescriptor,
        CFLCUSetDoorAuthDescriptor,
        CFLCUSetElectricNetDescriptor,
        CFLCUStartQueryPersonCountDescriptor,
        CFLCUStopQueryDiagnosisInfoDescriptor,
        CFLCUStopQueryPersonCountDescriptor,
        CFLCUSystemAlarmDescriptor,
        CFLCUUploadMonitorDescriptor,
        CFLGetAlarmSchemeDescriptor,
        CFLGetIvsAlarmPicDescriptor,
        CFLGetResourceDescriptor,
        CFLGetServerInfoDescriptor,
        CFLIvsAlarmDescriptor,
        CFLIvsAlarmPicDescriptor,
        CFLLoginDescriptor,
        CFLNotifyAlarmSchemeChangeDescriptor,
        CFLNotifyAlarmSchemeInfoDescriptor,
        CFLNotifyReportAlarmCloseDescriptor,
        CFLNotifyServerInfoChangeDescriptor,
        CFLPeccancyAlarmDescriptor,
        CFLQueryAlarmDescriptor,
        CFLReportAlarmDescriptor,
        CFLSendResourceDescriptor,
        CFLSetAlarmEnableDescriptor,
    };
    if (count)
        *count = sizeof(kDescriptors) / sizeof(kDescriptors[0]);
    return kDescriptors;
}
