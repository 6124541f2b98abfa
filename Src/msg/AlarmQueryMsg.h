#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/AlarmRecords.h"

namespace RWSdk {

// Alarm-server requests: enable, capacity, scheme changes, queries and
// confirmations. The server manager hands them to the ADS modules.

// What the alarm queries and counts ask for.
struct AlarmQueryCondition {
    char szChannelId[64] = {};
    int64_t nStartTime = 0;
    int64_t nEndTime = 0;
    int64_t nAlarmLevel = 16;  // bit set; -1 every level
    int32_t nSource = 1;
    int32_t nAlarmType = 0;
    int32_t nDevType = 1;
    int32_t nReserved = 0;
    int32_t nExtended = 0;  // non-zero: the extended alarm query
    uint8_t bAllChannels = 0;

    // The condition a query message starts with: every field zero.
    static AlarmQueryCondition Zero()
    {
        AlarmQueryCondition c;
        c.nAlarmLevel = 0;
        c.nSource = 0;
        c.nDevType = 0;
        return c;
    }
};

class SetAlarmEnableMsg : public RWSDKCBMessage {
public:
    SetAlarmEnableMsg() : RWSDKCBMessage(RWSDK_CMD_SET_ALARM_ENABLE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strDocument;
    int32_t m_nLength = 0;  // without the NUL
};

class SetAlarmAcceptCapacityMsg : public RWSDKCBMessage {
public:
    SetAlarmAcceptCapacityMsg()
        : RWSDKCBMessage(RWSDK_CMD_SET_ALARM_ACCEPT_CAPACITY, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nCount = 0;
};

class NotifySchemeInvalidateMsg : public RWSDKCBMessage {
public:
    NotifySchemeInvalidateMsg()
        : RWSDKCBMessage(RWSDK_CMD_NOTIFY_SCHEME_INVALIDATE, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int64_t m_nSchemeId = 0;
    int32_t m_nNotifyType = 0;
};

class QueryAlarmCountMsg : public RWSDKCBMessage {
public:
    QueryAlarmCountMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_ALARM_COUNT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    AlarmQueryCondition m_condition = AlarmQueryCondition::Zero();
    int32_t m_nCountType = 0;
    char m_szPlanName[512] = {};
    int32_t m_nTotal = 0;  // answer
    int32_t m_nLevelCounts[7] = {};
};

class QueryAlarmMsg : public RWSDKCBMessage {
public:
    QueryAlarmMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_ALARM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    AlarmQueryCondition m_condition = AlarmQueryCondition::Zero();
    int32_t m_nFirstNo = 0;
    int32_t m_nCount = 0;
    char m_szPlanName[512] = {};
    // Answer: exactly one of the arrays is filled.
    int32_t m_nRecordCount = 0;
    std::vector<AlarmInfo> m_alarms;
    std::vector<AlarmInfoEx> m_trafficAlarms;
    void* m_pReserved = nullptr;
    std::vector<AlarmPicInfo> m_handledAlarms;
};

class QueryZhAlarmMsg : public RWSDKCBMessage {
public:
    QueryZhAlarmMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_ZH_ALARM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    AlarmQueryCondition m_condition = AlarmQueryCondition::Zero();  // only the times are sent
    int32_t m_nFirstNum = 0;
    int32_t m_nQueryCount = 0;
    int32_t m_nAlarmType = 0;
    int32_t m_nDbSn = 0;
    int32_t m_nRecordCount = 0;  // answer
    std::vector<ZhAlarmInfo> m_records;
};

class QueryDoorInAndOutMsg : public RWSDKCBMessage {
public:
    QueryDoorInAndOutMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_DOOR_IN_AND_OUT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szDepId[64] = {};
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    int32_t m_nInCount = 0;  // answer
    int32_t m_nOutCount = 0;
};

// A confirmation sent to the alarm server, or one made elsewhere (a notice).
struct AlarmConfirmInfo {
    char szChannelId[64] = {};
    int64_t nAlarmTime = 0;
    int64_t nConfirmTime = 0;
    int64_t nAlarmLevel = 16;
    int32_t nAlarmType = 0;
    char szMessage[4096] = {};
    int32_t nStatus = 1;
    char szAlarmId[64] = {};
    char szUserName[64] = {};
    uint8_t bConfirmForm = 0;  // 1: sent as "CU_AlarmUpdateConfirm"
    char szUser[4096] = {};
    char szMemo[4096] = {};
    char szUser2[4096] = {};
    char szMemo2[4096] = {};
    char szMessage2[4096] = {};
    uint8_t bNewLevel = 0;  // 1: nNewLevel carries the alarm's level
    int64_t nNewLevel = 0;
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;
};

class ConfirmAlarmMsg : public RWSDKCBMessage {
public:
    ConfirmAlarmMsg() : RWSDKCBMessage(RWSDK_CMD_CONFIRM_ALARM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    AlarmConfirmInfo m_info;
};

class ClientAlarmToServerMsg : public RWSDKCBMessage {
public:
    ClientAlarmToServerMsg() : RWSDKCBMessage(RWSDK_CMD_CLIENT_ALARM_TO_SERVER, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    char m_szChannelId[64] = {};
    int32_t m_nAlarmType = 0;
    int32_t m_nStatus = 1;
    int64_t m_nAlarmTime = 0;
    char m_szMessage[4096] = {};
};

class AlarmPicPathMsg : public RWSDKCBMessage {
public:
    AlarmPicPathMsg() : RWSDKCBMessage(RWSDK_CMD_ALARM_PIC_PATH, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szAlarmId[64] = {};
    char m_szPicPath[256] = {};
};

}  // namespace RWSdk
