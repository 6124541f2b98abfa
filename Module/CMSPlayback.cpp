// The CMS module's playback address requests, their closes and the deletion
// of a recorded file.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "Module/CMSClientMdl.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/GetPbByTimeUrlMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "Src/msg/StartPbByFileMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"
#include "cfl/client/CFLCUStartPlayBack.h"
#include "cfl/client/CFLCUStopPlayBack.h"
#include "cfl/client/CFLCUTimePlay.h"
#include "cfl/further/CFLCuDelRecord.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// Copies the media answer (URL, session, token) into a playback message.
template <class Msg, class Answer>
void CopyMedia(Msg* msg, const Answer& answer)
{
    msg->m_strUrl = answer.m_szUrl;
    msg->m_nCmsSession = static_cast<int32_t>(answer.m_nSession);
    msg->m_nToken = static_cast<int32_t>(answer.m_nToken);
}
}  // namespace

int CMSClientMdl::PlaybackCameraIdOf(char* channelId, size_t channelSize, bool fourPart, char* cameraId,
                                     size_t size)
{
    channelId[channelSize - 1] = '\0';
    return CameraIdOf(channelId, fourPart, cameraId, size);
}

int CMSClientMdl::SendPlaybackByFile(StartPbByFileMsg* pb, bool fourPart, RWSDKMessage* msg)
{
    char cameraId[64];
    int found =
        PlaybackCameraIdOf(pb->m_szCameraId, sizeof pb->m_szCameraId, fourPart, cameraId, sizeof cameraId);
    if (found != 0)
        return found;
    CFLCUStartPlayBackRequest* request = new (std::nothrow) CFLCUStartPlayBackRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    request->m_nId = m_nId;
    request->m_nSource = static_cast<uint32_t>(pb->m_nSource);
    request->m_nSsId = static_cast<uint32_t>(pb->m_nSsId);
    request->m_nHandle = static_cast<uint32_t>(pb->m_nHandle);
    pb->m_szDiskId[sizeof pb->m_szDiskId - 1] = '\0';
    pb->m_szFileName[sizeof pb->m_szFileName - 1] = '\0';
    wbl::DStr::strcpy_x(request->m_szDiskId, sizeof request->m_szDiskId, pb->m_szDiskId);
    wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, cameraId);
    wbl::DStr::strcpy_x(request->m_szFileName, sizeof request->m_szFileName, pb->m_szFileName);
    request->m_nPlaybackMode = 0;
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleStartPbByFile(RWSDKMessage* msg)
{
    auto* pb = msg->Payload<StartPbByFileMsg>();
    if (!pb)
        return RWSDK_RET_MSG_EMPTY;
    // The forwarded form always looks the channel up.
    const bool fourPart = pb->m_nTypeId == RWSDK_CMD_START_PB_BY_FILE_EX && pb->m_nDirectId == 1;
    return SendPlaybackByFile(pb, fourPart, msg);
}

int CMSClientMdl::SendPlaybackByTime(char* channelId, size_t channelSize, bool fourPart, int source,
                                     int streamType, int64_t begin, int64_t end, RWSDKMessage* msg)
{
    char cameraId[64];
    int found = PlaybackCameraIdOf(channelId, channelSize, fourPart, cameraId, sizeof cameraId);
    if (found != 0)
        return found;
    CFLCUTimePlayRequest* request = new (std::nothrow) CFLCUTimePlayRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    request->m_nId = m_nId;
    request->m_nSource = static_cast<uint32_t>(source);
    wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, cameraId);
    request->m_nEndTime = static_cast<uint32_t>(end);
    request->m_nStreamType = static_cast<uint32_t>(streamType);
    request->m_nRecordType = 0;
    request->m_nBeginTime = static_cast<uint32_t>(begin);
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleStartPbByTime(RWSDKMessage* msg)
{
    auto* pb = msg->Payload<StartPbByTimeMsg>();
    if (!pb)
        return RWSDK_RET_MSG_EMPTY;
    const bool fourPart = pb->m_nTypeId == RWSDK_CMD_START_PB_BY_TIME_EX && pb->m_nDirectId == 1;
    return SendPlaybackByTime(pb->m_szCameraId, sizeof pb->m_szCameraId, fourPart, pb->m_nSource,
                              pb->m_nStreamType, pb->m_nBeginTime, pb->m_nEndTime, msg);
}

