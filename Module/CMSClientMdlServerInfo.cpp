// The CMS module's questions about the platform's own servers (the e-map
// server, stream statistics, extra servers), video sharing between
// operators, PTZ locks and people-count reports.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Module/SplitText.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/PtzMsg.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUPtzArrange.h"
#include "cfl/further/CFLCUGetEmapInfo.h"
#include "cfl/further/CFLCUShareVideo.h"
#include "cfl/further/CFLFunShareVideo.h"
#include "cfl/further/CFLQueryPlatformFlow.h"
#include "wbl/net/DNetUtil.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::ServerInfoGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_GET_CONFIG_INFO, &CMSClientMdl::HandleGetConfigInfo},
        {RWSDK_CMD_SHARE_VIDEO, &CMSClientMdl::HandleShareVideo},
        {RWSDK_CMD_HD_PLATFORM_FLOW, &CMSClientMdl::HandlePlatformFlow},
        {RWSDK_CMD_GET_SERVER_SPM_CONFIG, &CMSClientMdl::HandleServerSpmConfig},
        {RWSDK_CMD_REPORT_PEOPLE_NUM, &CMSClientMdl::HandleReportPeopleNum},
        {RWSDK_CMD_PTZ_LOCK_CAMERA, &CMSClientMdl::HandlePtzLockCamera},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCUGetEmapInfoRequest::kOperation, &CMSClientMdl::OnEmapInfoResponse},
        {CFLCUShareVideoRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLQueryPlatformFlowRequest::kOperation, &CMSClientMdl::OnPlatformFlowResponse},
        {CFLCUGetServerListRequest::kOperation, &CMSClientMdl::OnServerSpmResponse,
         RWSDK_CMD_GET_SERVER_SPM_CONFIG},
        {CFLCUPtzArrangeRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
    };
    static const NoticeRow kNotices[] = {
        {CFLFunShareVideoRequest::kOperation, &CMSClientMdl::OnFunShareVideo},
    };
    static const RowGroup group = {kRequests, kAnswers, {}, kNotices};
    return group;
}

int CMSClientMdl::HandleGetConfigInfo(RWSDKMessage* msg)
{
    auto* config = msg->Payload<GetConfigInfoMsg>();
    if (!config)
        return RWSDK_RET_MSG_EMPTY;
    if (config->m_nConfigType != 0)
        return 31;
    return SendAndWait(new (std::nothrow) CFLCUGetEmapInfoRequest, msg);
}

