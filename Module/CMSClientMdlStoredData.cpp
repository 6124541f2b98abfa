// The CMS module's stored files: per-user data files, the map calibration
// file, the operation log, patrol tasks, sleep settings and file downloads.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/GeneralFileMsg.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PrisonMsg.h"
#include "Src/msg/TvWallMsg.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUOptNotify.h"
#include "cfl/further/CFLCUPatrolTask.h"
#include "cfl/further/CFLLoadMCaliInfo.h"
#include "cfl/further/CFLMCaliInfoNotify.h"
#include "cfl/further/CFLSaveMCaliInfo.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The bytes of a message's data block that its length names.
size_t HeldLength(const std::string& data, int32_t length)
{
    return length > 0 ? std::min(data.size(), static_cast<size_t>(length)) : 0;
}

// Minutes since midnight of an hour and a minute, -1 while either is unknown.
int32_t MinuteOfDay(long hour, long minute)
{
    if (hour < 0 || minute < 0 || hour > 24 * 60 || minute > 24 * 60)
        return -1;
    return static_cast<int32_t>(hour * 60 + minute);
}

// The sleep times "hh:mm-hh:mm,..." as ranges of minutes since midnight (the
// message holds two values a range, so hour and minute travel together).
// The four values start as -1 once; a part without ":" keeps the values an
// earlier piece left, and only a piece whose end has ":" adds a range.
std::vector<SleepMsg::TimeRange> SleepRanges(const std::string& list)
{
    std::vector<SleepMsg::TimeRange> ranges;
    long values[4] = {-1, -1, -1, -1};  // start hour, start minute, end hour, end minute
    auto read = [&values](const std::string& part, int at) {
        const size_t colon = part.find(':', 1);
        if (colon == std::string::npos)
            return false;
        values[at] = strtol(part.c_str(), nullptr, 10);
        values[at + 1] = strtol(part.c_str() + colon + 1, nullptr, 10);
        return true;
    };
    size_t at = 0;
    while (at <= list.size()) {
        const size_t comma = std::min(list.find(',', at), list.size());
        const std::string piece = list.substr(at, comma - at);
        at = comma + 1;
        const size_t dash = piece.find('-', 1);
        if (dash == std::string::npos)
            continue;
        read(piece.substr(0, dash), 0);
        if (read(piece.substr(dash + 1), 2))
            ranges.push_back({MinuteOfDay(values[0], values[1]), MinuteOfDay(values[2], values[3])});
    }
    return ranges;
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::StoredDataGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_GET_OWNER_FILE, &CMSClientMdl::HandleGetOwnerFile},
        {RWSDK_CMD_SAVE_OWNER_FILE, &CMSClientMdl::HandleSaveOwnerFile},
        {RWSDK_CMD_SAVE_OPT_LOG, &CMSClientMdl::HandleSaveOptLog},
        {RWSDK_CMD_LOAD_MCALI_INFO, &CMSClientMdl::HandleLoadMCaliInfo},
        {RWSDK_CMD_SAVE_MCALI_INFO, &CMSClientMdl::HandleSaveMCaliInfo},
        {RWSDK_CMD_USER_ORG_INFO, &CMSClientMdl::HandleGetFileOfType},
        {RWSDK_CMD_GET_EMAP_CAR_ICON_TYPE, &CMSClientMdl::HandleGetFileOfType},
        {RWSDK_CMD_SLEEP, &CMSClientMdl::HandleSleep},
        {RWSDK_CMD_SAVE_SLEEP, &CMSClientMdl::HandleSleep},
        {RWSDK_CMD_SAVE_ROUTING_FILE, &CMSClientMdl::HandleSaveRoutingFile},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCULoadDataRequest::kOperation, &CMSClientMdl::OnLoadDataResponse},
        {CFLCUSaveDataRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUOptNotifyRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLLoadMCaliInfoRequest::kOperation, &CMSClientMdl::OnLoadMCaliResponse},
        {CFLSaveMCaliInfoRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUPatrolTaskRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUGetFileRequest::kOperation, &CMSClientMdl::OnGetFileResponse},
        {CFLCUGeneralMessageRequest::kOperation, &CMSClientMdl::OnGeneralMessageResponse},
    };
    static const NoticeRow kNotices[] = {
        {CFLMCaliInfoNotifyRequest::kOperation, &CMSClientMdl::OnMCaliInfoNotify},
    };
    static const RowGroup group = {kRequests, kAnswers, {}, kNotices};
    return group;
}

