// The CMS module's live-video, stream address and talk requests.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdl.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/TalkMsg.h"
#include "cfl/client/CFLCUStartTalk.h"
#include "cfl/client/CFLCUStopTalk.h"
#include "cfl/client/CFLCUStopVideo.h"
#include "cfl/client/CFLCUVideo.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The main organisation parser of the entity.
const int kCMSMediaMainParser = 2;

CFLCUVideoRequest* NewVideoRequest(const char* cameraId, int type, int streamType)
{
    CFLCUVideoRequest* request = new (std::nothrow) CFLCUVideoRequest;
    if (!request)
        return nullptr;
    wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, cameraId);
    request->m_nType = static_cast<uint32_t>(type);
    request->m_nMobile = 0;
    request->m_nPlanId = 0;
    request->m_nTrackId = 701;
    request->m_nStreamType = static_cast<uint32_t>(streamType);
    return request;
}
}  // namespace

int CMSClientMdl::SendOneWay(CFLMessage* packet)
{
    PacketRef<CFLMessage> hold(packet);
    if (!packet)
        return RWSDK_RET_SENDDATA_EMPTY;
    if (!IsLogined())
        return RWSDK_RET_ALREADY_LOGOUT;
    FillRequestLine(packet, GetHost() ? GetHost()->NewSequence() : 1);
    return SendPacket(packet);
}

int CMSClientMdl::HandleOpenVideo(RWSDKMessage* msg)
{
    auto* open = msg->Payload<OpenVideoExMsg>();
    if (!open)
        return RWSDK_RET_MSG_EMPTY;
    open->m_szCameraId[sizeof open->m_szCameraId - 1] = '\0';
    char cameraId[64];
    if (open->m_bByDevice) {
        // A cut id would name another channel.
        const int length =
            snprintf(cameraId, sizeof cameraId, "%s$%d", open->m_szCameraId, open->m_nChannelIndex);
        if (length < 0 || length >= static_cast<int>(sizeof cameraId))
            return RWSDK_RET_UNKNOW_CHANNEL;
    } else if (open->m_nNoCheck == 1) {
        if (!strchr(open->m_szCameraId, '$'))
            return RWSDK_RET_UNKNOW_CHANNEL;
        CameraIdOf(open->m_szCameraId, true, cameraId, sizeof cameraId);
    } else {
        int found = CameraIdOf(open->m_szCameraId, false, cameraId, sizeof cameraId);
        if (found != 0)
            return found;
    }
    CFLCUVideoRequest* request = NewVideoRequest(cameraId, open->m_nMediaType, open->m_nStreamType);
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    return SendAndWait(request, msg);
}

int CMSClientMdl::SendVideoOfChannel(char (&channelId)[64], int type, int streamType, RWSDKMessage* msg)
{
    channelId[sizeof channelId - 1] = '\0';
    char cameraId[64];
    int found = CameraIdOf(channelId, false, cameraId, sizeof cameraId);
    if (found != 0)
        return found;
    CFLCUVideoRequest* request = NewVideoRequest(cameraId, type, streamType);
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleOpenVideoEx(RWSDKMessage* msg)
{
    auto* open = msg->Payload<OpenVideoExMsgEx>();
    if (!open)
        return RWSDK_RET_MSG_EMPTY;
    return SendVideoOfChannel(open->m_szCameraId, open->m_nMediaType, open->m_nStreamType, msg);
}

int CMSClientMdl::HandleGetStreamUrl(RWSDKMessage* msg)
{
    auto* ask = msg->Payload<GetStreamUrlMsg>();
    if (!ask)
        return RWSDK_RET_MSG_EMPTY;
    return SendVideoOfChannel(ask->m_szCameraId, ask->m_nMediaType, ask->m_nStreamType, msg);
}

int CMSClientMdl::HandleCloseStreamUrl(RWSDKMessage* msg)
{
    auto* close = msg->Payload<CloseStreamUrlMsg>();
    if (!close)
        return RWSDK_RET_MSG_EMPTY;
    CFLCUStopVideoRequest* request = new (std::nothrow) CFLCUStopVideoRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    request->m_nPlanId = 0;
    request->m_nSession = static_cast<uint32_t>(close->m_nSessionId);
    return SendAndWait(request, msg);
}

void CMSClientMdl::SendCloseVideo(RWSDKMessage* msg)
{
    auto* close = msg->Payload<CloseVideoMsg>();
    if (!close)
        return;
    CFLCUStopVideoRequest* request = new (std::nothrow) CFLCUStopVideoRequest;
    if (!request)
        return;
    request->m_nPlanId = 0;
    request->m_nSession = static_cast<uint32_t>(close->m_nSessionId);
    if (SendOneWay(request) != 0)
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl stop of video session %d not sent",
                  close->m_nSessionId);
}

