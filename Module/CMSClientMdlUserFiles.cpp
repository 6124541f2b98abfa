// The CMS module's class changes, OSD templates, SMS history and sending,
// the platform's database type, and the pushes that fetch user lists,
// templates and area times again.
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLCUGetAuthority.h"
#include "cfl/further/CFLCUOSDOperation.h"
#include "cfl/further/CFLCUQuerySMS.h"
#include "cfl/further/CFLCUSaveSMS.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
uint64_t JoinHalves(int32_t low, int32_t high)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32 | static_cast<uint32_t>(low);
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::UserFileGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_SAVE_CLASS_CHANGE, &CMSClientMdl::HandleSaveClassChange},
        {RWSDK_CMD_OPERATE_OSD_TEMPLAT, &CMSClientMdl::HandleOsdTemplate},
        {RWSDK_CMD_GET_HISTORY_OSD_INFO, &CMSClientMdl::HandleQuerySms},
        {RWSDK_CMD_SEND_SMS, &CMSClientMdl::HandleSaveSms},
        {RWSDK_CMD_GET_DATA_BASE_TYPE, &CMSClientMdl::HandleDataBaseType},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCUQuerySMSRequest::kOperation, &CMSClientMdl::OnQuerySmsResponse},
    };
    static const PushRow kPushes[] = {
        {530, 530, &CMSClientMdl::PushFetchAgain},
        {534, 534, &CMSClientMdl::PushFetchAgain},
        {2177, 2177, &CMSClientMdl::PushFetchAgain},
        {2175, 2175, &CMSClientMdl::PushClassChange},
    };
    static const RowGroup group = {kRequests, kAnswers, kPushes};
    return group;
}

int CMSClientMdl::HandleSaveClassChange(RWSDKMessage* msg)
{
    auto* save = msg->Payload<SaveClassChangeMsg>();
    if (!save)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUMessageRequest;
    if (request) {
        request->m_nCode = 2174;
        request->m_nFromType = 7;
        request->m_nToType = 3;
        request->m_nParam1 = static_cast<uint64_t>(static_cast<int64_t>(save->m_nValue));
        request->m_nParam2 = 0;
        // First and second name in 63 characters at most.
        const std::string names = save->m_strText[0].str() + "$" + save->m_strText[1].str();
        wbl::DStr::strcpy_x(request->m_szMsg1, 64, names.c_str());
        wbl::DStr::strcpy_x(request->m_szMsg2, sizeof request->m_szMsg2, save->m_strText[2].c_str());
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleOsdTemplate(RWSDKMessage* msg)
{
    auto* osd = msg->Payload<OperateOSDTemplatMsg>();
    if (!osd)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUOSDOperationRequest;
    if (request) {
        request->m_nTgID = static_cast<uint32_t>(osd->m_nValue[0]);
        request->m_nType = static_cast<uint32_t>(osd->m_nValue[1]);
        request->m_nMsgType = static_cast<uint32_t>(osd->m_nValue[2]);
        request->m_strContent = osd->m_strText[0].str();
        request->m_strName = osd->m_strText[1].str();
        request->m_strMemo = osd->m_strText[2].str();
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleQuerySms(RWSDKMessage* msg)
{
    auto* query = msg->Payload<GetHistoryOSDInfoMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUQuerySMSRequest;
    if (request) {
        request->m_nBeginTime = JoinHalves(query->m_nValue[0], query->m_nValue[1]);
        request->m_nEndTime = JoinHalves(query->m_nValue[2], query->m_nValue[3]);
        request->m_nType = static_cast<uint32_t>(query->m_nValue[4]);
        wbl::DStr::strcpy_x(request->m_szDeviceCode, sizeof request->m_szDeviceCode,
                            query->m_strText.c_str());
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnQuerySmsResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<GetHistoryOSDInfoMsg>();
    if (!query) {
        ReturnMsg(waiting, 0);
        return 0;
    }
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    query->m_strAnswer.assign(text ? text : "", static_cast<size_t>(length));
    query->m_nAnswer2 = length;
    // The history reaches the caller as a notification, not as an answer.
    query->m_nResult = 0;
    Notify(waiting);
    return 0;
}

int CMSClientMdl::HandleSaveSms(RWSDKMessage* msg)
{
    auto* sms = msg->Payload<SendSMSMsg>();
    if (!sms)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUSaveSMSRequest;
    if (request) {
        request->m_nId = 0;
        request->m_nUserId = static_cast<uint32_t>(sms->m_nValue);
        request->m_nMsgType = 2;
        request->m_strDeviceCode = sms->m_strText[0].str();
        request->m_strDevName = sms->m_strText[1].str();
        request->m_strContent = sms->m_strText[2].str();
        request->m_strPhone = sms->m_strText[3].str();
        // Only the low 32 bits of the time travel.
        request->m_nTime = static_cast<int64_t>(static_cast<uint32_t>(sms->m_nValue2));
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleDataBaseType(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUGetAuthorityRequest;
    if (request) {
        request->m_nId = m_nId;
        request->m_nType = 3;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::PushFetchAgain(const CFLCUMessageRequest& push, int code)
{
    const int typeId = code == 530    ? RWSDK_CMD_GET_OSD_TEMPLAT
                       : code == 2177 ? RWSDK_CMD_GET_USER_INFO_LIST
                                      : RWSDK_CMD_AREA_TIME_RANGE;
    IRWSDKHost* host = GetHost();
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(typeId));
    if (!msg || !msg->GetPayload() || !host || !host->GetCallbackQueue())
        return -1;
    if (auto* range = msg->Payload<AreaTimeRangeMsg>())
        range->m_strAreaId = push.m_szMsg1;
    msg->GetPayload()->m_nSequence = host->NewSequence();
    IRWSDKModule* self = this;
    return PostMsg(host->GetCallbackQueue(), msg.get(), self, true) == 0 ? 0 : -1;
}

int CMSClientMdl::PushClassChange(const CFLCUMessageRequest& push, int)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* change = NewNoticeOf<SaveClassChangeMsg>(msg, RWSDK_CMD_SAVE_CLASS_CHANGE);
    if (!change)
        return -1;
    change->m_nSequence = 0;
    change->m_nValue = static_cast<int32_t>(static_cast<uint32_t>(push.m_nParam1));
    change->m_strText[1] = push.m_szMsg2;
    change->m_strText[2] = push.m_szMsg1;
    return Notify(msg.get());
}

}  // namespace RWSdk
