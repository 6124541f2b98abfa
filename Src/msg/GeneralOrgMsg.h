#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Organisation payloads of the General range beside the tree itself.

class GetGroupByTypeMsg : public RWSDKCBMessage {
public:
    GetGroupByTypeMsg() : RWSDKCBMessage(RWSDK_CMD_GET_GROUP_BY_TYPE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szOrgCode[256] = {};
    int32_t m_nType = 0;
    int32_t m_nSubType = 1;
    // Answer: one information record each, as the CMS module reads them.
    int32_t m_nCount = 0;
    std::vector<std::string> m_records;
    std::string m_strBuffer1;
    std::string m_strBuffer2;
};

class DirSearchMsg : public RWSDKCBMessage {
public:
    DirSearchMsg() : RWSDKCBMessage(RWSDK_CMD_DIR_SEARCH, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szDirCode[256] = {};
};

class UserOrgInfoMsg : public RWSDKCBMessage {
public:
    UserOrgInfoMsg() : RWSDKCBMessage(RWSDK_CMD_USER_ORG_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strData;  // answer
    int32_t m_nLength = 0;  // text length + 1
};

// CMS notices.

class ParkingLotChangeMsg : public RWSDKCBMessage {
public:
    ParkingLotChangeMsg() : RWSDKCBMessage(RWSDK_CMD_PARKING_LOT_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nValue = 0;
    char m_szText[4096] = {};
};

class KVATGroupChangedMsg : public RWSDKCBMessage {
public:
    KVATGroupChangedMsg() : RWSDKCBMessage(RWSDK_CMD_KVAT_GROUP_CHANGED, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nValue1 = 0;
    char m_szText[4096] = {};
    int32_t m_nValue2 = 0;
    std::string m_strBuffer[3];
};

}  // namespace RWSdk
