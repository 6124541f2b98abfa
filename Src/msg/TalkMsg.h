#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Talk and broadcast sessions, talk files and talk records. A talk's session
// id is the sequence number of the request that started it.

enum rwsdk_talk_type_e {
    RWSDK_TALK_DEVICE = 1,
    RWSDK_TALK_CHANNEL = 2,
    RWSDK_TALK_BROADCAST = 3,
};

class StartTalkMsg : public RWSDKCBMessage {
public:
    int32_t m_nSessionId = 0;
    char m_szId[64] = {};  // device code, or a channel id for a channel talk
    int32_t m_nTalkType = RWSDK_TALK_DEVICE;
    int32_t m_nAudioType = 1;
    int32_t m_nAudioBits = 0;
    int32_t m_nSampleRate = 0;
    int32_t m_nTransportType = 1;
    fMediaDataCallBack m_pDataCallback = nullptr;
    void* m_pUserData = nullptr;
    uint8_t m_bBroadcastOpt1 = 0;
    uint8_t m_bBroadcastOpt2 = 0;
    int32_t m_nReserved[3] = {};

protected:
    explicit StartTalkMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class StartTalkExMsg : public StartTalkMsg {
public:
    StartTalkExMsg() : StartTalkMsg(RWSDK_CMD_START_TALK_EX) {}
    std::string m_strUrl;  // answer
    int32_t m_nCmsSession = 0;
    int32_t m_nToken = 0;
};

class StopTalkMsg : public RWSDKCBMessage {
public:
    char m_szId[64] = {};
    int32_t m_nTalkType = 1;
    int32_t m_nSessionId = 0;

protected:
    explicit StopTalkMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class StopTalkExMsg : public StopTalkMsg {
public:
    StopTalkExMsg() : StopTalkMsg(RWSDK_CMD_STOP_TALK_EX) {}
    int32_t m_nReserved = 0;
};

class PauseTalkMsg : public RWSDKCBMessage {
public:
    PauseTalkMsg() : RWSDKCBMessage(RWSDK_CMD_PAUSE_TALK, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
};

class ResumeTalkMsg : public RWSDKCBMessage {
public:
    ResumeTalkMsg() : RWSDKCBMessage(RWSDK_CMD_RESUME_TALK, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
};

// A talk broke (a notice of media transit).
class TalkExpctionMsg : public RWSDKCBMessage {
public:
    TalkExpctionMsg() : RWSDKCBMessage(RWSDK_CMD_TALK_EXPCTION, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nSessionId = -1;
    char m_szId[64] = {};
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    char m_szText[1024] = {};
    // The talk type of the session that ended (filled by media transit;
    // m_nValue2 carries the session id of a server's stop).
    int32_t m_nTalkType = 0;
};

class OperTalkFileMsg : public RWSDKCBMessage {
public:
    OperTalkFileMsg() : RWSDKCBMessage(RWSDK_CMD_OPER_TALK_FILE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nOperation = 0;  // rwsdk_ftp_op_e
    char m_szLocalPath[1024] = {};
    char m_szRemotePath[1024] = {};
};

// One talk record, as "cuSaveTalkeRecord" carries it.
struct TalkRecord {
    std::string strTalkRecId;
    std::string strChnlId;
    std::string strFileName;
    std::string strFileFtpPath;
    int32_t nProvider = 0;
    int32_t nRecLength = 0;
    int64_t nRecStartTime = 0;
    int64_t nRecEndTime = 0;
    std::string strDeptId;
    std::string strDevId;
    std::string strAudioFile;
    int32_t nRecType = 0;
    std::string strAlarmId;
    int32_t nUserId = 0;
    int64_t nUploadTime = 0;
    std::string strRemark;
    std::string strChannelName;
    std::string strDeviceName;
};

class SaveTalkFileInfoMsg : public RWSDKCBMessage {
public:
    SaveTalkFileInfoMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_TALK_FILE_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    TalkRecord m_record;
};

class QueryTalkFileInfoMsg : public RWSDKCBMessage {
public:
    QueryTalkFileInfoMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_TALK_FILE_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = 0;
    std::string m_strChannelId;
    std::string m_strAlarmId;
    std::vector<TalkRecord> m_records;  // answer
};

}  // namespace RWSdk
