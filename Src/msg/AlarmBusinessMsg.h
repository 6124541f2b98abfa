#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/AlarmRecords.h"
#include "Src/msg/GeneralJsonTransportMsg.h"

namespace RWSdk {

// Alarm hosts, customers, video alarms, short messages and case records of
// the AlarmBusiness facade.

class ChnAlarmTypeQueryMsg : public RWSDKCBMessage {
public:
    ChnAlarmTypeQueryMsg() : RWSDKCBMessage(RWSDK_CMD_CHN_ALARM_TYPE_QUERY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strAnswer;
};

// Routed like the face messages: by the channel id, or as a device id.
class AlarmBusinessBaseMsg : public RWSDKCBMessage {
public:
    AlarmBusinessBaseMsg() : RWSDKCBMessage(RWSDK_CMD_CONTROL_ALARM_HOST, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    char m_szServerId[32] = {};
    char m_szChannelId[64] = {};
    char m_szDeviceId[64] = {};
};

class ControlAlarmHostMsg : public AlarmBusinessBaseMsg {
public:
    int32_t m_nChannel = -1;
    int32_t m_nControlType = 0;
    int32_t m_nAnswered = -1;  // 0 once the device answered
};

class CustomerInfoMsg : public RWSDKCBMessage {
public:
    char m_szCustomerCode[64] = {};
    int32_t m_nTag = 0;
    std::string m_strCustomer;  // answer of "CU_QueryCustomer"
    std::string m_strContact;   // answer of "CU_QueryContact"

protected:
    explicit CustomerInfoMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

// The facade's lookups carry the id "-1"; the CMS module's own carry another.
class CustomerInfoMsgEx : public CustomerInfoMsg {
public:
    CustomerInfoMsgEx() : CustomerInfoMsg(RWSDK_CMD_CUSTOMER_INFO_EX) {}
    int32_t m_nStep = 0;  // 1 after the customer answer
    char m_szId[64] = "-1";
};

class VideoAlarmHostMsg : public RWSDKCBMessage {
public:
    VideoAlarmHostMsg() : RWSDKCBMessage(RWSDK_CMD_VIDEO_ALARM_HOST, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szId[64] = "-1";
    char m_szDeviceId[64] = {};
    int32_t m_nTag = 0;
    std::string m_strAnswer;
};

// What the video-alarm queries and counts are asked with.
struct VideoAlarmQueryInfo {
    char szChannelId[64] = {};
    int64_t nStartTime = 0;
    int64_t nEndTime = 0;
    int64_t nDealStates = -1;
    int32_t nSource = 1;
    int32_t nAlarmType = 0;
    int32_t nDevType = 2;
    int32_t nChannelAlarmType = -1;
    int32_t nFirstNo = 0;
    int32_t nCount = 0;
    char szPlanName[512] = {};
    int32_t nVariant = -1;  // ignored: the facade sets its own
    std::string strDevIds;
    std::string strAlarmTypes;
    std::string strChannelAlarmTypes;
    int32_t nAlarmLevel = -1;
    std::string strHandleUsers;
    std::string strDealStates;
    std::string strLevels;
    std::string strChannelIds;
    int32_t nOrderType = -1;
};

class VideoAlarmQueryBaseMsg : public RWSDKCBMessage {
public:
    char m_szChannelId[64] = {};  // not sent
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = 0;
    int64_t m_nDealStates = -1;  // bit set
    int32_t m_nSource = 1;
    int32_t m_nAlarmType = 0;
    int32_t m_nDevType = 2;
    int32_t m_nChannelAlarmType = -1;
    int32_t m_nReserved = 0;
    uint8_t m_bReserved = 0;
    int32_t m_nFirstNo = 0;
    int32_t m_nCount = 0;
    char m_szPlanName[512] = {};
    int32_t m_nVariant = -1;  // 0 QueryVideoAlarm, 1 QueryVideoAlarmEx; not sent
    std::string m_strDevIds;
    std::string m_strAlarmTypes;
    std::string m_strChannelAlarmTypes;
    int32_t m_nAlarmLevel = -1;
    std::string m_strHandleUsers;
    std::string m_strDealStates;
    std::string m_strLevels;
    std::string m_strChannelIds;
    int32_t m_nOrderType = -1;
    int32_t m_nAnswerCount = 0;  // 1607: records; 1612: the total

protected:
    explicit VideoAlarmQueryBaseMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class TodayVideoAlarmMsg : public VideoAlarmQueryBaseMsg {
public:
    TodayVideoAlarmMsg() : VideoAlarmQueryBaseMsg(RWSDK_CMD_TODAY_VIDEO_ALARM) {}
    std::vector<VideoAlarmInfo> m_records;  // answer
};

class VideoAlarmCountMsg : public VideoAlarmQueryBaseMsg {
public:
    VideoAlarmCountMsg() : VideoAlarmQueryBaseMsg(RWSDK_CMD_VIDEO_ALARM_COUNT) {}
};

// "CU_ReportAlarmHostStatus" of a DMS server.
class ReportAlarmHostStatusMsg : public RWSDKCBMessage {
public:
    ReportAlarmHostStatusMsg()
        : RWSDKCBMessage(RWSDK_CMD_REPORT_ALARM_HOST_STATUS, RWSDK_MSG_KIND_NOTIFY, 0, 0)
    {
    }
    char m_szDeviceId[64] = {};
    int32_t m_nChannel = -1;
    int32_t m_nStatus = 0;
    int64_t m_nTime = 0;
};

// The defended and the online customer queries share this record.
struct CustomerQueryInfo {
    int32_t nFlag = 1;  // 1 in the defend record, 2 in the online record
    char szOrgCode[64] = {};
    char szCustomerCode[64] = {};
    int32_t nCustomerType = 1;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    int32_t nBeginIndex = 1;
    int32_t nEndIndex = 100;
    uint8_t bReserved = 0;