int CMSClientMdl::OnEmapInfoResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* config = waiting->Payload<GetConfigInfoMsg>();
    auto* answer = dynamic_cast<CFLCUGetEmapInfoResponse*>(packet);
    if (!config || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    std::vector<wbl::RemoteAddrStat> candidates;
    auto add = [&](const std::string& host, int port, size_t longest) {
        wbl::RemoteAddrStat stat;
        wbl::DStr::strcpy_x(stat.szIp, std::min(sizeof stat.szIp, longest + 1), host.c_str());
        stat.nPort = port;
        candidates.push_back(stat);
    };
    if (!answer->m_strAddr.empty()) {
        for (const wbl::DStr& entry : SplitText(answer->m_strAddr, "|")) {
            std::vector<std::string> parts;
            for (const wbl::DStr& part : SplitText(entry.str(), ":"))
                if (!part.str().empty())
                    parts.push_back(part.str());
            std::string host = parts.empty() ? std::string() : Trim(parts[0]);
            if (host.empty())
                host = m_strServerIp;
            const std::string port = parts.size() > 1 ? Trim(parts[1]) : std::string();
            add(host, port.empty() ? 80 : atoi(port.c_str()), 45);
        }
    } else {
        const std::string ip = answer->m_szIp;
        if (ip.empty()) {
            ReturnMsg(waiting, RWSDK_RET_SENDDATA_FAILED);
            return 0;
        }
        int n = 0;
        for (const wbl::DStr& host : SplitText(ip, "|"))
            if (n++ < 2)
                add(host.str(), answer->m_nPort, 31);
    }
    if (!candidates.empty())
        wbl::DNetUtil::CheckTcpConnect(candidates, 3000);
    const wbl::RemoteAddrStat* chosen = nullptr;
    for (const wbl::RemoteAddrStat& c : candidates)
        if (c.bReachable) {
            chosen = &c;
            break;
        }
    if (chosen) {
        char host[32] = {};
        wbl::DStr::strcpy_x(host, sizeof host, chosen->szIp);
        wbl::DStr::strcpy_x(config->m_szAddr, sizeof config->m_szAddr, host);
        config->m_nPort = chosen->nPort;
    } else {
        wbl::DStr::strcpy_x(config->m_szAddr, sizeof config->m_szAddr, m_strServerIp.c_str());
        config->m_nPort = answer->m_nPort;
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleShareVideo(RWSDKMessage* msg)
{
    auto* share = msg->Payload<ShareVideoMsg>();
    if (!share)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUShareVideoRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    share->m_szMessage[sizeof share->m_szMessage - 1] = '\0';
    wbl::DStr::strcpy_x(request->m_szMessage, sizeof request->m_szMessage, share->m_szMessage);
    wbl::DStr::strcpy_x(request->m_szName, sizeof request->m_szName, GetLoginUserName().c_str());
    const size_t videos =
        std::min(share->m_videos.size(), static_cast<size_t>(std::max(0, share->m_nVideoCount)));
    for (size_t i = 0; i < videos; ++i) {
        const ShareVideoInfo& from = share->m_videos[i];
        CFLSharedVideo to;
        char id[sizeof from.szCameraId + 1] = {};
        memcpy(id, from.szCameraId, sizeof from.szCameraId);
        wbl::DStr::strcpy_x(to.id, sizeof to.id, id);
        to.type = static_cast<uint32_t>(from.nType);
        to.subStream = static_cast<uint32_t>(from.nSubStream);
        to.mobile = static_cast<uint32_t>(from.nMobile);
        to.planID = static_cast<uint64_t>(from.nPlanId);
        to.playbackTime = static_cast<uint64_t>(from.nPlaybackTime);
        request->m_videos.push_back(to);
    }
    const size_t users =
        std::min(share->m_receivers.size(), static_cast<size_t>(std::max(0, share->m_nReceiverCount)));
    for (size_t i = 0; i < users; ++i)
        request->m_users.push_back(static_cast<uint32_t>(share->m_receivers[i]));
    return SendBodyAndWait(request, msg);
}

int CMSClientMdl::OnFunShareVideo(CFLMessage* packet, const char* body)
{
    auto* push = ParsedAs<CFLFunShareVideoRequest>(packet, body);
    if (!push)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<ShareVideoNotifyMsg>(msg, RWSDK_CMD_SHARE_VIDEO_NOTIFY);
    if (!notice)
        return -1;
    for (const CFLSharedVideo& from : push->m_videos) {
        ShareVideoInfo to{};
        wbl::DStr::strcpy_x(to.szCameraId, sizeof to.szCameraId, from.id);
        to.nType = static_cast<int32_t>(from.type);
        to.nSubStream = static_cast<int32_t>(from.subStream);
        to.nMobile = static_cast<int32_t>(from.mobile);
        to.nPlanId = static_cast<int32_t>(from.planID);
        to.nPlaybackTime = static_cast<int64_t>(from.playbackTime);
        notice->m_videos.push_back(to);
    }
    notice->m_nVideoCount = static_cast<int32_t>(notice->m_videos.size());
    notice->m_nValue1 = notice->m_nVideoCount;
    wbl::DStr::strcpy_x(notice->m_szMessage, sizeof notice->m_szMessage, push->m_szMessage);
    wbl::DStr::strcpy_x(notice->m_szUserName, sizeof notice->m_szUserName, push->m_szName);
    // The sender is the one the CMS names in the head, not the claimed name.
    notice->m_nSenderId = static_cast<int32_t>(packet->m_nId);
    notice->m_nValue3 = notice->m_nSenderId;
    return Notify(msg.get());
}

int CMSClientMdl::HandlePlatformFlow(RWSDKMessage* msg)
{
    auto* flow = msg->Payload<HDPlatformFlowMsg>();
    if (!flow)
        return RWSDK_RET_MSG_EMPTY;
    flow->m_szOrgCode[sizeof flow->m_szOrgCode - 1] = '\0';
    auto* request = new (std::nothrow) CFLQueryPlatformFlowRequest;
    if (request)
        wbl::DStr::strcpy_x(request->m_szOrgCode, sizeof request->m_szOrgCode, flow->m_szOrgCode);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnPlatformFlowResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* flow = waiting->Payload<HDPlatformFlowMsg>();
    auto* answer = dynamic_cast<CFLQueryPlatformFlowResponse*>(packet);
    if (!flow || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    wbl::DStr::strcpy_x(flow->m_szFlow, sizeof flow->m_szFlow, answer->m_szPlatformName);
    wbl::DStr::strcpy_x(flow->m_szTexts[0], sizeof flow->m_szTexts[0], answer->m_szTotalWB);
    wbl::DStr::strcpy_x(flow->m_szTexts[1], sizeof flow->m_szTexts[1], answer->m_szUsedWB);
    wbl::DStr::strcpy_x(flow->m_szTexts[2], sizeof flow->m_szTexts[2], answer->m_szTotalWay);
    wbl::DStr::strcpy_x(flow->m_szTexts[3], sizeof flow->m_szTexts[3], answer->m_szResultFlag);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleServerSpmConfig(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUGetServerListRequest;
    if (request)
        request->m_nType = 104;
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnServerSpmResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* spm = waiting->Payload<GetServerSPMConfigMsg>();
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    if (spm)
        spm->m_strConfig.assign(length > 0 ? text : "", static_cast<size_t>(std::max(0, length)));
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleReportPeopleNum(RWSDKMessage* msg)
{
    auto* report = msg->Payload<ReportPeopleNumMsg>();
    if (!report)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUMessageRequest;
    if (request) {
        request->m_nCode = 586;
        report->m_szBegin[sizeof report->m_szBegin - 1] = '\0';
        report->m_szEnd[sizeof report->m_szEnd - 1] = '\0';
        request->m_nParam1 = static_cast<uint64_t>(strtoll(report->m_szBegin, nullptr, 10));
        request->m_nParam2 = static_cast<uint64_t>(strtoll(report->m_szEnd, nullptr, 10));
    }
    return SendAndWait(request, msg, nullptr, false);
}

int CMSClientMdl::HandlePtzLockCamera(RWSDKMessage* msg)
{
    auto* lock = msg->Payload<PtzLockCameraMsg>();
    if (!lock)
        return RWSDK_RET_MSG_EMPTY;
    lock->m_szChannelId[sizeof lock->m_szChannelId - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUPtzArrangeRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    if (strcmp(lock->m_szChannelId, "all") != 0) {
        std::string device;
        std::string sn;
        int channelNo = 0;
        if (ChannelOf(lock->m_szChannelId, device, channelNo, &sn) != 0)
            return RWSDK_RET_UNKNOW_CHANNEL;
        request->m_nChannelNo = static_cast<uint32_t>(channelNo);
        wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, device.c_str());
        wbl::DStr::strcpy_x(request->m_szSn, sizeof request->m_szSn, sn.c_str());
    }
    request->m_nCommand = static_cast<uint32_t>(lock->m_nLockCommand);
    request->m_nExtend = 1;
    return SendAndWait(request, msg);
}

}  // namespace RWSdk
