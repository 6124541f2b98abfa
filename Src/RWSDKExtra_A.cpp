#include "Src/RWSDKExtra_A.h"

#include <strings.h>

namespace RWSdk {

template <class T, class Fill>
int RWSDKExtra_A::Post(int typeId, int targetKind, Fill&& fill)
{
    return SendRequest<T>(typeId, Module(targetKind), GATE_LOGGED_IN, fill);
}

int RWSDKExtra_A::GetOrgTree(const char* orgCode, int subType)
{
    return Post<GetOrgTreeMsg>(RWSDK_CMD_GET_ORG_TREE, RWSDK_MDL_CMS, [&](GetOrgTreeMsg& p) {
        CopyText(p.m_szOrgCode, orgCode);
        p.m_nSubType = subType;
    });
}

int RWSDKExtra_A::GetAllDomainInfo()
{
    return Post<GetAllDomainInfoMsg>(RWSDK_CMD_GET_ALL_DOMAIN_INFO, RWSDK_MDL_CMS,
                                     [](GetAllDomainInfoMsg&) {});
}

int RWSDKExtra_A::GetUserCameraId(int userId)
{
    return Post<GetUserCameraIdMsg>(RWSDK_CMD_GET_USER_CAMERA_ID, RWSDK_MDL_CMS,
                                    [&](GetUserCameraIdMsg& p) { p.m_nUserId = userId; });
}

int RWSDKExtra_A::PostToCU(int direction, int grade, int answeredSeq, const char* from, const char* to,
                           const char* option, const ToCUParam* params, int count)
{
    if (count < 0 || (count > 0 && !params))
        return -1;
    return Post<ToCUMsg>(RWSDK_CMD_TO_CU, RWSDK_MDL_CMS, [&](ToCUMsg& p) {
        p.m_nDirection = direction;
        p.m_nGrade = grade;
        p.m_nAnsweredSeq = answeredSeq;
        CopyText(p.m_szFrom, from);
        CopyText(p.m_szTo, to);
        CopyText(p.m_szOption, option);
        p.m_params.assign(params, params + count);
        p.m_nParamCount = count;
    });
}

int RWSDKExtra_A::SendToCU(int grade, const char* from, const char* to, const char* option,
                           const ToCUParam* params, int count)
{
    return PostToCU(ToCUMsg::SEND, grade, 0, from, to, option, params, count);
}

int RWSDKExtra_A::AnswerToCU(int answeredSeq, const char* from, const char* to, const char* option,
                             const ToCUParam* params, int count)
{
    return PostToCU(ToCUMsg::ANSWER, 0, answeredSeq, from, to, option, params, count);
}

int RWSDKExtra_A::SaveTalkLog(int userId, int result, int talkType, int audioType, int64_t startTime,
                              int64_t endTime, const char* camera, const char* message)
{
    return Post<TalkLogMsg>(RWSDK_CMD_TALK_LOG, RWSDK_MDL_CMS, [&](TalkLogMsg& p) {
        p.m_nUserId = userId;
        p.m_nResult = result;
        p.m_nTalkType = talkType;
        p.m_nAudioType = audioType;
        p.m_nStartTime = startTime;
        p.m_nEndTime = endTime;
        CopyText(p.m_szCamera, camera);
        CopyText(p.m_szMessage, message);
    });
}

int RWSDKExtra_A::PostShare(int operateCode, int answeredSeq, int value, const char* fromCamera,
                            const char* toCamera, const char* sharedCamera)
{
    return Post<ShareRtspUrlMsg>(RWSDK_CMD_SHARE_RTSP_URL, RWSDK_MDL_CMS, [&](ShareRtspUrlMsg& p) {
        p.m_nOperateCode = operateCode;
        p.m_nAnsweredSeq = answeredSeq;
        p.m_nValue = value;
        CopyText(p.m_szFromCamera, fromCamera);
        CopyText(p.m_szToCamera, toCamera);
        CopyText(p.m_szSharedCamera, sharedCamera);
    });
}

int RWSDKExtra_A::ShareRtspUrl(int value, const char* fromCamera, const char* toCamera,
                               const char* sharedCamera)
{
    return PostShare(ShareRtspUrlMsg::SHARE, 0, value, fromCamera, toCamera, sharedCamera);
}

int RWSDKExtra_A::AnswerShareRtspUrl(int answeredSeq, int value, const char* fromCamera, const char* toCamera,
                                     const char* sharedCamera)
{
    return PostShare(ShareRtspUrlMsg::ANSWER, answeredSeq, value, fromCamera, toCamera, sharedCamera);
}

bool RWSDKExtra_A::IsPlayableUrl(const char* url)
{
    static const char kScheme[] = "rtsp://";
    if (!url || strncasecmp(url, kScheme, sizeof kScheme - 1) != 0 || !url[sizeof kScheme - 1])
        return false;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(url); *c; ++c)
        if (*c < 0x20 || *c == 0x7F)
            return false;
    return true;
}

int RWSDKExtra_A::PlayRtspUrl(int value1, int value2, const char* url, int token, fMediaDataCallBack callback,
                              void* userData)
{
    // Another client's URL is played without any check of ours downstream.
    if (!IsPlayableUrl(url)) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] shared url refused: not an rtsp url");
        return -1;
    }
    // A URL longer than the field would play another address than given.
    if (strlen(url) >= sizeof(PlayRtspUrlMsg::m_szUrl))
        return -1;
    return Post<PlayRtspUrlMsg>(RWSDK_CMD_PLAY_RTSP_URL, RWSDK_MDL_TRANSIT, [&](PlayRtspUrlMsg& p) {
        p.m_nValue1 = value1;
        p.m_nValue2 = value2;
        CopyText(p.m_szUrl, url);
        p.m_nToken = token;
        p.m_pDataCallback = callback;
        p.m_pUserData = userData;
    });
}

int RWSDKExtra_A::TeardownRtspUrl(int value1, int value2)
{
    return Post<TeardownRtspUrlMsg>(RWSDK_CMD_TEARDOWN_RTSP_URL, RWSDK_MDL_TRANSIT,
                                    [&](TeardownRtspUrlMsg& p) {
                                        p.m_nValue1 = value1;
                                        p.m_nValue2 = value2;
                                    });
}

int RWSDKExtra_A::GetMenuTool()
{
    return Post<GetMenuToolMsg>(RWSDK_CMD_GET_MENU_TOOL, RWSDK_MDL_CMS, [](GetMenuToolMsg&) {});
}

int RWSDKExtra_A::GetNews(int id)
{
    return Post<GetNewsMsg>(RWSDK_CMD_GET_NEWS, RWSDK_MDL_CMS, [&](GetNewsMsg& p) { p.m_nId = id; });
}

}  // namespace RWSdk
