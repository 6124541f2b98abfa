#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Alarm schemes, time templates and alarm-type options kept by the CMS.

// One scheme of a scheme list.
struct AlarmSchemeInfo {
    int32_t nStatus = 0;
    int32_t nDbId = 0;
    char szSchemeName[256] = {};
    int32_t nTemplateId = 0;
    char szDesc[512] = {};
};

class GetSchemeListMsg : public RWSDKCBMessage {
public:
    GetSchemeListMsg() : RWSDKCBMessage(RWSDK_CMD_GET_SCHEME_LIST, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nCount = 0;  // answer
    std::vector<AlarmSchemeInfo> m_schemes;
    int32_t m_nParam = 0;  // "Param"
};

class GetSchemeFileMsg : public RWSDKCBMessage {
public:
    GetSchemeFileMsg() : RWSDKCBMessage(RWSDK_CMD_GET_SCHEME_FILE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSchemeId = 0;
    // Answer
    int32_t m_nStatus = 0;
    char m_szSchemeName[256] = {};
    int32_t m_nTemplateId = 0;
    char m_szDesc[512] = {};
    std::string m_strFile;
    int32_t m_nFileLength = 0;  // without the NUL
};

class SaveSchemeFileMsg : public RWSDKCBMessage {
public:
    SaveSchemeFileMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_SCHEME_FILE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nStatus = 0;
    int32_t m_nSchemeId = 0;  // answer: the id the server stored it under
    char m_szSchemeName[256] = {};
    int32_t m_nTemplateId = 0;
    char m_szDesc[512] = {};
    std::string m_strFile;  // "data", its length "count"
    int32_t m_nFileLength = 0;
    int32_t m_nParam = 0;
};

class DelSchemeFileMsg : public RWSDKCBMessage {
public:
    DelSchemeFileMsg() : RWSDKCBMessage(RWSDK_CMD_DEL_SCHEME_FILE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSchemeId = 0;
    uint8_t m_bParam = 0;
};

// One time template.
struct AlarmSchemeItem {
    int32_t nTemplateId = 0;
    char szName[64] = {};
    char szRemark[256] = {};
    char szFlag[512] = {};
};

class TimeTemplateMsg : public RWSDKCBMessage {
public:
    TimeTemplateMsg() : RWSDKCBMessage(RWSDK_CMD_TIME_TEMPLATE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nTemplateId = 0;
    int32_t m_nCount = 0;  // answer
    std::vector<AlarmSchemeItem> m_templates;
};

// The alarm-type lists; they come back as notices of the same type.
class AlarmTypeOptionMsg : public RWSDKCBMessage {
public:
    std::string m_strText;
    int32_t m_nLength = 0;  // counting the NUL

protected:
    explicit AlarmTypeOptionMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class ShowLevelAlarmTypeMsg : public AlarmTypeOptionMsg {
public:
    ShowLevelAlarmTypeMsg() : AlarmTypeOptionMsg(RWSDK_CMD_SHOW_LEVEL_ALARM_TYPE) {}
};

class CustomAlarmTypeMsg : public AlarmTypeOptionMsg {
public:
    CustomAlarmTypeMsg() : AlarmTypeOptionMsg(RWSDK_CMD_CUSTOM_ALARM_TYPE) {}
};

}  // namespace RWSdk
