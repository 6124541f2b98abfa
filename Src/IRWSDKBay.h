#pragma once

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/BayMsg.h"
#include "wbl/doc/Json.h"

namespace RWSdk {

// Facade of function module 8: the traffic-checkpoint services of the PCS
// module. Its gate is the PCS log-in, not the CMS log-in.
class IRWSDKBay : public IRWSDKFuncBase {
public:
    // Picture data arrives at callback; the session id is the returned sequence number.
    virtual int StartPicMonitor(const char* channelId, fPicDataCallBack callback, void* userData,
                                int mode) = 0;
    // These three are answered with result 0 at once while the PCS module is not running.
    virtual int StopPicMonitor(int sessionId) = 0;
    virtual int ParkingStatusQuery(const char* deviceId) = 0;
    virtual int SubscribeTrafficFlow(int flag) = 0;
    virtual int SubscribeAreaSpeedDetect(int flag) = 0;
    virtual int WriteTrafficViolation(const TrafficViolationInfo* info) = 0;
    virtual int QueryTrafficViolation(const char* violationId) = 0;
    virtual int QueryAllWinding() = 0;
    // The two caller values come back unchanged with the answer.
    virtual int FaceDataOpt(int value1, const wbl::Json::Value& request, int value2) = 0;
};

}  // namespace RWSdk
