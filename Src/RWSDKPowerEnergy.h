#pragma once

#include "Src/IRWSDKPowerEnergy.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKPowerEnergy : public RWSDKFuncBaseImp<IRWSDKPowerEnergy> {
public:
    explicit RWSDKPowerEnergy(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_POWERENERGY; }

    int ControlChannel(const char* text1, const char* text2, int value1, int value2) override;
    int GetChannelStatus(const char* text1, const char* text2, int value) override;
    int QueryPicture(int value, const char* name, const char* path1, const char* path2) override;
    int QueryDataCount(const char* deviceCode, int channelSeq, int64_t beginDate, int64_t endDate,
                       int type) override;
    int QueryData(const char* deviceCode, int channelSeq, int64_t beginDate, int64_t endDate, int count,
                  int startIndex, int type) override;
};

}  // namespace RWSdk
