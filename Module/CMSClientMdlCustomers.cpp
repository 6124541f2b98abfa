// The CMS module's alarm-receiving services: channel alarm types, customers
// and contacts, defence and online state, video-alarm devices, the alarm
// re-handling time, application alarms, the user's own password, and the
// JSON queries of users and cases.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/IRWSDKHost.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/CustomerInfoNotifyMsg.h"
#include "Src/msg/LoginMsg.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLAppAlarm.h"
#include "cfl/further/CFLCUChnAlarmTypeQuery.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUQueryContact.h"
#include "cfl/further/CFLCUQueryCustomer.h"
#include "cfl/further/CFLCUQueryDefendCustomer.h"
#include "cfl/further/CFLCUQueryOnlineCustomer.h"
#include "cfl/further/CFLCUQueryVideoAlarmDevice.h"
#include "cfl/further/CFLCUUserPwdUpdate.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
std::string TextOf(CFLMessage* packet, const char* body)
{
    HTTPCommon& http = packet->Http();
    const char* text = body ? body : http.m_body;
    const int32_t length = body ? http.m_nContentLength : http.m_nBodyLength;
    return text && length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string();
}

template <class Request>
void FillCustomerQuery(Request* request, const CustomerQueryInfo& c, int32_t flag, uint32_t userId)
{
    request->m_nFlag = flag;
    wbl::DStr::strcpy_x(request->m_szOrgCode, sizeof request->m_szOrgCode, c.szOrgCode);
    wbl::DStr::strcpy_x(request->m_szCustomerCode, sizeof request->m_szCustomerCode, c.szCustomerCode);
    request->m_nCustomerType = c.nCustomerType;
    request->m_nBeginTime = c.nBeginTime;
    request->m_nEndTime = c.nEndTime;
    request->m_nBeginIndex = c.nBeginIndex;
    request->m_nEndIndex = c.nEndIndex;
    request->m_nUserId = userId;
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::CustomerGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_CHN_ALARM_TYPE_QUERY, &CMSClientMdl::HandleChnAlarmTypes},
        {RWSDK_CMD_CUSTOMER_INFO_EX, &CMSClientMdl::HandleCustomerQuery},
        {RWSDK_CMD_VIDEO_ALARM_HOST, &CMSClientMdl::HandleVideoAlarmHost},
        {RWSDK_CMD_DEFEND_CUSTOMER_INFO, &CMSClientMdl::HandleCustomerState},
        {RWSDK_CMD_ONLINE_CUSTOMER_INFO, &CMSClientMdl::HandleCustomerState},
        {RWSDK_CMD_GET_ALARM_RE_DEAL_TIME, &CMSClientMdl::HandleReDealTime},
        {RWSDK_CMD_SMS_SEND_MESSAGE, &CMSClientMdl::HandleAppAlarm},
        {RWSDK_CMD_USER_CLIENT_CHANGE_PSW, &CMSClientMdl::HandleOwnPassword},
        {RWSDK_CMD_ONLINE_USERS_BY_ROLE, &CMSClientMdl::HandleUserJson},
        {RWSDK_CMD_WRITE_CASE_INFO, &CMSClientMdl::HandleUserJson},
        {RWSDK_CMD_GET_110_ONLINE_USER_ROLE, &CMSClientMdl::HandleUserJson},
        {RWSDK_CMD_GET_ALL_USERS, &CMSClientMdl::HandleUserJson},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCUChnAlarmTypeQueryRequest::kOperation, &CMSClientMdl::OnCustomerTextResponse},
        {CFLCUQueryVideoAlarmDeviceRequest::kOperation, &CMSClientMdl::OnCustomerTextResponse},
        {CFLCUQueryDefendCustomerRequest::kOperation, &CMSClientMdl::OnCustomerTextResponse},
        {CFLCUQueryOnlineCustomerRequest::kOperation, &CMSClientMdl::OnCustomerTextResponse},
        {CFLCUQueryCustomerRequest::kOperation, &CMSClientMdl::OnCustomerResponse},
        {CFLCUQueryContactRequest::kOperation, &CMSClientMdl::OnContactResponse},
    };
    static const PushRow kPushes[] = {
        {523, 523, &CMSClientMdl::PushCustomerQuery},
        {525, 525, &CMSClientMdl::PushCustomerQuery},
    };
    static const RowGroup group = {kRequests, kAnswers, kPushes};
    return group;
}

