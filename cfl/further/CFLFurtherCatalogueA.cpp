/*
 * Gathers the descriptors of many separate operations into one array that other code can walk
 * without knowing the packet classes. Each operation's source defines a global descriptor from its
 * request and answer types; the headers below declare those globals, and the function copies them
 * into a table of its own. The caller gets a pointer to the first entry and, through count, the
 * number of entries. After the first call the function does no more than hand out the same table.
 * The includes and the table entries are both kept in the same alphabetical order, so the two
 * lists can be compared side by side.
 */
#include "cfl/further/CFLAddPBNDevice.h"
#include "cfl/further/CFLAlarmRecordExtend.h"
#include "cfl/further/CFLAllCardInfo.h"
#include "cfl/further/CFLAllUserExtInfo.h"
#include "cfl/further/CFLAppAlarm.h"
#include "cfl/further/CFLCUAddSign.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLCUCarInfo.h"
#include "cfl/further/CFLCUCommonSentence.h"
#include "cfl/further/CFLCUControlDevBurner.h"
#include "cfl/further/CFLCUControlDevState.h"
#include "cfl/further/CFLCUControlDisk.h"
#include "cfl/further/CFLCUDeleteSchemeInfo.h"
#include "cfl/further/CFLCUDeleteUserfile.h"
#include "cfl/further/CFLCUDeviceModifyMessage.h"
#include "cfl/further/CFLCUDownLoadNote.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUGetAllDomainInfo.h"
#include "cfl/further/CFLCUGetDevBurnerCDState.h"
#include "cfl/further/CFLCUGetDevBurnerInfo.h"
#include "cfl/further/CFLCUGetDeviceByChannelID.h"
#include "cfl/further/CFLCUGetDeviceTree.h"
#include "cfl/further/CFLCUGetDeviceTreeEx.h"
#include "cfl/further/CFLCUGetDiskInfo.h"
#include "cfl/further/CFLCUGetEmapInfo.h"
#include "cfl/further/CFLCUGetEncodePlan.h"
#include "cfl/further/CFLCUGetInterrogateLabelInfo.h"
#include "cfl/further/CFLCUGetInterrogationUserGroups.h"
#include "cfl/further/CFLCUGetManuFacByID.h"
#include "cfl/further/CFLCUGetMenuRight.h"
#include "cfl/further/CFLCUGetOrgByID.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "cfl/further/CFLCUGetRecordStatusPlus.h"
#include "cfl/further/CFLCUGetSchemeInfo.h"
#include "cfl/further/CFLCUGetSingleCaseInfo.h"
#include "cfl/further/CFLCUGetTVWallConfig.h"
#include "cfl/further/CFLCUGetTVWallTaskInfo.h"
#include "cfl/further/CFLCUGetTemplateList.h"
#include "cfl/further/CFLCUInterrogationSeq.h"
#include "cfl/further/CFLCULoginInterrogation.h"
#include "cfl/further/CFLCUMfAlarm.h"
#include "cfl/further/CFLCUNoteTemplate.h"
#include "cfl/further/CFLCUNotifyAll.h"
#include "cfl/further/CFLCUOperateRecordTag.h"
#include "cfl/further/CFLCUOperationReport.h"
#include "cfl/further/CFLCUOptNotify.h"
#include "cfl/further/CFLCUOrgMessage.h"
#include "cfl/further/CFLCUPatrolAddress.h"
#include "cfl/further/CFLCUPatrolAddressGroups.h"
#include "cfl/further/CFLCUPatrolCallRecord.h"
#include "cfl/further/CFLCUPatrolEvent.h"
#include "cfl/further/CFLCUPatrolLine.h"
#include "cfl/further/CFLCUPatrolLinePlan.h"
#include "cfl/further/CFLCUPatrolMapGroups.h"
#include "cfl/further/CFLCUPatrolPerson.h"
#include "cfl/further/CFLCUPatrolRecord.h"
#include "cfl/further/CFLCUPatrolStick.h"
#include "cfl/further/CFLCUQueryFTPConfig.h"
#include "cfl/further/CFLCUQueryInterrogationCaseInfo.h"
#include "cfl/further/CFLCUQueryInterrogationPersonInfo.h"
#include "cfl/further/CFLCUQueryInterrogationPersonInfoEx.h"
#include "cfl/further/CFLCUQueryRecordByAlarmInfo.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "cfl/further/CFLCUQueryTVWallTaskList.h"
#include "cfl/further/CFLCUResetDevice.h"
#include "cfl/further/CFLCURwAlarm.h"
#include "cfl/further/CFLCUSaveAllInterrogationInfoEx.h"
#include "cfl/further/CFLCUSaveInterrogationCaseInfo.h"
#include "cfl/further/CFLCUSaveInterrogationInfo.h"
#include "cfl/further/CFLCUSaveInterrogationPersonInfo.h"
#include "cfl/further/CFLCUSaveSchemeFile.h"
#include "cfl/further/CFLCUSetDevBurnerInfo.h"
#include "cfl/further/CFLCUSetEncodePlan.h"
#include "cfl/further/CFLCUShareVideo.h"
#include "cfl/further/CFLCUStopCarInfo.h"
#include "cfl/further/CFLCUTVWallTaskUpdate.h"
#include "cfl/further/CFLCUToCU.h"
#include "cfl/further/CFLCUUserStat.h"
#include "cfl/further/CFLCUWantedAlarm.h"
#include "cfl/further/CFLCU_GetMenuTool.h"
#include "cfl/further/CFLCU_GetNews.h"
#include "cfl/further/CFLCU_GetUserCameraId.h"
#include "cfl/further/CFLCU_NotifyDomainStatus.h"
#include "cfl/further/CFLCU_NotifyNewsRequest.h"
#include "cfl/further/CFLCU_NotifyRelation.h"
#include "cfl/further/CFLCU_TalkLog.h"
#include "cfl/further/CFLCU_VideoShare.h"
#include "cfl/further/CFLCuGetSchemeList.h"
#include "cfl/further/CFLCuGetTVWallList.h"
#include "cfl/further/CFLDeletePbnDevice.h"
#include "cfl/further/CFLDoorOvertimeRule.h"
#include "cfl/further/CFLFUNBatchSurvey.h"
#include "cfl/further/CFLFUNPtsWorkNotify.h"
#include "cfl/further/CFLFUNRegDevComplete.h"
#include "cfl/further/CFLFUNSingleSurAdd.h"
#include "cfl/further/CFLFUNSingleSurMod.h"
#include "cfl/further/CFLFUNSurveyComplete.h"
#include "cfl/further/CFLFunGetRecordStatusPlus.h"
#include "cfl/further/CFLFunGetServerList.h"
#include "cfl/further/CFLFunGetTVWallConfig.h"
#include "cfl/further/CFLFunGetTVWallTaskInfo.h"
#include "cfl/further/CFLFunShareVideo.h"
#include "cfl/further/CFLFurtherCatalogue.h"
#include "cfl/further/CFLGetChnRight.h"
#include "cfl/further/CFLGetLinkedResource.h"
#include "cfl/further/CFLGetServerDesc.h"
#include "cfl/further/CFLGetServersStatus.h"
#include "cfl/further/CFLIvsAlarmWithPic.h"
#include "cfl/further/CFLLoadMCaliInfo.h"
#include "cfl/further/CFLMCaliInfoNotify.h"
#include "cfl/further/CFLNotify.h"
#include "cfl/further/CFLOilFieldInfo.h"
#include "cfl/further/CFLOption.h"
#include "cfl/further/CFLRedirect.h"
#include "cfl/further/CFLReportServerStatus.h"
#include "cfl/further/CFLRestartServer.h"
#include "cfl/further/CFLSafeLogin.h"
#include "cfl/further/CFLSaveDomainFile.h"
#include "cfl/further/CFLSaveMCaliInfo.h"
#include "cfl/further/CFLShareRtspUrl.h"
#include "cfl/further/CFLUploadPicture.h"
#include "cfl/further/CFLWebAddALLOrganization.h"
#include "cfl/further/CFLWebAddAllDevice.h"
#include "cfl/further/CFLWebAddAllLinkedDevice.h"
#include "cfl/further/CFLWebAddDevice.h"
#include "cfl/further/CFLWebAddLinkedDevice.h"
#include "cfl/further/CFLWebAddOrganization.h"
#include "cfl/further/CFLWebChangeChnOwer.h"
#include "cfl/further/CFLWebDeleteDevice.h"
#include "cfl/further/CFLWebDeleteLinkedDevice.h"
#include "cfl/further/CFLWebDeleteOrganization.h"
#include "cfl/further/CFLWebLinkedResource.h"
#include "cfl/further/CFLWebModifyDevice.h"
#include "cfl/further/CFLWebModifyLinkedDevice.h"
#include "cfl/further/CFLWebModifyOrganization.h"
#include "cfl/further/CFLWebPatrolMsgUpdate.h"
#include "cfl/further/CFLWeb_AddAllUserChn.h"
#include "cfl/further/CFLWeb_AddUserChn.h"
#include "cfl/further/CFLWeb_DeleteUserChn.h"
#include "cfl/further/CFLWeb_ModifyUserChn.h"
#include "cfl/further/CFL_FUN_Way.h"
#include "cfl/further/CFL_NotifyPoliceSurvery.h"
#include "cfl/further/CPtsRtpToPts.h"

