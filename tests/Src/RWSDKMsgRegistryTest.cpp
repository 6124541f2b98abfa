/*
 * Pins down which payload class belongs to each message type id and what a fresh payload holds.
 * One table lists the ids and class names; a message is built for each row and its class, type id
 * and kind are compared, then the registry's ranges are scanned for classes that no row names. The
 * tests after that cover the starting values of payload structures and who owns the data a payload
 * refers to: copied or lent bytes, a counted packet, and a completion shared with a waiting
 * thread. A new or changed message class has to be entered in the table, in the notification set
 * if it is one, and in the expected counts.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "Src/RWSDKMessage.h"
#include "Src/RWSDKMsgFactory.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/BayNotifyMsg.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/NetPduMsg.h"
#include "Src/msg/NetSessionOnPduMsg.h"
#include "Src/msg/TvWallMsg.h"
#include "cfl/CFLUnknownPacket.h"

using namespace RWSdk;
using wbl::DRefPtr;

namespace {

// The registry: every type id with the class its messages are made of.
const struct {
    // The id the message is asked for. The payload may carry another one after construction, which
    // ConstructedTypeId accounts for.
    int typeId;
    // Kept as text without the namespace, so a row needs no declaration of its class; the check
    // puts RWSdk:: in front before it compares.
    const char* cls;
} kRegistry[] = {
    {2, "GeneralJsonTransportMsg"},
    {3, "LoginMsg"},
    {4, "LoginMsg"},
    {5, "LoginMsg"},
    {6, "LogoutMsg"},
    {7, "GetGroupMsg"},
    {8, "OrgChangeMsg"},
    {9, "ParkingLotChangeMsg"},
    {10, "CmsCloseMsg"},
    {11, "GetOwnerFileMsg"},
    {12, "SaveOwnerFileMsg"},
    {13, "GetConfigInfoMsg"},
    {14, "SetSyncTimeMsg"},
    {15, "SaveOptLogMsg"},
    {16, "GetMenuRightMsg"},
    {17, "GetFunRightMsg"},
    {18, "LoadMCaliInfoMsg"},
    {19, "SaveMCaliInfoMsg"},
    {20, "MCaliInfoChangeMsg"},
    {21, "OperatorFtpFileMsg"},
    {22, "UserOrgInfoMsg"},
    {23, "ShareVideoMsg"},
    {24, "ShareVideoNotifyMsg"},
    {25, "UserStateNotifyMsg"},
    {26, "SaveUploadPictureInfoMsg"},
    {27, "UserDateChangeMsg"},
    {28, "UserPswChangeMsg"},
    {29, "AskForUserAuthorityMsg"},
    {30, "AskForSystemTimeMsg"},
    {31, "UserClientChangePswMsg"},
    {32, "ChangeUserPswMsg"},
    {33, "HDDevInfoMsg"},
    {34, "HDDevStatusMsg"},
    {35, "HDPlatformFlowMsg"},
    {36, "SetMaxPlayWndNumMsg"},
    {37, "UpdataSleepMsg"},
    {38, "SleepMsg"},
    {39, "SaveSleepMsg"},
    {40, "GetMemberBelogToLeaderMsg"},
    {41, "NoifyModifyLeaderMsg"},
    {42, "DirSearchMsg"},
    {44, "GetGroupByTypeMsg"},
    {45, "GetServerInfoMsg"},
    {46, "KVATGroupChangedMsg"},
    {47, "IssueInfoMsg"},
    {48, "QueryRequFtpPicMsg"},
    {49, "QueryRespFtpPicMsg"},
    {50, "GetDeviceListMsg"},
    {51, "GetDevicesInfoMsg"},
    {52, "SocialAlarmMsg"},
    {53, "SetPoliceStatusMsg"},
    {54, "GetServerSPMConfigMsg"},
    {55, "IMRefChangeNotifyMsg"},
    {56, "UserOrgChangedNotifyMsg"},
    {57, "SaveRoutingFileMsg"},
    {58, "ChangeUserPwdMsg"},
    {59, "SaveUploadFileInfoMsg"},
    {60, "OperatorRemoteFileMsg"},
    {61, "SyncTimeToCmsMsg"},
    {63, "CustomCaseNotifyMsg"},
    {65, "ReportPeopleNumMsg"},
    {66, "GetSPMServerListMsg"},
    {67, "GetEmapCarIconTypeMSg"},
    {82, "VideoReceiveFirstDataMsg"},
    {83, "VideoRtspDisconnectMsg"},
    {102, "OpenVideoExMsg"},
    {103, "CloseVideoExMsg"},
    {104, "PauseVideoMsg"},
    {105, "ResumeVideoMsg"},
    {106, "VideoExpctionMsg"},
    {107, "LockVideoMsg"},
    {108, "LockVideoNotifyMsg"},
    {109, "VideoRecordMsg"},
    {150, "OpenVideoExMsgEx"},
    {151, "GetStreamUrlMsg"},
    {152, "CloseStreamUrlMsg"},
    {153, "OpenVideoExMgw"},
    {154, "GetExternalStreamUrlMsg"},
    {203, "PtzDirectionMsg"},
    {204, "PtzPointQueryMsg"},
    {205, "TimePtzPointQueryMsg"},
    {206, "PtzTimeTaskSetMsg"},
    {207, "PtzTimeTaskQueryMsg"},
    {208, "PtzCruiseQueryMsg"},
    {209, "PtzSaveCruiseMsg"},
    {210, "PtzSaveCruiseMsg"},
    {211, "PtzCameraOperationMsg"},
    {212, "PtzSitMsg"},
    {213, "PtzLockCameraMsg"},
    {214, "PtzOpenOperMsg"},
    {215, "PtzPrePointOperMsg"},
    {216, "PtzTimePrePointOperMsg"},
    {217, "SetPrePointTimeMsg"},
    {218, "PtzCtrlOutMsg"},
    {219, "QueryAlarmOutMsg"},
    {220, "QueryAlarmInMsg"},
    {221, "AlarmInEnableMsg"},
    {222, "AlarmInReportMsg"},
    {223, "QueryPtzSitInfoMsg"},
    {224, "AlarmOutReportMsg"},
    {225, "FocuseControlMsg"},
    {226, "QueryFocusControlStatue"},
    {227, "PtzSitAlarmInfoMsg"},
    {228, "PtzStatusQueryMsg"},
    {229, "SubPtzSitInfoMsg"},
    {230, "PtzCtrlOutResultMsg"},
    {231, "QueryDeviceClusterStatusMsg"},
    {232, "FishEyeSetInfoMsg"},
    {233, "FishEyeControlMsg"},
    {235, "DisConnectToDmsMsg"},
    {236, "ConnectToDmsMsg"},
    {237, "PtzNotifyMsg"},
    {238, "DevStatusNotifyMsg"},
    {239, "QueryNVRChnlStatusInfoMsg"},
    {240, "ChnlStatusNotifyMsg"},
    {241, "QueryNVRChnlStatusInfoMsg"},
    {242, "QueryDeviceViewInfoMsg"},
    {243, "QueryChannelViewInfoMsg"},
    {244, "SetChannelViewInfoMsg"},
    {245, "ChannelViewInfoReport"},
    {246, "LotPointsQueryMsg"},
    {302, "QueryRecordMsg"},
    {303, "QueryDateHasRecordMsg"},
    {304, "StartPbByFileExMsg"},
    {305, "StartPbByTimeExMsg"},
    {306, "StopPlaybackExMsg"},
    {307, "SeekPlaybackMsg"},
    {308, "PausePlaybackMsg"},
    {309, "ResumePlaybackMsg"},
    {310, "SetSpeedPlaybackMsg"},
    {311, "DataOverMsg"},
    {312, "QueryAlarmRecordMsg"},
    {313, "QueryTagInfoMsg"},
    {314, "OperatorTagInfoMsg"},
    {315, "OperatorTagImageMsg"},
    {316, "SSExpctionMsg"},
    {317, "OptionPlaybackMsg"},
    {318, "FirstRecordMsg"},
    {319, "DeleteRecordMsg"},
    {320, "GetPbByTimeUrlMsg"},
    {321, "ClosePbByTimeUrlMsg"},
    {350, "StartPbByFileExMsgEx"},
    {351, "StartPbByTimeExMsgEx"},
    {402, "StartTalkExMsg"},
    {403, "StopTalkExMsg"},
    {404, "PauseTalkMsg"},
    {405, "ResumeTalkMsg"},
    {406, "TalkExpctionMsg"},
    {407, "OperTalkFileMsg"},
    {408, "SaveTalkFileInfoMsg"},
    {409, "QueryTalkFileInfoMsg"},
    {452, "GetSchemeListMsg"},
    {453, "GetSchemeFileMsg"},
    {454, "SaveSchemeFileMsg"},
    {455, "DelSchemeFileMsg"},
    {456, "TimeTemplateMsg"},
    {457, "ADSLoginMsg"},
    {458, "ADSCommStatusMsg"},
    {459, "ADSReportAlarmMsg"},
    {460, "SetAlarmEnableMsg"},
    {461, "QueryAlarmCountMsg"},
    {462, "QueryAlarmMsg"},
    {463, "NotifySchemeInvalidateMsg"},
    {464, "ConfirmAlarmMsg"},
    {465, "CMSAlarmNotifyMsg"},
    {466, "QueryIvsbAlarmPicMsg"},
    {467, "ADSPeccancyAlarmMsg"},
    {468, "RequestAlarmMsg"},
    {469, "QueryDoorInAndOutMsg"},
    {470, "ADSTransferAlarmMsg"},
    {471, "ClientAlarmToServerMsg"},
    {472, "QueryZhAlarmMsg"},
    {473, "AlarmPicPathMsg"},
    {474, "SetAlarmAcceptCapacityMsg"},
    {475, "ShowLevelAlarmTypeMsg"},
    {476, "CustomAlarmTypeMsg"},
    {502, "GetIvsRuleMsg"},
    {503, "QueryPersonCountMsg"},
    {504, "QueryPersonCountByPageMsg"},
    {505, "StopQueryPersonCountMsg"},
    {506, "IntelligentManualTrackMsg"},
    {507, "IntelligentMasterSlaveTrackMsg"},
    {508, "IntelligentFixedPointTrackMsg"},
    {553, "SetDoorCmdMsg"},
    {554, "SetAHostMsg"},
    {555, "QueryAHostAbilityMsg"},
    {556, "QueryDefInfoMsg"},
    {557, "QueryDoorInfoMsg"},
    {558, "PowerGridControlMsg"},
    {559, "PowerGridReportMsg"},
    {561, "SaveDoorInfoMsg"},
    {562, "QueryCardInfoMsg"},
    {563, "PecDevStatusNotifyMsg"},
    {564, "AHostReportMsg"},
    {565, "DCtrlReportMsg"},
    {566, "SavePicUrlMsg"},
    {567, "GetLinkResourceMsg"},
    {568, "LinkResNotifyMsg"},
    {569, "GetLinkChangeResourceMsg"},
    {570, "SaveRoadGateInfoMsg"},
    {571, "QueryCarInfoMsg"},
    {572, "SetRoadGateCmdMsg"},
    {573, "SCSDataReportMsg"},
    {602, "GetTvWallListMsg"},
    {603, "GetTvWallInfoMsg"},
    {604, "MapToTvWallMsg"},
    {605, "DecoderConfigMsg"},
    {606, "TvWallSchemeConfigMsg"},
    {607, "TvWallGetRunTaskMsg"},
    {608, "TvWallPowerControlMsg"},
    {609, "TvWallSignalAdjustMsg"},
    {610, "TvWallSignalAdjustMsg"},
    {611, "TvWallNotifyMsg"},
    {612, "GetTvWallSchemeListMsg"},
    {613, "GetTvWallSchemeInfoMsg"},
    {614, "DelTvWallTaskMsg"},
    {615, "ModifySchemeBaseInfoMsg"},
    {616, "TvWallLayoutCfgMsg"},
    {617, "TvWallSNVDPlayPortMsg"},
    {618, "PIPMapToTvWallMsg"},
    {619, "TvWallLockMsg"},
    {620, "NotifyLockTvwallMsg"},
    {621, "TvWallProjRunInfoMsg"},
    {622, "TvWallRunInfoNotify"},
    {623, "TvWallScreenAddFrameMsg"},
    {624, "TvWallCurrentTaskMsg"},
    {701, "PcsLoginMsg"},
    {702, "PcsLoginOutMsg"},
    {703, "PcsCloseMsg"},
    {704, "StartPicMonitorExMsg"},
    {705, "StopPicMonitorExMsg"},
    {706, "PicRtpCloseMsg"},
    {707, "PicRwAlarmMsg"},
    {708, "PicWantedAlarmMsg"},
    {709, "PoliceSurveyMsg"},
    {710, "ParkingStatusQueryMsg"},
    {711, "ParkingStatusNotifyMsg"},
    {712, "SubscribeTrafficFlowMsg"},
    {713, "ReportTrafficFlowMsg"},
    {714, "ReportDevTrafficFlowMsg"},
    {715, "SubscribeAreaSpeedDetectMsg"},
    {716, "WriteTrafficViolationMsg"},
    {717, "QueryTrafficViolationMsg"},
    {718, "ReportSpanTestMsg"},
    {719, "BayCarInfoNotifyMsg"},
    {720, "QueryAllWindingMsg"},
    {721, "MfAlarmMsg"},
    {722, "PicAbnormalNotifyMsg"},
    {723, "FaceAlarmMsg"},
    {724, "FaceDataOptMsg"},
    {725, "BayGeneralJsonNotifyMsg"},
    {1002, "AskForAreaInfoMsg"},
    {1003, "AskForDevAreaRelationMsg"},
    {1004, "AskForAreaPointsMsg"},
    {1005, "AskForAreaRightsMsg"},
    {1006, "AskForLastGpsStatusMsg"},
    {1007, "AskForLastDevStatusMsg"},
    {1008, "AskForLastGasStatusMsg"},
    {1009, "AddAreaMsg"},
    {1010, "DelAreaMsg"},
    {1011, "ModAreaMsg"},
    {1012, "UploadRelationMsg"},
    {1013, "AddAreaInDevMsg"},
    {1014, "DelAreaInDevMsg"},
    {1015, "NotifyAreaChangeMsg"},
    {1016, "NotifyRelationChangeMsg"},
    {1017, "SetDeviceOsdInfoMsg"},
    {1018, "StartRecordMsg"},
    {1019, "StopRecordMsg"},
    {1020, "SetDeviceCfgInfoMsg"},
    {1021, "RemoteDeviceSnapMsg"},
    {1022, "DeviceSnapNotifyMsg"},
    {1023, "DeviceRecord2PlatformMsg"},
    {1024, "SetDeviceOsdInfoMsgEx"},
    {1025, "DeviceGps2CmsMsg"},
    {1026, "DevConfigInfoMsg"},
    {1027, "DevVersionInfoMsg"},
    {1028, "DevHardDiskInfoMsg"},
    {1029, "DevStreamConfigInfoMsg"},
    {1030, "DevSnapPicConfigInfoMsg"},
    {1031, "SaveDevAllConfigInfoMsg"},
    {1035, "ClearDevAlarmMsg"},
    {1036, "GetAllDevThirdStreamMsg"},
    {1037, "Dev3GFlowInfoMsg"},
    {1038, "GetDevInfoByRegDevIdMsg"},
    {1039, "GetUserInfoListMsg"},
    {1040, "GetClassChangeInfoMsg"},
    {1041, "NotifyUserInfoChange"},
    {1042, "SaveClassChangeMsg"},
    {1043, "DeviceRecordUploadResultMsg"},
    {1044, "OperateOSDTemplatMsg"},
    {1045, "GetOSDTemplatMsg"},
    {1046, "GetHistoryOSDInfoMsg"},
    {1047, "SendSMSMsg"},
    {1048, "AreaTimeRangeMsg"},
    {1049, "SetAreaTimeRangeMsg"},
    {1050, "GetDataBaseTypeMsg"},
    {1051, "DevAutoCheckInfoMsg"},
    {1052, "DevRecordTimeRangeMsg"},
    {1054, "GetOwnLineInfoMsg"},
    {1055, "GetBusScheduleMsg"},
    {1056, "GetLastStationsMsg"},
    {1057, "NotifyScheduleChangeMsg"},
    {1058, "NotifyScheduleStateChangeMsg"},
    {1102, "AdjustTimeMsg"},
    {1103, "GetDeviceStatusInfoExMsg"},
    {1104, "GetDeviceInfoExMsg"},
    {1105, "StartManualRecordMsg"},
    {1106, "StopManualRecordMsg"},
    {1107, "DeviceRecoveryMsg"},
    {1108, "StopRecoveryMsg"},
    {1109, "DeviceAlarmResetMsg"},
    {1110, "DeviceRebootMsg"},
    {1111, "GbtDeviceAlarmNotifyMsg"},
    {1112, "GetDecorderDeviceStatusInfoExMsg"},
    {1113, "GetDecorderDeviceInfoExMsg"},
    {1114, "DecorderDeviceRebootMsg"},
    {1202, "QueryServerListMsg"},
    {1203, "QueryCMSInfoMsg"},
    {1204, "QueryDMSInfoMsg"},
    {1205, "QueryADSInfoMsg"},
    {1206, "QueryMTSInfoMsg"},
    {1207, "QuerySSInfoMsg"},
    {1208, "QueryVMSInfoMsg"},
    {1209, "QueryPTSInfoMsg"},
    {1210, "QueryPCSInfoMsg"},
    {1211, "RestartServerMsg"},
    {1212, "ServerStatusNotifyMsg"},
    {1302, "RegisterToCmsMsg"},
    {1303, "SnvdCmsCloseMsg"},
    {1304, "MatrixControlMsg"},
    {1305, "MatrixPlaybackControlMsg"},
    {1402, "SyncTimeMsg"},
    {1403, "InterrogationPersonInfoMsg"},
    {1404, "InterrogationCaseInfoMsg"},
    {1405, "SaveInterrogationPersonInfoMsg"},
    {1406, "SaveInterrogationInfoMsg"},
    {1407, "SaveInterrogationCaseInfoMsg"},
    {1408, "DownLoadNoteMsg"},
    {1409, "GeneralMessageMsg"},
    {1410, "GetInterrogateLabelInfoMsg"},
    {1411, "GetInterrogationUserGroupsMsg"},
    {1412, "GetSingleCaseInfoMsg"},
    {1413, "InterrogationSeqMsg"},
    {1414, "NoteTemplateMsg"},
    {1415, "CommonSentenceMsg"},
    {1416, "NotifyAllMsg"},
    {1417, "LoginInterrogationMsg"},
    {1418, "GetTemplateListMsg"},
    {1419, "QueryTagMsg"},
    {1420, "AddTrialTagMsg"},
    {1421, "FtpSxMsg"},
    {1422, "GetDevBurnerInfoMsg"},
    {1423, "SetDevBurnerHeaderMsg"},
    {1424, "ControlDevBurnerMsg"},
    {1425, "GetDevBurnerCDStateMsg"},
    {1426, "GetEncodePlanMsg"},
    {1427, "SetEncodePlanMsg"},
    {1428, "SetBurnRecordFormatMsg"},
    {1429, "GetBurnStatusNotifyMsg"},
    {1430, "SaveBurnParamMsg"},
    {1431, "QueryBurnParamMsg"},
    {1432, "VoiceImpelMsg"},
    {1433, "DVDControlMsg"},
    {1434, "SetCombinedScreenMsg"},
    {1435, "GetCombinedScreenMsg"},
    {1436, "ManageBroadcastNotifyMsg"},
    {1502, "GetOrgTreeMsg"},
    {1503, "NotifyOrgTreeMsg"},
    {1504, "GetAllDomainInfoMsg"},
    {1505, "NotifyAllDomainInfoMsg"},
    {1506, "NotifyDomainStatusMsg"},
    {1507, "GetUserCameraIdMsg"},
    {1508, "NotifyRelationMsg"},
    {1509, "ToCUMsg"},
    {1510, "TalkLogMsg"},
    {1511, "ShareRtspUrlMsg"},
    {1512, "NotifyRtspUrlMsg"},
    {1513, "PlayRtspUrlMsg"},
    {1514, "TeardownRtspUrlMsg"},
    {1515, "GetMenuToolMsg"},
    {1516, "GetNewsMsg"},
    {1517, "NotifyNewsMsg"},
    {1518, "NotifyModNavigation"},
    {1602, "ChnAlarmTypeQueryMsg"},
    {1603, "ControlAlarmHostMsg"},
    {1604, "CustomerInfoMsgEx"},
    {1605, "CustomerInfoNotifyMsg"},
    {1606, "VideoAlarmHostMsg"},
    {1607, "TodayVideoAlarmMsg"},
    {1608, "ReportAlarmHostStatusMsg"},
    {1609, "DefendCustomerInfoMsg"},
    {1610, "OnlineCustomerInfoMsg"},
    {1611, "ServiceTimeOutNotifyMsg"},
    {1612, "VideoAlarmCountMsg"},
    {1613, "GetAlarmReDealTimeMsg"},
    {1614, "SmSSendMessageMsg"},
    {1615, "OnlineUsersByRoleMsg"},
    {1616, "WriteCaseInfoMsg"},
    {1617, "Get110OnlineUserRole"},
    {1618, "GetAllUsers"},
    {1702, "ExtractFacePicMsg"},
    {1703, "OperateFaceLibMsg"},
    {1704, "QueryFaceCountMsg"},
    {1705, "QueryFaceDataMsg"},
    {1706, "StopFaceQueryMsg"},
    {1707, "QueryIvsfAlarmCountMsg"},
    {1708, "QueryIvsfAlarmDataMsg"},
    {1709, "StopIvsfAlarmQueryMsg"},
    {1710, "GetIvsfAlarmPicMsg"},
    {1802, "QueryDiagnoseCountMsg"},
    {1803, "GetDiagnoseDateMsg"},
    {1804, "StopDiagnoseMsg"},
    {1805, "QueryChnListDiagnoseDateMsg"},
    {1806, "QueryChnDiagnoseCountMsg"},
    {1807, "GetChnDiagnoseDateMsg"},
    {1808, "StopChnDiagnoseMsg"},
    {1902, "ReportPeopleCountMsg"},
    {1903, "GetPeopleCountMsg"},
    {2001, "PowerEnergyDataReportMsg"},
    {2003, "PowerEnergyCtrlMsg"},
    {2004, "PowerEnergyGetStatusMsg"},
    {2006, "QueryPEPicMsg"},
    {2007, "QueryPEDataCountMsg"},
    {2008, "QueryPEDataMsg"},
    {3002, "ScsLoginMsg"},
    {3003, "StartCallMsg"},
    {3004, "StopCallMsg"},
    {3006, "InviteCallMsg"},
    {3007, "ByeCallMsg"},
    {3008, "ModifyCallStatusMsg"},
    {3010, "CallInviteNotifyMsg"},
    {3012, "SCSMessageNotifyMsg"},
    {5101, "NetPduMsg"},
    {5102, "RtstMsg"},
    {5103, "CheckNetMsg"},
    {5104, "CheckHBMsg"},
    {5105, "ReconServerMsg"},
    {5106, "NetSessionOnPduMsg"},
    {5107, "GetServerListMsg"},
    {5108, "QueryDevServerMsg"},
    {5109, "SeverChangeNotifyMsg"},
    {5110, "ServerDisConnectMsg"},
    {5111, "FtpServerInfoMsg"},
    {5112, "CleanupMsg"},
    {5113, "ServerLoginMsg"},
    {5114, "CheckConnMsg"},
    {5115, "NotifyMediaTalkMsg"},
    {5116, "NetCloseMsg"},
    {5125, "NetSipPduMsg"},
};

// Classes whose constructor sets the kind to notification.
const std::set<int> kNotifyKinds = {
    106,  219,  222, 224, 229,  235,  237,  238,  240,  316,  406,  703,  706,  711,  713,  714,  719,  722,
    620,  559,  563, 564, 565,  568,  573,  1212, 1429, 1503, 1505, 1506, 1508, 1512, 1517, 1518, 1608, 2001,
    3010, 3012, 82,  83,  5101, 5103, 5104, 5105, 5106, 5109, 5110, 5111, 5112, 5114, 5115, 5116, 5125};

// The type id a shared class's constructor writes, for the rows it is not.
int ConstructedTypeId(int typeId)
{
    // Ids 3, 4 and 5 share LoginMsg, whose constructor writes 4. Row 4 needs no case, because the
    // default already returns it.
    switch (typeId) {
        case 3:
        case 5:
            return 4;
        // Ids 37 and 41 each have a class to themselves in the table, yet their payloads carry 2
        // and 0. The type id in such a payload therefore does not lead back to its row.
        case 37:
            return 2;
        case 41:
            return 0;
        // PtzSaveCruiseMsg serves both 209 and 210 and writes 209 for either.
        case 210:
            return 209;
        // QueryNVRChnlStatusInfoMsg serves 239 and 241 and writes 239 for either.
        case 241:
            return 239;
        // Rows 609 and 610 come here too, although they share TvWallSignalAdjustMsg: their
        // payloads carry the id that was asked for.
        default:
            return typeId;
    }
}

// Takes a reference so that typeid sees the real class of the payload, then turns the mangled name
// into the readable form used in the table, such as RWSdk::LoginMsg.
std::string ClassName(const RWSDKCBMessage& payload)
{
    // Set by the demangler; 0 means success.
    int status = 0;
    // With null for buffer and length the demangler allocates the result with malloc, so it has to
    // be given back with free and not with delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(payload).name(), nullptr, nullptr, &status), std::free);
    // On failure the demangled pointer is null and must not become a string. The mangled name is
    // returned instead, so the comparison fails with a name that can still be recognised. The text
    // is copied into the returned string before the buffer is freed.
    return status == 0 ? name.get() : typeid(payload).name();
}

}  // namespace

// Works in both directions. The first loop shows that each row yields its class; the second goes
// through the ids themselves and shows that the registry knows no class beyond the rows.
TEST(RWSDKMsgRegistry, EveryTypeIdHasTheClassOfItsRow)
{
    std::set<int> ids;
    for (const auto& row : kRegistry) {
        // Adds the type id to each failure reported in this round, since the checks below do not
        // print it themselves.
        SCOPED_TRACE(row.typeId);
        // A set counts a repeated id once, so a row that was copied without changing its id shows
        // up in the size check below.
        ids.insert(row.typeId);
        DRefPtr<RWSDKMessage> msg(new RWSDKMessage(row.typeId));
        // Has to be an ASSERT: the next lines dereference the payload, and an id without a class
        // has none.
        ASSERT_NE(nullptr, msg->GetPayload());
        // Borrowed from the message, which keeps the payload alive until the end of this round.
        const RWSDKCBMessage& payload = *msg->GetPayload();
        EXPECT_EQ(std::string("RWSdk::") + row.cls, ClassName(payload));
        EXPECT_EQ(ConstructedTypeId(row.typeId), payload.m_nTypeId);
        // Checked both ways, so a class that becomes a notification without being entered in the
        // set fails as well. For the other rows it is only required that they are not
        // notifications; whether they are requests or responses is left open here.
        if (kNotifyKinds.count(row.typeId))
            EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, payload.m_nKind);
        else
            EXPECT_NE(RWSDK_MSG_KIND_NOTIFY, payload.m_nKind);
        // Fresh payloads start with no sequence number and a result of 0, which reads as success
        // until somebody sets it.
        EXPECT_EQ(0, payload.m_nSequence);
        EXPECT_EQ(0, payload.m_nResult);
    }
    // The number of distinct ids in the table. A new row raises this and the count at the end of
    // the test, so both have to be changed together.
    EXPECT_EQ(450u, ids.size());
    // No other id of the registry's ranges has a class.
    int classes = 0;
    // 5200 is the last id inside the ranges. The range check in the loop skips the ids that lie in
    // the gaps between them.
    for (int typeId = 0; typeId <= 5200; ++typeId)
        if (RWSDKMsgFactory::InRegistryRange(typeId)) {
            // CreatePayload returns a raw pointer, or null for an id without a class. The counted
            // pointer takes it over, so each payload is freed before the next id is tried.
            DRefPtr<RWSDKCBMessage> payload(RWSDKMsgFactory::CreatePayload(typeId));
            if (payload) {
                ++classes;
                // Together with the final count this proves that both sides match: if each class
                // found has a row and there are as many of them as there are rows, no row is left
                // over either.
                EXPECT_TRUE(ids.count(typeId)) << "type id " << typeId << " has a class no row names";
            }
        }
    EXPECT_EQ(450, classes);
}

// One class stands behind two ids here, and a receiver can tell a change from a query only if the
// payload keeps the id it was made for.
TEST(RWSDKMsgRegistry, SharedClassesTakeTheTypeIdOfTheirRow)
{
    DRefPtr<RWSDKMessage> adjust(new RWSDKMessage(RWSDK_CMD_TVWALL_SIGNAL_ADJUST));
    DRefPtr<RWSDKMessage> query(new RWSDKMessage(RWSDK_CMD_GET_TVWALL_SIGNAL_ADJUST));
    // Both ids must give a payload that can be had as the shared class, so a handler can use the
    // same typed access for either.
    ASSERT_NE(nullptr, adjust->Payload<TvWallSignalAdjustMsg>());
    ASSERT_NE(nullptr, query->Payload<TvWallSignalAdjustMsg>());
    // A constructor that wrote a fixed number would give the same value twice; 609 and 610 show
    // that the requested id ends up in the payload.
    EXPECT_EQ(609, adjust->GetPayload()->m_nTypeId);
    EXPECT_EQ(610, query->GetPayload()->m_nTypeId);
}

// Defaults sit on two levels: a structure built on its own has the values its constructor gives,
// while some messages zero the structure they contain. Code that fills in only some of the fields
// depends on which of the two it started from.
TEST(RWSDKMsgRegistry, DefaultsThatReceiversRelyOn)
{
    // Built on its own, the condition starts with level 16 and with source and device type 1.
    AlarmQueryCondition condition;
    EXPECT_EQ(16, condition.nAlarmLevel);
    EXPECT_EQ(1, condition.nSource);
    EXPECT_EQ(1, condition.nDevType);
    // The same structure inside the message starts from zeros, so the 16 and 1 seen above do not
    // apply; a sender that wants them has to set them.
    QueryAlarmMsg query;
    EXPECT_EQ(0, query.m_condition.nAlarmLevel) << "a query starts from a zeroed condition";
    EXPECT_EQ(0, query.m_condition.nSource);
    // Status and level are not zero in a fresh alarm, so a receiver cannot take a nonzero value as
    // proof that somebody filled them in.
    AlarmInfo alarm;
    EXPECT_EQ(1, alarm.nStatus);
    EXPECT_EQ(16, alarm.nAlarmLevel);
    AlarmConfirmInfo confirm;
    EXPECT_EQ(16, confirm.nAlarmLevel);
    EXPECT_EQ(1, confirm.nStatus);
    VideoAlarmInfo video;
    EXPECT_EQ(1, video.nValue10);
    EXPECT_EQ(16, video.nValue11);
    PicViolationInfo violation;
    EXPECT_EQ(556, violation.nAlarmType);
    // The flag has three starting values, depending on where the condition comes from: 1 when
    // built on its own, 2 from Online(), and 0 inside DefendCustomerInfoMsg.
    CustomerQueryInfo defend;
    EXPECT_EQ(1, defend.nFlag);
    EXPECT_EQ(2, CustomerQueryInfo::Online().nFlag);
    EXPECT_EQ(100, defend.nEndIndex);
    DefendCustomerInfoMsg defendMsg;
    EXPECT_EQ(0, defendMsg.m_condition.nFlag) << "the message's condition starts all zero";
    // The id is text, so the unset value is the string -1 and not an empty string; a check for
    // emptiness would miss it.
    CustomerInfoMsgEx customer;
    EXPECT_STREQ("-1", customer.m_szId);
    // The module type starts at -1 here, while the transport type starts at 0.
    TvWallCurrentTaskMsg current;
    EXPECT_EQ(-1, current.m_nModuleType);
    EXPECT_EQ(0, current.m_nTransportType);
    Get110OnlineUserRole role;
    EXPECT_EQ(0, role.m_nTransportType);
    // The capacity is a constant of the class and the count belongs to the object: a fresh one
    // reports 0 lanes although MAX_LANES is 8.
    DevTrafficFlowInfo flow;
    EXPECT_EQ(8, DevTrafficFlowInfo::MAX_LANES);
    EXPECT_EQ(0, flow.nLaneCount);
}

// SetData keeps a copy of its own and puts a NUL behind it, so the bytes can be read as text while
// the length still counts only the data.
TEST(RWSDKMsgRegistry, NetPduDataIsCopiedWithANul)
{
    NetPduMsg pdu;
    // Three inputs that offer nothing to copy: a null pointer with a length, a length of zero and
    // a negative length. Each is ignored, so the pointer stays null and the length stays 0.
    pdu.SetData(nullptr, 4);
    pdu.SetData("abc", 0);
    pdu.SetData("abc", -2);
    EXPECT_EQ(nullptr, pdu.GetData()) << "nothing to copy changes nothing";
    EXPECT_EQ(0, pdu.GetLength());
    // Only the first three of six bytes are taken. The NUL behind them comes from the copy, since
    // the source goes on with d, and it is not counted: the length is 3, not 4.
    pdu.SetData("abcdef", 3);
    ASSERT_NE(nullptr, pdu.GetData());
    EXPECT_STREQ("abc", pdu.GetData());
    EXPECT_EQ(3, pdu.GetLength());
    // A call that is ignored also keeps the data of an earlier one; it does not work as a way to
    // empty the message.
    pdu.SetData(nullptr, 9);
    EXPECT_STREQ("abc", pdu.GetData());
    // The data may contain a NUL. Here strlen would stop after 2 bytes, so readers have to go by
    // GetLength, which gives 4.
    pdu.SetData("xy\0z", 4);
    EXPECT_EQ(4, pdu.GetLength());
    // Compares five bytes, the four data bytes and the NUL added behind them; the literal has its
    // own terminator in the same place.
    EXPECT_EQ(0, std::memcmp("xy\0z", pdu.GetData(), 5));
}

// SetView only points at the caller's bytes and saves the copy. The lender's memory has to stay
// valid until ClearView, and whoever needs the data longer must take a copy with SetData.
TEST(RWSDKMsgRegistry, NetPduViewLendsTheBytesUntilCleared)
{
    NetPduMsg pdu;
    // A null pointer or a zero length is ignored, as it is with SetData.
    pdu.SetView(nullptr, 3);
    pdu.SetView("abc", 0);
    EXPECT_EQ(nullptr, pdu.GetData()) << "nothing to lend changes nothing";
    // An array and not a pointer to a literal, because a byte is overwritten further down.
    char bytes[] = "abcdef";
    pdu.SetView(bytes, 4);
    // On char pointers EXPECT_EQ compares addresses, which is the point here; a text comparison
    // could not tell a view from a copy.
    EXPECT_EQ(bytes, pdu.GetData()) << "read where they lie, not copied";
    EXPECT_EQ(4, pdu.GetLength());
    // Resets the length along with the pointer, so no reader is left with a count of 4 and nothing
    // behind it.
    pdu.ClearView();
    EXPECT_EQ(nullptr, pdu.GetData()) << "no lent bytes are read after the lender returned";
    EXPECT_EQ(0, pdu.GetLength());
    // A copy taken after a view is the message's own.
    pdu.SetView(bytes, 4);
    // Copies from the very bytes that are being lent at that moment. From here on the data is the
    // message's own and three bytes long.
    pdu.SetData(bytes, 3);
    // Changes the lender's memory after the copy. If the message still read through the view, its
    // text would now begin with z.
    bytes[0] = 'z';
    EXPECT_STREQ("abc", pdu.GetData());
    // Clears only lent bytes, so it can be called after the message was handled without knowing
    // whether somebody took a copy in between.
    pdu.ClearView();
    EXPECT_STREQ("abc", pdu.GetData()) << "clearing a view leaves a copy alone";
    EXPECT_EQ(3, pdu.GetLength());
}

// Follows the reference count of one packet through the life of a message: 1 for the test, 2 while
// the message holds it, and 1 again once the message is gone.
TEST(RWSDKMsgRegistry, ADecodedPacketIsHeldWhileTheMessageLives)
{
    auto* packet = new CFLUnknownPacketResponse();
    // The test's own reference. Without it the message would hold the only one, and the packet
    // would be gone before the count is read after the block.
    packet->AddRef();
    {
        // The inner block ends the message's life before the last count is taken, since its
        // destructor is what gives the reference back.
        NetSessionOnPduMsg onPdu;
        onPdu.SetPacket(packet);
        EXPECT_EQ(2, packet->RefCount());
        // A second reference taken here would not be given back by the single release at the end,
        // and the count after the block would be 2.
        onPdu.SetPacket(packet);
        EXPECT_EQ(2, packet->RefCount()) << "setting the same packet again takes no second reference";
        // The body is passed with an explicit length, here the five characters of the word without
        // its NUL.
        onPdu.SetBody("large", 5);
        EXPECT_EQ(5u, onPdu.GetBody().size());
        // Neither the packet nor the body changes this field; it keeps the -1 it starts with.
        EXPECT_EQ(-1, onPdu.m_nParser1);
    }
    EXPECT_EQ(1, packet->RefCount());
    // Gives back the last reference, after which the packet must not be used.
    packet->Release();
}

// The message and its waiter share the completion, so the waiter can go on using it after the
// message has been destroyed. Both ways out are covered: an answer that was given, and a message
// that goes away without one.
TEST(RWSDKMsgRegistry, ARegistrationLookupsCompletionOutlivesItsMessage)
{
    // Declared outside the blocks, so it holds the completion alone once the message is gone.
    std::shared_ptr<GetDevInfoByRegDevIdMsg::Completion> completion;
    {
        DRefPtr<GetDevInfoByRegDevIdMsg> msg(new GetDevInfoByRegDevIdMsg());
        completion = msg->GetCompletion();
        // The answer has to be in place before Complete, which passes it on to the completion and
        // signals the event.
        msg->m_strAnswer = "<dev/>";
        msg->Complete();
    }
    // A wait of 0 does not block; it reports 0 when the event is set and -1 when it is not. The
    // message no longer exists here, so the text read below must be the completion's own.
    EXPECT_EQ(0, completion->event.Wait(0));
    EXPECT_TRUE(completion->bAnswered);
    EXPECT_EQ("<dev/>", completion->strAnswer);
    {
        DRefPtr<GetDevInfoByRegDevIdMsg> msg(new GetDevInfoByRegDevIdMsg());
        // Lets go of the first completion; the new message brings a fresh one whose event is not
        // set.
        completion = msg->GetCompletion();
        // While the message lives unanswered, the waiter keeps waiting. This also proves that the
        // 0 after the block comes from the message's destruction.
        EXPECT_EQ(-1, completion->event.Wait(0));
    }
    EXPECT_EQ(0, completion->event.Wait(0)) << "a message that goes unanswered wakes its waiter";
    // A successful wait alone does not mean that there is an answer, so a waiter has to look at
    // this flag before it uses the text.
    EXPECT_FALSE(completion->bAnswered);
}
