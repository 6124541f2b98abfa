#pragma once

#include "Src/IRWSDKIntelligent.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKIntelligent : public RWSDKFuncBaseImp<IRWSDKIntelligent> {
public:
    explicit RWSDKIntelligent(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_INTELLIGENT; }

    int GetIvsRule(const char* cameraId, int callerValue) override;
    int QueryPersonCount(const char* cameraId, int startTime, int endTime, int granularity) override;
    int QueryPersonCountBypage(const char* cameraId, int querySession, int beginNum, int pageCount) override;
    int StopQueryPersonCount(const char* cameraId, int querySession) override;
    int IntelligentManualTrack(const char* cameraId, int object, int left, int top, int right,
                               int bottom) override;
    int MasterSlaveIntellManualTrack(const char* cameraId, int object) override;
    int MasterSlaveIntellFixedPointTrack(const char* cameraId, int pointX, int pointY) override;

private:
    // A request of a camera; a null camera id is logged as the method's
    // text of logLevel (0: not logged).
    template <class T, class Fill>
    int Post(int typeId, const char* cameraId, int logLevel, Fill&& fill);
};

}  // namespace RWSdk
