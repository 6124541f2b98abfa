#pragma once

#include <string>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/AlarmBusinessMsg.h"

namespace RWSdk {

// Facade of function module 17: alarm hosts and their customers, video
// alarms, online users, short messages and case records.
class IRWSDKAlarmBusiness : public IRWSDKFuncBase {
public:
    virtual int ChnAlarmTypeQuery() = 0;
    virtual int ControlAlarmHost(const std::string& hostId, int channel, int controlType) = 0;
    virtual int QueryCustomerInfo(std::string customerCode, int tag) = 0;
    virtual int QueryVideoAlarmHost(std::string deviceId, int tag) = 0;
    // Today's video alarms, from local 00:00:00 to 23:59:59, 500 at most.
    virtual int QueryTodayVideoAlarm() = 0;
    virtual int QueryVideoAlarm(const VideoAlarmQueryInfo* info) = 0;
    virtual int QueryVideoAlarmEx(const VideoAlarmQueryInfo* info) = 0;
    virtual int QueryVideoAlarmCount(const VideoAlarmQueryInfo* info) = 0;
    virtual int QueryDefendCustomerInfo(const CustomerQueryInfo* info) = 0;
    virtual int QueryOnlineCustomerInfo(const CustomerQueryInfo* info) = 0;
    virtual int GetAlarmReDealTime() = 0;
    virtual int SmSSendMessage(const char* text) = 0;
    virtual int GetOnlineUsersByRole() = 0;
    virtual int WriteCaseInfo(const char* caseObject, int caseLevel, int caseType, const char* caseTime,
                              const char* caseName, const char* caseDesc, bool caseClosed) = 0;
    virtual int Query110OnlineUserRole() = 0;
    virtual int QueryAllUsers() = 0;
};

}  // namespace RWSdk
