// The CMS module's TV-wall and matrix requests, and the TV-wall notices the
// CMS pushes.
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/TvWallMsg.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUMatrixControl.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLCUDeleteUserfile.h"
#include "cfl/further/CFLCUGetTVWallTaskInfo.h"
#include "cfl/further/CFLCUMatrixPlaybackControl.h"
#include "cfl/further/CFLCUQueryTVWallTaskList.h"
#include "cfl/further/CFLCUTVWallTaskUpdate.h"
#include "cfl/further/CFLCuGetTVWallList.h"
#include "cfl/further/CFLZevIdidPicInPic.h"
#include "wbl/doc/Json.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

const CMSClientMdl::RowGroup& CMSClientMdl::TvWallGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_GET_TVWALL_LIST, &CMSClientMdl::HandleGetTvWallList},
        {RWSDK_CMD_GET_TVWALL_INFO, &CMSClientMdl::HandleGetTvWallInfo},
        {RWSDK_CMD_MAP_TO_TVWALL, &CMSClientMdl::HandleMatrixControl},
        {RWSDK_CMD_TVWALL_POWER_CONTROL, &CMSClientMdl::HandleMatrixControl},
        {RWSDK_CMD_TVWALL_SCREEN_ADD_FRAME, &CMSClientMdl::HandleMatrixControl},
        {RWSDK_CMD_GET_TVWALL_SCHEME_LIST, &CMSClientMdl::HandleGetTvWallSchemeList},
        {RWSDK_CMD_GET_TVWALL_SCHEME_INFO, &CMSClientMdl::HandleGetTvWallSchemeInfo},
        {RWSDK_CMD_DEL_TVWALL_TASK, &CMSClientMdl::HandleDelTvWallTask},
        {RWSDK_CMD_MODIFY_SCHEME_BASE_INFO, &CMSClientMdl::HandleModifySchemeBaseInfo},
        {RWSDK_CMD_TVWALL_LAYOUT_CFG, &CMSClientMdl::HandleTvWallLayoutCfg},
        {RWSDK_CMD_TVWALL_SNVD_PLAY_PORT, &CMSClientMdl::HandleSnvdPlayPort},
        {RWSDK_CMD_PIP_MAP_TO_TVWALL, &CMSClientMdl::HandlePipMapToTvWall},
        {RWSDK_CMD_TVWALL_LOCK, &CMSClientMdl::HandleTvWallLock},
        {RWSDK_CMD_TVWALL_PROJ_RUN_INFO, &CMSClientMdl::HandleTvWallRunInfo},
        {RWSDK_CMD_TVWALL_CURRENT_TASK, &CMSClientMdl::HandleTvWallCurrentTask},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCuGetTVWallListRequest::kOperation, &CMSClientMdl::OnTvWallListResponse},
        {CFLCUQueryTVWallTaskListRequest::kOperation, &CMSClientMdl::OnTvWallTaskListResponse},
        {CFLCUGetTVWallTaskInfoRequest::kOperation, &CMSClientMdl::OnTvWallTaskInfoResponse},
        {CFLCUMatrixControlRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUDeleteUserfileRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUTVWallTaskUpdateRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLZevIdidPicInPicRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUMessageRequest::kOperation, &CMSClientMdl::OnFunMessageResponse},
    };
    static const PushRow kPushes[] = {
        {205, 213, &CMSClientMdl::PushTvWallChange},
    };
    static const RowGroup group = {kRequests, kAnswers, kPushes};
    return group;
}

int CMSClientMdl::HandleGetTvWallList(RWSDKMessage* msg)
{
    return SendAndWait(new (std::nothrow) CFLCuGetTVWallListRequest, msg);
}

int CMSClientMdl::OnTvWallListResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* list = waiting->Payload<GetTvWallListMsg>();
    auto* answer = dynamic_cast<CFLCuGetTVWallListResponse*>(packet);
    const char* text = nullptr;
    int32_t length = 0;
    if (answer)
        BodyOf(packet, body, &text, &length);
    if (!list || !answer || length < 1) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    answer->m_list.clear();
    answer->ParseBody(text, length);  // no "TVWallList" is an empty list
    list->m_walls.clear();
    for (const TVWallInfo& from : answer->m_list) {
        TvWallItem to;
        to.nId = static_cast<int32_t>(from.dbid);
        wbl::DStr::strcpy_x(to.szName, sizeof to.szName, from.name);
        wbl::DStr::strcpy_x(to.szOrgCode, sizeof to.szOrgCode, from.orgCode);
        to.nStat = from.stat;
        to.nRight = from.right;
        to.nVersion = from.version;
        list->m_walls.push_back(to);
    }
    list->m_nCount = static_cast<int32_t>(list->m_walls.size());
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleGetTvWallInfo(RWSDKMessage* msg)
{
    auto* info = msg->Payload<GetTvWallInfoMsg>();
    if (!info)
        return RWSDK_RET_MSG_EMPTY;
    const std::string name = info->m_nWallId != 0 ? std::to_string(info->m_nWallId) : std::string();
    return SendGetFile(10, name.c_str(), "", msg);
}

