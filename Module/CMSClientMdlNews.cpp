// The CMS module's talk log and news: a finished talk recorded on the
// platform, news items read by id, and the notices that news or the
// navigation changed; live video shared with another client, and the
// menu and navigation tools.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/ExtraAMsg.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUStopVideo.h"
#include "cfl/client/CFLCUVideo.h"
#include "cfl/further/CFLCU_GetMenuTool.h"
#include "cfl/further/CFLCU_GetNews.h"
#include "cfl/further/CFLCU_NotifyNewsRequest.h"
#include "cfl/further/CFLCU_TalkLog.h"
#include "cfl/further/CFLShareRtspUrl.h"
#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

const CMSClientMdl::RowGroup& CMSClientMdl::NewsGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_TALK_LOG, &CMSClientMdl::HandleTalkLog},
        {RWSDK_CMD_GET_NEWS, &CMSClientMdl::HandleGetNews},
        {RWSDK_CMD_SHARE_RTSP_URL, &CMSClientMdl::HandleShareRtspUrl},
        {RWSDK_CMD_PLAY_RTSP_URL, &CMSClientMdl::HandleAnswerRtspUrl},
        {RWSDK_CMD_TEARDOWN_RTSP_URL, &CMSClientMdl::HandleAnswerRtspUrl},
        {RWSDK_CMD_GET_MENU_TOOL, &CMSClientMdl::HandleGetMenuTool},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCU_GetNewsRequest::kOperation, &CMSClientMdl::OnNewsResponse},
        {CFLCUVideoRequest::kOperation, &CMSClientMdl::OnShareVideoResponse, RWSDK_CMD_SHARE_RTSP_URL},
        {CFLShareRtspUrlRequest::kOperation, &CMSClientMdl::OnShareRtspUrlResponse},
        {CFLCU_GetMenuToolRequest::kOperation, &CMSClientMdl::OnMenuToolResponse},
    };
    static const PushRow kPushes[] = {
        {588, 588, &CMSClientMdl::PushNavigationChange},
    };
    static const NoticeRow kNotices[] = {
        {CFLCU_NotifyNewsRequestRequest::kOperation, &CMSClientMdl::OnNewsNotice},
        {CFLShareRtspUrlRequest::kOperation, &CMSClientMdl::OnShareRtspUrlNotice},
    };
    static const RowGroup group = {kRequests, kAnswers, kPushes, kNotices};
    return group;
}

int CMSClientMdl::HandleTalkLog(RWSDKMessage* msg)
{
    auto* log = msg->Payload<TalkLogMsg>();
    if (!log)
        return RWSDK_RET_MSG_EMPTY;
    log->m_szCamera[sizeof log->m_szCamera - 1] = '\0';
    log->m_szMessage[sizeof log->m_szMessage - 1] = '\0';
    CFLCU_TalkLogRequest::Talk talk;
    talk.talkType = log->m_nTalkType;
    talk.startTime = static_cast<uint64_t>(log->m_nStartTime);
    talk.endTime = static_cast<uint64_t>(log->m_nEndTime);
    talk.userId = log->m_nUserId;
    talk.audioType = log->m_nAudioType;
    talk.result = log->m_nResult;
    talk.cameraId = log->m_szCamera;
    talk.message = log->m_szMessage;
    if (!IsLogined())
        return RWSDK_RET_ALREADY_LOGOUT;
    const std::string xml = CFLCU_TalkLogRequest::MakeTalkLog(talk);
    auto* request = new (std::nothrow) CFLCU_TalkLogRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    // A record longer than the body goes with an empty body.
    if (xml.size() <= 8192) {
        request->Http().SetBody(xml.data(), static_cast<int32_t>(xml.size()));
        request->Http().m_nContentLength = static_cast<int32_t>(xml.size());
    }
    // Nothing waits for its answer: the send result is the result.
    const int result = SendOneWay(request);
    ReturnMsg(msg, result);
    return 0;
}

