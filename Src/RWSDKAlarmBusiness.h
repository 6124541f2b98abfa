#pragma once

#include "Src/IRWSDKAlarmBusiness.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKAlarmBusiness : public RWSDKFuncBaseImp<IRWSDKAlarmBusiness> {
public:
    explicit RWSDKAlarmBusiness(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_ALARMBUSINESS; }

    int ChnAlarmTypeQuery() override;
    int ControlAlarmHost(const std::string& hostId, int channel, int controlType) override;
    int QueryCustomerInfo(std::string customerCode, int tag) override;
    int QueryVideoAlarmHost(std::string deviceId, int tag) override;
    int QueryTodayVideoAlarm() override;
    int QueryVideoAlarm(const VideoAlarmQueryInfo* info) override;
    int QueryVideoAlarmEx(const VideoAlarmQueryInfo* info) override;
    int QueryVideoAlarmCount(const VideoAlarmQueryInfo* info) override;
    int QueryDefendCustomerInfo(const CustomerQueryInfo* info) override;
    int QueryOnlineCustomerInfo(const CustomerQueryInfo* info) override;
    int GetAlarmReDealTime() override;
    int SmSSendMessage(const char* text) override;
    int GetOnlineUsersByRole() override;
    int WriteCaseInfo(const char* caseObject, int caseLevel, int caseType, const char* caseTime,
                      const char* caseName, const char* caseDesc, bool caseClosed) override;
    int Query110OnlineUserRole() override;
    int QueryAllUsers() override;

    // The bounds of the local day that holds now (seconds): 00:00:00 and
    // 23:59:59; false when the C library cannot convert.
    static bool TodayBounds(int64_t now, int64_t& start, int64_t& end);

private:
    template <class T, class Fill>
    int PostCms(int typeId, Fill&& fill);
    template <class T>
    int PostVideoAlarm(int typeId, const VideoAlarmQueryInfo* info, int variant);
    template <class T>
    int PostCustomerQuery(int typeId, const CustomerQueryInfo* info);
};

}  // namespace RWSdk