// To list a further operation, include its header above and add its descriptor to the array; the
// count follows by itself. The array is a function-local static, so C++ fills it once, on the
// first call, even if several threads arrive together. Make that first call after main has
// started: the order in which globals of different source files are initialized is not fixed, and
// a call from another global's initializer could copy descriptors that are not yet set, and those
// copies would then stay. The entries are copies, so their addresses differ from those of the
// global descriptors.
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
        CFLWebAddALLOrganizationDescriptor,
        CFLWebAddAllDeviceDescriptor,
        CFLWebAddAllLinkedDeviceDescriptor,
        CFLWebAddDeviceDescriptor,
        CFLWebAddLinkedDeviceDescriptor,
        CFLWebAddOrganizationDescriptor,
        CFLWebChangeChnOwerDescriptor,
        CFLWebDeleteDeviceDescriptor,
        CFLWebDeleteLinkedDeviceDescriptor,
        CFLWebDeleteOrganizationDescriptor,
        CFLWebLinkedResourceDescriptor,
        CFLWebModifyDeviceDescriptor,
        CFLWebModifyLinkedDeviceDescriptor,
        CFLWebModifyOrganizationDescriptor,
        CFLWebPatrolMsgUpdateDescriptor,
        CFLWeb_AddAllUserChnDescriptor,
        CFLWeb_AddUserChnDescriptor,
        CFLWeb_DeleteUserChnDescriptor,
        CFLWeb_ModifyUserChnDescriptor,
        CFL_FUN_WayDescriptor,
        CFL_NotifyPoliceSurveryDescriptor,
        CPtsRtpToPtsDescriptor,
    };
    // A caller that passes null gets the table without its size. Dividing the array's size by that
    // of one entry works here because kDescriptors is still an array in this scope; through the
    // returned pointer the number can no longer be worked out, and since the table has no end
    // marker, a caller that walks it needs the count.
    if (count)
        *count = sizeof(kDescriptors) / sizeof(kDescriptors[0]);
    // The array decays to a pointer to its first entry. The storage is static, so the pointer
    // stays valid after the return and must not be freed; repeated calls return the same address.
    return kDescriptors;
}
