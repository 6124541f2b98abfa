#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Video-analysis requests of a camera, routed by the server manager to the
// DMS module of the camera's server.
class IntelligentBaseMsg : public RWSDKCBMessage {
public:
    char m_szCameraId[64] = {};
    char m_szServerId[32] = {};  // written by the server manager

protected:
    explicit IntelligentBaseMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

// One row of people-counting statistics.
struct PersonCountInfo {
    int32_t nChannel = -1;
    char szRuleName[32] = {};
    int32_t nStartTime = 0;
    int32_t nEndTime = 0;
    int32_t nEnteredSubTotal = 0;
    int32_t nExitedSubtotal = 0;
    int32_t nAvgInside = 0;
    int32_t nMaxInside = 0;
};

class GetIvsRuleMsg : public IntelligentBaseMsg {
public:
    GetIvsRuleMsg() : IntelligentBaseMsg(RWSDK_CMD_GET_IVS_RULE) {}
    int32_t m_nCallerValue = -1;  // not sent; comes back unchanged
    std::string m_strRules;       // answer
    int32_t m_nRulesLength = 0;   // without the NUL
};

class QueryPersonCountMsg : public IntelligentBaseMsg {
public:
    QueryPersonCountMsg() : IntelligentBaseMsg(RWSDK_CMD_QUERY_PERSON_COUNT) {}
    int32_t m_nStartTime = 0;
    int32_t m_nEndTime = 0;
    int32_t m_nGranularity = 0;
    int32_t m_nCount = 0;         // answer
    int32_t m_nQuerySession = 0;  // answer
};

class QueryPersonCountByPageMsg : public IntelligentBaseMsg {
public:
    QueryPersonCountByPageMsg() : IntelligentBaseMsg(RWSDK_CMD_QUERY_PERSON_COUNT_BY_PAGE) {}
    int32_t m_nQuerySession = 0;
    int32_t m_nBeginNum = 0;
    int32_t m_nPageCount = 0;
    std::vector<PersonCountInfo> m_records;  // answer
    int32_t m_nRecordCount = 0;
};

class StopQueryPersonCountMsg : public IntelligentBaseMsg {
public:
    StopQueryPersonCountMsg() : IntelligentBaseMsg(RWSDK_CMD_STOP_QUERY_PERSON_COUNT) {}
    int32_t m_nQuerySession = 0;
};

class IntelligentManualTrackMsg : public IntelligentBaseMsg {
public:
    IntelligentManualTrackMsg() : IntelligentBaseMsg(RWSDK_CMD_INTELLIGENT_MANUAL_TRACK) {}
    int32_t m_nObject = -1;
    int32_t m_nLeft = 0;
    int32_t m_nTop = 0;
    int32_t m_nRight = 0;
    int32_t m_nBottom = 0;
};

class IntelligentMasterSlaveTrackMsg : public IntelligentBaseMsg {
public:
    IntelligentMasterSlaveTrackMsg() : IntelligentBaseMsg(RWSDK_CMD_INTELLIGENT_MASTER_SLAVE_TRACK) {}
    int32_t m_nObject = -1;
};

class IntelligentFixedPointTrackMsg : public IntelligentBaseMsg {
public:
    IntelligentFixedPointTrackMsg() : IntelligentBaseMsg(RWSDK_CMD_INTELLIGENT_FIXED_POINT_TRACK) {}
    int32_t m_nPointX = 0;
    int32_t m_nPointY = 0;
};

}  // namespace RWSdk