int CMSClientMdl::HandleMatrixControl(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUMatrixControlRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_nClientId = static_cast<uint32_t>(UserId());
    const char* matrixId = "";
    RWSDKCBMessage* payload = msg->GetPayload();
    if (auto* map = dynamic_cast<MapToTvWallMsg*>(payload)) {
        matrixId = map->m_szMatrixId;
        request->m_nType = static_cast<uint32_t>(map->m_nControlType);
        request->m_nTvIndex = static_cast<uint32_t>(map->m_nTvIndex);
        request->m_nScreenId = static_cast<uint32_t>(map->m_nScreenId);
        request->m_nSubTvIndex = static_cast<uint32_t>(map->m_nSubTvIndex);
        request->m_nSplitNum = static_cast<uint32_t>(map->m_nSplitNum);
        request->m_nTvWallDBId = static_cast<uint32_t>(map->m_nTvWallDBId);
        request->m_fLeft = map->m_fLeft;
        request->m_fTop = map->m_fTop;
        request->m_fWidth = map->m_fWidth;
        request->m_fHeight = map->m_fHeight;
        request->m_nTvType = static_cast<uint32_t>(map->m_nTvType);
        request->m_nTvWallVersion = static_cast<uint32_t>(map->m_nTvWallVersion);
        const int32_t length = map->m_nTaskLength > 0 && !map->m_strTask.empty()
                                   ? static_cast<int32_t>(std::min(map->m_strTask.size(),
                                                                   static_cast<size_t>(map->m_nTaskLength)))
                                   : 0;
        request->SetData(length ? map->m_strTask.data() : nullptr, length);
        RWSDK_LOG(RWSDK_LOG_DEBUG, "control.tasklen=%d", length);
    } else if (auto* power = dynamic_cast<TvWallPowerControlMsg*>(payload)) {
        matrixId = power->m_szMatrixId;
        request->m_nType = 8;
        request->m_nTvIndex = static_cast<uint32_t>(power->m_nTvIndex);
        request->m_nTvWallDBId = static_cast<uint32_t>(power->m_nTvWallDBId);
        request->m_nTvType = power->m_bOn ? 1 : 0;
    } else if (auto* frame = dynamic_cast<TvWallScreenAddFrameMsg*>(payload)) {
        matrixId = frame->m_szMatrixId;
        request->m_nType = 13;
        request->m_nScreenId = static_cast<uint32_t>(frame->m_nScreenId);
        request->m_nSubTvIndex = static_cast<uint32_t>(frame->m_nSubTvIndex);
        request->m_nTvWallDBId = static_cast<uint32_t>(frame->m_nTvWallDBId);
        request->m_nTvIndex = static_cast<uint32_t>(frame->m_nTvIndex);
        request->m_nTvType = static_cast<uint32_t>(frame->m_nTvType);
        request->m_nSplitNum = frame->m_bFrame ? 1 : 0;
    } else {
        return RWSDK_RET_MSG_EMPTY;
    }
    char id[32] = {};
    wbl::DStr::strcpy_x(id, sizeof id, matrixId);
    wbl::DStr::strcpy_x(request->m_szMatrixId, sizeof request->m_szMatrixId, id);
    return SendBodyAndWait(request, msg);
}

int CMSClientMdl::HandleGetTvWallSchemeList(RWSDKMessage* msg)
{
    auto* list = msg->Payload<GetTvWallSchemeListMsg>();
    if (!list)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUQueryTVWallTaskListRequest;
    if (request)
        request->m_nTVWallId = static_cast<uint32_t>(list->m_nWallId);
    return SendAndWait(request, msg, nullptr, false);
}

