#include "Src/RWSDKPlayback.h"

#include <cstring>

#include "Src/msg/GetPbByTimeUrlMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"

namespace RWSdk {

namespace {
// The head of PlaybackSourceInfoEx, which has the layout of PlaybackSourceInfo.
PlaybackSourceInfo HeadOf(const PlaybackSourceInfoEx& ex)
{
    PlaybackSourceInfo info;
    info.nSource = ex.nSource;
    info.nPlayType = ex.nPlayType;
    std::memcpy(info.szFileName, ex.szFileName, sizeof info.szFileName);
    info.nSsId = ex.nSsId;
    std::memcpy(info.szDiskId, ex.szDiskId, sizeof info.szDiskId);
    info.nHandle = ex.nHandle;
    info.nReserved = ex.nReserved;
    info.nBeginTime = ex.nBeginTime;
    info.nEndTime = ex.nEndTime;
    std::memcpy(info.szUrlSuffix, ex.szUrlSuffix, sizeof info.szUrlSuffix);
    info.szFileName[sizeof info.szFileName - 1] = '\0';
    info.szDiskId[sizeof info.szDiskId - 1] = '\0';
    info.szUrlSuffix[sizeof info.szUrlSuffix - 1] = '\0';
    return info;
}
}  // namespace

int RWSDKPlayback::QueryRecord(const char* cameraId, int source, int recordType, int64_t beginTime,
                               int64_t endTime, int directId, int streamType, const char* alarmId,
                               char extended, const std::vector<int32_t>& recordTypes)
{
    if (!cameraId)
        return -1;
    return SendRequest<QueryRecordMsg>(RWSDK_CMD_QUERY_RECORD, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                       [&](QueryRecordMsg& p) {
                                           CopyText(p.m_szCameraId, cameraId);
                                           p.m_nDirectId = ChannelCheckBypass(directId);
                                           p.m_nSource = source;
                                           p.m_nRecordType = recordType;
                                           p.m_nBeginTime = beginTime;
                                           p.m_nEndTime = endTime;
                                           p.m_nStreamType = streamType;
                                           p.m_recordTypes = recordTypes;
                                           CopyText(p.m_szAlarmId, alarmId);
                                           p.m_bExtended = static_cast<uint8_t>(extended);
                                       });
}

int RWSDKPlayback::QueryDateHasRecord(const char* cameraId, int source, int recordType, int64_t beginTime,
                                      int64_t endTime)
{
    if (!cameraId)
        return -1;
    return SendRequest<QueryDateHasRecordMsg>(RWSDK_CMD_QUERY_DATE_HAS_RECORD, Module(RWSDK_MDL_CMS),
                                              GATE_LOGGED_IN, [&](QueryDateHasRecordMsg& p) {
                                                  p.m_nRecordType = recordType;
                                                  CopyText(p.m_szCameraId, cameraId);
                                                  p.m_nSource = source;
                                                  p.m_nBeginTime = beginTime;
                                                  p.m_nEndTime = endTime;
                                              });
}

void RWSDKPlayback::FillFromRecord(StartPbByFileMsg& p, const char* cameraId,
                                   const PlaybackSourceInfo& record)
{
    CopyText(p.m_szCameraId, cameraId);
    p.m_nSource = record.nSource;
    p.m_nPlayType = record.nPlayType;
    CopyText(p.m_szFileName, record.szFileName);
    p.m_nSsId = record.nSsId;
    CopyText(p.m_szDiskId, record.szDiskId);
    p.m_nHandle = record.nHandle;
    p.m_nReserved = record.nReserved;
    p.m_nBeginTime = record.nBeginTime;
    p.m_nEndTime = record.nEndTime;
    p.m_fileRecord = record;
}

int RWSDKPlayback::StartPlaybackByFile(const char* cameraId, const PlaybackSourceInfo* record, int value1,
                                       int value2)
{
    if (!cameraId) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "bad cameraId [%s]", "(null)");
        return -1;
    }
    return BuildAndDrop<StartPbByFileExMsg>(RWSDK_CMD_START_PB_BY_FILE_EX, [&](StartPbByFileExMsg& p) {
        CopyText(p.m_szCameraId, cameraId);
        if (record)
            FillFromRecord(p, cameraId, *record);
        p.m_nUnset = value1;
        p.m_nReserved2 = value2;
    });
}

