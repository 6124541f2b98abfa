#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Organisation trees, domains, user cameras, client-to-client messages, talk
// logs, shared RTSP URLs, menu tools and news of the Extra_A facade.

class GetOrgTreeMsg : public RWSDKCBMessage {
public:
    GetOrgTreeMsg() : RWSDKCBMessage(RWSDK_CMD_GET_ORG_TREE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szOrgCode[256] = {};
    int32_t m_nSubType = -1;
    std::string m_strTree;  // answer
    int32_t m_nTreeLength = 0;
};

// A change notice with a list of ids.
class ExtraAIdNoticeMsg : public RWSDKCBMessage {
public:
    int32_t m_nChange = 0;
    int32_t m_nCount = 0;
    std::vector<int32_t> m_ids;

protected:
    explicit ExtraAIdNoticeMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
};

class NotifyOrgTreeMsg : public RWSDKCBMessage {
public:
    NotifyOrgTreeMsg() : RWSDKCBMessage(RWSDK_CMD_NOTIFY_ORG_TREE, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nChange = 0;
    int32_t m_nCount = 0;
    std::vector<std::string> m_codes;
};

struct DomainInfo {
    int32_t nId = 0;
    char szIp[46] = {};
    int32_t nPort = 0;
    char szName[64] = {};
    int32_t nStatus = 0;
};

class GetAllDomainInfoMsg : public RWSDKCBMessage {
public:
    GetAllDomainInfoMsg() : RWSDKCBMessage(RWSDK_CMD_GET_ALL_DOMAIN_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nCount = 0;  // answer
    std::vector<DomainInfo> m_domains;
};

class NotifyAllDomainInfoMsg : public ExtraAIdNoticeMsg {
public:
    NotifyAllDomainInfoMsg() : ExtraAIdNoticeMsg(RWSDK_CMD_NOTIFY_ALL_DOMAIN_INFO) {}
};

class NotifyDomainStatusMsg : public RWSDKCBMessage {
public:
    NotifyDomainStatusMsg() : RWSDKCBMessage(RWSDK_CMD_NOTIFY_DOMAIN_STATUS, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nDomainId = 0;
    int32_t m_nStatus = 0;
};

struct UserCameraRecord {
    std::string strId;
    std::string strUserId;
    std::string strUser;
    std::string strTel;
    std::string strLevel;
};

class GetUserCameraIdMsg : public RWSDKCBMessage {
public:
    GetUserCameraIdMsg() : RWSDKCBMessage(RWSDK_CMD_GET_USER_CAMERA_ID, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nUserId = 0;
    int32_t m_nCount = 0;  // answer
    std::vector<UserCameraRecord> m_records;
};

class NotifyRelationMsg : public ExtraAIdNoticeMsg {
public:
    NotifyRelationMsg() : ExtraAIdNoticeMsg(RWSDK_CMD_NOTIFY_RELATION) {}
};

// One parameter of a client-to-client option.
struct ToCUParam {
    char szName[64];
    char szValue[64];
};

class ToCUMsg : public RWSDKCBMessage {
public:
    enum { SEND = 0, ANSWER = 1 };
    ToCUMsg() : RWSDKCBMessage(RWSDK_CMD_TO_CU, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nDirection = SEND;
    int32_t m_nAnsweredSeq = 0;
    int32_t m_nGrade = 0;
    char m_szFrom[64] = {};
    char m_szTo[64] = {};
    char m_szOption[64] = {};
    int32_t m_nParamCount = 0;
    std::vector<ToCUParam> m_params;
};

class TalkLogMsg : public RWSDKCBMessage {
public:
    TalkLogMsg() : RWSDKCBMessage(RWSDK_CMD_TALK_LOG, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nUserId = -1;
    int32_t m_nResult = 0;
    int32_t m_nTalkType = 1;
    int32_t m_nAudioType = 1;
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = 0;
    char m_szCamera[64] = {};
    char m_szMessage[1024] = {};
};

class ShareRtspUrlMsg : public RWSDKCBMessage {
public:
    enum { SHARE = 1, ANSWER = 2 };
    ShareRtspUrlMsg() : RWSDKCBMessage(RWSDK_CMD_SHARE_RTSP_URL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nOperateCode = SHARE;
    int32_t m_nAnsweredSeq = 0;
    int32_t m_nValue = 0;
    char m_szFromCamera[64] = {};
    char m_szToCamera[64] = {};
    char m_szSharedCamera[64] = {};
};

class NotifyRtspUrlMsg : public RWSDKCBMessage {
public:
    NotifyRtspUrlMsg() : RWSDKCBMessage(RWSDK_CMD_NOTIFY_RTSP_URL, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nOperateCode = 0;
    int32_t m_nSequence = 0;
    int32_t m_nValue1 = 0;
    char m_szUrl[1024] = {};
    int32_t m_nValue2 = 0;
};

class PlayRtspUrlMsg : public RWSDKCBMessage {
public:
    PlayRtspUrlMsg() : RWSDKCBMessage(RWSDK_CMD_PLAY_RTSP_URL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    char m_szUrl[1024] = {};
    int32_t m_nToken = 0;
    fMediaDataCallBack m_pDataCallback = nullptr;
    void* m_pUserData = nullptr;
    int32_t m_nSessionId = 0;  // filled by media transit
};

class TeardownRtspUrlMsg : public RWSDKCBMessage {
public:
    TeardownRtspUrlMsg() : RWSDKCBMessage(RWSDK_CMD_TEARDOWN_RTSP_URL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
};

class GetMenuToolMsg : public RWSDKCBMessage {
public:
    GetMenuToolMsg() : RWSDKCBMessage(RWSDK_CMD_GET_MENU_TOOL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    // Answer: the menu entries and the navigation entries, each one text
    // "id<TAB>name<TAB>order<TAB>icon" (id at most 63 characters, name 127).
    int32_t m_nCount = 0;
    int32_t m_nNavigationCount = 0;
    std::vector<std::string> m_menus;
    std::vector<std::string> m_texts;
};

struct NewsRecord {
    int32_t nDbId = 0;
    std::string strEffectiveData;
    std::string strTitle;
    std::string strContent;
};

class GetNewsMsg : public RWSDKCBMessage {
public:
    GetNewsMsg() : RWSDKCBMessage(RWSDK_CMD_GET_NEWS, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nId = -1;
    int32_t m_nCount = 0;  // answer
    std::vector<NewsRecord> m_news;
};

class NotifyNewsMsg : public ExtraAIdNoticeMsg {
public:
    NotifyNewsMsg() : ExtraAIdNoticeMsg(RWSDK_CMD_NOTIFY_NEWS) {}
};

class NotifyModNavigation : public RWSDKCBMessage {
public:
    NotifyModNavigation() : RWSDKCBMessage(RWSDK_CMD_NOTIFY_MOD_NAVIGATION, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
};

}  // namespace RWSdk
