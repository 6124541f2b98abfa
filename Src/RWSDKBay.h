#pragma once

#include "Src/IRWSDKBay.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKBay : public RWSDKFuncBaseImp<IRWSDKBay> {
public:
    explicit RWSDKBay(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_BAY; }

    int StartPicMonitor(const char* channelId, fPicDataCallBack callback, void* userData, int mode) override;
    int StopPicMonitor(int sessionId) override;
    int ParkingStatusQuery(const char* deviceId) override;
    int SubscribeTrafficFlow(int flag) override;
    int SubscribeAreaSpeedDetect(int flag) override;
    int WriteTrafficViolation(const TrafficViolationInfo* info) override;
    int QueryTrafficViolation(const char* violationId) override;
    int QueryAllWinding() override;
    int FaceDataOpt(int value1, const wbl::Json::Value& request, int value2) override;

private:
    // The PCS gate: logs text (at level) and says no while the PCS module is
    // not logged in.
    bool PcsGateOpen(int level, const char* text) const;
    // Posts to the PCS module while its queue runs; otherwise answers at
    // once with result 0 and no data.
    template <class T, class Fill>
    int PostOrAnswer(int typeId, Fill&& fill);
};

}  // namespace RWSdk
