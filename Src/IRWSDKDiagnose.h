#pragma once

#include <cstdint>

#include "Src/IRWSDKFuncBase.h"

namespace RWSdk {

// Facade of function module 18: video quality diagnosis read page by page
// from query sessions of the CMS.
class IRWSDKDiagnose : public IRWSDKFuncBase {
public:
    virtual int QueryDiagnoseCount(const char* orgCode) = 0;
    virtual int GetDiagnoseDate(int querySession, int startIndex, int count) = 0;
    virtual int StopDiagnose(int querySession) = 0;
    virtual int QueryChnListDiagnoseDate(const char* orgCode) = 0;
    virtual int QueryChnDiagnoseCount(const char* cameraId, int64_t beginDate, int64_t endDate) = 0;
    virtual int GetChnDiagnoseDate(int querySession, int startIndex, int count) = 0;
    virtual int StopChnDiagnose(int querySession) = 0;
};

}  // namespace RWSdk