int RWSDKPlayback::StartPlaybackByFile(const char* cameraId, const PlaybackSourceInfo* record,
                                       fMediaDataCallBack callback, void* userData, int directId,
                                       int immediate, char reverse)
{
    if (!cameraId || !record)
        return -1;
    return SendRequest<StartPbByFileExMsg>(RWSDK_CMD_START_PB_BY_FILE_EX, Module(RWSDK_MDL_TRANSIT),
                                           GATE_LOGGED_IN, [&](StartPbByFileExMsg& p) {
                                               FillFromRecord(p, cameraId, *record);
                                               p.m_nDirectId = ChannelCheckBypass(directId);
                                               p.m_pDataCallback = callback;
                                               p.m_pUserData = userData;
                                               p.m_nImmediate = immediate;
                                               p.m_bReverse = static_cast<uint8_t>(reverse);
                                               p.m_strUrlSuffix = record->szUrlSuffix;
                                           });
}

int RWSDKPlayback::StartPlaybackByFileEx(const char* cameraId, const PlaybackSourceInfoEx* record)
{
    if (!cameraId || !record)
        return -1;
    return SendRequest<StartPbByFileExMsgEx>(RWSDK_CMD_START_PB_BY_FILE_EX_EX, Module(RWSDK_MDL_TRANSIT),
                                             GATE_LOGGED_IN, [&](StartPbByFileExMsgEx& p) {
                                                 FillFromRecord(p, cameraId, HeadOf(*record));
                                                 p.m_bRedirect = 1;
                                                 p.m_strDestAddr = std::string(
                                                     record->szDestAddr, strnlen(record->szDestAddr, 45));
                                                 p.m_nDestPort = record->nDestPort;
                                                 p.m_strUrlSuffix = p.m_fileRecord.szUrlSuffix;
                                                 p.m_nTransport = record->nTransport;
                                             });
}

int RWSDKPlayback::StartPlaybackByTime(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                                       int playType, fMediaDataCallBack callback, void* userData,
                                       int directId, int streamType, const char* urlSuffix, int immediate,
                                       char reverse, char playbackRight)
{
    if (!cameraId)
        return -1;
    return SendRequest<StartPbByTimeExMsg>(RWSDK_CMD_START_PB_BY_TIME_EX, Module(RWSDK_MDL_TRANSIT),
                                           GATE_LOGGED_IN, [&](StartPbByTimeExMsg& p) {
                                               p.m_nSource = source;
                                               p.m_nPlayType = playType;
                                               CopyText(p.m_szCameraId, cameraId);
                                               p.m_nDirectId = ChannelCheckBypass(directId);
                                               p.m_nStreamType = streamType;
                                               p.m_nBeginTime = beginTime;
                                               p.m_nEndTime = endTime;
                                               p.m_pDataCallback = callback;
                                               p.m_pUserData = userData;
                                               p.m_nImmediate = immediate;
                                               p.m_bReverse = static_cast<uint8_t>(reverse);
                                               p.m_bPlaybackRight = static_cast<uint8_t>(playbackRight);
                                               p.m_strUrlSuffix = TextOf(urlSuffix);
                                           });
}

