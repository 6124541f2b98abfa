#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Interrogation records, notes, templates, tags and burn parameters kept
// by the central server (the Prison facade's CMS requests).

struct InterrogationRecord {
    char szCaseId[32] = {};
    char szCaseName[32] = {};
    char szCaseReason[256] = {};
    char szCaseDepartment[32] = {};
    char szCaseUnderTaker[32] = {};
    int32_t nCaseSeq = 0;
    char szCaseReferPerson[256] = {};
    char szCaseRemark[256] = {};
    char szCaseRecordName[256] = {};
    char szCdId[32] = {};
    char szRecordPerson[32] = {};
    char szPersonName[32] = {};
    char szInterrogateType[64] = {};
    char szInterrogateAddr[32] = {};
    char szInterrogateName[32] = {};
    char szInterrogateDept[32] = {};
    char szInterrogatePerson[32] = {};
    int32_t nInterrogateStartTime = 0;
    int32_t nInterrogateEndTime = 0;
    int32_t nDbOperator = 0;
};

class InterrogationPersonInfoMsg : public RWSDKCBMessage {
public:
    InterrogationPersonInfoMsg()
        : RWSDKCBMessage(RWSDK_CMD_INTERROGATION_PERSON_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    InterrogationRecord m_record;
};

class InterrogationCaseInfoMsg : public RWSDKCBMessage {
public:
    InterrogationCaseInfoMsg()
        : RWSDKCBMessage(RWSDK_CMD_INTERROGATION_CASE_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    InterrogationRecord m_record;
};

class SyncTimeMsg : public RWSDKCBMessage {
public:
    SyncTimeMsg() : RWSDKCBMessage(RWSDK_CMD_SYNC_TIME, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szDeviceId[64] = {};
    int32_t m_nFlag = 0;
    int32_t m_nAnswer = 0;
};

struct InterrogationPersonRecord {
    int32_t nId = 0;
    char szCaseId[32] = {};
    char szName[32] = {};
    int32_t nAge = 0;
    uint8_t nSex = 0;
    char szType[32] = {};
    int32_t nTrialSeq = 0;
    char szIdCard[32] = {};
    char szNation[32] = {};
    char szBirthDay[32] = {};
    char szAddr[256] = {};
    char szWorkUnits[64] = {};
    char szTelephone[32] = {};
    char szReserved[32] = {};  // not sent
    int32_t nDbOperator = 0;
};

class SaveInterrogationPersonInfoMsg : public RWSDKCBMessage {
public:
    SaveInterrogationPersonInfoMsg()
        : RWSDKCBMessage(RWSDK_CMD_SAVE_INTERROGATION_PERSON_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    InterrogationPersonRecord m_record;
};

struct InterrogationInfoRecord {
    int32_t nId = 0;
    char szCaseId[32] = {};
    int32_t nInterrogateSeq = 0;
    char szInterrogateType[64] = {};
    char szInterrogateAddress[32] = {};
    char reserved[224] = {};  // not sent
    char szInterrogateName[32] = {};
    char szInterrogateDep[32] = {};
    char szInterrogatePerson[32] = {};
    char szNotePerson[32] = {};
    char szRecordPerson[32] = {};
    char szCdId[32] = {};
    int32_t nStartTime = 0;
    int32_t nEndTime = 0;
    int32_t nRoomId = 0;
    int32_t nStatus = 0;
    int32_t nDbOperator = 0;
};

class SaveInterrogationInfoMsg : public RWSDKCBMessage {
public:
    SaveInterrogationInfoMsg()
        : RWSDKCBMessage(RWSDK_CMD_SAVE_INTERROGATION_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    InterrogationInfoRecord m_record;
    std::string m_strNote;
    int32_t m_nNoteLength = 0;
};

struct InterrogationCaseRecord {
    int32_t nId = 0;
    char szCaseId[32] = {};
    char szCaseName[32] = {};
    char szReason[256] = {};
    char szDep[32] = {};
    char szUnderTaker[32] = {};
    char szRemark[256] = {};
    int32_t nCaseSeq = 0;
    char szReferPerson[256] = {};
    char szRecordName[256] = {};
    int32_t nDbOperator = 0;
};

class SaveInterrogationCaseInfoMsg : public RWSDKCBMessage {
public:
    SaveInterrogationCaseInfoMsg()
        : RWSDKCBMessage(RWSDK_CMD_SAVE_INTERROGATION_CASE_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    InterrogationCaseRecord m_record;
};

class DownLoadNoteMsg : public RWSDKCBMessage {
public:
    DownLoadNoteMsg() : RWSDKCBMessage(RWSDK_CMD_DOWN_LOAD_NOTE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCaseId[32] = {};
    int32_t m_nTrialSeq = 0;
    int32_t m_nDbOperator = 0;
};

// Two numbers and two texts; the base of three requests.
class PrisonGeneralMsg : public RWSDKCBMessage {
public:
    int32_t m_nParam1 = 0;
    int32_t m_nParam2 = 0;
    char m_szMsg1[64] = {};
    char m_szMsg2[128] = {};

protected:
    explicit PrisonGeneralMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class GeneralMessageMsg : public PrisonGeneralMsg {
public:
    GeneralMessageMsg() : PrisonGeneralMsg(RWSDK_CMD_GENERAL_MESSAGE) {}
    int32_t m_nAnswer1 = 0;
    int32_t m_nAnswer2 = 0;
    char m_szAnswer1[64] = {};
    char m_szAnswer2[128] = {};
};

class GetInterrogateLabelInfoMsg : public PrisonGeneralMsg {
public:
    GetInterrogateLabelInfoMsg() : PrisonGeneralMsg(RWSDK_CMD_GET_INTERROGATE_LABEL_INFO) {}
};

class GetSingleCaseInfoMsg : public PrisonGeneralMsg {
public:
    GetSingleCaseInfoMsg() : PrisonGeneralMsg(RWSDK_CMD_GET_SINGLE_CASE_INFO) {}
};

class GetInterrogationUserGroupsMsg : public RWSDKCBMessage {
public:
    GetInterrogationUserGroupsMsg()
        : RWSDKCBMessage(RWSDK_CMD_GET_INTERROGATION_USER_GROUPS, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nRole = 0;
};

class InterrogationSeqMsg : public RWSDKCBMessage {
public:
    InterrogationSeqMsg() : RWSDKCBMessage(RWSDK_CMD_INTERROGATION_SEQ, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCaseId[32] = {};
    int32_t m_nDbOperator = 0;
    char m_szAnswerCaseId[32] = {};
    int32_t m_nAnswerSeq = 0;
};

struct NoteTemplateRecord {
    int32_t nId = 0;
    char szTemplateType[256] = {};
    char szTemplateName[256] = {};
    int32_t nDbOperator = 0;
};

class NoteTemplateMsg : public RWSDKCBMessage {
public:
    NoteTemplateMsg() : RWSDKCBMessage(RWSDK_CMD_NOTE_TEMPLATE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    NoteTemplateRecord m_record;
    std::string m_strNote;  // "elecNote"
    int32_t m_nNoteLength = 0;
    char m_szAnswer1[256] = {};
    char m_szAnswer2[256] = {};
};

class CommonSentenceMsg : public RWSDKCBMessage {
public:
    CommonSentenceMsg() : RWSDKCBMessage(RWSDK_CMD_COMMON_SENTENCE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szKey[32] = {};
    int32_t m_nValue = 0;
    int32_t m_nAnswerLength = 0;
    char m_szAnswer[32] = {};
    std::string m_strAnswer;
};

struct NotifyAllRecord {
    char szUserName[64] = {};  // at most 31 characters are sent
    char szIp[46] = {};        // at most 31 characters are sent
    char szRoomName[32] = {};
    char szRoomId[32] = {};
    int32_t nStatus = 0;
    int32_t nFirstTimeAsk = 0;
};

class NotifyAllMsg : public RWSDKCBMessage {
public:
    struct Answer {
        char szText1[64] = {};
        char szText2[46] = {};
        char szText3[32] = {};
        char szText4[32] = {};
        int32_t nStatus = 0;
    };
    NotifyAllMsg() : RWSDKCBMessage(RWSDK_CMD_NOTIFY_ALL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    NotifyAllRecord m_record;
    int32_t m_nCount = 0;
    std::vector<Answer> m_answers;
};

class LoginInterrogationMsg : public RWSDKCBMessage {
public:
    struct Answer {
        char szText1[64] = {};
        char szText2[32] = {};
        char szText3[32] = {};
        char szText4[32] = {};
        char szText5[32] = {};
        char szText6[16] = {};
        int32_t nRoomId = 0;
        int32_t nDevPort = 0;
    };
    LoginInterrogationMsg() : RWSDKCBMessage(RWSDK_CMD_LOGIN_INTERROGATION, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szUserName[32] = {};
    std::vector<Answer> m_answers;
};

class GetTemplateListMsg : public RWSDKCBMessage {
public:
    struct Answer {
        int32_t nId = 0;
        char szText1[256] = {};
        char szText2[256] = {};
    };
    GetTemplateListMsg() : RWSDKCBMessage(RWSDK_CMD_GET_TEMPLATE_LIST, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nDbOperator = 0;
    int32_t m_nCount = 0;
    std::vector<Answer> m_answers;
};

// A trial tag: queried by case, or added.
struct PrisonTagRecord {
    std::string strCaseId;  // at most 127 characters are sent
    int32_t nTrialSeq = 0;
    int64_t nTagTime = 0;
    std::string strContent;  // at most 255 characters are sent
    std::string strDepCode;  // at most 255 characters are sent
};

class QueryTagMsg : public RWSDKCBMessage {
public:
    QueryTagMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_TAG, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strCaseId;
    int32_t m_nTrialSeq = 0;
    std::string m_strDepCode;
    std::string m_strAnswer;  // answer: the server's body text
};

class AddTrialTagMsg : public RWSDKCBMessage {
public:
    AddTrialTagMsg() : RWSDKCBMessage(RWSDK_CMD_ADD_TRIAL_TAG, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strCaseId;
    int32_t m_nTrialSeq = 0;
    int64_t m_nTagTime = 0;
    std::string m_strContent;
    std::string m_strDepCode;
    uint8_t m_bDone = 0;  // answer
};

// A note file moved by the FTP module (rwsdk_ftp_op_e).
class FtpSxMsg : public RWSDKCBMessage {
public:
    FtpSxMsg() : RWSDKCBMessage(RWSDK_CMD_FTP_SX, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nOperation = 1;
    char m_szRemotePath[1024] = {};
    char m_szLocalPath[1024] = {};
};

struct BurnParamRecord {
    char szDeviceId[64] = {};
    int32_t nExpectTime = 0;
    int32_t nDataCheckOsdEn = 0;
    int32_t nMultiBurnerDataCheck = 0;
    int32_t nMultiBurnerDataCheckSpeed = 0;
};

class BurnParamMsg : public RWSDKCBMessage {
public:
    BurnParamRecord m_record;
    // Answer: the done flag of a save; the password and append switch of a query.
    uint8_t m_bDone = 0;
    char m_szPassword[64] = {};  // never logged
    uint8_t m_bAppendFile = 0;

protected:
    explicit BurnParamMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class SaveBurnParamMsg : public BurnParamMsg {
public:
    SaveBurnParamMsg() : BurnParamMsg(RWSDK_CMD_SAVE_BURN_PARAM) {}
};

class QueryBurnParamMsg : public BurnParamMsg {
public:
    QueryBurnParamMsg() : BurnParamMsg(RWSDK_CMD_QUERY_BURN_PARAM) {}
};

}  // namespace RWSdk
