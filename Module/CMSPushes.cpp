// What the CMS pushes in "cuFunMessage": one row per code range, each
// turning the notice into SDK messages for the caller or another module.
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdl.h"
#include "Module/CMSClientMdlRows.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/CustomerInfoNotifyMsg.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/ExtraAMsg.h"
#include "Src/msg/ExtraMAreaMsg.h"
#include "Src/msg/FtpServerInfoMsg.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/GetServerListMsg.h"
#include "Src/msg/IMRefChangeNotifyMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/ServiceTimeOutNotifyMsg.h"
#include "Src/msg/TalkMsg.h"
#include "Src/msg/UserOrgChangedNotifyMsg.h"
#include "cfl/client/CFLCUMessage.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
int32_t Low(uint64_t v)
{
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}
}  // namespace

const CMSClientMdl::PushRow CMSClientMdl::kPushRows[] = {
    {1, 10, &CMSClientMdl::PushOrgChange},
    {17, 17, &CMSClientMdl::PushOrgChange},
    {29, 29, &CMSClientMdl::PushOrgChange},
    {142, 142, &CMSClientMdl::PushOrgChange},
    {158, 158, &CMSClientMdl::PushGroupChanged},
    {161, 161, &CMSClientMdl::PushGroupChanged},
    {164, 164, &CMSClientMdl::PushGroupChanged},
    {168, 168, &CMSClientMdl::PushOrgChange},
    {232, 234, &CMSClientMdl::PushOrgChange},
    {538, 538, &CMSClientMdl::PushOrgChange},
    {540, 542, &CMSClientMdl::PushParkingLot},
    {72, 73, &CMSClientMdl::PushTransitText},
    {76, 76, &CMSClientMdl::PushDecoderStatus},
    {79, 79, &CMSClientMdl::PushUserData},
    {84, 86, &CMSClientMdl::PushAreaOrRelation},
    {90, 90, &CMSClientMdl::OnServRegisterNotify},
    {91, 92, &CMSClientMdl::PushFtpChange},
    {167, 167, &CMSClientMdl::OnServRegisterNotify},
    {171, 171, &CMSClientMdl::PushTransitCoded},
    {173, 173, &CMSClientMdl::PushTransitCoded},
    {223, 231, &CMSClientMdl::PushLinkedResource},
    {235, 235, &CMSClientMdl::PushLinkedResource},
    {400, 401, &CMSClientMdl::PushUserState},
    {524, 524, &CMSClientMdl::PushCustomerRemoved},
    {531, 531, &CMSClientMdl::PushServiceTimeout},
    {533, 533, &CMSClientMdl::PushSleepChange},
    {537, 537, &CMSClientMdl::PushReDealTime},
    {539, 539, &CMSClientMdl::PushMaxPlayWindows},
    {558, 558, &CMSClientMdl::PushCustomCase},
    {706, 711, &CMSClientMdl::PushLinkedResource},
    {11300, 11302, &CMSClientMdl::PushLinkedResource},
};

int CMSClientMdl::OnMessageRequest(CFLMessage* packet)
{
    auto* push = dynamic_cast<CFLCUMessageRequest*>(packet);
    if (!push)
        return -1;
    push->m_szMsg1[sizeof push->m_szMsg1 - 1] = '\0';
    push->m_szMsg2[sizeof push->m_szMsg2 - 1] = '\0';
    const int code = static_cast<uint16_t>(push->m_nCode);
    for (const PushRow& row : kPushRows)
        if (code >= row.first && code <= row.last)
            return (this->*row.handler)(*push, code);
    if (PushHandler handler = FindGroupPushHandler(code))
        return (this->*handler)(*push, code);
    return 0;  // a code without a handler here
}

int CMSClientMdl::Notify(RWSDKMessage* msg, int moduleKind)
{
    IRWSDKHost* host = GetHost();
    IRWSDKModule* target = host ? host->GetModule(moduleKind) : nullptr;
    if (!msg || !target)
        return -1;
    return PostMsg(nullptr, msg, target, true) == 0 ? 0 : -1;
}

int CMSClientMdl::PushTransitText(const CFLCUMessageRequest& push, int code)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    if (code == 72) {
        auto* notice = NewNoticeOf<VideoExpctionMsg>(msg, RWSDK_CMD_VIDEO_EXCEPTION);
        if (!notice)
            return -1;
        notice->m_nForm = 0;
        wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, push.m_szMsg1);
    } else {
        auto* notice = NewNoticeOf<SSExpctionMsg>(msg, RWSDK_CMD_SS_EXPCTION);
        if (!notice)
            return -1;
        wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, push.m_szMsg1);
    }
    Notify(msg.get(), RWSDK_MDL_TRANSIT);
    return 0;
}

