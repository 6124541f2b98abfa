// The CMS module's video lock (request and pushed notice), video-wall
// recording and the talk record store and query.
#include <cstdio>
#include <new>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdl.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/TalkMsg.h"
#include "cfl/further/CFLCUQueryTalkRecord.h"
#include "cfl/further/CFLCUSaveTalkRecord.h"
#include "cfl/further/CFLCUVideoWallRecord.h"
#include "cfl/further/CFLCU_VideoLock.h"
#include "cfl/further/CFLVideoLockNotify.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
const int kCMSLockAndTalkRecordsMainParser = 2;
}  // namespace

int CMSClientMdl::HandleLockVideo(RWSDKMessage* msg)
{
    auto* lock = msg->Payload<LockVideoMsg>();
    if (!lock)
        return RWSDK_RET_MSG_EMPTY;
    lock->m_szCameraId[sizeof lock->m_szCameraId - 1] = '\0';
    char cameraId[64];
    int found = CameraIdOf(lock->m_szCameraId, false, cameraId, sizeof cameraId);
    if (found != 0)
        return found;
    CFLCU_VideoLockRequest* request = new (std::nothrow) CFLCU_VideoLockRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, cameraId);
    request->m_nOpratorType = lock->m_nOperatorType;
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleVideoRecord(RWSDKMessage* msg)
{
    auto* record = msg->Payload<VideoRecordMsg>();
    if (!record)
        return RWSDK_RET_MSG_EMPTY;
    record->m_szCameraId[sizeof record->m_szCameraId - 1] = '\0';
    DGP::DGroupParser* parser =
        GetHost() ? GetHost()->GetGroupParser(kCMSLockAndTalkRecordsMainParser) : nullptr;
    DGP::EncChannelInfo channel;
    if (!parser || parser->GetChannelInfo(record->m_szCameraId, channel) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    char cameraId[64];
    snprintf(cameraId, sizeof cameraId, "%s$%d", channel.m_strDevCode.c_str(),
             DGP::GetChnlIdField(record->m_szCameraId, 1));
    CFLCUVideoWallRecordRequest* request = new (std::nothrow) CFLCUVideoWallRecordRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    request->m_nRecordFlag = record->m_nRecordFlag;
    wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, cameraId);
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, channel.m_strDevCode.c_str());
    request->m_nSubStream = record->m_nSubStream;
    request->m_nDuration = 0;
    request->m_nType = 1;
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnVideoLockNotify(CFLMessage* packet)
{
    auto* notice = dynamic_cast<CFLVideoLockNotifyRequest*>(packet);
    if (!notice)
        return -1;
    notice->m_szCameraId[sizeof notice->m_szCameraId - 1] = '\0';
    const std::string camera = notice->m_szCameraId;
    const size_t dollar = camera.rfind('$');
    if (dollar == std::string::npos)
        return -1;
    char channelId[64];
    snprintf(channelId, sizeof channelId, "%s$%d$0$%d", camera.substr(0, dollar).c_str(), 1,
             atoi(camera.c_str() + dollar + 1));
    DGP::DGroupParser* parser =
        GetHost() ? GetHost()->GetGroupParser(kCMSLockAndTalkRecordsMainParser) : nullptr;
    if (!parser || !parser->IsExist(channelId, false)) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl lock notice for unknown channel %s dropped",
                  channelId);
        return -1;
    }
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_LOCK_VIDEO_NOTIFY));
    auto* lock = msg ? msg->Payload<LockVideoNotifyMsg>() : nullptr;
    if (!lock)
        return -1;
    lock->m_nSequence = GetHost() ? GetHost()->NewSequence() : 1;
    wbl::DStr::strcpy_x(lock->m_szCameraId, sizeof lock->m_szCameraId, channelId);
    lock->m_nLockState = notice->m_nOpratorType;
    int result = Notify(msg.get());
    RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] CMSClientMdl lock notice for %s offered: %d", channelId, result);
    return result;
}