int CMSClientMdl::HandleGetOwnerFile(RWSDKMessage* msg)
{
    auto* file = msg->Payload<GetOwnerFileMsg>();
    if (!file)
        return RWSDK_RET_MSG_EMPTY;
    file->m_szFileName[sizeof file->m_szFileName - 1] = '\0';
    auto* request = new (std::nothrow) CFLCULoadDataRequest;
    if (request) {
        request->m_nClientId = static_cast<uint32_t>(file->m_nOwnerId < 0 ? UserId() : file->m_nOwnerId);
        wbl::DStr::strcpy_x(request->m_szFileName, sizeof request->m_szFileName, file->m_szFileName);
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnLoadDataResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* file = waiting->Payload<GetOwnerFileMsg>();
    auto* answer = ParsedAs<CFLCULoadDataResponse>(packet, body);
    if (!file || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    file->m_strData.assign(answer->GetData() ? answer->GetData() : "", answer->GetDataLen());
    file->m_nLength = static_cast<int32_t>(file->m_strData.size() + 1);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleSaveOwnerFile(RWSDKMessage* msg)
{
    auto* file = msg->Payload<SaveOwnerFileMsg>();
    if (!file)
        return RWSDK_RET_MSG_EMPTY;
    file->m_szFileName[sizeof file->m_szFileName - 1] = '\0';
    file->m_szDesc[sizeof file->m_szDesc - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUSaveDataRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_nClientId = static_cast<uint32_t>(file->m_nOwnerId < 0 ? UserId() : file->m_nOwnerId);
    wbl::DStr::strcpy_x(request->m_szFileName, sizeof request->m_szFileName, file->m_szFileName);
    request->m_nTvwallId = static_cast<uint32_t>(file->m_nTvWallId);
    request->m_nTaskId = static_cast<uint32_t>(file->m_nTaskId);
    wbl::DStr::strcpy_x(request->m_szDesc, sizeof request->m_szDesc, file->m_szDesc);
    request->m_nType = static_cast<uint32_t>(file->m_nType);
    const size_t length = HeldLength(file->m_strData, file->m_nLength);
    request->SetData(static_cast<uint32_t>(length), length ? file->m_strData.data() : nullptr);
    return SendBodyAndWait(request, msg);
}

int CMSClientMdl::HandleSaveOptLog(RWSDKMessage* msg)
{
    auto* log = msg->Payload<SaveOptLogMsg>();
    if (!log)
        return RWSDK_RET_MSG_EMPTY;
    log->m_szChannelId[sizeof log->m_szChannelId - 1] = '\0';
    log->m_szMessage[sizeof log->m_szMessage - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUOptNotifyRequest;
    if (request) {
        char ip[46] = {};
        GetLocalAddr(ip);
        request->m_strUserId = std::to_string(UserId());
        request->m_strTime = std::to_string(log->m_nTime);
        request->m_strType = std::to_string(log->m_nType);
        request->m_strChannelId = log->m_szChannelId;
        request->m_strIp = ip;
        request->m_strMsg1 = log->m_szMessage;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleLoadMCaliInfo(RWSDKMessage* msg)
{
    auto* load = msg->Payload<LoadMCaliInfoMsg>();
    if (!load)
        return RWSDK_RET_MSG_EMPTY;
    load->m_szFileName[sizeof load->m_szFileName - 1] = '\0';
    auto* request = new (std::nothrow) CFLLoadMCaliInfoRequest;
    if (request)
        wbl::DStr::strcpy_x(request->m_szFilename, sizeof request->m_szFilename, load->m_szFileName);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnLoadMCaliResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* load = waiting->Payload<LoadMCaliInfoMsg>();
    auto* answer = ParsedAs<CFLLoadMCaliInfoResponse>(packet, body);
    if (!load || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    load->m_strData.assign(answer->GetData() ? answer->GetData() : "", answer->GetDataLen());
    load->m_nLength = static_cast<int32_t>(load->m_strData.size() + 1);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleSaveMCaliInfo(RWSDKMessage* msg)
{
    auto* save = msg->Payload<SaveMCaliInfoMsg>();
    if (!save)
        return RWSDK_RET_MSG_EMPTY;
    save->m_szFileName[sizeof save->m_szFileName - 1] = '\0';
    auto* request = new (std::nothrow) CFLSaveMCaliInfoRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    wbl::DStr::strcpy_x(request->m_szFilename, sizeof request->m_szFilename, save->m_szFileName);
    const size_t length = HeldLength(save->m_strData, save->m_nLength);
    request->SetData(static_cast<uint32_t>(length), length ? save->m_strData.data() : nullptr);
    return SendBodyAndWait(request, msg);
}

int CMSClientMdl::SendGetFile(uint32_t fileType, const char* fileName, const char* orgCode, RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUGetFileRequest;
    if (request) {
        request->m_nType = fileType;
        request->m_nCompressType = 0;
        wbl::DStr::strcpy_x(request->m_szFileName, sizeof request->m_szFileName, fileName ? fileName : "");
        wbl::DStr::strcpy_x(request->m_szOrgCode, sizeof request->m_szOrgCode, orgCode ? orgCode : "");
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleGetFileOfType(RWSDKMessage* msg)
{
    return SendGetFile(msg->GetPayload()->m_nTypeId == RWSDK_CMD_USER_ORG_INFO ? 101 : 25, "", "", msg);
}

int CMSClientMdl::OnGetFileResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    if (length < 1) {
        // An empty file still answers the caller, so nobody waits on it.
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] OnGetFileResponse, the length of file is 0 or -1");
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return -1;
    }
    const std::string bytes(text, static_cast<size_t>(length));
    RWSDKCBMessage* payload = waiting->GetPayload();
    if (auto* org = dynamic_cast<UserOrgInfoMsg*>(payload)) {
        org->m_strData = bytes;
        org->m_nLength = length + 1;
    } else if (auto* wall = dynamic_cast<GetTvWallInfoMsg*>(payload)) {
        wall->m_strConfig = bytes;
        wall->m_nConfigLength = length + 1;
    } else if (auto* icon = dynamic_cast<GetEmapCarIconTypeMSg*>(payload)) {
        icon->m_nIconType = static_cast<int32_t>(strtol(bytes.c_str(), nullptr, 10));
    } else if (TakeFileAnswer(waiting, bytes)) {
        return 0;
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleSleep(RWSDKMessage* msg)
{
    auto* sleep = msg->Payload<SleepBaseMsg>();
    if (!sleep)
        return RWSDK_RET_MSG_EMPTY;
    sleep->m_szMsg1[sizeof sleep->m_szMsg1 - 1] = '\0';
    sleep->m_szMsg2[sizeof sleep->m_szMsg2 - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUGeneralMessageRequest;
    if (request) {
        request->m_nParam1 = static_cast<uint32_t>(sleep->m_nParam1);
        request->m_nParam2 = static_cast<uint32_t>(sleep->m_nParam2);
        wbl::DStr::strcpy_x(request->m_szMsg1, sizeof request->m_szMsg1, sleep->m_szMsg1);
        wbl::DStr::strcpy_x(request->m_szMsg2, sizeof request->m_szMsg2, sleep->m_szMsg2);
        request->m_nSubType = sleep->m_nTypeId == RWSDK_CMD_SLEEP ? 1 : 2;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnGeneralMessageResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUGeneralMessageResponse*>(packet);
    auto* sleep = waiting->Payload<SleepBaseMsg>();
    if (!answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    if (auto* car = waiting->Payload<QueryCarInfoMsg>())
        car->m_nAnswer = static_cast<int32_t>(answer->m_nParam1);
    if (auto* general = waiting->Payload<GeneralMessageMsg>()) {
        general->m_nAnswer1 = static_cast<int32_t>(answer->m_nParam1);
        general->m_nAnswer2 = static_cast<int32_t>(answer->m_nParam2);
        wbl::DStr::strcpy_x(general->m_szAnswer1, sizeof general->m_szAnswer1, answer->m_szMsg1);
        wbl::DStr::strcpy_x(general->m_szAnswer2, sizeof general->m_szAnswer2, answer->m_szMsg2);
    }
    if (auto* redeal = waiting->Payload<GetAlarmReDealTimeMsg>()) {
        answer->m_szMsg1[sizeof answer->m_szMsg1 - 1] = '\0';
        redeal->m_nReDealTime = static_cast<int32_t>(strtol(answer->m_szMsg1, nullptr, 10));
    }
    // A save is only acknowledged: nothing of its answer goes into the request.
    if (sleep && sleep->m_nTypeId != RWSDK_CMD_SAVE_SLEEP) {
        sleep->m_nValue1 = static_cast<int32_t>(answer->m_nParam1);
        sleep->m_nValue2 = static_cast<int32_t>(answer->m_nParam2);
        wbl::DStr::strcpy_x(sleep->m_szText1, sizeof sleep->m_szText1, answer->m_szMsg1);
        wbl::DStr::strcpy_x(sleep->m_szText2, sizeof sleep->m_szText2, answer->m_szMsg2);
        answer->m_szMsg1[sizeof answer->m_szMsg1 - 1] = '\0';
        sleep->m_nValue3 = static_cast<int32_t>(strtol(answer->m_szMsg1, nullptr, 10));
        if (auto* ranges = dynamic_cast<SleepMsg*>(sleep)) {
            answer->m_szMsg2[sizeof answer->m_szMsg2 - 1] = '\0';
            ranges->m_ranges = SleepRanges(answer->m_szMsg2);
        }
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleSaveRoutingFile(RWSDKMessage* msg)
{
    auto* routing = msg->Payload<SaveRoutingFileMsg>();
    if (!routing)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUPatrolTaskRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_nUserId = static_cast<uint32_t>(routing->m_nUserId);
    request->m_nStartTime = routing->m_nStartTime;
    request->m_nEndTime = routing->m_nEndTime;
    request->m_nTotalNum = static_cast<uint32_t>(routing->m_nTotal);
    request->m_nFinishNum = static_cast<uint32_t>(routing->m_nFinished);
    request->m_nOfflineNum = static_cast<uint32_t>(routing->m_nOffline);
    const size_t length = HeldLength(routing->m_strData, routing->m_nLength);
    request->SetData(static_cast<uint32_t>(length), length ? routing->m_strData.data() : nullptr);
    return SendBodyAndWait(request, msg);
}

int CMSClientMdl::OnMCaliInfoNotify(CFLMessage* packet, const char*)
{
    auto* push = dynamic_cast<CFLMCaliInfoNotifyRequest*>(packet);
    if (!push)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<MCaliInfoChangeMsg>(msg, RWSDK_CMD_MCALI_INFO_CHANGE);
    if (!notice)
        return -1;
    push->m_szFilename[sizeof push->m_szFilename - 1] = '\0';
    wbl::DStr::strcpy_x(notice->m_szFileName, sizeof notice->m_szFileName, push->m_szFilename);
    return Notify(msg.get());
}

}  // namespace RWSdk
