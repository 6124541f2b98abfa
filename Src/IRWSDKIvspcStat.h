#pragma once

#include "Src/IRWSDKFuncBase.h"

namespace RWSdk {

// Facade of function module 19: people-counting figures of the CMS.
class IRWSDKIvspcStat : public IRWSDKFuncBase {
public:
    virtual int ReportPeopleCount(const char* beginTime, const char* endTime, const char* departmentCode,
                                  const char* memo, int countIn, int countOut) = 0;
    virtual int GetPeopleCount(const char* beginTime, const char* endTime) = 0;
};

}  // namespace RWSdk
