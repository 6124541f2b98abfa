#include "cfl/further/CFLFurtherCatalogue.h"

#include <iterator>

#include "cfl/further/CFLAllDeviceStatus.h"
#include "cfl/further/CFLBatchSetDevProp.h"
#include "cfl/further/CFLCUAlarmUpdateConfirm.h"
#include "cfl/further/CFLCUChnAlarmTypeQuery.h"
#include "cfl/further/CFLCUControlAlarmHost.h"
#include "cfl/further/CFLCUDetectFace.h"
#include "cfl/further/CFLCUDevInterrogationCaseInfo.h"
#include "cfl/further/CFLCUDiskRecordParam.h"
#include "cfl/further/CFLCUDoFindFace.h"
#include "cfl/further/CFLCUDoFindIvsfAlarm.h"
#include "cfl/further/CFLCUDownLoadLogoPic.h"
#include "cfl/further/CFLCUFaceCongnitionReg.h"
#include "cfl/further/CFLCUFaceRecognitionAlarm.h"
#include "cfl/further/CFLCUFocuseControl.h"
#include "cfl/further/CFLCUGetChnDiagResultCount.h"
#include "cfl/further/CFLCUGetChnDiagResultData.h"
#include "cfl/further/CFLCUGetDiagReportCount.h"
#include "cfl/further/CFLCUGetDiagReportData.h"
#include "cfl/further/CFLCUGetDynRelChn.h"
#include "cfl/further/CFLCUGetFocuseControlValue.h"
#include "cfl/further/CFLCUGetFunRight.h"
#include "cfl/further/CFLCUGetIvsfAlarmPic.h"
#include "cfl/further/CFLCUGetLeaderIds.h"
#include "cfl/further/CFLCUGetMenuRightEx.h"
#include "cfl/further/CFLCUGetMeterStatus.h"
#include "cfl/further/CFLCUGetPeData.h"
#include "cfl/further/CFLCUGetPeDataCount.h"
#include "cfl/further/CFLCUGetPeopleCount.h"
#include "cfl/further/CFLCUGetPicInPic.h"
#include "cfl/further/CFLCUGetPicInPicCap.h"
#include "cfl/further/CFLCUGetPtzCfg.h"
#include "cfl/further/CFLCUGetSCSChnState.h"
#include "cfl/further/CFLCUGetUserInfo.h"
#include "cfl/further/CFLCUGetVqdChnList.h"
#include "cfl/further/CFLCUKvapOperateRecordTag.h"
#include "cfl/further/CFLCUMatrixPlaybackControl.h"
#include "cfl/further/CFLCUNotifyBurnerDataCheckStatus.h"
#include "cfl/further/CFLCUNotifyInformation.h"
#include "cfl/further/CFLCUNotifyMessage.h"
#include "cfl/further/CFLCUNotifyOSDChanged.h"
#include "cfl/further/CFLCUNotifyUploadFileBurnedStatus.h"
#include "cfl/further/CFLCUOSDOperation.h"
#include "cfl/further/CFLCUPCaseGeneral.h"
#include "cfl/further/CFLCUPElecNoteTemplate.h"
#include "cfl/further/CFLCUPatrolTask.h"
#include "cfl/further/CFLCUPhoneSubscribe.h"
#include "cfl/further/CFLCUQueryAllAlarm.h"
#include "cfl/further/CFLCUQueryAllAlarmCount.h"
#include "cfl/further/CFLCUQueryBackupRecord.h"
#include "cfl/further/CFLCUQueryContact.h"
#include "cfl/further/CFLCUQueryCustomer.h"
#include "cfl/further/CFLCUQueryDefendCustomer.h"
#include "cfl/further/CFLCUQueryDoorInAndOut.h"
#include "cfl/further/CFLCUQueryInformation.h"
#include "cfl/further/CFLCUQueryOnlineCustomer.h"
#include "cfl/further/CFLCUQueryPointTime.h"
#include "cfl/further/CFLCUQueryRecordStatus.h"
#include "cfl/further/CFLCUQuerySMS.h"
#include "cfl/further/CFLCUQueryTalkRecord.h"
#include "cfl/further/CFLCUQueryVideoAlarmDevice.h"
#include "cfl/further/CFLCUReportAlarmHostStatus.h"
#include "cfl/further/CFLCUReportPeopleCount.h"
#include "cfl/further/CFLCUSaveAllInterrogationInfo.h"
#include "cfl/further/CFLCUSavePartInterrogationInfo.h"
#include "cfl/further/CFLCUSaveSMS.h"
#include "cfl/further/CFLCUSaveTalkRecord.h"
#include "cfl/further/CFLCUSetBurnRecordFormat.h"
#include "cfl/further/CFLCUSetBurnRecordStatus.h"
#include "cfl/further/CFLCUSetBurnerFullConfig.h"
#include "cfl/further/CFLCUSetPicInPic.h"
#include "cfl/further/CFLCUSetPtzCfg.h"
#include "cfl/further/CFLCUSignStatus.h"
#include "cfl/further/CFLCUStartFindFace.h"
#include "cfl/further/CFLCUStartFindIvsfAlarm.h"
#include "cfl/further/CFLCUStartGetMeterStatus.h"
#include "cfl/further/CFLCUStopFindFace.h"
#include "cfl/further/CFLCUStopFindIvsfAlarm.h"
#include "cfl/further/CFLCUStopGetChnDiagResult.h"
#include "cfl/further/CFLCUStopGetDiagReport.h"
#include "cfl/further/CFLCUStopGetMeterStatus.h"
#include "cfl/further/CFLCUSyncTime.h"
#include "cfl/further/CFLCUTrafficMessage.h"
#include "cfl/further/CFLCUUploadFileBurned.h"
#include "cfl/further/CFLCUUserPwdUpdate.h"
#include "cfl/further/CFLCUVideoWallRecord.h"
#include "cfl/further/CFLCUWriteBackupRecord.h"
#include "cfl/further/CFLCU_CMSDirSearch.h"
#include "cfl/further/CFLCU_VideoLock.h"
#include "cfl/further/CFLClientAlarm.h"
#include "cfl/further/CFLCuDelRecord.h"
#include "cfl/further/CFLCuQueryLotPoints.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLDevTrafficFlow.h"
#include "cfl/further/CFLFUNBatchSurveyBinary.h"
#include "cfl/further/CFLFiveUnionListAbandon.h"
#include "cfl/further/CFLFlowState.h"
#include "cfl/further/CFLFunUpdateThreshold.h"
#include "cfl/further/CFLFunVQDSDiagReport.h"
#include "cfl/further/CFLFunVQDSTask.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLGeneralJsonWithBinary.h"
#include "cfl/further/CFLGetFiveUnionInfo.h"
#include "cfl/further/CFLGetLabelByFormCode.h"
#include "cfl/further/CFLGetPowerControlerInfo.h"
#include "cfl/further/CFLGetScanBeamBandInfo.h"
#include "cfl/further/CFLGetWasteLabel.h"
#include "cfl/further/CFLLoginWithVersion.h"
#include "cfl/further/CFLMCDDevControl.h"
#include "cfl/further/CFLMCDReportDevData.h"
#include "cfl/further/CFLMCDReportDevList.h"
#include "cfl/further/CFLNotifyScanBeamChange.h"
#include "cfl/further/CFLPESGetChnlId.h"
#include "cfl/further/CFLQueryPlatformFlow.h"
#include "cfl/further/CFLQueryTrafficViolation.h"
#include "cfl/further/CFLReportMeterStatus.h"
#include "cfl/further/CFLReportSpanTestInfo.h"
#include "cfl/further/CFLSubscribeTrafficFlow.h"
#include "cfl/further/CFLTrafficFlow.h"
#include "cfl/further/CFLTrafficMsg.h"
#include "cfl/further/CFLTransferAlarm.h"
#include "cfl/further/CFLTransportJsonStream.h"
#include "cfl/further/CFLTyreAlarm.h"
#include "cfl/further/CFLVMSReportError.h"
#include "cfl/further/CFLVideoLockNotify.h"
#include "cfl/further/CFLVqdsAlarm.h"
#include "cfl/further/CFLWebPcsAddALLOrganization.h"
#include "cfl/further/CFLWebPcsAddDevice.h"
#include "cfl/further/CFLWebPcsAddOrganization.h"
#include "cfl/further/CFLWebPcsDeleteDevice.h"
#include "cfl/further/CFLWebPcsDeleteOrganization.h"
#include "cfl/further/CFLWebPcsModifyDevice.h"
#include "cfl/further/CFLWebPcsModifyOrganization.h"
#include "cfl/further/CFLWriteTrafficViolation.h"
#include "cfl/further/CFLZevIdidPicInPic.h"

