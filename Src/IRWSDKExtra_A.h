#pragma once

#include <cstdint>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/ExtraAMsg.h"

namespace RWSdk {

// Facade of function module 16: organisation trees, domains, user cameras,
// client-to-client messages, talk logs, shared RTSP URLs, menu tools and news.
class IRWSDKExtra_A : public IRWSDKFuncBase {
public:
    virtual int GetOrgTree(const char* orgCode, int subType) = 0;
    virtual int GetAllDomainInfo() = 0;
    virtual int GetUserCameraId(int userId) = 0;
    virtual int SendToCU(int grade, const char* from, const char* to, const char* option,
                         const ToCUParam* params, int count) = 0;
    virtual int AnswerToCU(int answeredSeq, const char* from, const char* to, const char* option,
                           const ToCUParam* params, int count) = 0;
    virtual int SaveTalkLog(int userId, int result, int talkType, int audioType, int64_t startTime,
                            int64_t endTime, const char* camera, const char* message) = 0;
    virtual int ShareRtspUrl(int value, const char* fromCamera, const char* toCamera,
                             const char* sharedCamera) = 0;
    virtual int AnswerShareRtspUrl(int answeredSeq, int value, const char* fromCamera, const char* toCamera,
                                   const char* sharedCamera) = 0;
    // Plays a URL another client shared; only rtsp:// URLs without control
    // characters are taken. The session id is written into the answer.
    virtual int PlayRtspUrl(int value1, int value2, const char* url, int token, fMediaDataCallBack callback,
                            void* userData) = 0;
    virtual int TeardownRtspUrl(int value1, int value2) = 0;
    virtual int GetMenuTool() = 0;
    virtual int GetNews(int id) = 0;
};

}  // namespace RWSdk