int CMSClientMdl::OnVideoResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUVideoResponse*>(packet);
    RWSDKCBMessage* payload = waiting->GetPayload();
    const int type = payload ? payload->m_nTypeId : 0;
    if (type != RWSDK_CMD_OPEN_VIDEO && type != RWSDK_CMD_OPEN_VIDEO_EX && type != RWSDK_CMD_GET_STREAM_URL) {
        RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] CMSClientMdl video answer for type %d dropped", type);
        return 0;
    }
    if (!answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    answer->m_szUrl[sizeof answer->m_szUrl - 1] = '\0';
    if (auto* open = dynamic_cast<OpenVideoExMsg*>(payload)) {
        open->m_strUrl = answer->m_szUrl;
        open->m_nCmsSession = static_cast<int32_t>(answer->m_nSession);
        open->m_nToken = static_cast<int32_t>(answer->m_nToken);
    } else if (auto* openEx = dynamic_cast<OpenVideoExMsgEx*>(payload)) {
        openEx->m_strUrl = answer->m_szUrl;
        openEx->m_nCmsSession = static_cast<int32_t>(answer->m_nSession);
        openEx->m_nToken = static_cast<int32_t>(answer->m_nToken);
    } else if (auto* stream = dynamic_cast<GetStreamUrlMsg*>(payload)) {
        // A cut address would not play: the answer is refused instead.
        const int length = snprintf(stream->m_szUrl, sizeof stream->m_szUrl, "%s?token=%lu", answer->m_szUrl,
                                    static_cast<unsigned long>(answer->m_nToken));
        if (length < 0 || length >= static_cast<int>(sizeof stream->m_szUrl)) {
            stream->m_szUrl[0] = '\0';
            ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
            return 0;
        }
        stream->m_nCmsSession = static_cast<int32_t>(answer->m_nSession);
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::TalkTargetOf(const char* id, int talkType, std::string& device, int& channelNo)
{
    if (talkType != RWSDK_TALK_CHANNEL) {
        device = id;
        channelNo = 0;
        return 0;
    }
    DGP::DGroupParser* parser = GetHost() ? GetHost()->GetGroupParser(kCMSMediaMainParser) : nullptr;
    DGP::EncChannelInfo channel;
    if (!parser || parser->GetChannelInfo(id, channel) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    device = channel.m_strDevCode;
    channelNo = DGP::GetChnlIdField(id, 1);
    return 0;
}

int CMSClientMdl::HandleStartTalk(RWSDKMessage* msg)
{
    auto* talk = msg->Payload<StartTalkExMsg>();
    if (!talk)
        return RWSDK_RET_MSG_EMPTY;
    talk->m_szId[sizeof talk->m_szId - 1] = '\0';
    std::string device;
    int channelNo = 0;
    int found = TalkTargetOf(talk->m_szId, talk->m_nTalkType, device, channelNo);
    if (found != 0)
        return found;
    CFLCUStartTalkRequest* request = new (std::nothrow) CFLCUStartTalkRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, device.c_str());
    request->m_nAudioType = static_cast<uint32_t>(talk->m_nAudioType);
    request->m_nTalkMode = 0;
    request->m_nType = static_cast<uint32_t>(talk->m_nTalkType);
    request->m_nAudioBits = static_cast<uint32_t>(talk->m_nAudioBits);
    request->m_nSampleRate = static_cast<uint32_t>(talk->m_nSampleRate);
    request->m_nChannelNo = static_cast<uint32_t>(channelNo);
    return SendAndWait(request, msg);
}

void CMSClientMdl::SendStopTalk(RWSDKMessage* msg)
{
    auto* stop = msg->Payload<StopTalkMsg>();
    if (!stop)
        return;
    stop->m_szId[sizeof stop->m_szId - 1] = '\0';
    std::string device;
    int channelNo = 0;
    if (TalkTargetOf(stop->m_szId, stop->m_nTalkType, device, channelNo) != 0)
        return;
    CFLCUStopTalkRequest* request = new (std::nothrow) CFLCUStopTalkRequest;
    if (!request)
        return;
    wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, device.c_str());
    request->m_nSession = static_cast<uint32_t>(stop->m_nSessionId);
    request->m_nType = static_cast<uint32_t>(stop->m_nTalkType);
    request->m_nChannelNo = static_cast<uint32_t>(channelNo);
    if (SendOneWay(request) != 0)
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl stop of talk session %d not sent", stop->m_nSessionId);
}

int CMSClientMdl::OnStartTalkResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUStartTalkResponse*>(packet);
    auto* talk = waiting->Payload<StartTalkExMsg>();
    if (!answer || !talk) {
        ReturnMsg(waiting, answer ? 0 : RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    answer->m_szUrl[sizeof answer->m_szUrl - 1] = '\0';
    talk->m_strUrl = answer->m_szUrl;
    talk->m_nCmsSession = static_cast<int32_t>(answer->m_nSession);
    talk->m_nToken = static_cast<int32_t>(answer->m_nToken);
    talk->m_nAudioType = static_cast<int32_t>(answer->m_nAudioType);
    talk->m_nAudioBits = static_cast<int32_t>(answer->m_nAudioBits);
    talk->m_nSampleRate = static_cast<int32_t>(answer->m_nSampleRate);
    ReturnMsg(waiting, 0);
    return 0;
}

}  // namespace RWSdk
