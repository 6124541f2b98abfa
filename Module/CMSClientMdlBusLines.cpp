// The CMS module's bus lines: the lines of the user, their schedule plans
// and important stations over JSON, and the schedule notices of the CMS.
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Module/JsonMember.h"
#include "Src/msg/ExtraMLineMsg.h"
#include "cfl/client/CFLCUMessage.h"

namespace RWSdk {

namespace {
const char* const kLineInfo = "user.QueryLineInfo";
const char* const kLinePlan = "user.QueryLinePlan";
const char* const kImportSites = "user.QueryImportSiteInfo";
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::BusLineGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_GET_OWN_LINE_INFO, &CMSClientMdl::HandleBusLineQuery},
        {RWSDK_CMD_GET_BUS_SCHEDULE, &CMSClientMdl::HandleBusLineQuery},
        {RWSDK_CMD_GET_LAST_STATIONS, &CMSClientMdl::HandleBusLineQuery},
    };
    static const PushRow kPushes[] = {
        {874, 877, &CMSClientMdl::PushScheduleChange},
    };
    static const RowGroup group = {kRequests, {}, kPushes};
    return group;
}

int CMSClientMdl::HandleBusLineQuery(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    wbl::Json::Value params(wbl::Json::objectValue);
    const char* method = nullptr;
    if (dynamic_cast<GetOwnLineInfoMsg*>(payload)) {
        method = kLineInfo;
        params["UserID"] = std::to_string(UserId());
    } else if (auto* plan = dynamic_cast<GetBusScheduleMsg*>(payload)) {
        method = kLinePlan;
        wbl::Json::Value list;  // null for no lines
        for (int32_t line : plan->m_lineIds) {
            wbl::Json::Value entry(wbl::Json::objectValue);
            entry["LineID"] = line;
            entry["beginTime"] = plan->m_strBeginTime.str();
            entry["EndTime"] = plan->m_strEndTime.str();
            list.append(entry);
        }
        params["LineIDList"] = list;
    } else if (auto* sites = dynamic_cast<GetLastStationsMsg*>(payload)) {
        method = kImportSites;
        params["LineID"] = sites->m_nLineId;
    } else {
        return RWSDK_RET_MSG_EMPTY;
    }
    return SendJsonAndWait(method, params, 0, msg);
}

bool CMSClientMdl::OnBusLineNotice(CFLMessage* packet, const wbl::Json::Value& json)
{
    if (packet->GetDirection() == 2)
        return false;  // an answer completes its request the usual way
    const wbl::Json::Value& method = json["method"];
    const std::string name = method.isString() ? method.asString() : std::string();
    int typeId = 0;
    if (name == kLineInfo)
        typeId = RWSDK_CMD_GET_OWN_LINE_INFO;
    else if (name == kLinePlan)
        typeId = RWSDK_CMD_GET_BUS_SCHEDULE;
    else if (name == kImportSites)
        typeId = RWSDK_CMD_GET_LAST_STATIONS;
    else
        return false;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<GeneralJsonTransportMsg>(msg, typeId);
    if (!notice)
        return true;
    notice->m_answer = json["params"];
    if (auto* lines = dynamic_cast<GetOwnLineInfoMsg*>(notice))
        lines->m_params = json["params"];
    else if (auto* plan = dynamic_cast<GetBusScheduleMsg*>(notice))
        plan->m_params = json["params"];
    else if (auto* sites = dynamic_cast<GetLastStationsMsg*>(notice))
        sites->m_params = json["params"];
    Notify(msg.get());
    return true;
}

int CMSClientMdl::PushScheduleChange(const CFLCUMessageRequest& push, int code)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    if (code != 877) {
        auto* change = NewNoticeOf<NotifyScheduleChangeMsg>(msg, RWSDK_CMD_NOTIFY_SCHEDULE_CHANGE);
        if (!change)
            return -1;
        change->m_nValue = static_cast<int32_t>(strtol(push.m_szMsg1, nullptr, 10));
        return Notify(msg.get());
    }
    wbl::Json::Value json;
    wbl::Json::CharReaderBuilder builder;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    const size_t length = strnlen(push.m_szMsg1, sizeof push.m_szMsg1);
    std::string errors;
    if (!reader->parse(push.m_szMsg1, push.m_szMsg1 + length, &json, &errors) || !json.isObject())
        return -1;
    auto* state = NewNoticeOf<NotifyScheduleStateChangeMsg>(msg, RWSDK_CMD_NOTIFY_SCHEDULE_STATE_CHANGE);
    if (!state)
        return -1;
    const wbl::Json::Value& params = json["params"];
    auto number = [&](const char* key) {
        const wbl::Json::Value& member = JsonMember(params, key);
        return member.isInt() ? member.asInt() : 0;
    };
    state->m_nLineId = number("LineID");
    state->m_nState = number("State");
    state->m_nPlanId = number("PlanID");
    state->m_nLineType = number("LineType");
    state->m_strDeviceCode = JsonMember(params, "DeviceCode").isString()
                                 ? JsonMember(params, "DeviceCode").asString()
                                 : std::string();
    return Notify(msg.get());
}

}  // namespace RWSdk
