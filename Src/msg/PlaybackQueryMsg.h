#pragma once

#include <cstdint>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Record queries, tags and record files of the Playback facade.

// One entry of a record query answer.
struct RecordQueryItem {
    uint8_t nSource = 0;
    int32_t nValue1 = 0;
    int32_t nBeginTime = 0;  // seconds
    int32_t nEndTime = 0;
    char szFileName[64] = {};
    int32_t nValue2 = 0;
    int32_t nValue3 = 1;  // the plain form's trailing text as a number
    int32_t nValue4 = 0;
    int32_t nValue5 = 0;
    int32_t nSsId = 0;
    char szDiskId[64] = {};
    int32_t nHandle = 0;
    char szText[64] = {};
    int32_t nValue6 = 0;
    uint8_t bLock = 0;  // extended form: 1 when the answer's flag word is 1
};

class QueryRecordMsg : public RWSDKCBMessage {
public:
    QueryRecordMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_RECORD, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nReserved = 1;
    char m_szCameraId[64] = {};
    int32_t m_nDirectId = 1;  // 1: device and channel come from the camera id itself
    int32_t m_nSource = 0;
    int32_t m_nRecordType = 0;
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    int32_t m_nStreamType = 0;
    std::vector<int32_t> m_recordTypes;
    int32_t m_nCount = 0;  // answer
    std::vector<RecordQueryItem> m_records;
    char m_szAlarmId[64] = {};
    uint8_t m_bExtended = 0;
};

class QueryDateHasRecordMsg : public RWSDKCBMessage {
public:
    QueryDateHasRecordMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_DATE_HAS_RECORD, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nRecordType = 0;
    char m_szCameraId[64] = {};
    int32_t m_nSource = 0;
    int64_t m_nBeginTime = 0;  // its local year and month are asked for
    int64_t m_nEndTime = 0;
    char m_szResult[128] = {};  // answer: the days of that month that hold records
};

class QueryAlarmRecordMsg : public RWSDKCBMessage {
public:
    QueryAlarmRecordMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_ALARM_RECORD, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szAlarmId[64] = {};
    int32_t m_nCount = 0;  // answer
    std::vector<RecordQueryItem> m_records;
};

// A video tag.
struct TagInfo {
    int32_t nSource = 1;
    int32_t nTagId = 0;
    char szCameraId[64] = {};
    int64_t nTagTime = 0;
    char szSubject[128] = {};
    char szContent[256] = {};
    int32_t nOwner = 0;
    int64_t nOwnerTime = 0;
    char szPicUrl[1024] = {};
};

class QueryTagInfoMsg : public RWSDKCBMessage {
public:
    QueryTagInfoMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_TAG_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSource = 0;
    char m_szCameraId[64] = {};
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    int32_t m_nOwner = 0;
    char m_szSubject[128] = {};
    int32_t m_nCount = 0;  // answer
    std::vector<TagInfo> m_tags;
};

class OperatorTagInfoMsg : public RWSDKCBMessage {
public:
    OperatorTagInfoMsg() : RWSDKCBMessage(RWSDK_CMD_OPERATOR_TAG_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nOperation = 0;
    int32_t m_nUnset = 0;
    TagInfo m_tag;
};

// A tag picture moved by the FTP module (rwsdk_ftp_op_e).
class OperatorTagImageMsg : public RWSDKCBMessage {
public:
    OperatorTagImageMsg() : RWSDKCBMessage(RWSDK_CMD_OPERATOR_TAG_IMAGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nOperation = 0;
    char m_szRemoteName[1024] = {};
    char m_szLocalPath[1024] = {};
};

class FirstRecordMsg : public RWSDKCBMessage {
public:
    FirstRecordMsg() : RWSDKCBMessage(RWSDK_CMD_FIRST_RECORD, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szChannelId[64] = {};
    int64_t m_nFirstTime = 0;  // answer "BeginTime"
};

class DeleteRecordMsg : public RWSDKCBMessage {
public:
    DeleteRecordMsg() : RWSDKCBMessage(RWSDK_CMD_DELETE_RECORD, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSsId = 0;
    char m_szDiskId[64] = {};
    int32_t m_nHandle = 0;
    char m_szFileName[64] = {};
};

}  // namespace RWSdk
