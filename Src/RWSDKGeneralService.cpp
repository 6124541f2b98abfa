#include <memory>

#include "Src/RWSDKFacadeServices.h"
#include "Src/RWSDKGeneral.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"

namespace RWSdk {

namespace {
const char kSleepAlarmRequest[] = "RequestSleepArlarm";
// The FTP module's entry of the picture server.
const int kPictureFtpKind = 1;

bool ParseJson(const char* text, wbl::Json::Value& out)
{
    if (!text)
        return false;
    wbl::Json::CharReaderBuilder builder;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    const char* end = text + strlen(text);
    return reader->parse(text, end, &out, &errors);
}
}  // namespace

int RWSDKGeneral::OperatorFtpFile(const char* localFile, const char* remoteUrl, const char* ftpUser,
                                  const char* ftpPassword, int operation)
{
    if (!remoteUrl || !ftpUser || !ftpPassword)
        return -1;
    return SendRequest<OperatorFtpFileMsg>(RWSDK_CMD_OPERATOR_FTP_FILE, Module(RWSDK_MDL_FTP), GATE_NONE,
                                           [&](OperatorFtpFileMsg& p) {
                                               p.m_nOperation = operation;
                                               CopyText(p.m_szLocalFile, localFile);
                                               CopyText(p.m_szRemoteUrl, remoteUrl);
                                               CopyText(p.m_szFtpUser, ftpUser);
                                               CopyText(p.m_szFtpPassword, ftpPassword);
                                           });
}

int RWSDKGeneral::ShareVideo(const ShareVideoInfo* videos, int videoCount, const int* receivers,
                             int receiverCount, const char* message)
{
    if (videoCount < 0 || receiverCount < 0 || (videoCount > 0 && !videos) ||
        (receiverCount > 0 && !receivers))
        return -1;
    return SendRequest<ShareVideoMsg>(RWSDK_CMD_SHARE_VIDEO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                      [&](ShareVideoMsg& p) {
                                          p.m_videos.assign(videos, videos + videoCount);
                                          p.m_nVideoCount = videoCount;
                                          p.m_receivers.assign(receivers, receivers + receiverCount);
                                          p.m_nReceiverCount = receiverCount;
                                          CopyText(p.m_szMessage, message);
                                      });
}

int RWSDKGeneral::SaveUploadPictureInfo(const UploadPictureInfo* info)
{
    if (!info)
        return -1;
    return SendRequest<SaveUploadPictureInfoMsg>(
        RWSDK_CMD_SAVE_UPLOAD_PICTURE_INFO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
        [&](SaveUploadPictureInfoMsg& p) {
            UploadPictureInfo& r = p.m_info;
            CopyText(r.szChannelId, info->szChannelId);
            r.nOperateTime = info->nOperateTime;
            CopyText(r.szOperateReason, info->szOperateReason);
            CopyText(r.szAlarmCode, info->szAlarmCode);
            CopyText(r.szRemark, info->szRemark);
            // The server keeps 255 characters of the address.
            wbl::DStr::strcpy_x(r.szPicUrl, 256,
                                std::string(info->szPicUrl, strnlen(info->szPicUrl, 255)).c_str());
        });
}

int RWSDKGeneral::GetSleepAlarm()
{
    return SendRequest<SleepMsg>(RWSDK_CMD_SLEEP, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN, [&](SleepMsg& p) {
        p.m_nParam1 = 0;
        p.m_nParam2 = 0;
        CopyText(p.m_szMsg1, kSleepAlarmRequest);
        CopyText(p.m_szMsg2, kSleepAlarmRequest);
    });
}

int RWSDKGeneral::SaveSleepAlarm(int param1, int, const char* msg1, const char* msg2)
{
    if (!msg1 || !msg2)
        return -1;
    return SendRequest<SaveSleepMsg>(RWSDK_CMD_SAVE_SLEEP, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                     [&](SaveSleepMsg& p) {
                                         p.m_nParam1 = param1;
                                         CopyText(p.m_szMsg1, msg1);
                                         CopyText(p.m_szMsg2, msg2);
                                     });
}

int RWSDKGeneral::GetMemberBelogToLeader()
{
    return SendRequest<GetMemberBelogToLeaderMsg>(RWSDK_CMD_GET_MEMBER_BELOG_TO_LEADER, Module(RWSDK_MDL_CMS),
                                                  GATE_LOGGED_IN);
}

template <class T>
int RWSDKGeneral::PostHDRequest(int typeId, const char* deviceId)
{
    if (!deviceId)
        return -1;
    return SendRequest<T>(typeId, Module(RWSDK_MDL_SERVER_MGR), GATE_LOGGED_IN | GATE_CLIENT_TYPE_1,
                          [&](T& p) { CopyText(p.m_szDeviceId, deviceId); });
}

int RWSDKGeneral::QueryHDDeviceInfo(const char* deviceId)
{
    return PostHDRequest<HDDevInfoMsg>(RWSDK_CMD_HD_DEV_INFO, deviceId);
}

int RWSDKGeneral::QueryHDDeviceStatus(const char* deviceId)
{
    return PostHDRequest<HDDevStatusMsg>(RWSDK_CMD_HD_DEV_STATUS, deviceId);
}

int RWSDKGeneral::QueryHDPlatformFlow(const char* orgCode)
{
    if (!orgCode)
        return -1;
    return SendRequest<HDPlatformFlowMsg>(RWSDK_CMD_HD_PLATFORM_FLOW, Module(RWSDK_MDL_CMS),
                                          GATE_LOGGED_IN | GATE_CLIENT_TYPE_1,
                                          [&](HDPlatformFlowMsg& p) { CopyText(p.m_szOrgCode, orgCode); });
}

int RWSDKGeneral::QueryRequFtpPic(const char (*channelIds)[64], int count, int64_t beginTime, int64_t endTime)
{
    if (count < 0 || count > QueryRequFtpPicMsg::MAX_CHANNELS || (count > 0 && !channelIds))
        return -1;
    return SendRequest<QueryRequFtpPicMsg>(RWSDK_CMD_QUERY_REQU_FTP_PIC, Module(RWSDK_MDL_CMS), GATE_NONE,
                                           [&](QueryRequFtpPicMsg& p) {
                                               p.m_nDelete = 0;
                                               for (int i = 0; i < count; ++i)
                                                   CopyText(p.m_szChannelIds[i], channelIds[i]);
                                               p.m_nCount = count;
                                               p.m_nBeginTime = beginTime;
                                               p.m_nEndTime = endTime;
                                           });
}

int RWSDKGeneral::DeleteFtpPic(const char (*picPaths)[256], int count)
{
    if (count < 0 || (count > 0 && !picPaths))
        return -1;
    if (count > QueryRequFtpPicMsg::MAX_PATHS)
        count = QueryRequFtpPicMsg::MAX_PATHS;
    return SendRequest<QueryRequFtpPicMsg>(RWSDK_CMD_QUERY_REQU_FTP_PIC, Module(RWSDK_MDL_CMS), GATE_NONE,
                                           [&](QueryRequFtpPicMsg& p) {
                                               p.m_nDelete = 1;
                                               for (int i = 0; i < count; ++i)
                                                   CopyText(p.m_szPicPaths[i], picPaths[i]);
                                               p.m_nCount = count;
                                           });
}

int RWSDKGeneral::SetPoliceStatus(const std::string& alarmId, int status)
{
    return SendRequest<SetPoliceStatusMsg>(RWSDK_CMD_SET_POLICE_STATUS, Module(RWSDK_MDL_CMS), GATE_NONE,
                                           [&](SetPoliceStatusMsg& p) {
                                               p.m_strAlarmId = alarmId;
                                               p.m_nStatus = status;
                                           });
}

int RWSDKGeneral::SaveUploadFileInfo(const char* jsonText, int)
{
    wbl::Json::Value info;
    if (!ParseJson(jsonText, info))
        return -1;
    return SendRequest<SaveUploadFileInfoMsg>(
        RWSDK_CMD_SAVE_UPLOAD_FILE_INFO, Module(RWSDK_MDL_CMS), GATE_NONE,
        [&](SaveUploadFileInfoMsg& p) { p.m_fileInfo = std::move(info); });
}

int RWSDKGeneral::OperatorRemoteFile(const char* path1, const char* path2)
{
    return SendRequest<OperatorRemoteFileMsg>(RWSDK_CMD_OPERATOR_REMOTE_FILE, Module(RWSDK_MDL_FTP),
                                              GATE_LOGGED_IN, [&](OperatorRemoteFileMsg& p) {
                                                  CopyText(p.m_szPath1, path1);
                                                  CopyText(p.m_szPath2, path2);
                                              });
}

int RWSDKGeneral::GetFtpAccount(char* user, int userSize, char* password, int passwordSize)
{
    if (user && userSize > 0)
        *user = '\0';
    if (password && passwordSize > 0)
        *password = '\0';
    if (IRWSDKFtpAccounts* ftp = ServiceOf<IRWSDKFtpAccounts>())
        ftp->GetFtpAccount(kPictureFtpKind, user, userSize, password, passwordSize);
    return 0;
}

int RWSDKGeneral::ReportPeopleNum(const char* channelId, const char* beginText, const char* endText,
                                  int count1, int count2)
{
    return SendRequest<ReportPeopleNumMsg>(RWSDK_CMD_REPORT_PEOPLE_NUM, Module(RWSDK_MDL_CMS),
                                           GATE_LOGGED_IN | GATE_CLIENT_TYPE_1, [&](ReportPeopleNumMsg& p) {
                                               CopyText(p.m_szChannelId, channelId);
                                               CopyText(p.m_szBegin, beginText);
                                               CopyText(p.m_szEnd, endText);
                                               p.m_nCount1 = count1;
                                               p.m_nCount2 = count2;
                                           });
}

int RWSDKGeneral::GetEmapCarIconType()
{
    return SendRequest<GetEmapCarIconTypeMSg>(RWSDK_CMD_GET_EMAP_CAR_ICON_TYPE, Module(RWSDK_MDL_CMS),
                                              GATE_LOGGED_IN | GATE_CLIENT_TYPE_1);
}

}  // namespace RWSdk