int CMSClientMdl::PushTransitCoded(const CFLCUMessageRequest& push, int code)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    if (code == 171) {
        auto* notice = NewNoticeOf<VideoExpctionMsg>(msg, RWSDK_CMD_VIDEO_EXCEPTION);
        if (!notice)
            return -1;
        notice->m_nForm = 1;
        notice->m_nCode = Low(push.m_nParam1);
    } else {
        auto* notice = NewNoticeOf<TalkExpctionMsg>(msg, RWSDK_CMD_TALK_EXPCTION);
        if (!notice)
            return -1;
        notice->m_nValue1 = 1;
        notice->m_nValue2 = Low(push.m_nParam1);
    }
    Notify(msg.get(), RWSDK_MDL_TRANSIT);
    return 0;
}

int CMSClientMdl::PushDecoderStatus(const CFLCUMessageRequest& push, int)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<DevStatusNotifyMsg>(msg, RWSDK_CMD_DEV_STATUS_NOTIFY);
    if (!notice)
        return -1;
    wbl::DStr::strcpy_x(notice->m_szDeviceId, sizeof notice->m_szDeviceId, push.m_szMsg1);
    notice->m_nStatus = static_cast<uint8_t>(push.m_nParam2 & 0xff);
    RWSDK_LOG(RWSDK_LOG_DEBUG, "cms report decoder(%s) status: %d", notice->m_szDeviceId, notice->m_nStatus);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushUserData(const CFLCUMessageRequest& push, int)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<UserDateChangeMsg>(msg, RWSDK_CMD_USER_DATA_CHANGE);
    if (!notice)
        return -1;
    notice->m_nParam1 = static_cast<int64_t>(push.m_nParam1);
    notice->m_nParam2 = static_cast<int64_t>(push.m_nParam2);
    wbl::DStr::strcpy_x(notice->m_szMsg1, sizeof notice->m_szMsg1, push.m_szMsg1);
    wbl::DStr::strcpy_x(notice->m_szMsg2, sizeof notice->m_szMsg2, push.m_szMsg2);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushAreaOrRelation(const CFLCUMessageRequest&, int code)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    if (!NewNoticeOf<RWSDKCBMessage>(
            msg, code == 86 ? RWSDK_CMD_NOTIFY_RELATION_CHANGE : RWSDK_CMD_NOTIFY_AREA_CHANGE))
        return -1;
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushFtpChange(const CFLCUMessageRequest&, int code)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<FtpServerInfoMsg>(msg, RWSDK_CMD_FTP_SERVER_INFO);
    if (!notice)
        return -1;
    notice->m_nFtpKind = code == 91 ? 2 : 1;
    Notify(msg.get(), RWSDK_MDL_CMS);
    return 0;
}

int CMSClientMdl::OnServRegisterNotify(const CFLCUMessageRequest& push, int)
{
    const uint64_t kind = push.m_nParam1;
    int replyKind;
    if (kind == 4 || kind == 16 || kind == 11) {
        replyKind = RWSDK_MDL_SERVER_MGR;
    } else if (kind == 28) {
        replyKind = RWSDK_MDL_SCS;
    } else {
        if (kind == 6)
            return PushRegisteredDeviceStatus(push);
        return 0;
    }
    IRWSDKModule* reply = GetHost() ? GetHost()->GetModule(replyKind) : nullptr;
    if (!reply)
        return 0;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_GET_SERVER_LIST));
    auto* list = msg ? msg->Payload<GetServerListMsg>() : nullptr;
    if (!list)
        return -1;
    list->m_nServerType = static_cast<int32_t>(kind);
    IRWSDKModule* self = this;
    PostMsg(reply, msg.get(), self, false);
    return 0;
}

