#include "cfl/further/CFLAlarmRecordExtend.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLCUCarInfo.h"
#include "cfl/further/CFLCUDeleteSchemeInfo.h"
#include "cfl/further/CFLCUDeleteUserfile.h"
#include "cfl/further/CFLCUDeviceModifyMessage.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUGetDeviceTree.h"
#include "cfl/further/CFLCUGetDeviceTreeEx.h"
#include "cfl/further/CFLCUGetEmapInfo.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "cfl/further/CFLCUGetSchemeInfo.h"
#include "cfl/further/CFLCUGetTVWallConfig.h"
#include "cfl/further/CFLCUGetTVWallTaskInfo.h"
#include "cfl/further/CFLCUMfAlarm.h"
#include "cfl/further/CFLCUOperateRecordTag.h"
#include "cfl/further/CFLCUOptNotify.h"
#include "cfl/further/CFLCUQueryFTPConfig.h"
#include "cfl/further/CFLCUQueryRecordByAlarmInfo.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "cfl/further/CFLCUQueryTVWallTaskList.h"
#include "cfl/further/CFLCURwAlarm.h"
#include "cfl/further/CFLCUSaveSchemeFile.h"
#include "cfl/further/CFLCUShareVideo.h"
#include "cfl/further/CFLCUStopCarInfo.h"
#include "cfl/further/CFLCUTVWallTaskUpdate.h"
#include "cfl/further/CFLCUToCU.h"
#include "cfl/further/CFLCUWantedAlarm.h"
#include "cfl/further/CFLCU_VideoShare.h"
#include "cfl/further/CFLCalibration.h"
#include "cfl/further/CFLCuGetSchemeList.h"
#include "cfl/further/CFLCuGetTVWallList.h"
#include "cfl/further/CFLDevBurner.h"
#include "cfl/further/CFLDevStateDisk.h"
#include "cfl/further/CFLEncodePlan.h"
#include "cfl/further/CFLFUNBatchSurvey.h"
#include "cfl/further/CFLFUNSingleSurAdd.h"
#include "cfl/further/CFLFUNSingleSurMod.h"
#include "cfl/further/CFLFUNSurveyComplete.h"
#include "cfl/further/CFLFunGetServerList.h"
#include "cfl/further/CFLFunGetTVWallConfig.h"
#include "cfl/further/CFLFurtherCatalogue.h"
#include "cfl/further/CFLGetChnRight.h"
#include "cfl/further/CFLInterrogationCase.h"
#include "cfl/further/CFLInterrogationRecord.h"
#include "cfl/further/CFLInterrogationSession.h"
#include "cfl/further/CFLIvsAlarmWithPic.h"
#include "cfl/further/CFLLinkedResource.h"
#include "cfl/further/CFLMenuToolNews.h"
#include "cfl/further/CFLOption.h"
#include "cfl/further/CFLOrgMessages.h"
#include "cfl/further/CFLPatrolPayload.h"
#include "cfl/further/CFLPatrolRegister.h"
#include "cfl/further/CFLRecordStatusPlus.h"
#include "cfl/further/CFLRedirect.h"
#include "cfl/further/CFLServerStatus.h"
#include "cfl/further/CFLShareRtspUrl.h"
#include "cfl/further/CFLTalkLogPicture.h"
#include "cfl/further/CFLTrafficDevice.h"
#include "cfl/further/CFLUserCameraDomain.h"
#include "cfl/further/CFL_NotifyPoliceSurvery.h"