int CMSClientMdl::HandleChnAlarmTypes(RWSDKMessage* msg)
{
    return SendAndWait(new (std::nothrow) CFLCUChnAlarmTypeQueryRequest, msg);
}

int CMSClientMdl::OnCustomerTextResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    const std::string text = TextOf(packet, body);
    RWSDKCBMessage* payload = waiting->GetPayload();
    if (auto* types = dynamic_cast<ChnAlarmTypeQueryMsg*>(payload))
        types->m_strAnswer = text;
    else if (auto* host = dynamic_cast<VideoAlarmHostMsg*>(payload); host && !text.empty())
        host->m_strAnswer = text;
    else if (auto* state = dynamic_cast<CustomerQueryMsg*>(payload); state && !text.empty())
        state->m_strAnswer = text;
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleCustomerQuery(RWSDKMessage* msg)
{
    auto* query = msg->Payload<CustomerInfoMsgEx>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    query->m_szId[sizeof query->m_szId - 1] = '\0';
    query->m_szCustomerCode[sizeof query->m_szCustomerCode - 1] = '\0';
    if (query->m_nStep == 0) {
        auto* request = new (std::nothrow) CFLCUQueryCustomerRequest;
        if (request) {
            wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, query->m_szId);
            wbl::DStr::strcpy_x(request->m_szCustomerCode, sizeof request->m_szCustomerCode,
                                query->m_szCustomerCode);
            request->m_nUserId = static_cast<uint32_t>(UserId());
        }
        return SendAndWait(request, msg);
    }
    auto* request = new (std::nothrow) CFLCUQueryContactRequest;
    if (request) {
        wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, query->m_szId);
        wbl::DStr::strcpy_x(request->m_szCustomerId, sizeof request->m_szCustomerId, query->m_szCustomerCode);
        request->m_nUserId = static_cast<uint32_t>(UserId());
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnCustomerResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<CustomerInfoMsgEx>();
    IRWSDKHost* host = GetHost();
    if (!query || !host || !host->GetCallbackQueue()) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    const std::string text = TextOf(packet, body);
    if (!text.empty())
        query->m_strCustomer = text;
    // The contacts follow through this module's own queue.
    query->m_nStep = 1;
    IRWSDKModule* self = this;
    PostMsg(host->GetCallbackQueue(), waiting, self, true);
    return 0;
}

int CMSClientMdl::OnContactResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<CustomerInfoMsgEx>();
    if (!query) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    const std::string text = TextOf(packet, body);
    if (strcmp(query->m_szId, "-1") == 0) {
        if (!text.empty())
            query->m_strContact = text;
        ReturnMsg(waiting, 0);
        return 0;
    }
    // One customer's contacts are told as a notice of their own.
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<CustomerInfoNotifyMsg>(msg, RWSDK_CMD_CUSTOMER_INFO_NOTIFY);
    if (!notice)
        return -1;
    notice->m_nSequence = 0;
    wbl::DStr::strcpy_x(notice->m_szCustomerId, sizeof notice->m_szCustomerId, query->m_szCustomerCode);
    notice->m_strBody = text;
    notice->m_strText = query->m_strCustomer;
    return Notify(msg.get());
}

int CMSClientMdl::PushCustomerQuery(const CFLCUMessageRequest& push, int code)
{
    if (!push.m_szMsg1[0]) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "OnMessageRequest code[%d] pRequest->_strMsg1 is empty", code);
        return 0;
    }
    IRWSDKHost* host = GetHost();
    if (!host || !host->GetCallbackQueue())
        return -1;
    // The customer named by the notice is asked for as if by the caller;
    // its contacts come back as a notice.
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CUSTOMER_INFO_EX));
    auto* query = msg ? msg->Payload<CustomerInfoMsgEx>() : nullptr;
    if (!query)
        return -1;
    wbl::DStr::strcpy_x(query->m_szId, sizeof query->m_szId, push.m_szMsg1);
    query->m_nSequence = host->NewSequence();
    IRWSDKModule* self = this;
    PostMsg(host->GetCallbackQueue(), msg.get(), self, true);
    return query->m_nSequence;
}

