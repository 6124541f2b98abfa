// The CMS module's own JSON requests (pictures on the FTP server) and the
// JSON methods the CMS pushes or answers with: issues, picture answers,
// TV-wall locks and device self-checks.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Module/JsonMember.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/TvWallMsg.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
const size_t kMaxPictures = 256;

std::string LocalTimeText(int64_t seconds)
{
    struct tm t {};
    if (RWSDKTime::LocalTime(&seconds, &t) != 0)
        return std::string();
    // Room for any int in each field, so nothing is ever cut.
    char text[80];
    snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
             t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string TextOf(const wbl::Json::Value& value, const char* name, size_t longest)
{
    const wbl::Json::Value& member = JsonMember(value, name);
    return member.isString() ? member.asString().substr(0, longest) : std::string();
}

int32_t IntOf(const wbl::Json::Value& value, const char* name)
{
    const wbl::Json::Value& member = JsonMember(value, name);
    if (member.isInt())
        return member.asInt();
    if (member.isString())
        return static_cast<int32_t>(strtol(member.asString().c_str(), nullptr, 10));
    return 0;
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::JsonGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_QUERY_REQU_FTP_PIC, &CMSClientMdl::HandleQueryFtpPictures},
        {RWSDK_CMD_DEV_CONFIG_INFO, &CMSClientMdl::HandleDevConfigJson},
    };
    static const RowGroup group = {kRequests};
    return group;
}

int CMSClientMdl::HandleDevConfigJson(RWSDKMessage* msg)
{
    auto* config = msg->Payload<DevConfigInfoMsg>();
    if (!config)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLGeneralJsonTransportRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    // The document goes as the caller wrote it.
    request->m_jsonValue = config->m_request;
    wbl::Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    const std::string text = wbl::Json::writeString(compact, config->m_request);
    return SendLargeAndWait(request, text.c_str(), static_cast<int>(text.size()), msg);
}

int CMSClientMdl::HandleQueryFtpPictures(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryRequFtpPicMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    wbl::Json::Value params(wbl::Json::objectValue);
    if (query->m_nDelete) {
        wbl::Json::Value& list = params["PicInfoList"] = wbl::Json::Value(wbl::Json::arrayValue);
        const int count =
            std::min(std::max(query->m_nCount, 0), static_cast<int>(QueryRequFtpPicMsg::MAX_PATHS));
        for (int i = 0; i < count; ++i) {
            query->m_szPicPaths[i][sizeof query->m_szPicPaths[i] - 1] = '\0';
            wbl::Json::Value entry(wbl::Json::objectValue);
            entry["PicPath"] = query->m_szPicPaths[i];
            list.append(entry);
        }
        return SendJsonAndWait("userCMS.DeletePic", params, query->m_nSequence, msg);
    }
    const std::string begin = LocalTimeText(query->m_nBeginTime);
    const std::string end = LocalTimeText(query->m_nEndTime);
    wbl::Json::Value& list = params["DevInfoList"] = wbl::Json::Value(wbl::Json::arrayValue);
    const int count =
        std::min(std::max(query->m_nCount, 0), static_cast<int>(QueryRequFtpPicMsg::MAX_CHANNELS));
    for (int i = 0; i < count; ++i) {
        query->m_szChannelIds[i][sizeof query->m_szChannelIds[i] - 1] = '\0';
        const std::string id = query->m_szChannelIds[i];
        const size_t first = id.find('$');
        const size_t last = id.rfind('$');
        wbl::Json::Value entry(wbl::Json::objectValue);
        entry["DeviceID"] = first == std::string::npos ? std::string() : id.substr(0, first);
        entry["ChannelNo"] = last == std::string::npos ? 0 : atoi(id.c_str() + last + 1);
        entry["BeginTime"] = begin;
        entry["EndTime"] = end;
        list.append(entry);
    }
    return SendJsonAndWait("userCMS.QueryPicRequest", params, query->m_nSequence, msg);
}