int CMSClientMdl::PushRegisteredDeviceStatus(const CFLCUMessageRequest& push)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] code[%s],status[%d]", push.m_szMsg1, Low(push.m_nParam2));
    // Only a device of the organisation is told to the caller.
    const int kMainParser = 2;
    DGP::DGroupParser* org = GetHost() ? GetHost()->GetGroupParser(kMainParser) : nullptr;
    DGP::DeviceInfo device;
    if (!org || org->GetDeviceInfo(push.m_szMsg1, &device) != 0)
        return 0;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<DevStatusNotifyMsg>(msg, RWSDK_CMD_DEV_STATUS_NOTIFY);
    if (!notice)
        return -1;
    wbl::DStr::strcpy_x(notice->m_szDeviceId, sizeof notice->m_szDeviceId, push.m_szMsg1);
    notice->m_nStatus = static_cast<uint8_t>(push.m_nParam2 & 0xff);
    RWSDK_LOG(RWSDK_LOG_DEBUG, "cms report snvd(%s) status: %d", notice->m_szDeviceId, notice->m_nStatus);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushLinkedResource(const CFLCUMessageRequest& push, int code)
{
    int action;
    if (code == 235)
        action = 4;
    else if (code >= 11300)
        action = code - 11300 + 1;
    else if (code >= 706)
        action = (code - 706) % 3 + 1;
    else
        action = (code - 223) % 3 + 1;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<LinkResNotifyMsg>(msg, RWSDK_CMD_LINK_RES_NOTIFY);
    if (!notice)
        return -1;
    notice->m_nChange = action;
    if (action != 4)
        wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, push.m_szMsg1);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushUserState(const CFLCUMessageRequest& push, int code)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<UserStateNotifyMsg>(msg, RWSDK_CMD_USER_STATE_NOTIFY);
    if (!notice)
        return -1;
    notice->m_nUserId = Low(push.m_nParam1);
    notice->m_nState = code == 400 ? 1 : 2;
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] OnMessageRequest %s nUserId[%d] nState[%d] cmd[%d]",
              code == 400 ? "CU_USER_LOGIN" : "CU_USER_LOGOUT", notice->m_nUserId, notice->m_nState,
              notice->m_nTypeId);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushOrgChange(const CFLCUMessageRequest& push, int code)
{
    const int change = code >= 232 && code <= 234 ? code - 227 : code;  // 232-234 are 5-7
    int result = m_nIgnoreOrgPushes.load() == 1 ? 0 : PushOrgItems(push, change);
    if (change == 1)
        PushLeaderAndImRef(push, code);
    if (code == 9 && PushOrgChanged(push, code) != 0)
        result = -1;
    // What the user's organisation holds may have changed with it.
    if (code == 1 || (code == 2 && push.m_szMsg2[0]) || code == 8 || code == 9 || code == 10 || code == 142)
        RequestUserOrgInfo();
    return result;
}

void CMSClientMdl::PushLeaderAndImRef(const CFLCUMessageRequest& push, int code)
{
    wbl::DRefPtr<RWSDKMessage> leader;
    if (auto* notice = NewNoticeOf<RWSDKCBMessage>(leader, RWSDK_CMD_NOIFY_MODIFY_LEADER)) {
        notice->m_nTypeId = RWSDK_CMD_NOIFY_MODIFY_LEADER;
        Notify(leader.get());
    }
    if (push.m_nParam2 != m_nId)
        return;
    wbl::DRefPtr<RWSDKMessage> msg;
    if (auto* im = NewNoticeOf<IMRefChangeNotifyMsg>(msg, RWSDK_CMD_IM_REF_CHANGE_NOTIFY)) {
        im->m_nUserId = static_cast<int64_t>(push.m_nParam2);
        im->m_strText1 = push.m_szMsg1;
        im->m_strText2 = push.m_szMsg2;
        RWSDK_LOG(RWSDK_LOG_INFO, "IM_Notify: pRequest->_code = %d", code);
        Notify(msg.get());
    }
}

int CMSClientMdl::PushOrgItems(const CFLCUMessageRequest& push, int change)
{
    // Items of the "004" group name organisation nodes the caller redraws.
    std::vector<std::string> group;
    std::string items = push.m_szMsg1;
    size_t start = 0;
    while (start < items.size()) {
        size_t comma = items.find(',', start);
        std::string item =
            items.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item.compare(0, 3, "004") == 0)
            group.push_back(item.substr(0, 255));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (!group.empty()) {
        wbl::DRefPtr<RWSDKMessage> msg;
        auto* tree = NewNoticeOf<NotifyOrgTreeMsg>(msg, RWSDK_CMD_NOTIFY_ORG_TREE);
        if (!tree)
            return -1;
        tree->m_nChange = change == 8 ? 1 : change == 9 ? 3 : change == 10 ? 2 : 0;
        tree->m_nCount = static_cast<int32_t>(group.size());
        tree->m_codes = group;
        Notify(msg.get());
    } else {
        PostOrgChangeForPush(push, change);
    }
    // An item list that leaves nothing after its last "," asks for more.
    if (items.empty() || items.back() == ',')
        PostTrailingOrgChange(push, change);
    return 0;
}

void CMSClientMdl::RequestUserOrgInfo()
{
    IRWSDKHost* host = GetHost();
    if (!host || !host->GetCallbackQueue())
        return;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_USER_ORG_INFO));
    auto* org = msg ? msg->Payload<UserOrgInfoMsg>() : nullptr;
    if (!org)
        return;
    org->m_nSequence = host->NewSequence();
    // Handled by this module as the caller's own request; its answer goes to the caller.
    IRWSDKModule* self = this;
    PostMsg(host->GetCallbackQueue(), msg.get(), self, true);
}