int CMSClientMdl::HandleGetNews(RWSDKMessage* msg)
{
    auto* news = msg->Payload<GetNewsMsg>();
    if (!news)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCU_GetNewsRequest;
    if (request) {
        request->m_nType = news->m_nId == -1 ? -1 : 0;
        snprintf(request->m_szNew, sizeof request->m_szNew, "%d", news->m_nId);
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnNewsResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    auto* news = waiting->Payload<GetNewsMsg>();
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root;
    if (news && length > 0 && doc.load_buffer(text, static_cast<size_t>(length)))
        root = doc.child("News");
    if (!news || !root) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    news->m_news.clear();
    for (wbl::pugi::xml_node item = root.first_child(); item; item = item.next_sibling()) {
        if (item.type() != wbl::pugi::node_element || item.attribute("dbid").as_int(0) == 0)
            continue;  // an item without its database id is not news
        NewsRecord record;
        record.nDbId = item.attribute("dbid").as_int(0);
        record.strEffectiveData = std::to_string(item.attribute("effectivedata").as_llong(0));
        record.strTitle = std::string(item.attribute("title").value()).substr(0, 127);
        record.strContent = std::string(item.attribute("content").value()).substr(0, 1023);
        news->m_news.push_back(record);
    }
    news->m_nCount = static_cast<int32_t>(news->m_news.size());
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnNewsNotice(CFLMessage* packet, const char*)
{
    auto* notify = dynamic_cast<CFLCU_NotifyNewsRequestRequest*>(packet);
    if (!notify)
        return -1;
    notify->m_szNewsId[sizeof notify->m_szNewsId - 1] = '\0';
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<NotifyNewsMsg>(msg, RWSDK_CMD_NOTIFY_NEWS);
    if (!notice)
        return -1;
    notice->m_nSequence = 0;
    const int flag = notify->m_nFlag;
    notice->m_nChange = flag == 146 ? 1 : flag == 147 ? 2 : flag == 148 ? 3 : 0;
    for (const char* rest = notify->m_szNewsId; rest && *rest;) {
        notice->m_ids.push_back(static_cast<int32_t>(strtol(rest, nullptr, 10)));
        rest = strchr(rest, ',');
        if (rest)
            ++rest;
    }
    notice->m_nCount = static_cast<int32_t>(notice->m_ids.size());
    return Notify(msg.get());
}

int CMSClientMdl::PushNavigationChange(const CFLCUMessageRequest&, int)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<NotifyModNavigation>(msg, RWSDK_CMD_NOTIFY_MOD_NAVIGATION);
    if (!notice)
        return -1;
    notice->m_nSequence = 0;
    RWSDK_LOG(RWSDK_LOG_DEBUG, "OnNotifyModifyNavigation");
    return Notify(msg.get());
}

namespace {
// The shared camera's video id: the device code (the id without its last
// three "$" parts) and the channel number after its last "$".
bool ShareCameraOf(const char* shared, char* cameraId, size_t size)
{
    const std::string id = shared;
    size_t cut = id.size();
    for (int part = 0; part < 3; ++part) {
        cut = cut == 0 ? std::string::npos : id.rfind('$', cut - 1);
        if (cut == std::string::npos || cut == 0)
            return false;
    }
    const size_t last = id.rfind('$');
    snprintf(cameraId, size, "%s$%d", id.substr(0, cut).c_str(), atoi(id.c_str() + last + 1));
    return true;
}

// Texts of a menu entry are kept on one line with tabs between fields.
std::string EntryText(const wbl::pugi::xml_node& entry)
{
    auto plain = [](std::string text, size_t max) {
        text = text.substr(0, max);
        for (char& c : text)
            if (c == '\t' || c == '\r' || c == '\n')
                c = ' ';
        return text;
    };
    return plain(entry.attribute("id").value(), 63) + "\t" + plain(entry.attribute("name").value(), 127) +
           "\t" + std::to_string(entry.attribute("Order").as_int(0)) + "\t" +
           std::to_string(entry.attribute("icon").as_int(0));
}
}  // namespace

int CMSClientMdl::HandleShareRtspUrl(RWSDKMessage* msg)
{
    auto* share = msg->Payload<ShareRtspUrlMsg>();
    if (!share)
        return RWSDK_RET_MSG_EMPTY;
    share->m_szFromCamera[sizeof share->m_szFromCamera - 1] = '\0';
    share->m_szToCamera[sizeof share->m_szToCamera - 1] = '\0';
    share->m_szSharedCamera[sizeof share->m_szSharedCamera - 1] = '\0';
    if (share->m_nOperateCode == 2) {
        const uint32_t shareId = static_cast<uint32_t>(share->m_nAnsweredSeq);
        if (m_shares.find(shareId) == m_shares.end())
            return -1;
        return SendShareRtspUrl(msg, 2, shareId);
    }
    if (share->m_nOperateCode != 1)
        return -1;
    // The stream is asked for first; its answer starts the share.
    char cameraId[64] = {};
    if (!ShareCameraOf(share->m_szSharedCamera, cameraId, sizeof cameraId))
        return -1;
    auto* request = new (std::nothrow) CFLCUVideoRequest;
    if (request) {
        wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, cameraId);
        request->m_nType = 1;
        request->m_nStreamType = 1;
        request->m_nMobile = 0;
        request->m_nPlanId = 0;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::SendShareRtspUrl(RWSDKMessage* msg, int operateCode, uint32_t shareId)
{
    auto* share = msg->Payload<ShareRtspUrlMsg>();
    auto entry = m_shares.find(shareId);
    if (!share || entry == m_shares.end())
        return -1;
    auto* request = new (std::nothrow) CFLShareRtspUrlRequest;
    if (request) {
        request->m_nOperateCode = operateCode;
        wbl::DStr::strcpy_x(request->m_szFromCameraID, sizeof request->m_szFromCameraID,
                            share->m_szFromCamera);
        wbl::DStr::strcpy_x(request->m_szToCameraID, sizeof request->m_szToCameraID, share->m_szToCamera);
        wbl::DStr::strcpy_x(request->m_szRtspUrl, sizeof request->m_szRtspUrl, entry->second.url.c_str());
        wbl::DStr::strcpy_x(request->m_szShareCameraID, sizeof request->m_szShareCameraID,
                            share->m_szSharedCamera);
        request->m_nToken = entry->second.token;
        request->m_nGrade = share->m_nValue;
        request->m_nSessionId = shareId;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnShareVideoResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUVideoResponse*>(packet);
    auto* share = waiting->Payload<ShareRtspUrlMsg>();
    if (!answer || !share) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    answer->m_szUrl[sizeof answer->m_szUrl - 1] = '\0';
    const uint32_t shareId = packet->m_nSequence;
    m_shares[shareId] = SharedStream{answer->m_nSession, answer->m_szUrl, answer->m_nToken};
    share->m_nAnsweredSeq = static_cast<int32_t>(shareId);
    // A share that cannot be offered has nobody left to tell.
    if (SendShareRtspUrl(waiting, share->m_nOperateCode, shareId) != 0)
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl share %u not offered", shareId);
    return 0;
}

int CMSClientMdl::OnShareRtspUrlResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLShareRtspUrlResponse*>(packet);
    auto* share = waiting->Payload<ShareRtspUrlMsg>();
    if (!answer || !share) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    if (answer->m_nOperateCode == 1) {
        ReturnMsg(waiting, 0);
        return 0;
    }
    if (answer->m_nOperateCode != 2)
        return 0;  // neither played nor torn down: nothing to tell
    auto entry = m_shares.find(static_cast<uint32_t>(share->m_nAnsweredSeq));
    if (entry == m_shares.end()) {
        ReturnMsg(waiting, -1);
        return 0;
    }
    auto* stop = new (std::nothrow) CFLCUStopVideoRequest;
    if (stop) {
        stop->m_nSession = entry->second.session;
        stop->m_nPlanId = 0;
    }
    m_shares.erase(entry);
    // The stop's answer ends the request with 0.
    if (SendAndWait(stop, waiting) != 0)
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl stop of share %d not sent", share->m_nAnsweredSeq);
    return 0;
}

int CMSClientMdl::HandleAnswerRtspUrl(RWSDKMessage* msg)
{
    auto* play = msg->Payload<PlayRtspUrlMsg>();
    auto* teardown = msg->Payload<TeardownRtspUrlMsg>();
    if (!play && !teardown)
        return RWSDK_RET_MSG_EMPTY;
    const uint32_t answered = static_cast<uint32_t>(play ? play->m_nValue1 : teardown->m_nValue1);
    const int operateCode = play ? 1 : 2;
    // A failure comes back on a copy: the callback thread reads the message
    // itself once it is told.
    wbl::DRefPtr<RWSDKMessage> failed(new (std::nothrow) RWSDKMessage(msg->GetPayload()->m_nTypeId));
    if (failed && play)
        *failed->Payload<PlayRtspUrlMsg>() = *play;
    else if (failed && failed->Payload<TeardownRtspUrlMsg>())
        *failed->Payload<TeardownRtspUrlMsg>() = *teardown;
    // The caller hears of it first; the message is not touched after that.
    Notify(msg);
    int result = RWSDK_RET_ALREADY_LOGOUT;
    if (IsLogined()) {
        // The answer goes under the sequence of the offer it answers.
        CFLShareRtspUrlRequest asked;
        asked.m_nSequence = answered;
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(&asked, 200, "OK");
        PacketRef<CFLMessage> hold(made);
        auto* answer = dynamic_cast<CFLShareRtspUrlResponse*>(made);
        result = RWSDK_RET_SENDDATA_EMPTY;
        if (answer) {
            answer->m_nSequence = answered;
            answer->m_nOperateCode = operateCode;
            answer->m_nSessionId = 0;
            result = SendPacket(answer);
        }
    }
    if (result != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl answer to shared stream %u not sent", answered);
        IRWSDKModule* callback = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CALLBACK) : nullptr;
        if (failed && callback) {
            failed->m_route.emplace_back(callback);
            ReturnMsg(failed.get(), result);
        }
    }
    return result;
}

int CMSClientMdl::OnShareRtspUrlNotice(CFLMessage* packet, const char*)
{
    auto* offer = dynamic_cast<CFLShareRtspUrlRequest*>(packet);
    if (!offer)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<NotifyRtspUrlMsg>(msg, RWSDK_CMD_NOTIFY_RTSP_URL);
    if (!notice)
        return -1;
    notice->m_nOperateCode = offer->m_nOperateCode;
    notice->m_nSequence = static_cast<int32_t>(packet->m_nSequence);
    notice->m_nValue1 = static_cast<int32_t>(offer->m_nSessionId);
    wbl::DStr::strcpy_x(notice->m_szUrl, sizeof notice->m_szUrl, offer->m_szRtspUrl);
    notice->m_nValue2 = static_cast<int32_t>(offer->m_nToken);
    return Notify(msg.get());
}

int CMSClientMdl::HandleGetMenuTool(RWSDKMessage* msg)
{
    if (!msg->Payload<GetMenuToolMsg>())
        return RWSDK_RET_MSG_EMPTY;
    return SendAndWait(new (std::nothrow) CFLCU_GetMenuToolRequest, msg);
}

int CMSClientMdl::OnMenuToolResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    auto* menu = waiting->Payload<GetMenuToolMsg>();
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root;
    if (menu && length > 0 && doc.load_buffer(text, static_cast<size_t>(length)))
        root = doc.child("MenuToolInfo");
    if (!menu || !root) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    menu->m_menus.clear();
    menu->m_texts.clear();
    for (wbl::pugi::xml_node group = root.first_child(); group; group = group.next_sibling()) {
        const std::string name = group.name();
        std::vector<std::string>* into = name == "Menu"       ? &menu->m_menus
                                         : name == "Navigate" ? &menu->m_texts
                                                              : nullptr;
        if (!into)
            continue;
        for (wbl::pugi::xml_node entry = group.first_child(); entry; entry = entry.next_sibling())
            if (entry.type() == wbl::pugi::node_element)
                into->push_back(EntryText(entry));
    }
    menu->m_nCount = static_cast<int32_t>(menu->m_menus.size());
    menu->m_nNavigationCount = static_cast<int32_t>(menu->m_texts.size());
    ReturnMsg(waiting, 0);
    return 0;
}

}  // namespace RWSdk