int RWSDKPlayback::StartPlaybackByTimeEx(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                                         int playType, const char* destAddr, unsigned short destPort,
                                         const char* urlSuffix, int streamType, int transport, float value)
{
    if (!cameraId)
        return -1;
    if (!GateOpen(GATE_LOGGED_IN))
        return -1;
    if (!destAddr || destPort == 0) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] dstIp is NULL or dstPort is 0");
        return -1;
    }
    return SendRequest<StartPbByTimeExMsgEx>(RWSDK_CMD_START_PB_BY_TIME_EX_EX, Module(RWSDK_MDL_TRANSIT),
                                             GATE_NONE, [&](StartPbByTimeExMsgEx& p) {
                                                 p.m_nSource = source;
                                                 p.m_nPlayType = playType;
                                                 CopyText(p.m_szCameraId, cameraId);
                                                 p.m_nStreamType = streamType;
                                                 p.m_nBeginTime = beginTime;
                                                 p.m_nEndTime = endTime;
                                                 p.m_bRedirect = 1;
                                                 p.m_strDestAddr = destAddr;
                                                 p.m_nDestPort = static_cast<uint16_t>(destPort);
                                                 p.m_strUrlSuffix = TextOf(urlSuffix);
                                                 p.m_nTransport = transport;
                                                 p.m_fValue = value;
                                             });
}

int RWSDKPlayback::StopPlayback(int sessionId, int sequence)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    StopPlaybackExMsg* payload;
    if (!NewRequest(RWSDK_CMD_STOP_PLAYBACK_EX, msg, payload))
        return -1;
    payload->m_nSessionId = sessionId;
    return PostRequestAs(msg.get(), Module(RWSDK_MDL_TRANSIT), sequence);
}

int RWSDKPlayback::StopPlayback(int sessionId)
{
    return SendRequest<StopPlaybackExMsg>(RWSDK_CMD_STOP_PLAYBACK_EX, Module(RWSDK_MDL_TRANSIT), GATE_NONE,
                                          [&](StopPlaybackExMsg& p) { p.m_nSessionId = sessionId; });
}

int RWSDKPlayback::PausePlayback(int sessionId, int playType)
{
    return SendRequest<PausePlaybackMsg>(RWSDK_CMD_PAUSE_PLAYBACK, Module(RWSDK_MDL_TRANSIT), GATE_NONE,
                                         [&](PausePlaybackMsg& p) {
                                             p.m_nSessionId = sessionId;
                                             p.m_nPlayType = playType;
                                         });
}

int RWSDKPlayback::ResumePlayback(int sessionId, float speed, int playType)
{
    return SendRequest<ResumePlaybackMsg>(RWSDK_CMD_RESUME_PLAYBACK, Module(RWSDK_MDL_TRANSIT),
                                          GATE_LOGGED_IN, [&](ResumePlaybackMsg& p) {
                                              p.m_nSessionId = sessionId;
                                              p.m_fSpeed = speed;
                                              p.m_nPlayType = playType;
                                          });
}

int RWSDKPlayback::SeekPlayback(int sessionId, int64_t seekBegin, int64_t seekEnd)
{
    return SendRequest<SeekPlaybackMsg>(RWSDK_CMD_SEEK_PLAYBACK, Module(RWSDK_MDL_TRANSIT), GATE_LOGGED_IN,
                                        [&](SeekPlaybackMsg& p) {
                                            p.m_nSessionId = sessionId;
                                            p.m_nSeekBegin = seekBegin;
                                            p.m_nSeekEnd = seekEnd;
                                        });
}

int RWSDKPlayback::SetSpeedPlayback(int sessionId, float speed, int playType)
{
    return SendRequest<SetSpeedPlaybackMsg>(RWSDK_CMD_SET_SPEED_PLAYBACK, Module(RWSDK_MDL_TRANSIT),
                                            GATE_LOGGED_IN, [&](SetSpeedPlaybackMsg& p) {
                                                p.m_nSessionId = sessionId;
                                                p.m_fSpeed = speed;
                                                p.m_nPlayType = playType;
                                            });
}

int RWSDKPlayback::QueryAlarmRecord(const char* alarmId)
{
    return SendRequest<QueryAlarmRecordMsg>(
        RWSDK_CMD_QUERY_ALARM_RECORD, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
        [&](QueryAlarmRecordMsg& p) { CopyText(p.m_szAlarmId, alarmId); });
}

