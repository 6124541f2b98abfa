// The CMS module's talk log and news: a finished talk recorded on the
// platform, news items read by id, and the notices that news or the
// navigation changed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/ExtraAMsg.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLCU_GetNews.h"
#include "cfl/further/CFLCU_NotifyNewsRequest.h"
#include "cfl/further/CFLCU_TalkLog.h"
#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

const CMSClientMdl::RowGroup& CMSClientMdl::NewsGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_TALK_LOG, &CMSClientMdl::HandleTalkLog},
        {RWSDK_CMD_GET_NEWS, &CMSClientMdl::HandleGetNews},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCU_GetNewsRequest::kOperation, &CMSClientMdl::OnNewsResponse},
    };
    static const PushRow kPushes[] = {
        {588, 588, &CMSClientMdl::PushNavigationChange},
    };
    static const NoticeRow kNotices[] = {
        {CFLCU_NotifyNewsRequestRequest::kOperation, &CMSClientMdl::OnNewsNotice},
    };
    static const RowGroup group = {
        kRequests, sizeof kRequests / sizeof kRequests[0], kAnswers, sizeof kAnswers / sizeof kAnswers[0],
        kPushes,   sizeof kPushes / sizeof kPushes[0],     kNotices, sizeof kNotices / sizeof kNotices[0],
    };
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
    const int result = SendOneWay(request) ? 0 : RWSDK_RET_SENDDATA_FAILED;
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

}  // namespace RWSdk