int CMSClientMdl::HandleVideoAlarmHost(RWSDKMessage* msg)
{
    auto* host = msg->Payload<VideoAlarmHostMsg>();
    if (!host)
        return RWSDK_RET_MSG_EMPTY;
    host->m_szId[sizeof host->m_szId - 1] = '\0';
    host->m_szDeviceId[sizeof host->m_szDeviceId - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUQueryVideoAlarmDeviceRequest;
    if (request) {
        wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, host->m_szId[0] ? host->m_szId : "-1");
        wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, host->m_szDeviceId);
        request->m_nUserId = static_cast<uint32_t>(UserId());
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleCustomerState(RWSDKMessage* msg)
{
    auto* query = msg->Payload<CustomerQueryMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    CustomerQueryInfo& c = query->m_condition;
    c.szOrgCode[sizeof c.szOrgCode - 1] = '\0';
    c.szCustomerCode[sizeof c.szCustomerCode - 1] = '\0';
    const auto user = static_cast<uint32_t>(UserId());
    if (query->m_nTypeId == RWSDK_CMD_DEFEND_CUSTOMER_INFO) {
        auto* request = new (std::nothrow) CFLCUQueryDefendCustomerRequest;
        if (request)
            FillCustomerQuery(request, c, c.nFlag, user);
        return SendAndWait(request, msg);
    }
    auto* request = new (std::nothrow) CFLCUQueryOnlineCustomerRequest;
    if (request)
        FillCustomerQuery(request, c, c.nFlag == 2 ? 0 : c.nFlag, user);
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleReDealTime(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUGeneralMessageRequest;
    if (request) {
        request->m_nParam1 = 0;
        request->m_nParam2 = 0;
        // The fixed key is the entity's setting.
        const std::string key =
            GetHost() ? GetHost()->GetReDealTimeKey() : std::string(kDefaultReDealTimeKey);
        wbl::DStr::strcpy_x(request->m_szMsg1, sizeof request->m_szMsg1, key.c_str());
        request->m_nSubType = 0;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleAppAlarm(RWSDKMessage* msg)
{
    auto* alarm = msg->Payload<SmSSendMessageMsg>();
    if (!alarm)
        return RWSDK_RET_MSG_EMPTY;
    alarm->m_szText[sizeof alarm->m_szText - 1] = '\0';
    auto* request = new (std::nothrow) CFLAppAlarmRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    return SendLargeAndWait(request, alarm->m_szText, static_cast<int>(strlen(alarm->m_szText)), msg);
}

int CMSClientMdl::HandleOwnPassword(RWSDKMessage* msg)
{
    auto* change = msg->Payload<UserClientChangePswMsg>();
    if (!change)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUUserPwdUpdateRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nUserId = static_cast<uint32_t>(UserId());
    wbl::DStr::strcpy_x(request->m_szOldPwd, sizeof request->m_szOldPwd, change->m_szOldPsw);
    wbl::DStr::strcpy_x(request->m_szNewPwd, sizeof request->m_szNewPwd, change->m_szNewPsw);
    const int result = SendAndWait(request, msg, nullptr, true);
    return result;
}

int CMSClientMdl::HandleUserJson(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    wbl::Json::Value params(wbl::Json::objectValue);
    const char* method = nullptr;
    bool withParams = true;
    if (payload->m_nTypeId == RWSDK_CMD_ONLINE_USERS_BY_ROLE) {
        method = "user.getOnlineRoleUsers";
        params["UserId"] = std::to_string(UserId());
    } else if (auto* kase = msg->Payload<WriteCaseInfoMsg>()) {
        method = "client.addCaseInfo";
        auto text = [](const char* field, size_t size) { return std::string(field, strnlen(field, size)); };
        params["CaseObject"] = text(kase->m_szCaseObject, sizeof kase->m_szCaseObject);
        params["CaseLevel"] = kase->m_nCaseLevel;
        params["CaseType"] = kase->m_nCaseType;
        params["CaseTime"] = text(kase->m_szCaseTime, sizeof kase->m_szCaseTime);
        params["CaseName"] = text(kase->m_szCaseName, sizeof kase->m_szCaseName);
        params["CaseDesc"] = text(kase->m_szCaseDesc, sizeof kase->m_szCaseDesc);
        params["CaseClosed"] = static_cast<wbl::Json::UInt>(kase->m_bCaseClosed ? 1 : 0);
    } else if (payload->m_nTypeId == RWSDK_CMD_GET_110_ONLINE_USER_ROLE) {
        method = "user.get110OnlineRoleUsers";
        withParams = false;
    } else {
        method = "user.getAllUsers";
        withParams = false;
    }
    return SendJsonAndWait(method, params, 0, msg, false, withParams);
}

}  // namespace RWSdk