const CFLPacketDescriptor* CFLFurtherCatalogueA(size_t* count)
{
    // Copied on first use, after every operation file's own descriptor is set.
    static const CFLPacketDescriptor kDescriptors[] = {
        CFLAddPBNDeviceDescriptor,
        CFLAlarmRecordExtendDescriptor,
        CFLAllCardInfoDescriptor,
        CFLAllUserExtInfoDescriptor,
        CFLAppAlarmDescriptor,
        CFLCUAddSignDescriptor,
        CFLCUBatchGetStatusDescriptor,
        CFLCUCarInfoDescriptor,
        CFLCUCommonSentenceDescriptor,
        CFLCUControlDevBurnerDescriptor,
        CFLCUControlDevStateDescriptor,
        CFLCUControlDiskDescriptor,
        CFLCUDeleteSchemeInfoDescriptor,
        CFLCUDeleteUserfileDescriptor,
        CFLCUDeviceModifyMessageDescriptor,
        CFLCUDownLoadNoteDescriptor,
        CFLCUGeneralMessageDescriptor,
        CFLCUGetAllDomainInfoDescriptor,
        CFLCUGetDevBurnerCDStateDescriptor,
        CFLCUGetDevBurnerInfoDescriptor,
        CFLCUGetDeviceByChannelIDDescriptor,
        CFLCUGetDeviceTreeDescriptor,
        CFLCUGetDeviceTreeExDescriptor,
        CFLCUGetDiskInfoDescriptor,
        CFLCUGetEmapInfoDescriptor,
        CFLCUGetEncodePlanDescriptor,
        CFLCUGetInterrogateLabelInfoDescriptor,
        CFLCUGetInterrogationUserGroupsDescriptor,
        CFLCUGetManuFacByIDDescriptor,
        CFLCUGetMenuRightDescriptor,
        CFLCUGetOrgByIDDescriptor,
        CFLCUGetOrgTreeDescriptor,
        CFLCUGetRecordStatusPlusDescriptor,
        CFLCUGetSchemeInfoDescriptor,
        CFLCUGetSingleCaseInfoDescriptor,
        CFLCUGetTVWallConfigDescriptor,
        CFLCUGetTVWallTaskInfoDescriptor,
        CFLCUGetTemplateListDescriptor,
        CFLCUInterrogationSeqDescriptor,
        CFLCULoginInterrogationDescriptor,
        CFLCUMfAlarmDescriptor,
        CFLCUNoteTemplateDescriptor,
        CFLCUNotifyAllDescriptor,
        CFLCUOperateRecordTagDescriptor,
        CFLCUOperationReportDescriptor,
        CFLCUOptNotifyDescriptor,
        CFLCUOrgMessageDescriptor,
        CFLCUPatrolAddressDescriptor,
        CFLCUPatrolAddressGroupsDescriptor,
        CFLCUPatrolCallRecordDescriptor,
        CFLCUPatrolEventDescriptor,
        CFLCUPatrolLineDescriptor,
        CFLCUPatrolLinePlanDescriptor,
        CFLCUPatrolMapGroupsDescriptor,
        CFLCUPatrolPersonDescriptor,
        CFLCUPatrolRecordDescriptor,
        CFLCUPatrolStickDescriptor,
        CFLCUQueryFTPConfigDescriptor,
        CFLCUQueryInterrogationCaseInfoDescriptor,
        CFLCUQueryInterrogationPersonInfoDescriptor,
        CFLCUQueryInterrogationPersonInfoExDescriptor,
        CFLCUQueryRecordByAlarmInfoDescriptor,
        CFLCUQueryRecordTagDescriptor,
        CFLCUQueryTVWallTaskListDescriptor,
        CFLCUResetDeviceDescriptor,
        CFLCURwAlarmDescriptor,
        CFLCUSaveAllInterrogationInfoExDescriptor,
        CFLCUSaveInterrogationCaseInfoDescriptor,
        CFLCUSaveInterrogationInfoDescriptor,
        CFLCUSaveInterrogationPersonInfoDescriptor,
        CFLCUSaveSchemeFileDescriptor,
        CFLCUSetDevBurnerInfoDescriptor,
        CFLCUSetEncodePlanDescriptor,
        CFLCUShareVideoDescriptor,
        CFLCUStopCarInfoDescriptor,
        CFLCUTVWallTaskUpdateDescriptor,
        CFLCUToCUDescriptor,
        CFLCUUserStatDescriptor,
        CFLCUWantedAlarmDescriptor,
        CFLCU_GetMenuToolDescriptor,
        CFLCU_GetNewsDescriptor,
        CFLCU_GetUserCameraIdDescriptor,
        CFLCU_NotifyDomainStatusDescriptor,
        CFLCU_NotifyNewsRequestDescriptor,
        CFLCU_NotifyRelationDescriptor,
        CFLCU_TalkLogDescriptor,
        CFLCU_VideoShareDescriptor,
        CFLCuGetSchemeListDescriptor,
        CFLCuGetTVWallListDescriptor,
        CFLDeletePbnDeviceDescriptor,
        CFLDoorOvertimeRuleDescriptor,
        CFLFUNBatchSurveyDescriptor,
        CFLFUNPtsWorkNotifyDescriptor,
        CFLFUNRegDevCompleteDescriptor,
        CFLFUNSingleSurAddDescriptor,
        CFLFUNSingleSurModDescriptor,
        CFLFUNSurveyCompleteDescriptor,
        CFLFunGetRecordStatusPlusDescriptor,
        CFLFunGetServerListDescriptor,
        CFLFunGetTVWallConfigDescriptor,
        CFLFunGetTVWallTaskInfoDescriptor,
        CFLFunShareVideoDescriptor,
        CFLGetChnRightDescriptor,
        CFLGetLinkedResourceDescriptor,
        CFLGetServerDescDescriptor,
        CFLGetServersStatusDescriptor,
        CFLIvsAlarmWithPicDescriptor,
        CFLLoadMCaliInfoDescriptor,
        CFLMCaliInfoNotifyDescriptor,
        CFLNotifyDescriptor,
        CFLOilFieldInfoDescriptor,
        CFLOptionDescriptor,
        CFLRedirectDescriptor,
        CFLReportServerStatusDescriptor,
        CFLRestartServerDescriptor,
        CFLSafeLoginDescriptor,
        CFLSaveDomainFileDescriptor,
        CFLSaveMCaliInfoDescriptor,
        CFLShareRtspUrlDescriptor,
        CFLUploadPictureDescriptor,
        CFLWebPatrolMsgUpdateDescriptor,
        CFL_FUN_WayDescriptor,
        CFL_NotifyPoliceSurveryDescriptor,
        CPtsRtpToPtsDescriptor,
    };
    if (count)
        *count = sizeof(kDescriptors) / sizeof(kDescriptors[0]);
    return kDescriptors;
}