int CMSClientMdl::HandleGetPbByTimeUrl(RWSDKMessage* msg)
{
    auto* pb = msg->Payload<GetPbByTimeUrlMsg>();
    if (!pb)
        return RWSDK_RET_MSG_EMPTY;
    return SendPlaybackByTime(pb->m_szCameraId, sizeof pb->m_szCameraId, pb->m_nDirectId == 1, pb->m_nSource,
                              0, pb->m_nBeginTime, pb->m_nEndTime, msg);
}

int CMSClientMdl::HandleClosePbByTimeUrl(RWSDKMessage* msg)
{
    auto* close = msg->Payload<ClosePbByTimeUrlMsg>();
    if (!close)
        return RWSDK_RET_MSG_EMPTY;
    CFLCUStopPlayBackRequest* request = new (std::nothrow) CFLCUStopPlayBackRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    request->m_nSession = static_cast<uint32_t>(close->m_nCmsSession);
    return SendAndWait(request, msg);
}

void CMSClientMdl::SendStopPlayback(RWSDKMessage* msg)
{
    auto* stop = msg->Payload<StopPlaybackExMsg>();
    if (!stop)
        return;
    CFLCUStopPlayBackRequest* request = new (std::nothrow) CFLCUStopPlayBackRequest;
    if (!request)
        return;
    request->m_nSession = static_cast<uint32_t>(stop->m_nCmsSession);
    if (SendOneWay(request) != 0)
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl stop of playback session %d not sent",
                  stop->m_nCmsSession);
}

int CMSClientMdl::HandleDeleteRecord(RWSDKMessage* msg)
{
    auto* del = msg->Payload<DeleteRecordMsg>();
    if (!del)
        return RWSDK_RET_MSG_EMPTY;
    del->m_szDiskId[sizeof del->m_szDiskId - 1] = '\0';
    del->m_szFileName[sizeof del->m_szFileName - 1] = '\0';
    CFLCuDelRecordRequest* request = new (std::nothrow) CFLCuDelRecordRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    request->m_nSsId = static_cast<uint32_t>(del->m_nSsId);
    wbl::DStr::strcpy_x(request->m_szDiskId, sizeof request->m_szDiskId, del->m_szDiskId);
    request->m_nHandle = static_cast<uint32_t>(del->m_nHandle);
    wbl::DStr::strcpy_x(request->m_szName, sizeof request->m_szName, del->m_szFileName);
    // The request line of a deletion names no host.
    return SendAndWait(request, msg, nullptr, false);
}

int CMSClientMdl::OnStartPlayBackResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUStartPlayBackResponse*>(packet);
    if (!answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    answer->m_szUrl[sizeof answer->m_szUrl - 1] = '\0';
    if (auto* pb = waiting->Payload<StartPbByFileExMsg>())
        CopyMedia(pb, *answer);
    else if (auto* pbEx = waiting->Payload<StartPbByFileExMsgEx>())
        CopyMedia(pbEx, *answer);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnTimePlayResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUTimePlayResponse*>(packet);
    RWSDKCBMessage* payload = waiting->GetPayload();
    const int type = payload ? payload->m_nTypeId : 0;
    if (type != RWSDK_CMD_START_PB_BY_TIME_EX && type != RWSDK_CMD_START_PB_BY_TIME_EX_EX &&
        type != RWSDK_CMD_GET_PB_BY_TIME_URL) {
        RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] CMSClientMdl time playback answer for type %d dropped", type);
        return 0;
    }
    if (!answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    answer->m_szUrl[sizeof answer->m_szUrl - 1] = '\0';
    if (auto* pb = dynamic_cast<StartPbByTimeExMsg*>(payload)) {
        CopyMedia(pb, *answer);
    } else if (auto* pbEx = dynamic_cast<StartPbByTimeExMsgEx*>(payload)) {
        CopyMedia(pbEx, *answer);
    } else if (auto* url = dynamic_cast<GetPbByTimeUrlMsg*>(payload)) {
        wbl::DStr::strcpy_x(url->m_szUrl, sizeof url->m_szUrl, answer->m_szUrl);
        url->m_nCmsSession = static_cast<int32_t>(answer->m_nSession);
        url->m_nToken = static_cast<int32_t>(answer->m_nToken);
    }
    ReturnMsg(waiting, 0);
    return 0;
}

}  // namespace RWSdk
