#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "wbl/doc/Json.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

// Bus lines, schedules and stations: JSON requests of the Extra_M facade.

class GetOwnLineInfoMsg : public GeneralJsonTransportMsg {
public:
    GetOwnLineInfoMsg() : GeneralJsonTransportMsg(RWSDK_CMD_GET_OWN_LINE_INFO) {}
    wbl::Json::Value m_params;  // the answer's "params"
};

class GetBusScheduleMsg : public GeneralJsonTransportMsg {
public:
    GetBusScheduleMsg() : GeneralJsonTransportMsg(RWSDK_CMD_GET_BUS_SCHEDULE) {}
    wbl::DStr m_strBeginTime;
    wbl::DStr m_strEndTime;
    std::vector<int32_t> m_lineIds;
    wbl::Json::Value m_params;
};

class GetLastStationsMsg : public GeneralJsonTransportMsg {
public:
    GetLastStationsMsg() : GeneralJsonTransportMsg(RWSDK_CMD_GET_LAST_STATIONS) {}
    int32_t m_nLineId = 0;
    wbl::Json::Value m_params;
};

class NotifyScheduleChangeMsg : public RWSDKCBMessage {
public:
    NotifyScheduleChangeMsg()
        : RWSDKCBMessage(RWSDK_CMD_NOTIFY_SCHEDULE_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nValue = 0;
};

class NotifyScheduleStateChangeMsg : public RWSDKCBMessage {
public:
    NotifyScheduleStateChangeMsg()
        : RWSDKCBMessage(RWSDK_CMD_NOTIFY_SCHEDULE_STATE_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nLineId = 0;
    wbl::DStr m_strDeviceCode;
    int32_t m_nState = 0;
    std::string m_strBlock;
    int32_t m_nBlockLength = 0;
    int32_t m_nPlanId = 0;
    wbl::DStr m_strText;
    int32_t m_nLineType = 0;
};

}  // namespace RWSdk
