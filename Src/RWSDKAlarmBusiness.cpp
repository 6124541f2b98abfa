#include "Src/RWSDKAlarmBusiness.h"

#include <time.h>

namespace RWSdk {

namespace {
const int kTodayAlarmCount = 500;
}  // namespace

template <class T, class Fill>
int RWSDKAlarmBusiness::PostCms(int typeId, Fill&& fill)
{
    return SendRequest<T>(typeId, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN, fill);
}

int RWSDKAlarmBusiness::ChnAlarmTypeQuery()
{
    return PostCms<ChnAlarmTypeQueryMsg>(RWSDK_CMD_CHN_ALARM_TYPE_QUERY, [](ChnAlarmTypeQueryMsg&) {});
}

int RWSDKAlarmBusiness::ControlAlarmHost(const std::string& hostId, int channel, int controlType)
{
    return SendRequest<ControlAlarmHostMsg>(RWSDK_CMD_CONTROL_ALARM_HOST, Module(RWSDK_MDL_SERVER_MGR),
                                            GATE_LOGGED_IN, [&](ControlAlarmHostMsg& p) {
                                                CopyText(p.m_szChannelId, hostId.c_str());
                                                CopyText(p.m_szDeviceId, hostId.c_str());
                                                p.m_nChannel = channel;
                                                p.m_nControlType = controlType;
                                            });
}

int RWSDKAlarmBusiness::QueryCustomerInfo(std::string customerCode, int tag)
{
    return PostCms<CustomerInfoMsgEx>(RWSDK_CMD_CUSTOMER_INFO_EX, [&](CustomerInfoMsgEx& p) {
        if (!customerCode.empty())
            CopyText(p.m_szCustomerCode, customerCode.c_str());
        p.m_nTag = tag;
    });
}

int RWSDKAlarmBusiness::QueryVideoAlarmHost(std::string deviceId, int tag)
{
    return PostCms<VideoAlarmHostMsg>(RWSDK_CMD_VIDEO_ALARM_HOST, [&](VideoAlarmHostMsg& p) {
        if (!deviceId.empty())
            CopyText(p.m_szDeviceId, deviceId.c_str());
        p.m_nTag = tag;
    });
}

bool RWSDKAlarmBusiness::TodayBounds(int64_t now, int64_t& start, int64_t& end)
{
    time_t t = static_cast<time_t>(now);
    struct tm day = {};
    if (!localtime_r(&t, &day))
        return false;
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    day.tm_isdst = -1;
    struct tm last = day;
    time_t first = mktime(&day);
    last.tm_hour = 23;
    last.tm_min = 59;
    last.tm_sec = 59;
    time_t final = mktime(&last);
    if (first == static_cast<time_t>(-1) || final == static_cast<time_t>(-1))
        return false;
    start = first;
    end = final;
    return true;
}

int RWSDKAlarmBusiness::QueryTodayVideoAlarm()
{
    int64_t start = 0;
    int64_t end = 0;
    if (!TodayBounds(static_cast<int64_t>(time(nullptr)), start, end))
        return -1;
    return SendRequest<TodayVideoAlarmMsg>(RWSDK_CMD_TODAY_VIDEO_ALARM, Module(RWSDK_MDL_SERVER_MGR),
                                           GATE_LOGGED_IN, [&](TodayVideoAlarmMsg& p) {
                                               p.m_nStartTime = start;
                                               p.m_nEndTime = end;
                                               p.m_nDealStates = -1;
                                               p.m_nFirstNo = 0;
                                               p.m_nCount = kTodayAlarmCount;
                                               p.m_nAlarmLevel = -1;
                                           });
}

template <class T>
int RWSDKAlarmBusiness::PostVideoAlarm(int typeId, const VideoAlarmQueryInfo* info, int variant)
{
    if (!info)
        return -1;
    return SendRequest<T>(typeId, Module(RWSDK_MDL_SERVER_MGR), GATE_LOGGED_IN, [&](T& p) {
        CopyText(p.m_szChannelId, info->szChannelId);
        p.m_nStartTime = info->nStartTime;
        p.m_nEndTime = info->nEndTime;
        p.m_nDealStates = info->nDealStates;
        p.m_nSource = info->nSource;
        p.m_nAlarmType = info->nAlarmType;
        p.m_nDevType = info->nDevType;
        p.m_nChannelAlarmType = info->nChannelAlarmType;
        p.m_nFirstNo = info->nFirstNo;
        p.m_nCount = info->nCount;
        CopyText(p.m_szPlanName, std::string(info->szPlanName, strnlen(info->szPlanName, 511)).c_str());
        p.m_nVariant = variant;
        p.m_strDevIds = info->strDevIds;
        p.m_strAlarmTypes = info->strAlarmTypes;
        p.m_strChannelAlarmTypes = info->strChannelAlarmTypes;
        p.m_nAlarmLevel = info->nAlarmLevel;
        p.m_strHandleUsers = info->strHandleUsers;
        p.m_strDealStates = info->strDealStates;
        p.m_strLevels = info->strLevels;
        p.m_strChannelIds = info->strChannelIds;
        p.m_nOrderType = info->nOrderType;
    });
}

int RWSDKAlarmBusiness::QueryVideoAlarm(const VideoAlarmQueryInfo* info)
{
    return PostVideoAlarm<TodayVideoAlarmMsg>(RWSDK_CMD_TODAY_VIDEO_ALARM, info, 0);
}

int RWSDKAlarmBusiness::QueryVideoAlarmEx(const VideoAlarmQueryInfo* info)
{
    return PostVideoAlarm<TodayVideoAlarmMsg>(RWSDK_CMD_TODAY_VIDEO_ALARM, info, 1);
}

int RWSDKAlarmBusiness::QueryVideoAlarmCount(const VideoAlarmQueryInfo* info)
{
    return PostVideoAlarm<VideoAlarmCountMsg>(RWSDK_CMD_VIDEO_ALARM_COUNT, info, -1);
}

template <class T>
int RWSDKAlarmBusiness::PostCustomerQuery(int typeId, const CustomerQueryInfo* info)
{
    if (!info)
        return -1;
    return PostCms<T>(typeId, [&](T& p) { p.m_condition = *info; });
}

int RWSDKAlarmBusiness::QueryDefendCustomerInfo(const CustomerQueryInfo* info)
{
    return PostCustomerQuery<DefendCustomerInfoMsg>(RWSDK_CMD_DEFEND_CUSTOMER_INFO, info);
}

int RWSDKAlarmBusiness::QueryOnlineCustomerInfo(const CustomerQueryInfo* info)
{
    return PostCustomerQuery<OnlineCustomerInfoMsg>(RWSDK_CMD_ONLINE_CUSTOMER_INFO, info);
}

int RWSDKAlarmBusiness::GetAlarmReDealTime()
{
    return PostCms<GetAlarmReDealTimeMsg>(RWSDK_CMD_GET_ALARM_RE_DEAL_TIME, [](GetAlarmReDealTimeMsg&) {});
}

int RWSDKAlarmBusiness::SmSSendMessage(const char* text)
{
    if (!text)
        return -1;
    return PostCms<SmSSendMessageMsg>(RWSDK_CMD_SMS_SEND_MESSAGE,
                                      [&](SmSSendMessageMsg& p) { CopyText(p.m_szText, text); });
}

int RWSDKAlarmBusiness::GetOnlineUsersByRole()
{
    return PostCms<OnlineUsersByRoleMsg>(RWSDK_CMD_ONLINE_USERS_BY_ROLE, [](OnlineUsersByRoleMsg&) {});
}

int RWSDKAlarmBusiness::WriteCaseInfo(const char* caseObject, int caseLevel, int caseType,
                                      const char* caseTime, const char* caseName, const char* caseDesc,
                                      bool caseClosed)
{
    return PostCms<WriteCaseInfoMsg>(RWSDK_CMD_WRITE_CASE_INFO, [&](WriteCaseInfoMsg& p) {
        CopyText(p.m_szCaseObject, caseObject);
        p.m_nCaseLevel = caseLevel;
        p.m_nCaseType = caseType;
        CopyText(p.m_szCaseTime, caseTime);
        CopyText(p.m_szCaseName, caseName);
        CopyText(p.m_szCaseDesc, caseDesc);
        p.m_bCaseClosed = caseClosed;
    });
}

int RWSDKAlarmBusiness::Query110OnlineUserRole()
{
    return PostCms<Get110OnlineUserRole>(RWSDK_CMD_GET_110_ONLINE_USER_ROLE, [](Get110OnlineUserRole&) {});
}

int RWSDKAlarmBusiness::QueryAllUsers()
{
    return PostCms<GetAllUsers>(RWSDK_CMD_GET_ALL_USERS, [](GetAllUsers&) {});
}

}  // namespace RWSdk
