#pragma once

#include "Src/IRWSDKDiagnose.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKDiagnose : public RWSDKFuncBaseImp<IRWSDKDiagnose> {
public:
    explicit RWSDKDiagnose(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_DIAGNOSE; }

    int QueryDiagnoseCount(const char* orgCode) override;
    int GetDiagnoseDate(int querySession, int startIndex, int count) override;
    int StopDiagnose(int querySession) override;
    int QueryChnListDiagnoseDate(const char* orgCode) override;
    int QueryChnDiagnoseCount(const char* cameraId, int64_t beginDate, int64_t endDate) override;
    int GetChnDiagnoseDate(int querySession, int startIndex, int count) override;
    int StopChnDiagnose(int querySession) override;

private:
    template <class T, class Fill>
    int Post(int typeId, Fill&& fill);
    // A page of a query session; a negative session is refused.
    template <class T>
    int PostPage(int typeId, int querySession, int startIndex, int count);
    template <class T>
    int PostStop(int typeId, int querySession);
};

}  // namespace RWSdk
