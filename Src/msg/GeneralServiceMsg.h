#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Sleep alarms, leaders, other makers' servers, society alarms and the
// remaining requests and notices of the General range.

// The fields the sleep-alarm messages share.
class SleepBaseMsg : public RWSDKCBMessage {
public:
    int32_t m_nParam1 = 0;
    int32_t m_nParam2 = 0;
    char m_szMsg1[64] = {};
    char m_szMsg2[128] = {};
    // Answer
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    char m_szText1[64] = {};
    char m_szText2[128] = {};

protected:
    explicit SleepBaseMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class SleepMsg : public SleepBaseMsg {
public:
    struct TimeRange {
        int32_t nStart;
        int32_t nEnd;
    };
    SleepMsg() : SleepBaseMsg(RWSDK_CMD_SLEEP) {}
    std::vector<TimeRange> m_ranges;  // answer: the items "start-end" of text 2

protected:
    explicit SleepMsg(int typeId) : SleepBaseMsg(typeId) {}
};

// A CMS notice that the sleep-alarm settings changed. Its constructor writes
// the JSON transport's id; the CMS module writes 37 before it sends it.
class UpdataSleepMsg : public SleepMsg {
public:
    UpdataSleepMsg() : SleepMsg(RWSDK_CMD_GENERAL_JSON_TRANSPORT) {}
};

class SaveSleepMsg : public SleepBaseMsg {
public:
    SaveSleepMsg() : SleepBaseMsg(RWSDK_CMD_SAVE_SLEEP) {}
};

class GetMemberBelogToLeaderMsg : public RWSDKCBMessage {
public:
    GetMemberBelogToLeaderMsg()
        : RWSDKCBMessage(RWSDK_CMD_GET_MEMBER_BELOG_TO_LEADER, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    uint8_t m_bFlag = 0;  // answer: 1 when the server reports flag 1
    std::vector<std::string> m_members1;
    std::vector<std::string> m_members2;
};

// A CMS notice that the user's leader relation changed. Its constructor sets
// no type id; the CMS module writes 41.
class NoifyModifyLeaderMsg : public RWSDKCBMessage {
public:
    NoifyModifyLeaderMsg() : RWSDKCBMessage(0, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

// Device queries towards another maker's servers, routed by the server manager.
class HDServerBaseMsg : public RWSDKCBMessage {
public:
    int32_t m_nReserved[8] = {};
    char m_szDeviceId[256] = {};
    char m_szServerId[32] = {};  // the DMS, written by the server manager

protected:
    explicit HDServerBaseMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class HDDevInfoMsg : public HDServerBaseMsg {
public:
    HDDevInfoMsg() : HDServerBaseMsg(RWSDK_CMD_HD_DEV_INFO) {}
    // The answer's "devName", "devType", "firmware", "maxCamera", "manu", "resultFlag".
    char m_szText1[256] = {};
    char m_szText2[64] = {};
    char m_szText3[256] = {};
    char m_szText4[64] = {};
    char m_szText5[256] = {};
    char m_szText6[64] = {};
};

class HDDevStatusMsg : public HDServerBaseMsg {
public:
    HDDevStatusMsg() : HDServerBaseMsg(RWSDK_CMD_HD_DEV_STATUS) {}
    // The answer's "devName", "bonLine", "bworkNormal", "brecordNormal", "workTime",
    // "unnormalReason", "resultFlag".
    char m_szText1[256] = {};
    char m_szText2[64] = {};
    char m_szText3[64] = {};
    char m_szText4[64] = {};
    char m_szText5[256] = {};
    char m_szText6[256] = {};
    char m_szText7[64] = {};
};

class HDPlatformFlowMsg : public RWSDKCBMessage {
public:
    HDPlatformFlowMsg() : RWSDKCBMessage(RWSDK_CMD_HD_PLATFORM_FLOW, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szOrgCode[256] = {};
    char m_szFlow[256] = {};  // answer
    char m_szTexts[4][64] = {};
};

// The CMS's "userCMS.notifyIssueInfo": at most MAX_ENTRIES entries are kept.
class IssueInfoMsg : public RWSDKCBMessage {
public:
    enum { MAX_ENTRIES = 1024 };
    struct Entry {
        char szStatName[256];
        char szUseClass[256];
        char szContent[256];
        char szIssueName[256];
        char szDeviceId[256];
        char szBeginTime[256];
        char szEndTime[256];
        char szWorkCompany[256];
        char szLinkMan[256];
        char szLinkMethod[256];
        char szAllowJob[256];
    };
    IssueInfoMsg() : RWSDKCBMessage(RWSDK_CMD_ISSUE_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::vector<Entry> m_entries;
    int32_t m_nCount = 0;
};

// The option notice "SocietyAlarmNotify".
class SocialAlarmMsg : public RWSDKCBMessage {
public:
    SocialAlarmMsg() : RWSDKCBMessage(RWSDK_CMD_SOCIAL_ALARM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strAlarmId;
    std::string m_strStatus;
    std::string m_strDomain;
    std::string m_strAlarmType;
    std::string m_strTimes;
    std::string m_strReporter;
    std::string m_strClassification;
    std::string m_strPlace;
    std::string m_strPlatform;
    std::string m_strDescription;
    std::vector<std::string> m_pictures;
    std::vector<std::string> m_videos;
    std::vector<std::string> m_videoDevices;
    // The whole report, field by field ("Action" and its "Detail").
    struct Picture {
        std::string strType;
        std::string strByteStream;
        std::string strUrl;
    };
    struct Video {
        std::string strDeviceId;
        std::string strBeginTime;
        std::string strEndTime;
    };
    int32_t m_nAlarmStatus = 0;
    std::string m_strVariable;
    std::string m_strBeginTime;
    std::string m_strReporterSex;
    std::string m_strReporterOrganization;
    std::string m_strReportTel;
    int32_t m_nCallPoliceType = 0;
    int32_t m_nCallPoliceSubType = 0;
    std::string m_strAlarmPushTime;
    int32_t m_nCallPoliceClass = 0;
    std::string m_strCaseTime;
    std::string m_strPlatformId;
    std::string m_strPlatformPlaceAddress;
    std::string m_strPlatformBelongOrganization;
    std::string m_strPlatformMaintainDepartment;
    uint8_t m_bHasPicture = 0;
    uint8_t m_bHasVideo = 0;
    uint8_t m_bHasCamera = 0;
    std::vector<Picture> m_pictureList;
    std::vector<Video> m_videoList;
};

class SetPoliceStatusMsg : public RWSDKCBMessage {
public:
    SetPoliceStatusMsg() : RWSDKCBMessage(RWSDK_CMD_SET_POLICE_STATUS, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strAlarmId;
    int32_t m_nStatus = 0;
};

// "cuFunMessage" code 558.
class CustomCaseNotifyMsg : public RWSDKCBMessage {
public:
    CustomCaseNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_CUSTOM_CASE_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szText[9216] = {};
};

class ReportPeopleNumMsg : public RWSDKCBMessage {
public:
    ReportPeopleNumMsg() : RWSDKCBMessage(RWSDK_CMD_REPORT_PEOPLE_NUM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szChannelId[64] = {};
    char m_szBegin[16] = {};
    char m_szEnd[16] = {};
    int32_t m_nCount1 = 0;
    int32_t m_nCount2 = 0;
    int32_t m_nReserved[3] = {};
};

class GetEmapCarIconTypeMSg : public RWSDKCBMessage {
public:
    GetEmapCarIconTypeMSg() : RWSDKCBMessage(RWSDK_CMD_GET_EMAP_CAR_ICON_TYPE, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nIconType = 0;  // answer: the answer text as a number
};

}  // namespace RWSdk
