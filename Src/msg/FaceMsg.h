#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Face and IVSF requests of a camera, routed by the server manager to the
// DMS module of the camera's device. Byte arguments are kept with a NUL
// after them; each message says whether its length counts it.
class FaceBaseMsg : public RWSDKCBMessage {
public:
    char m_szServerId[32] = {};  // written by the server manager
    char m_szChannelId[64] = {};
    char m_szDeviceId[64] = {};  // written by the server manager

protected:
    explicit FaceBaseMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
};

class ExtractFacePicMsg : public FaceBaseMsg {
public:
    ExtractFacePicMsg() : FaceBaseMsg(RWSDK_CMD_EXTRACT_FACE_PIC) {}
    int32_t m_nPicLength = 0;  // counting the NUL
    std::string m_strPic;
    int32_t m_nPicWidth = 0;
    int32_t m_nPicHeight = 0;
    int32_t m_nTag = 0;
    std::string m_strResult;  // answer
    int32_t m_nResultLength = 0;
};

class OperateFaceLibMsg : public FaceBaseMsg {
public:
    OperateFaceLibMsg() : FaceBaseMsg(RWSDK_CMD_OPERATE_FACE_LIB) {}
    int32_t m_nOperation = 0;  // 3 is sent as 1
    std::string m_strData;
    int32_t m_nDataLength = 0;  // counting the NUL
    int32_t m_nTag = 0;
};

class QueryFaceCountMsg : public FaceBaseMsg {
public:
    QueryFaceCountMsg() : FaceBaseMsg(RWSDK_CMD_QUERY_FACE_COUNT) {}
    std::string m_strCondition;
    int32_t m_nConditionLength = 0;  // counting the NUL
    int32_t m_nFaceType = 0;
    int32_t m_nQuerySequence = 0;  // answer
    int32_t m_nTotal = 0;
};

class QueryFaceDataMsg : public FaceBaseMsg {
public:
    QueryFaceDataMsg() : FaceBaseMsg(RWSDK_CMD_QUERY_FACE_DATA) {}
    int32_t m_nQuerySequence = 0;
    int32_t m_nBeginNum = 0;
    int32_t m_nNeedCount = 0;
    std::string m_strResult;  // answer
    int32_t m_nResultLength = 0;
};

class StopFaceQueryMsg : public FaceBaseMsg {
public:
    StopFaceQueryMsg() : FaceBaseMsg(RWSDK_CMD_STOP_FACE_QUERY) {}
    int32_t m_nQuerySequence = 0;
};

class QueryIvsfAlarmCountMsg : public FaceBaseMsg {
public:
    QueryIvsfAlarmCountMsg() : FaceBaseMsg(RWSDK_CMD_QUERY_IVSF_ALARM_COUNT) {}
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = 0;
    char m_szAddress[128] = {};
    int32_t m_nAlarmType = -1;
    int32_t m_nTag = 0;
    int32_t m_nQuerySequence = 0;  // answer
    int32_t m_nTotal = 0;
};

class QueryIvsfAlarmDataMsg : public FaceBaseMsg {
public:
    QueryIvsfAlarmDataMsg() : FaceBaseMsg(RWSDK_CMD_QUERY_IVSF_ALARM_DATA) {}
    int32_t m_nQuerySequence = 0;
    int32_t m_nBeginNum = 0;
    int32_t m_nNeedCount = 0;
    std::string m_strResult;      // answer
    int32_t m_nResultLength = 0;  // without the NUL
};

class StopIvsfAlarmQueryMsg : public FaceBaseMsg {
public:
    StopIvsfAlarmQueryMsg() : FaceBaseMsg(RWSDK_CMD_STOP_IVSF_ALARM_QUERY) {}
    int32_t m_nQuerySequence = 0;
};

class GetIvsfAlarmPicMsg : public FaceBaseMsg {
public:
    GetIvsfAlarmPicMsg() : FaceBaseMsg(RWSDK_CMD_GET_IVSF_ALARM_PIC) {}
    std::string m_strData;
    int32_t m_nDataLength = 0;  // without the NUL
    int32_t m_nTag = 0;
    std::string m_strResult;  // answer
    int32_t m_nResultLength = 0;
};

}  // namespace RWSdk
