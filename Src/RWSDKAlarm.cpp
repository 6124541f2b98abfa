#include "Src/RWSDKAlarm.h"

#include "Src/msg/AlarmSchemeMsg.h"
#include "Src/msg/FaceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"

namespace RWSdk {

namespace {
// The alarm picture's operations (1 download, 2 upload) in the FTP module's numbering.
int FtpOperationOfAlarmPicture(int operation)
{
    switch (operation) {
        case 1:
            return RWSDK_FTP_DOWNLOAD;
        case 2:
            return RWSDK_FTP_UPLOAD;
        default:
            return operation;
    }
}

// A byte argument's length with the NUL its copy ends with, or 0 for none.
int32_t LengthWithNul(const char* data, int length)
{
    return data && length > 0 ? length + 1 : 0;
}
}  // namespace

int RWSDKAlarm::GetSchemeList(bool param)
{
    return SendRequest<GetSchemeListMsg>(RWSDK_CMD_GET_SCHEME_LIST, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                         [&](GetSchemeListMsg& p) { p.m_nParam = param ? 1 : 0; });
}

int RWSDKAlarm::GetSchemeFile(int schemeId)
{
    return SendRequest<GetSchemeFileMsg>(RWSDK_CMD_GET_SCHEME_FILE, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                         [&](GetSchemeFileMsg& p) { p.m_nSchemeId = schemeId; });
}

int RWSDKAlarm::DelSchemeFile(int schemeId, bool param)
{
    return SendRequest<DelSchemeFileMsg>(RWSDK_CMD_DEL_SCHEME_FILE, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                         [&](DelSchemeFileMsg& p) {
                                             p.m_nSchemeId = schemeId;
                                             p.m_bParam = param ? 1 : 0;
                                         });
}

int RWSDKAlarm::SaveSchemeFile(int schemeId, const char* schemeName, int status, int templateId,
                               const char* desc, const char* file, int length, bool param)
{
    return SendRequest<SaveSchemeFileMsg>(RWSDK_CMD_SAVE_SCHEME_FILE, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                          [&](SaveSchemeFileMsg& p) {
                                              p.m_nStatus = status;
                                              p.m_nSchemeId = schemeId;
                                              CopyText(p.m_szSchemeName, schemeName);
                                              p.m_nTemplateId = templateId;
                                              CopyText(p.m_szDesc, desc);
                                              if (file && length > 0) {
                                                  p.m_strFile = CopyBytes(file, length);
                                                  p.m_nFileLength = length;
                                              }
                                              p.m_nParam = param ? 1 : 0;
                                          });
}

int RWSDKAlarm::QueryTimeTemplate(int templateId)
{
    return SendRequest<TimeTemplateMsg>(RWSDK_CMD_TIME_TEMPLATE, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                        [&](TimeTemplateMsg& p) { p.m_nTemplateId = templateId; });
}

int RWSDKAlarm::GetShowLevelAlarmType()
{
    return SendRequest<ShowLevelAlarmTypeMsg>(RWSDK_CMD_SHOW_LEVEL_ALARM_TYPE, Module(RWSDK_MDL_CMS),
                                              GATE_LOGGED_IN | GATE_CLIENT_TYPE_1);
}

int RWSDKAlarm::GetCustomAlarmType()
{
    return SendRequest<CustomAlarmTypeMsg>(RWSDK_CMD_CUSTOM_ALARM_TYPE, Module(RWSDK_MDL_CMS),
                                           GATE_LOGGED_IN | GATE_CLIENT_TYPE_1);
}

int RWSDKAlarm::SetAlarmEnable(const char* document, int length)
{
    return SendRequest<SetAlarmEnableMsg>(RWSDK_CMD_SET_ALARM_ENABLE, Module(RWSDK_MDL_SERVER_MGR),
                                          GATE_LOGGED_IN, [&](SetAlarmEnableMsg& p) {
                                              if (document && length > 0) {
                                                  p.m_strDocument = CopyBytes(document, length);
                                                  p.m_nLength = length;
                                              }
                                          });
}

int RWSDKAlarm::SetAlarmAcceptCapacity(int count)
{
    return SendRequest<SetAlarmAcceptCapacityMsg>(
        RWSDK_CMD_SET_ALARM_ACCEPT_CAPACITY, Module(RWSDK_MDL_SERVER_MGR),
        GATE_LOGGED_IN | GATE_CLIENT_TYPE_1, [&](SetAlarmAcceptCapacityMsg& p) { p.m_nCount = count; });
}

int RWSDKAlarm::QueryAlarmCount(const AlarmQueryCondition* condition, int countType, const char* planName)
{
    if (!condition)
        return -1;
    return SendRequest<QueryAlarmCountMsg>(RWSDK_CMD_QUERY_ALARM_COUNT, Module(RWSDK_MDL_SERVER_MGR),
                                           GATE_LOGGED_IN, [&](QueryAlarmCountMsg& p) {
                                               p.m_condition = *condition;
                                               p.m_nCountType = countType;
                                               CopyText(p.m_szPlanName, planName);
                                           });
}

int RWSDKAlarm::QueryAlarm(const AlarmQueryCondition* condition, int firstNo, int count, const char* planName)
{
    if (!condition)
        return -1;
    return SendRequest<QueryAlarmMsg>(RWSDK_CMD_QUERY_ALARM, Module(RWSDK_MDL_SERVER_MGR), GATE_LOGGED_IN,
                                      [&](QueryAlarmMsg& p) {
                                          p.m_condition = *condition;
                                          p.m_nFirstNo = firstNo;
                                          p.m_nCount = count;
                                          CopyText(p.m_szPlanName, planName);
                                      });
}

int RWSDKAlarm::QueryZhAlarm(const AlarmQueryCondition* condition, int alarmType, int dbSn, int firstNum,
                             int queryCount)
{
    if (!condition)
        return -1;
    return SendRequest<QueryZhAlarmMsg>(RWSDK_CMD_QUERY_ZH_ALARM, Module(RWSDK_MDL_SERVER_MGR),
                                        GATE_LOGGED_IN | GATE_CLIENT_TYPE_1, [&](QueryZhAlarmMsg& p) {
                                            p.m_condition = *condition;
                                            p.m_nAlarmType = alarmType;
                                            p.m_nDbSn = dbSn;
                                            p.m_nFirstNum = firstNum;
                                            p.m_nQueryCount = queryCount;
                                        });
}

int RWSDKAlarm::QueryDoorInAndOut(const char* depId, int64_t beginTime, int64_t endTime)
{
    return SendRequest<QueryDoorInAndOutMsg>(RWSDK_CMD_QUERY_DOOR_IN_AND_OUT, Module(RWSDK_MDL_SERVER_MGR),
                                             GATE_LOGGED_IN | GATE_CLIENT_TYPE_1,
                                             [&](QueryDoorInAndOutMsg& p) {
                                                 CopyText(p.m_szDepId, depId);
                                                 p.m_nBeginTime = beginTime;
                                                 p.m_nEndTime = endTime;
                                             });
}

int RWSDKAlarm::NotifySchemeInvalidate(int64_t schemeId, int notifyType)
{
    return SendRequest<NotifySchemeInvalidateMsg>(RWSDK_CMD_NOTIFY_SCHEME_INVALIDATE,
                                                  Module(RWSDK_MDL_SERVER_MGR), GATE_LOGGED_IN,
                                                  [&](NotifySchemeInvalidateMsg& p) {
                                                      p.m_nSchemeId = schemeId;
                                                      p.m_nNotifyType = notifyType;
                                                  });
}

int RWSDKAlarm::ConfirmAlarm(const AlarmConfirmInfo* info)
{
    if (!info || info->szChannelId[0] == '\0')
        return -1;
    return SendRequest<ConfirmAlarmMsg>(RWSDK_CMD_CONFIRM_ALARM, Module(RWSDK_MDL_SERVER_MGR), GATE_LOGGED_IN,
                                        [&](ConfirmAlarmMsg& p) { p.m_info = *info; });
}

int RWSDKAlarm::QueryIvsbAlarmPic(int operation, const char* text, const char* remotePath,
                                  const char* localPath)
{
    return SendRequest<QueryIvsbAlarmPicMsg>(RWSDK_CMD_QUERY_IVSB_ALARM_PIC, Module(RWSDK_MDL_FTP),
                                             GATE_CMS_LOGGED_IN, [&](QueryIvsbAlarmPicMsg& p) {
                                                 p.m_nOperation = FtpOperationOfAlarmPicture(operation);
                                                 CopyText(p.m_szText, text);
                                                 CopyText(p.m_szRemotePath, remotePath);
                                                 CopyText(p.m_szLocalPath, localPath);
                                             });
}

template <class T, class Fill>
int RWSDKAlarm::PostFace(int typeId, const char* channelId, Fill&& fill)
{
    return SendRequest<T>(typeId, Module(RWSDK_MDL_SERVER_MGR), GATE_NONE, [&](T& p) {
        CopyText(p.m_szChannelId, channelId);
        fill(p);
    });
}

int RWSDKAlarm::ExtractFacePic(const char* channelId, int tag, const char* picture, int length, int width,
                               int height)
{
    return PostFace<ExtractFacePicMsg>(RWSDK_CMD_EXTRACT_FACE_PIC, channelId, [&](ExtractFacePicMsg& p) {
        p.m_strPic = CopyBytes(picture, length);
        p.m_nPicLength = LengthWithNul(picture, length);
        p.m_nPicWidth = width;
        p.m_nPicHeight = height;
        p.m_nTag = tag;
    });
}

int RWSDKAlarm::QueryFaceCount(const char* channelId, int faceType, const char* condition, int length)
{
    return PostFace<QueryFaceCountMsg>(RWSDK_CMD_QUERY_FACE_COUNT, channelId, [&](QueryFaceCountMsg& p) {
        p.m_strCondition = CopyBytes(condition, length);
        p.m_nConditionLength = LengthWithNul(condition, length);
        p.m_nFaceType = faceType;
    });
}

int RWSDKAlarm::QueryFaceData(const char* channelId, int querySequence, int beginNum, int needCount)
{
    return PostFace<QueryFaceDataMsg>(RWSDK_CMD_QUERY_FACE_DATA, channelId, [&](QueryFaceDataMsg& p) {
        p.m_nQuerySequence = querySequence;
        p.m_nBeginNum = beginNum;
        p.m_nNeedCount = needCount;
    });
}

int RWSDKAlarm::OperateFaceLib(const char* channelId, int tag, int operation, const char* data, int length)
{
    return PostFace<OperateFaceLibMsg>(RWSDK_CMD_OPERATE_FACE_LIB, channelId, [&](OperateFaceLibMsg& p) {
        p.m_nOperation = operation;
        p.m_strData = CopyBytes(data, length);
        p.m_nDataLength = LengthWithNul(data, length);
        p.m_nTag = tag;
    });
}

int RWSDKAlarm::StopFaceQuery(const char* channelId, int querySequence)
{
    return PostFace<StopFaceQueryMsg>(RWSDK_CMD_STOP_FACE_QUERY, channelId,
                                      [&](StopFaceQueryMsg& p) { p.m_nQuerySequence = querySequence; });
}

int RWSDKAlarm::QueryIvsfAlarmCount(const char* channelId, int tag, int64_t startTime, int64_t endTime,
                                    const char* address, int alarmType)
{
    return PostFace<QueryIvsfAlarmCountMsg>(RWSDK_CMD_QUERY_IVSF_ALARM_COUNT, channelId,
                                            [&](QueryIvsfAlarmCountMsg& p) {
                                                p.m_nStartTime = startTime;
                                                p.m_nEndTime = endTime;
                                                CopyText(p.m_szAddress, address);
                                                p.m_nAlarmType = alarmType;
                                                p.m_nTag = tag;
                                            });
}

int RWSDKAlarm::QueryIvsfAlarmData(const char* channelId, int querySequence, int beginNum, int needCount)
{
    return PostFace<QueryIvsfAlarmDataMsg>(RWSDK_CMD_QUERY_IVSF_ALARM_DATA, channelId,
                                           [&](QueryIvsfAlarmDataMsg& p) {
                                               p.m_nQuerySequence = querySequence;
                                               p.m_nBeginNum = beginNum;
                                               p.m_nNeedCount = needCount;
                                           });
}

int RWSDKAlarm::StopIvsfAlarmQuery(const char* channelId, int querySequence)
{
    return PostFace<StopIvsfAlarmQueryMsg>(
        RWSDK_CMD_STOP_IVSF_ALARM_QUERY, channelId,
        [&](StopIvsfAlarmQueryMsg& p) { p.m_nQuerySequence = querySequence; });
}

int RWSDKAlarm::GetIvsfAlarmPic(const char* channelId, int tag, const char* data, int length)
{
    return PostFace<GetIvsfAlarmPicMsg>(RWSDK_CMD_GET_IVSF_ALARM_PIC, channelId, [&](GetIvsfAlarmPicMsg& p) {
        p.m_strData = CopyBytes(data, length);
        p.m_nDataLength = data && length > 0 ? length : 0;
        p.m_nTag = tag;
    });
}

int RWSDKAlarm::ClientAlarmToServer(const char* channelId, int alarmType, int status, int64_t alarmTime,
                                    const char* message)
{
    return SendRequest<ClientAlarmToServerMsg>(RWSDK_CMD_CLIENT_ALARM_TO_SERVER, Module(RWSDK_MDL_SERVER_MGR),
                                               GATE_CMS_LOGGED_IN, [&](ClientAlarmToServerMsg& p) {
                                                   CopyText(p.m_szChannelId, channelId);
                                                   p.m_nAlarmType = alarmType;
                                                   p.m_nStatus = status;
                                                   p.m_nAlarmTime = alarmTime;
                                                   CopyText(p.m_szMessage, message);
                                               });
}

int RWSDKAlarm::RequestAlarm(const AlarmRequestInfo* info)
{
    if (!info)
        return -1;
    return SendRequest<RequestAlarmMsg>(RWSDK_CMD_REQUEST_ALARM, Module(RWSDK_MDL_SERVER_MGR),
                                        GATE_LOGGED_IN | GATE_CLIENT_TYPE_1, [&](RequestAlarmMsg& p) {
                                            p.m_nChannel = info->nChannel;
                                            CopyText(p.m_szId, info->szId);
                                            CopyText(p.m_szSendId, info->szId);
                                            CopyText(p.m_szDeviceId, info->szDeviceId);
                                            p.m_nAlarmType = info->nAlarmType;
                                            p.m_nStatus = info->nStatus;
                                            p.m_nAlarmLevel = info->nAlarmLevel;
                                            p.m_nAlarmTime = info->nAlarmTime;
                                            p.m_nDevType = info->nDevType;
                                            CopyText(p.m_szMessage, info->szMessage);
                                            p.m_nGpsType = info->nGpsType;
                                            CopyText(p.m_szPicPath, info->szPicPath);
                                        });
}

int RWSDKAlarm::TransferAlarm(const ADSTransferAlarmMsg* alarm)
{
    // A failure must not read as a sequence number: -1, never a result code.
    if (!alarm) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] transfer alarm: no alarm given");
        return -1;
    }
    return SendRequest<ADSTransferAlarmMsg>(
        RWSDK_CMD_ADS_TRANSFER_ALARM, Module(RWSDK_MDL_SERVER_MGR), GATE_CMS_LOGGED_IN | GATE_CLIENT_TYPE_1,
        [&](ADSTransferAlarmMsg& p) {
            CopyText(p.m_szChannelId, alarm->m_szChannelId);
            CopyText(p.m_szDeviceName, alarm->m_szDeviceName);
            CopyText(p.m_szChannelName, alarm->m_szChannelName);
            p.m_nAlarmType = alarm->m_nAlarmType;
            p.m_nChannelAlarmType = alarm->m_nChannelAlarmType;
            p.m_nStatus = alarm->m_nStatus;
            p.m_nAlarmTime = alarm->m_nAlarmTime;
            p.m_nDeviceType = alarm->m_nDeviceType;
            CopyText(p.m_szCoding, alarm->m_szCoding);
            p.m_nAlarmLevel = alarm->m_nAlarmLevel;
            CopyText(p.m_szMessage, alarm->m_szMessage);
            CopyText(p.m_szMsgExtra, alarm->m_szMsgExtra);
            CopyText(p.m_szAlarmId, alarm->m_szAlarmId);
            if (alarm->m_nDataLength > 0) {
                p.m_strData = alarm->m_strData.substr(0, static_cast<size_t>(alarm->m_nDataLength));
                p.m_nDataLength = static_cast<int32_t>(p.m_strData.size());
            }
            if (alarm->m_nPictureLength > 0) {
                p.m_strPicture = alarm->m_strPicture.substr(0, static_cast<size_t>(alarm->m_nPictureLength));
                p.m_nPictureLength = static_cast<int32_t>(p.m_strPicture.size());
            }
            p.m_nSecondNumber = alarm->m_nSecondNumber;
            p.m_nFirstNumber = alarm->m_nFirstNumber;
            p.m_nDstUserId = alarm->m_nDstUserId;
            CopyText(p.m_szUserName, alarm->m_szUserName);
            p.m_nHandle = alarm->m_nHandle;
            CopyText(p.m_szCheckMessage, alarm->m_szCheckMessage);
        });
}

int RWSDKAlarm::UpdateAlarmPicPath(const char* alarmId, const char* picPath)
{
    return SendRequest<AlarmPicPathMsg>(RWSDK_CMD_ALARM_PIC_PATH, Module(RWSDK_MDL_SERVER_MGR),
                                        GATE_LOGGED_IN | GATE_CLIENT_TYPE_1, [&](AlarmPicPathMsg& p) {
                                            CopyText(p.m_szAlarmId, alarmId);
                                            CopyText(p.m_szPicPath, picPath);
                                        });
}

}  // namespace RWSdk
