#pragma once

#include "Src/IRWSDKFuncBase.h"

namespace RWSdk {

// Facade of function module 6: a camera's analysis rules, paged
// people-counting statistics and tracking, through the server manager to
// the DMS module of the camera's server.
class IRWSDKIntelligent : public IRWSDKFuncBase {
public:
    // callerValue comes back unchanged in the answer.
    virtual int GetIvsRule(const char* cameraId, int callerValue) = 0;
    virtual int QueryPersonCount(const char* cameraId, int startTime, int endTime, int granularity) = 0;
    virtual int QueryPersonCountBypage(const char* cameraId, int querySession, int beginNum,
                                       int pageCount) = 0;
    virtual int StopQueryPersonCount(const char* cameraId, int querySession) = 0;
    virtual int IntelligentManualTrack(const char* cameraId, int object, int left, int top, int right,
                                       int bottom) = 0;
    // Sent without waiting: no answer comes for these two.
    virtual int MasterSlaveIntellManualTrack(const char* cameraId, int object) = 0;
    virtual int MasterSlaveIntellFixedPointTrack(const char* cameraId, int pointX, int pointY) = 0;
};

}  // namespace RWSdk
