#include "cfl/further/CFLFurtherCatalogue.h"

#include <iterator>

#include "cfl/further/CFLAllDeviceStatus.h"
#include "cfl/further/CFLCUAlarmUpdateConfirm.h"
#include "cfl/further/CFLCUControlAlarmHost.h"
#include "cfl/further/CFLCUDetectFace.h"
#include "cfl/further/CFLCUDoFindFace.h"
#include "cfl/further/CFLCUDoFindIvsfAlarm.h"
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
#include "cfl/further/CFLCUGetPeData.h"
#include "cfl/further/CFLCUGetPeDataCount.h"
#include "cfl/further/CFLCUGetPeopleCount.h"
#include "cfl/further/CFLCUGetPtzCfg.h"
#include "cfl/further/CFLCUGetSCSChnState.h"
#include "cfl/further/CFLCUGetVqdChnList.h"
#include "cfl/further/CFLCUNotifyInformation.h"
#include "cfl/further/CFLCUNotifyOSDChanged.h"
#include "cfl/further/CFLCUOSDOperation.h"
#include "cfl/further/CFLCUPatrolTask.h"
#include "cfl/further/CFLCUPhoneSubscribe.h"
#include "cfl/further/CFLCUQueryAllAlarm.h"
#include "cfl/further/CFLCUQueryAllAlarmCount.h"
#include "cfl/further/CFLCUQueryContact.h"
#include "cfl/further/CFLCUQueryCustomer.h"
#include "cfl/further/CFLCUQueryDefendCustomer.h"
#include "cfl/further/CFLCUQueryDoorInAndOut.h"
#include "cfl/further/CFLCUQueryInformation.h"
#include "cfl/further/CFLCUQueryOnlineCustomer.h"
#include "cfl/further/CFLCUQuerySMS.h"
#include "cfl/further/CFLCUQueryTalkRecord.h"
#include "cfl/further/CFLCUQueryVideoAlarmDevice.h"
#include "cfl/further/CFLCUReportAlarmHostStatus.h"
#include "cfl/further/CFLCUReportPeopleCount.h"
#include "cfl/further/CFLCUSaveTalkRecord.h"
#include "cfl/further/CFLCUSetPtzCfg.h"
#include "cfl/further/CFLCUSignStatus.h"
#include "cfl/further/CFLCUStartFindFace.h"
#include "cfl/further/CFLCUStartFindIvsfAlarm.h"
#include "cfl/further/CFLCUStopFindFace.h"
#include "cfl/further/CFLCUStopFindIvsfAlarm.h"
#include "cfl/further/CFLCUStopGetChnDiagResult.h"
#include "cfl/further/CFLCUStopGetDiagReport.h"
#include "cfl/further/CFLCUSyncTime.h"
#include "cfl/further/CFLCUUserPwdUpdate.h"
#include "cfl/further/CFLCUVideoWallRecord.h"
#include "cfl/further/CFLCU_CMSDirSearch.h"
#include "cfl/further/CFLCU_VideoLock.h"
#include "cfl/further/CFLClientAlarm.h"
#include "cfl/further/CFLCuQueryLotPoints.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLDevTrafficFlow.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLGeneralJsonWithBinary.h"
#include "cfl/further/CFLLoginWithVersion.h"
#include "cfl/further/CFLMCDDevControl.h"
#include "cfl/further/CFLMCDReportDevData.h"
#include "cfl/further/CFLMCDReportDevList.h"
#include "cfl/further/CFLQueryPlatformFlow.h"
#include "cfl/further/CFLQueryTrafficViolation.h"
#include "cfl/further/CFLReportSpanTestInfo.h"
#include "cfl/further/CFLSubscribeTrafficFlow.h"
#include "cfl/further/CFLTrafficFlow.h"
#include "cfl/further/CFLTransferAlarm.h"
#include "cfl/further/CFLTransportJsonStream.h"
#include "cfl/further/CFLVMSReportError.h"
#include "cfl/further/CFLVideoLockNotify.h"
#include "cfl/further/CFLVqdsAlarm.h"
#include "cfl/further/CFLWriteTrafficViolation.h"