bool CMSClientMdl::OnJsonMethod(CFLMessage* packet, const wbl::Json::Value& json)
{
    if (!json.isObject())
        return false;
    if (OnBusLineNotice(packet, json))
        return true;
    const std::string method = json.get("method", "").isString() ? json.get("method", "").asString() : "";
    const wbl::Json::Value& params = json["params"];
    wbl::DRefPtr<RWSDKMessage> msg;
    if (method == "userCMS.QueryPicResponse") {
        wbl::DRefPtr<RWSDKMessage> waiting;
        if (PopWaitingMsg(static_cast<int>(packet->m_nSequence), waiting) != 0 || !waiting)
            return true;  // nobody asked
        // The answer goes in a message made for it, under the query's sequence.
        auto* pictures = NewNoticeOf<QueryRespFtpPicMsg>(msg, RWSDK_CMD_QUERY_RESP_FTP_PIC);
        if (!pictures)
            return true;
        pictures->m_nSequence = waiting->GetPayload()->m_nSequence;
        const wbl::Json::Value& list = JsonMember(params, "DevInfoList");
        const size_t size = list.isArray() ? list.size() : 0;
        if (size > kMaxPictures)
            RWSDK_LOG(RWSDK_LOG_ERROR, " userCMS.QueryPicResponse's data size = %d, max[%d]",
                      static_cast<int>(size), static_cast<int>(kMaxPictures));
        for (wbl::Json::ArrayIndex i = 0; i < std::min(size, kMaxPictures); ++i) {
            const wbl::Json::Value& item = list[i];
            QueryRespFtpPicMsg::PicInfo picture;
            picture.strChannelId = TextOf(item, "DeviceID", 63) + "$" +
                                   std::to_string(atoi(TextOf(item, "ChannelNo", 7).c_str()));
            picture.strPicPath = TextOf(item, "PicPath", 255);
            picture.nTime = 0;
            const std::string capture = TextOf(item, "CapTime", 63);
            struct tm t {};
            if (sscanf(capture.c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                       &t.tm_min, &t.tm_sec) == 6) {
                t.tm_year -= 1900;
                t.tm_mon -= 1;
                t.tm_isdst = -1;
                picture.nTime = static_cast<int64_t>(mktime(&t));
            }
            pictures->m_pictures.push_back(picture);
        }
        pictures->m_nCount = static_cast<int32_t>(pictures->m_pictures.size());
        Notify(msg.get());
        return true;
    }
    if (method == "userCMS.notifyIssueInfo") {
        auto* issues = NewNoticeOf<IssueInfoMsg>(msg, RWSDK_CMD_ISSUE_INFO);
        if (!issues)
            return true;
        const size_t size = params.isArray() ? params.size() : 0;
        if (size >= IssueInfoMsg::MAX_ENTRIES)
            RWSDK_LOG(RWSDK_LOG_ERROR, "userCMS.notifyIssueInfo's data size = %d", static_cast<int>(size));
        for (wbl::Json::ArrayIndex i = 0; i < std::min(size, static_cast<size_t>(IssueInfoMsg::MAX_ENTRIES));
             ++i) {
            const wbl::Json::Value& item = params[i];
            IssueInfoMsg::Entry entry{};
            auto copy = [&](char(&to)[256], const char* name) {
                wbl::DStr::strcpy_x(to, sizeof to, TextOf(item, name, 255).c_str());
            };
            copy(entry.szStatName, "StatName");
            copy(entry.szUseClass, "UseClass");
            copy(entry.szContent, "Content");
            copy(entry.szIssueName, "IssueName");
            copy(entry.szDeviceId, "DeviceID");
            copy(entry.szBeginTime, "BeginTime");
            copy(entry.szEndTime, "EndTime");
            copy(entry.szWorkCompany, "WorkCompany");
            copy(entry.szLinkMan, "LinkMan");
            copy(entry.szLinkMethod, "LinkMethod");
            copy(entry.szAllowJob, "AllowJob");
            issues->m_entries.push_back(entry);
        }
        issues->m_nCount = static_cast<int32_t>(issues->m_entries.size());
        Notify(msg.get());
        return true;
    }
    if (method == "matrix.NotifyLockTvwall") {
        auto* lock = NewNoticeOf<NotifyLockTvwallMsg>(msg, RWSDK_CMD_NOTIFY_LOCK_TVWALL);
        if (!lock)
            return true;
        lock->m_nWallId = IntOf(params, "tvwallid");
        lock->m_nLockStatus = IntOf(params, "lockstatus");
        lock->m_nClientId = IntOf(params, "clientid");
        wbl::DStr::strcpy_x(lock->m_szClientName, sizeof lock->m_szClientName,
                            TextOf(params, "clientname", 63).c_str());
        Notify(msg.get());
        return true;
    }
    if (method == "matrix.SearchAutoCheckResponse") {
        auto* check = NewNoticeOf<DevAutoCheckInfoMsg>(msg, RWSDK_CMD_DEV_AUTO_CHECK_INFO);
        if (!check)
            return true;
        const wbl::Json::Value& device = json["DevId"];
        const std::string id = device.isString()    ? device.asString()
                               : device.isNumeric() ? device.asString()
                                                    : "";
        wbl::DStr::strcpy_x(check->m_szDeviceId, sizeof check->m_szDeviceId, id.substr(0, 63).c_str());
        if (params.isString())
            wbl::DStr::strcpy_x(check->m_szAnswer, sizeof check->m_szAnswer,
                                params.asString().substr(0, 7167).c_str());
        Notify(msg.get());
        return true;
    }
    return false;
}

}  // namespace RWSdk