int CMSClientMdl::PushGroupChanged(const CFLCUMessageRequest& push, int code)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<KVATGroupChangedMsg>(msg, RWSDK_CMD_KVAT_GROUP_CHANGED);
    if (!notice)
        return -1;
    notice->m_nValue1 = code == 158 ? 3 : code == 161 ? 5 : 9;
    wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, push.m_szMsg1);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushParkingLot(const CFLCUMessageRequest& push, int code)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* lot = NewNoticeOf<ParkingLotChangeMsg>(msg, RWSDK_CMD_PARKING_LOT_CHANGE);
    IRWSDKHost* host = GetHost();
    if (!lot || !host || !host->GetCallbackQueue())
        return -1;
    lot->m_nValue = code - 539;
    std::string text = std::string(push.m_szMsg1) + push.m_szMsg2;
    wbl::DStr::strcpy_x(lot->m_szText, sizeof lot->m_szText, text.c_str());
    // Posted to this module, which answers it at once towards the caller.
    IRWSDKModule* self = this;
    PostMsg(host->GetCallbackQueue(), msg.get(), self, true);
    return 0;
}

int CMSClientMdl::PushOrgChanged(const CFLCUMessageRequest& push, int)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<UserOrgChangedNotifyMsg>(msg, RWSDK_CMD_USER_ORG_CHANGED_NOTIFY);
    if (!notice)
        return -1;
    notice->m_strText1 = push.m_szMsg1;
    notice->m_strText2 = push.m_szMsg2;
    RWSDK_LOG(RWSDK_LOG_INFO, "MODIFY_ORG: coding=%s, name=%s", push.m_szMsg1, push.m_szMsg2);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushCustomerRemoved(const CFLCUMessageRequest& push, int)
{
    if (!push.m_szMsg1[0]) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "OnMessageRequest DEL_CUSTOMER_INFO pRequest->_strMsg1 is empty");
        return 0;
    }
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<CustomerInfoNotifyMsg>(msg, RWSDK_CMD_CUSTOMER_INFO_NOTIFY);
    if (!notice)
        return -1;
    wbl::DStr::strcpy_x(notice->m_szCustomerId, sizeof notice->m_szCustomerId, push.m_szMsg1);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushServiceTimeout(const CFLCUMessageRequest& push, int)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<ServiceTimeOutNotifyMsg>(msg, RWSDK_CMD_SERVICE_TIME_OUT_NOTIFY);
    if (!notice)
        return -1;
    notice->m_nParam1 = static_cast<int64_t>(push.m_nParam1);
    notice->m_nParam2 = static_cast<int64_t>(push.m_nParam2);
    notice->m_nFromType = push.m_nFromType;
    notice->m_nToType = push.m_nToType;
    wbl::DStr::strcpy_x(notice->m_szText1, sizeof notice->m_szText1, push.m_szMsg1);
    wbl::DStr::strcpy_x(notice->m_szText2, sizeof notice->m_szText2, push.m_szMsg2);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushSleepChange(const CFLCUMessageRequest&, int)
{
    // The notice class carries the JSON transport's id until it is sent.
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<UpdataSleepMsg>(msg, RWSDK_CMD_UPDATA_SLEEP);
    if (!notice)
        return -1;
    notice->m_nTypeId = RWSDK_CMD_UPDATA_SLEEP;
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushReDealTime(const CFLCUMessageRequest& push, int)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<GetAlarmReDealTimeMsg>(msg, RWSDK_CMD_GET_ALARM_RE_DEAL_TIME);
    if (!notice)
        return -1;
    notice->m_nReDealTime = atoi(push.m_szMsg1);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushMaxPlayWindows(const CFLCUMessageRequest& push, int)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<SetMaxPlayWndNumMsg>(msg, RWSDK_CMD_SET_MAX_PLAY_WND);
    if (!notice)
        return -1;
    notice->m_nWndNum = Low(push.m_nParam1);
    Notify(msg.get());
    return 0;
}

int CMSClientMdl::PushCustomCase(const CFLCUMessageRequest& push, int)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<CustomCaseNotifyMsg>(msg, RWSDK_CMD_CUSTOM_CASE_NOTIFY);
    if (!notice)
        return -1;
    wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, push.m_szMsg1);
    RWSDK_LOG(RWSDK_LOG_DEBUG, "CustomCaseNotifyMsg notifymsg[%s]", notice->m_szText);
    Notify(msg.get());
    return 0;
}

}  // namespace RWSdk