    static CustomerQueryInfo Online()
    {
        CustomerQueryInfo info;
        info.nFlag = 2;
        return info;
    }
    static CustomerQueryInfo Zero()
    {
        CustomerQueryInfo info;
        info.nFlag = 0;
        info.nCustomerType = 0;
        info.nBeginIndex = 0;
        info.nEndIndex = 0;
        return info;
    }
};

class CustomerQueryMsg : public RWSDKCBMessage {
public:
    CustomerQueryInfo m_condition = CustomerQueryInfo::Zero();
    std::string m_strAnswer;

protected:
    explicit CustomerQueryMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class DefendCustomerInfoMsg : public CustomerQueryMsg {
public:
    DefendCustomerInfoMsg() : CustomerQueryMsg(RWSDK_CMD_DEFEND_CUSTOMER_INFO) {}
};

class OnlineCustomerInfoMsg : public CustomerQueryMsg {
public:
    OnlineCustomerInfoMsg() : CustomerQueryMsg(RWSDK_CMD_ONLINE_CUSTOMER_INFO) {}
};

class GetAlarmReDealTimeMsg : public RWSDKCBMessage {
public:
    GetAlarmReDealTimeMsg() : RWSDKCBMessage(RWSDK_CMD_GET_ALARM_RE_DEAL_TIME, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nReDealTime = 30;
};

class SmSSendMessageMsg : public RWSDKCBMessage {
public:
    enum { TEXT_SIZE = 2048 };
    SmSSendMessageMsg() : RWSDKCBMessage(RWSDK_CMD_SMS_SEND_MESSAGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szText[TEXT_SIZE] = {};  // the raw body of "AppAlarm", up to its NUL
};

class OnlineUsersByRoleMsg : public GeneralJsonTransportMsg {
public:
    OnlineUsersByRoleMsg() : GeneralJsonTransportMsg(RWSDK_CMD_ONLINE_USERS_BY_ROLE) {}
    char m_szReserved[32] = {};
};

class WriteCaseInfoMsg : public GeneralJsonTransportMsg {
public:
    WriteCaseInfoMsg() : GeneralJsonTransportMsg(RWSDK_CMD_WRITE_CASE_INFO) {}
    char m_szCaseObject[32] = {};
    char m_szCaseName[32] = {};
    char m_szCaseDesc[128] = {};
    char m_szCaseTime[32] = {};
    int32_t m_nCaseLevel = -1;
    int32_t m_nCaseType = -1;
    bool m_bCaseClosed = false;
};

class Get110OnlineUserRole : public GeneralJsonTransportMsg {
public:
    Get110OnlineUserRole() : GeneralJsonTransportMsg(RWSDK_CMD_GET_110_ONLINE_USER_ROLE)
    {
        m_nTransportType = 0;
    }
};

class GetAllUsers : public GeneralJsonTransportMsg {
public:
    GetAllUsers() : GeneralJsonTransportMsg(RWSDK_CMD_GET_ALL_USERS) { m_nTransportType = 0; }
};

}  // namespace RWSdk