const CFLPacketDescriptor* CFLFurtherCatalogueB(size_t* count)
{
    // Copied on first use, after every operation file's own descriptor is set.
    static const CFLPacketDescriptor kDescriptors[] = {
        CFLAllDeviceStatusDescriptor,
        CFLBatchSetDevPropDescriptor,
        CFLCUAlarmUpdateConfirmDescriptor,
        CFLCUChnAlarmTypeQueryDescriptor,
        CFLCUControlAlarmHostDescriptor,
        CFLCUDetectFaceDescriptor,
        CFLCUDevInterrogationCaseInfoDescriptor,
        CFLCUDiskRecordParamDescriptor,
        CFLCUDoFindFaceDescriptor,
        CFLCUDoFindIvsfAlarmDescriptor,
        CFLCUDownLoadLogoPicDescriptor,
        CFLCUFaceCongnitionRegDescriptor,
        CFLCUFaceRecognitionAlarmDescriptor,
        CFLCUFocuseControlDescriptor,
        CFLCUGetChnDiagResultCountDescriptor,
        CFLCUGetChnDiagResultDataDescriptor,
        CFLCUGetDiagReportCountDescriptor,
        CFLCUGetDiagReportDataDescriptor,
        CFLCUGetDynRelChnDescriptor,
        CFLCUGetFocuseControlValueDescriptor,
        CFLCUGetFunRightDescriptor,
        CFLCUGetIvsfAlarmPicDescriptor,
        CFLCUGetLeaderIdsDescriptor,
        CFLCUGetMenuRightExDescriptor,
        CFLCUGetMeterStatusDescriptor,
        CFLCUGetPeDataDescriptor,
        CFLCUGetPeDataCountDescriptor,
        CFLCUGetPeopleCountDescriptor,
        CFLCUGetPicInPicDescriptor,
        CFLCUGetPicInPicCapDescriptor,
        CFLCUGetPtzCfgDescriptor,
        CFLCUGetSCSChnStateDescriptor,
        CFLCUGetUserInfoDescriptor,
        CFLCUGetVqdChnListDescriptor,
        CFLCUKvapOperateRecordTagDescriptor,
        CFLCUMatrixPlaybackControlDescriptor,
        CFLCUNotifyBurnerDataCheckStatusDescriptor,
        CFLCUNotifyInformationDescriptor,
        CFLCUNotifyMessageDescriptor,
        CFLCUNotifyOSDChangedDescriptor,
        CFLCUNotifyUploadFileBurnedStatusDescriptor,
        CFLCUOSDOperationDescriptor,
        CFLCUPCaseGeneralDescriptor,
        CFLCUPElecNoteTemplateDescriptor,
        CFLCUPatrolTaskDescriptor,
        CFLCUPhoneSubscribeDescriptor,
        CFLCUQueryAllAlarmDescriptor,
        CFLCUQueryAllAlarmCountDescriptor,
        CFLCUQueryBackupRecordDescriptor,
        CFLCUQueryContactDescriptor,
        CFLCUQueryCustomerDescriptor,
        CFLCUQueryDefendCustomerDescriptor,
        CFLCUQueryDoorInAndOutDescriptor,
        CFLCUQueryInformationDescriptor,
        CFLCUQueryOnlineCustomerDescriptor,
        CFLCUQueryPointTimeDescriptor,
        CFLCUQueryRecordStatusDescriptor,
        CFLCUQuerySMSDescriptor,
        CFLCUQueryTalkRecordDescriptor,
        CFLCUQueryVideoAlarmDeviceDescriptor,
        CFLCUReportAlarmHostStatusDescriptor,
        CFLCUReportPeopleCountDescriptor,
        CFLCUSaveAllInterrogationInfoDescriptor,
        CFLCUSavePartInterrogationInfoDescriptor,
        CFLCUSaveSMSDescriptor,
        CFLCUSaveTalkRecordDescriptor,
        CFLCUSetBurnRecordFormatDescriptor,
        CFLCUSetBurnRecordStatusDescriptor,
        CFLCUSetBurnerFullConfigDescriptor,
        CFLCUSetPicInPicDescriptor,
        CFLCUSetPtzCfgDescriptor,
        CFLCUSignStatusDescriptor,
        CFLCUStartFindFaceDescriptor,
        CFLCUStartFindIvsfAlarmDescriptor,
        CFLCUStartGetMeterStatusDescriptor,
        CFLCUStopFindFaceDescriptor,
        CFLCUStopFindIvsfAlarmDescriptor,
        CFLCUStopGetChnDiagResultDescriptor,
        CFLCUStopGetDiagReportDescriptor,
        CFLCUStopGetMeterStatusDescriptor,
        CFLCUSyncTimeDescriptor,
        CFLCUTrafficMessageDescriptor,
        CFLCUUploadFileBurnedDescriptor,
        CFLCUUserPwdUpdateDescriptor,
        CFLCUVideoWallRecordDescriptor,
        CFLCUWriteBackupRecordDescriptor,
        CFLCU_CMSDirSearchDescriptor,
        CFLCU_VideoLockDescriptor,
        CFLClientAlarmDescriptor,
        CFLCuDelRecordDescriptor,
        CFLCuQueryLotPointsDescriptor,
        CFLDMSGeneralJsonDescriptor,
        CFLDevTrafficFlowDescriptor,
        CFLFUNBatchSurveyBinaryDescriptor,
        CFLFiveUnionListAbandonDescriptor,
        CFLFlowStateDescriptor,
        CFLFunUpdateThresholdDescriptor,
        CFLFunVQDSDiagReportDescriptor,
        CFLFunVQDSTaskDescriptor,
        CFLGeneralJsonTransportDescriptor,
        CFLGeneralJsonWithBinaryDescriptor,
        CFLGetFiveUnionInfoDescriptor,
        CFLGetLabelByFormCodeDescriptor,
        CFLGetPowerControlerInfoDescriptor,
        CFLGetScanBeamBandInfoDescriptor,
        CFLGetWasteLabelDescriptor,
        CFLLoginWithVersionDescriptor,
        CFLMCDDevControlDescriptor,
        CFLMCDReportDevDataDescriptor,
        CFLMCDReportDevListDescriptor,
        CFLNotifyScanBeamChangeDescriptor,
        CFLPESGetChnlIdDescriptor,
        CFLQueryPlatformFlowDescriptor,
        CFLQueryTrafficViolationDescriptor,
        CFLReportMeterStatusDescriptor,
        CFLReportSpanTestInfoDescriptor,
        CFLSubscribeTrafficFlowDescriptor,
        CFLTrafficFlowDescriptor,
        CFLTrafficMsgDescriptor,
        CFLTransferAlarmDescriptor,
        CFLTransportJsonStreamDescriptor,
        CFLTyreAlarmDescriptor,
        CFLVMSReportErrorDescriptor,
        CFLVideoLockNotifyDescriptor,
        CFLVqdsAlarmDescriptor,
        CFLWebPcsAddALLOrganizationDescriptor,
        CFLWebPcsAddDeviceDescriptor,
        CFLWebPcsAddOrganizationDescriptor,
        CFLWebPcsDeleteDeviceDescriptor,
        CFLWebPcsDeleteOrganizationDescriptor,
        CFLWebPcsModifyDeviceDescriptor,
        CFLWebPcsModifyOrganizationDescriptor,
        CFLWriteTrafficViolationDescriptor,
        CFLZevIdidPicInPicDescriptor,
    };
    if (count)
        *count = std::size(kDescriptors);
    return kDescriptors;
}