const CFLPacketDescriptor* CFLFurtherCatalogueB(size_t* count)
{
    // Copied on first use, after every operation file's own descriptor is set.
    static const CFLPacketDescriptor kDescriptors[] = {
        CFLAllDeviceStatusDescriptor,
        CFLCUAlarmUpdateConfirmDescriptor,
        CFLCUControlAlarmHostDescriptor,
        CFLCUDetectFaceDescriptor,
        CFLCUDoFindFaceDescriptor,
        CFLCUDoFindIvsfAlarmDescriptor,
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
        CFLCUGetPeDataDescriptor,
        CFLCUGetPeDataCountDescriptor,
        CFLCUGetPeopleCountDescriptor,
        CFLCUGetPtzCfgDescriptor,
        CFLCUGetSCSChnStateDescriptor,
        CFLCUGetVqdChnListDescriptor,
        CFLCUNotifyInformationDescriptor,
        CFLCUNotifyOSDChangedDescriptor,
        CFLCUOSDOperationDescriptor,
        CFLCUPatrolTaskDescriptor,
        CFLCUPhoneSubscribeDescriptor,
        CFLCUQueryAllAlarmDescriptor,
        CFLCUQueryAllAlarmCountDescriptor,
        CFLCUQueryContactDescriptor,
        CFLCUQueryCustomerDescriptor,
        CFLCUQueryDefendCustomerDescriptor,
        CFLCUQueryDoorInAndOutDescriptor,
        CFLCUQueryInformationDescriptor,
        CFLCUQueryOnlineCustomerDescriptor,
        CFLCUQuerySMSDescriptor,
        CFLCUQueryTalkRecordDescriptor,
        CFLCUQueryVideoAlarmDeviceDescriptor,
        CFLCUReportAlarmHostStatusDescriptor,
        CFLCUReportPeopleCountDescriptor,
        CFLCUSaveTalkRecordDescriptor,
        CFLCUSetPtzCfgDescriptor,
        CFLCUSignStatusDescriptor,
        CFLCUStartFindFaceDescriptor,
        CFLCUStartFindIvsfAlarmDescriptor,
        CFLCUStopFindFaceDescriptor,
        CFLCUStopFindIvsfAlarmDescriptor,
        CFLCUStopGetChnDiagResultDescriptor,
        CFLCUStopGetDiagReportDescriptor,
        CFLCUSyncTimeDescriptor,
        CFLCUUserPwdUpdateDescriptor,
        CFLCUVideoWallRecordDescriptor,
        CFLCU_CMSDirSearchDescriptor,
        CFLCU_VideoLockDescriptor,
        CFLClientAlarmDescriptor,
        CFLCuQueryLotPointsDescriptor,
        CFLDMSGeneralJsonDescriptor,
        CFLDevTrafficFlowDescriptor,
        CFLGeneralJsonTransportDescriptor,
        CFLGeneralJsonWithBinaryDescriptor,
        CFLLoginWithVersionDescriptor,
        CFLMCDDevControlDescriptor,
        CFLMCDReportDevDataDescriptor,
        CFLMCDReportDevListDescriptor,
        CFLQueryPlatformFlowDescriptor,
        CFLQueryTrafficViolationDescriptor,
        CFLReportSpanTestInfoDescriptor,
        CFLSubscribeTrafficFlowDescriptor,
        CFLTrafficFlowDescriptor,
        CFLTransferAlarmDescriptor,
        CFLTransportJsonStreamDescriptor,
        CFLVMSReportErrorDescriptor,
        CFLVideoLockNotifyDescriptor,
        CFLVqdsAlarmDescriptor,
        CFLWriteTrafficViolationDescriptor,
    };
    if (count)
        *count = std::size(kDescriptors);
    return kDescriptors;
}
