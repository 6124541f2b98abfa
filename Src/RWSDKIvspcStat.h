#pragma once

#include "Src/IRWSDKIvspcStat.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKIvspcStat : public RWSDKFuncBaseImp<IRWSDKIvspcStat> {
public:
    explicit RWSDKIvspcStat(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_IVSPCSTAT; }

    int ReportPeopleCount(const char* beginTime, const char* endTime, const char* departmentCode,
                          const char* memo, int countIn, int countOut) override;
    int GetPeopleCount(const char* beginTime, const char* endTime) override;
};

}  // namespace RWSdk