int RWSDKPlayback::QueryTagInfo(const char* cameraId, int64_t beginTime, int64_t endTime, int source,
                                int owner, const char* subject)
{
    return SendRequest<QueryTagInfoMsg>(RWSDK_CMD_QUERY_TAG_INFO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                        [&](QueryTagInfoMsg& p) {
                                            p.m_nSource = source;
                                            CopyText(p.m_szCameraId, cameraId);
                                            p.m_nBeginTime = beginTime;
                                            p.m_nEndTime = endTime;
                                            p.m_nOwner = owner;
                                            CopyText(p.m_szSubject, subject);
                                        });
}

int RWSDKPlayback::OperatorTagInfo(TagInfo tag, int operation)
{
    return SendRequest<OperatorTagInfoMsg>(RWSDK_CMD_OPERATOR_TAG_INFO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                           [&](OperatorTagInfoMsg& p) {
                                               p.m_nOperation = operation;
                                               p.m_tag = tag;
                                           });
}

int RWSDKPlayback::OperatorTagImage(int operation, const char* remoteName, const char* localPath)
{
    return SendRequest<OperatorTagImageMsg>(RWSDK_CMD_OPERATOR_TAG_IMAGE, Module(RWSDK_MDL_FTP),
                                            GATE_LOGGED_IN, [&](OperatorTagImageMsg& p) {
                                                p.m_nOperation = operation;
                                                CopyText(p.m_szRemoteName, remoteName);
                                                CopyText(p.m_szLocalPath, localPath);
                                            });
}

int RWSDKPlayback::OptionPlayback(int sessionId)
{
    return SendRequest<OptionPlaybackMsg>(RWSDK_CMD_OPTION_PLAYBACK, Module(RWSDK_MDL_TRANSIT), GATE_NONE,
                                          [&](OptionPlaybackMsg& p) { p.m_nSessionId = sessionId; });
}

int RWSDKPlayback::QueryFirstRecord(const char* channelId)
{
    return SendRequest<FirstRecordMsg>(RWSDK_CMD_FIRST_RECORD, Module(RWSDK_MDL_CMS), GATE_NONE,
                                       [&](FirstRecordMsg& p) { CopyText(p.m_szChannelId, channelId); });
}

int RWSDKPlayback::DeleteRecord(int ssId, const char* diskId, int handle, const char* fileName)
{
    if (!diskId || !fileName)
        return -1;
    return SendRequest<DeleteRecordMsg>(RWSDK_CMD_DELETE_RECORD, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                        [&](DeleteRecordMsg& p) {
                                            p.m_nSsId = ssId;
                                            CopyText(p.m_szDiskId, diskId);
                                            p.m_nHandle = handle;
                                            CopyText(p.m_szFileName, fileName);
                                        });
}

int RWSDKPlayback::GetPbByTimeUrl(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                                  int directId)
{
    if (!cameraId)
        return -1;
    return SendRequest<GetPbByTimeUrlMsg>(RWSDK_CMD_GET_PB_BY_TIME_URL, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                          [&](GetPbByTimeUrlMsg& p) {
                                              CopyText(p.m_szCameraId, cameraId);
                                              p.m_nSource = source;
                                              p.m_nBeginTime = beginTime;
                                              p.m_nEndTime = endTime;
                                              p.m_nDirectId = ChannelCheckBypass(directId);
                                          });
}

int RWSDKPlayback::ClosePbByTimeUrl(int cmsSession)
{
    return SendRequest<ClosePbByTimeUrlMsg>(RWSDK_CMD_CLOSE_PB_BY_TIME_URL, Module(RWSDK_MDL_CMS),
                                            GATE_LOGGED_IN,
                                            [&](ClosePbByTimeUrlMsg& p) { p.m_nCmsSession = cmsSession; });
}

}  // namespace RWSdk
