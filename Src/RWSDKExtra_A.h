#pragma once

#include "Src/IRWSDKExtra_A.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKExtra_A : public RWSDKFuncBaseImp<IRWSDKExtra_A> {
public:
    explicit RWSDKExtra_A(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_EXTRA_A; }

    int GetOrgTree(const char* orgCode, int subType) override;
    int GetAllDomainInfo() override;
    int GetUserCameraId(int userId) override;
    int SendToCU(int grade, const char* from, const char* to, const char* option, const ToCUParam* params,
                 int count) override;
    int AnswerToCU(int answeredSeq, const char* from, const char* to, const char* option,
                   const ToCUParam* params, int count) override;
    int SaveTalkLog(int userId, int result, int talkType, int audioType, int64_t startTime, int64_t endTime,
                    const char* camera, const char* message) override;
    int ShareRtspUrl(int value, const char* fromCamera, const char* toCamera,
                     const char* sharedCamera) override;
    int AnswerShareRtspUrl(int answeredSeq, int value, const char* fromCamera, const char* toCamera,
                           const char* sharedCamera) override;
    int PlayRtspUrl(int value1, int value2, const char* url, int token, fMediaDataCallBack callback,
                    void* userData) override;
    int TeardownRtspUrl(int value1, int value2) override;
    int GetMenuTool() override;
    int GetNews(int id) override;

    // Whether text is an rtsp:// URL without control characters.
    static bool IsPlayableUrl(const char* url);

private:
    template <class T, class Fill>
    int Post(int typeId, int targetKind, Fill&& fill);
    int PostToCU(int direction, int grade, int answeredSeq, const char* from, const char* to,
                 const char* option, const ToCUParam* params, int count);
    int PostShare(int operateCode, int answeredSeq, int value, const char* fromCamera, const char* toCamera,
                  const char* sharedCamera);
};

}  // namespace RWSdk