int CMSClientMdl::OnTvWallTaskListResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* list = waiting->Payload<GetTvWallSchemeListMsg>();
    auto* answer = dynamic_cast<CFLCUQueryTVWallTaskListResponse*>(packet);
    const char* text = nullptr;
    int32_t length = 0;
    if (answer)
        BodyOf(packet, body, &text, &length);
    if (answer)
        answer->m_tasks.clear();
    if (!list || !answer || length < 1 || answer->ParseBody(text, length) != 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    list->m_schemes.clear();
    for (const CFLTVWallTask& from : answer->m_tasks) {
        TvWallSchemeItem to;
        to.nId = static_cast<int32_t>(from.id);
        wbl::DStr::strcpy_x(to.szName, sizeof to.szName, from.name.c_str());
        wbl::DStr::strcpy_x(to.szDesc, sizeof to.szDesc, from.des.c_str());
        list->m_schemes.push_back(to);
    }
    list->m_nCount = static_cast<int32_t>(list->m_schemes.size());
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleGetTvWallSchemeInfo(RWSDKMessage* msg)
{
    auto* info = msg->Payload<GetTvWallSchemeInfoMsg>();
    if (!info)
        return RWSDK_RET_MSG_EMPTY;
    info->m_szDeviceCode[sizeof info->m_szDeviceCode - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUGetTVWallTaskInfoRequest;
    if (request) {
        request->m_nTaskId = static_cast<uint32_t>(info->m_nTaskId);
        request->m_nTVWallId = static_cast<uint32_t>(info->m_nWallId);
        wbl::DStr::strcpy_x(request->m_szDeviceCode, sizeof request->m_szDeviceCode, info->m_szDeviceCode);
        request->m_nType = static_cast<uint32_t>(info->m_nType);
    }
    return SendAndWait(request, msg, nullptr, false);
}

int CMSClientMdl::OnTvWallTaskInfoResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* info = waiting->Payload<GetTvWallSchemeInfoMsg>();
    auto* answer = dynamic_cast<CFLCUGetTVWallTaskInfoResponse*>(packet);
    const char* text = nullptr;
    int32_t length = 0;
    if (answer)
        BodyOf(packet, body, &text, &length);
    if (!info || !answer || length < 1 || answer->ParseBody(length, text) != 0 || !answer->GetData() ||
        answer->GetCount() < 1) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    info->m_strTask.assign(answer->GetData(), answer->GetCount());
    info->m_nTaskLength = static_cast<int32_t>(answer->GetCount() + 1);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleDelTvWallTask(RWSDKMessage* msg)
{
    auto* del = msg->Payload<DelTvWallTaskMsg>();
    if (!del)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUDeleteUserfileRequest;
    if (request) {
        request->m_nTVWallId = static_cast<uint32_t>(del->m_nWallId);
        request->m_nTaskId = static_cast<uint32_t>(del->m_nTaskId);
    }
    return SendAndWait(request, msg, nullptr, false);
}

int CMSClientMdl::HandleModifySchemeBaseInfo(RWSDKMessage* msg)
{
    auto* modify = msg->Payload<ModifySchemeBaseInfoMsg>();
    if (!modify)
        return RWSDK_RET_MSG_EMPTY;
    modify->m_szName[sizeof modify->m_szName - 1] = '\0';
    modify->m_szDesc[sizeof modify->m_szDesc - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUTVWallTaskUpdateRequest;
    if (request) {
        request->m_nTaskId = static_cast<uint32_t>(modify->m_nTaskId);
        request->m_nTVWallId = static_cast<uint32_t>(modify->m_nWallId);
        wbl::DStr::strcpy_x(request->m_szName, sizeof request->m_szName, modify->m_szName);
        wbl::DStr::strcpy_x(request->m_szDesc, sizeof request->m_szDesc, modify->m_szDesc);
    }
    return SendAndWait(request, msg, nullptr, false);
}

int CMSClientMdl::HandleTvWallLayoutCfg(RWSDKMessage* msg)
{
    auto* layout = msg->Payload<TvWallLayoutCfgMsg>();
    if (!layout)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUMessageRequest;
    if (request) {
        request->m_nCode = 56;
        snprintf(request->m_szMsg1, sizeof request->m_szMsg1, "%d", layout->m_nWallId);
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnFunMessageResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUMessageResponse*>(packet);
    if (auto* report = waiting->Payload<ReportPeopleNumMsg>()) {
        // Only the CMS's 586 acknowledges a people count.
        if (!answer || answer->m_nCode != 586) {
            ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
            return 0;
        }
        report->m_nReserved[0] = 1;
    }
    // The CMS acknowledges a layout notice without fields; the caller still
    // hears that it went through.
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleSnvdPlayPort(RWSDKMessage* msg)
{
    auto* play = msg->Payload<TvWallSNVDPlayPortMsg>();
    if (!play)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUMatrixPlaybackControlRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    play->m_szDeviceId[sizeof play->m_szDeviceId - 1] = '\0';
    request->m_fSpeed = play->m_fSpeed;
    request->m_nPort = static_cast<uint32_t>(play->m_nPort);
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, play->m_szDeviceId);
    FillRequestLine(request, GetHost() ? GetHost()->NewSequence() : 1);
    // Nothing waits for the server's answer, which matches no waiting request
    // and is dropped. Unlike a bare send, the caller is answered: 0 once the
    // command went out, else its send result, so a caller that follows its
    // sequence is never left waiting and hears a failure.
    const int result = IsLogined() ? SendPacket(request) : RWSDK_RET_ALREADY_LOGOUT;
    if (result == 0)
        ReturnMsg(msg, 0);
    return result;
}

int CMSClientMdl::HandlePipMapToTvWall(RWSDKMessage* msg)
{
    auto* pip = msg->Payload<PIPMapToTvWallMsg>();
    if (!pip)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLZevIdidPicInPicRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_nClientId = static_cast<uint32_t>(UserId());
    char id[32] = {};
    wbl::DStr::strcpy_x(id, sizeof id, pip->m_szMatrixId);
    wbl::DStr::strcpy_x(request->m_szMatrixId, sizeof request->m_szMatrixId, id);
    for (int i = 0; i < CFLZevIdidPicInPicRequest::kScreens; ++i) {
        const PIPScreenItem& from = pip->m_screens[i];
        PicInPicScreenRecord& to = request->m_screens[i];
        to.nScreenID = static_cast<uint32_t>(from.screenID);
        to.nLeft = static_cast<uint32_t>(from.left);
        to.nTop = static_cast<uint32_t>(from.top);
        to.nRight = static_cast<uint32_t>(from.right);
        to.nBottom = static_cast<uint32_t>(from.bottom);
        to.nBigChn = static_cast<uint32_t>(from.bigChn);
        to.nSmallChn = static_cast<uint32_t>(from.smallChn);
        to.nPip = static_cast<uint32_t>(from.pip);
    }
    std::string xml;
    CFLZevIdidPicInPicRequest::ToXml(request->m_screens, xml);
    request->SetData(static_cast<uint32_t>(xml.size()), xml.data());
    if (request->BuildBody() != 0 || !request->GetBody())
        return RWSDK_RET_SERIALIZE_PDU_FAILED;
    return SendLargeAndWait(request, request->GetBody(), request->GetBodyLength(), msg);
}

int CMSClientMdl::HandleTvWallLock(RWSDKMessage* msg)
{
    auto* lock = msg->Payload<TvWallLockMsg>();
    if (!lock)
        return RWSDK_RET_MSG_EMPTY;
    lock->m_szClientName[sizeof lock->m_szClientName - 1] = '\0';
    wbl::Json::Value params(wbl::Json::objectValue);
    params["tvwallid"] = lock->m_nWallId;
    params["clientid"] = lock->m_nClientId;
    params["clientname"] = lock->m_szClientName;
    params["clientlevel"] = lock->m_nClientLevel;
    params["lock"] = lock->m_nLock;
    params["retaintime"] = lock->m_nRetainTime;
    return SendJsonAndWait("matrix.LockTvwall", params, lock->m_nSequence, msg);
}

int CMSClientMdl::HandleTvWallRunInfo(RWSDKMessage* msg)
{
    auto* run = msg->Payload<TvWallProjRunInfoMsg>();
    if (!run)
        return RWSDK_RET_MSG_EMPTY;
    return SendOption("GetTVWallRunInfo", {{"nTVWallId", std::to_string(run->m_nWallId)}}, msg, true);
}

int CMSClientMdl::HandleTvWallCurrentTask(RWSDKMessage* msg)
{
    return SendJsonAndWait("matrix.getCurrentTask", wbl::Json::Value(), 0, msg);
}

int CMSClientMdl::PushTvWallChange(const CFLCUMessageRequest& push, int code)
{
    if (code >= 208 && code <= 211)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<TvWallNotifyMsg>(msg, RWSDK_CMD_TVWALL_NOTIFY);
    if (!notice)
        return -1;
    const auto param1 = static_cast<int32_t>(static_cast<uint32_t>(push.m_nParam1));
    const auto param2 = static_cast<int32_t>(static_cast<uint32_t>(push.m_nParam2));
    TvWallItem& wall = notice->m_wall;
    switch (code) {
        case 205:
        case 206:
            if (code == 206 && push.m_nFromType == 7)
                break;  // posted as kind 0 with nothing filled
            notice->m_nOperation = code - 205;
            wall.nId = param1;
            wall.nStat = param2;
            wbl::DStr::strcpy_x(wall.szName, sizeof wall.szName, push.m_szMsg1);
            wbl::DStr::strcpy_x(wall.szOrgCode, sizeof wall.szOrgCode, push.m_szMsg2);
            break;
        case 207:
            notice->m_nOperation = 2;
            wall.nId = param1;
            break;
        case 212:
            notice->m_nOperation = 3;
            wall.nId = param1;
            wall.nRight = param2;
            break;
        case 213:
            notice->m_nOperation = 4;
            wall.nId = param1;
            wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, push.m_szMsg1);
            break;
        default:
            return -1;
    }
    return Notify(msg.get());
}

}  // namespace RWSdk