int CMSClientMdl::HandleSaveTalkFileInfo(RWSDKMessage* msg)
{
    auto* save = msg->Payload<SaveTalkFileInfoMsg>();
    if (!save)
        return RWSDK_RET_MSG_EMPTY;
    CFLCUSaveTalkRecordRequest* request = new (std::nothrow) CFLCUSaveTalkRecordRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    const TalkRecord& r = save->m_record;
    request->m_strTalkRecId = r.strTalkRecId;
    request->m_strChnlId = r.strChnlId;
    request->m_strFileName = r.strFileName;
    request->m_strFileFtpPath = r.strFileFtpPath;
    request->m_nProvider = r.nProvider;
    request->m_nRecLength = r.nRecLength;
    request->m_nRecStartTime = static_cast<uint64_t>(r.nRecStartTime);
    request->m_nRecEndTime = static_cast<uint64_t>(r.nRecEndTime);
    request->m_strDeptID = r.strDeptId;
    request->m_strDevId = r.strDevId;
    request->m_strAudioFile = r.strAudioFile;
    request->m_nRecType = r.nRecType;
    request->m_strAlarmId = r.strAlarmId;
    request->m_nUserId = static_cast<uint32_t>(r.nUserId);
    request->m_nUploadTime = static_cast<uint64_t>(r.nUploadTime);
    request->m_strRemark = r.strRemark;
    request->m_strChannelName = r.strChannelName;
    request->m_strDeviceName = r.strDeviceName;
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleQueryTalkFileInfo(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryTalkFileInfoMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    CFLCUQueryTalkRecordRequest* request = new (std::nothrow) CFLCUQueryTalkRecordRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    request->m_nStartTime = static_cast<uint64_t>(query->m_nStartTime);
    request->m_nEndTime = static_cast<uint64_t>(query->m_nEndTime);
    request->m_strChnlId = query->m_strChannelId;
    request->m_strAlarmId = query->m_strAlarmId;
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnQueryTalkRecordResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<QueryTalkFileInfoMsg>();
    auto* answer = dynamic_cast<CFLCUQueryTalkRecordResponse*>(packet);
    if (!query || !answer) {
        ReturnMsg(waiting, query ? RWSDK_RET_DECODE_PDU_FAILED : 0);
        return 0;
    }
    HTTPCommon& http = packet->Http();
    const char* bytes = body ? body : http.m_body;
    const size_t length = static_cast<size_t>(body ? http.m_nContentLength : http.m_nBodyLength);
    const std::string text(bytes, bytes ? length : 0);  // terminated for the reader
    answer->m_records.clear();
    answer->ParseTalkRecordList(text.c_str());
    for (const CFLTalkRecordInfo& from : answer->m_records) {
        TalkRecord to;
        to.strTalkRecId = from.strTalkRecId;
        to.strChnlId = from.strChnlId;
        to.strFileName = from.strFileName;
        to.strFileFtpPath = from.strFileFtpPath;
        to.nProvider = from.nProvider;
        to.nRecLength = from.nRecLength;
        to.nRecStartTime = static_cast<int64_t>(from.nRecStartTime);
        to.nRecEndTime = static_cast<int64_t>(from.nRecEndTime);
        to.strDeptId = from.strDeptID;
        to.strDevId = from.strDevId;
        to.strAudioFile = from.strAudioFile;
        to.nRecType = from.nRecType;
        to.strAlarmId = from.strAlarmId;
        to.nUserId = static_cast<int32_t>(from.nUserId);
        to.nUploadTime = static_cast<int64_t>(from.nUploadTime);
        to.strRemark = from.strRemark;
        to.strChannelName = from.strChannelName;
        to.strDeviceName = from.strDeviceName;
        query->m_records.push_back(std::move(to));
    }
    ReturnMsg(waiting, 0);
    return 0;
}

}  // namespace RWSdk
