// Media transit: stream URLs for other players and stream URLs given back.
#include <cstdio>
#include <string>

#include "Module/IMediaGatewayAddrs.h"
#include "Module/TransitModule.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/OpenVideoMsg.h"

namespace RWSdk {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

const char* CodecText(int codec)
{
    return codec == 2 ? "mpeg4" : codec == 3 ? "jpeg" : "h264";
}

const char* ResolutionText(int resolution)
{
    static const char* const kTexts[] = {"1080P", "130M", "720P", "D1", "CIF", "QCIF", "VGA", "QVGA"};
    return resolution >= 1 && resolution <= 8 ? kTexts[resolution - 1] : "CIF";
}

}  // namespace

std::string TransitModule::GatewayCameraId(const std::string& channelId)
{
    const size_t last = channelId.rfind('$');
    const int index = last == std::string::npos ? 0 : atoi(channelId.c_str() + last + 1);
    // The device code: the channel id without its last three fields.
    std::string device = channelId;
    for (int i = 0; i < 3; ++i) {
        const size_t at = device.rfind('$');
        if (at == std::string::npos)
            break;
        device.erase(at);
    }
    char id[64];
    snprintf(id, sizeof id, "%s$%d", device.c_str(), index);
    std::string out = id;
    ReplaceAll(out, "@", "%40");
    ReplaceAll(out, "$", "%24");
    return out;
}

IMediaGatewayAddrs* TransitModule::GatewayAddrs()
{
    return dynamic_cast<IMediaGatewayAddrs*>(GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr);
}

int TransitModule::HandelGetExternalStreamUrl(RWSDKMessage* msg)
{
    auto* p = msg->Payload<GetExternalStreamUrlMsg>();
    if (!p)
        return RWSDK_RET_MSG_EMPTY;
    IMediaGatewayAddrs* addrs = GatewayAddrs();
    const std::string host = addrs ? addrs->GetCmsServerHost().substr(0, 45) : "";
    if (host.empty())
        return RWSDK_RET_NO_FOUND_MGW;
    p->m_szCameraId[sizeof p->m_szCameraId - 1] = '\0';
    const std::string channel = p->m_szCameraId;
    const size_t last = channel.rfind('$');
    const size_t first = channel.find('$');
    if (last == std::string::npos || first == std::string::npos) {
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  "TransitModule::HandelGetExternalStreamUrl failed : nIndex[%d],nStartIndex[%d].", -1, -1);
        return -1;
    }
    std::string camera = channel.substr(0, first) + "%24" + channel.substr(last + 1);
    ReplaceAll(camera, "@", "%40");
    const int port = addrs->GetGatewayPort();
    if (p->m_bUseVcs)
        snprintf(p->m_szUrl, sizeof p->m_szUrl,
                 "rtsp://%s:%d/kva/monitor/param?cameraid=%s&substream=%d&vcsvideocodec=%s&vcsresolution=%s"
                 "&vcsfps=%d&vcsbps=%d&usedvcs=%d&trackID=%d",
                 host.c_str(), port, camera.c_str(), p->m_nSubStream, CodecText(p->m_nVideoCodec),
                 ResolutionText(p->m_nResolution), p->m_nFrameRate, p->m_nBitRate, 1, p->m_nTrackId);
    else
        snprintf(p->m_szUrl, sizeof p->m_szUrl,
                 "rtsp://%s:%d/kva/monitor/param?cameraid=%s&substream=%d&trackID=%d", host.c_str(), port,
                 camera.c_str(), p->m_nSubStream, p->m_nTrackId);
    ReturnMsg(msg, p->m_nResult);
    return 0;
}

int TransitModule::HandelGetStreamUrl(RWSDKMessage* msg)
{
    auto* p = msg->Payload<GetStreamUrlMsg>();
    if (!p)
        return RWSDK_RET_MSG_EMPTY;
    p->m_szCameraId[sizeof p->m_szCameraId - 1] = '\0';
    const int seq = p->m_nSequence;
    // A session that only keeps the CMS number, for the give-back.
    wbl::DRefPtr<RealSession> session(new RealSession(seq));
    session->m_cameraId = p->m_szCameraId;
    AddRealSession(session.get());
    RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::HandelGetStreamUrl: sessionId[%d],cameraId[%s]", seq,
              p->m_szCameraId);
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    if (!cms || PostMsg(this, msg, cms, false) != 0) {
        DelRealSession(0, seq);
        return RWSDK_RET_SENDDATA_FAILED;
    }
    return 0;
}

void TransitModule::OnGetStreamUrlResponse(RWSDKMessage* msg)
{
    auto* p = msg->Payload<GetStreamUrlMsg>();
    wbl::DRefPtr<RealSession> session = GetRealSession(p->m_nSequence);
    if (session)
        session->m_sessionForCMS = p->m_nCmsSession;
    if (p->m_nResult != 0)
        DelRealSession(0, p->m_nSequence);  // nothing to give back
    ReturnMsg(msg, p->m_nResult);
}

int TransitModule::HandelCloseStreamUrl(RWSDKMessage* msg)
{
    auto* p = msg->Payload<CloseStreamUrlMsg>();
    if (!p)
        return RWSDK_RET_MSG_EMPTY;
    if (wbl::DRefPtr<RealSession> session = GetRealSession(p->m_nSessionId)) {
        p->m_nSessionId = session->m_sessionForCMS;
        DelRealSession(session->m_rtspMdlId, session->GetSessionId());
    }
    RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::CloseStreamUrlMsg: sessionId[%d]", p->m_nSequence);
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    if (!cms || PostMsg(this, msg, cms, false) != 0)
        return RWSDK_RET_SENDDATA_FAILED;
    return 0;
}

}  // namespace RWSdk
