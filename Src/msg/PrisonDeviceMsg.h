#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Burners, encode plans, record formats, voice prompts, DVD writers and
// combined screens of interrogation recorders, routed by the server manager
// to the DMS module of the device.
class PrisonBaseMsg : public RWSDKCBMessage {
public:
    char m_szServerId[32] = {};  // written by the server manager
    char m_szDeviceId[64] = {};

protected:
    explicit PrisonBaseMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
};

struct BurnerInfo {
    int32_t nDriverType = 0;
    int32_t nBusType = 0;
    int32_t nTotalSpace = 0;
    int32_t nRemainSpace = 0;
    char szDriverName[256] = {};
    char szDeviceId[32] = {};
};

class GetDevBurnerInfoMsg : public PrisonBaseMsg {
public:
    GetDevBurnerInfoMsg() : PrisonBaseMsg(RWSDK_CMD_GET_DEV_BURNER_INFO) {}
    std::vector<BurnerInfo> m_burners;  // answer
};

// The disc header (1996 bytes) and its labels (640 bytes), copied whole.
struct BurnerHeaderRecord {
    char szDeviceId[32];
    char szText1[64];
    char szText2[64];
    int32_t nNumber;
    char szText3[6][256];
    char szText4[32];
    char szText5[256];
    uint8_t nBytes[3];
    int32_t nValue;
};
static_assert(sizeof(BurnerHeaderRecord) == 1996, "burner header record size");

struct BurnerLabelRecord {
    char szLabel[20][32];
};
static_assert(sizeof(BurnerLabelRecord) == 640, "burner label record size");

class SetDevBurnerHeaderMsg : public PrisonBaseMsg {
public:
    SetDevBurnerHeaderMsg() : PrisonBaseMsg(RWSDK_CMD_SET_DEV_BURNER_HEADER) {}
    BurnerHeaderRecord m_header = {};
    BurnerLabelRecord m_labels = {};
};

class ControlDevBurnerMsg : public PrisonBaseMsg {
public:
    ControlDevBurnerMsg() : PrisonBaseMsg(RWSDK_CMD_CONTROL_DEV_BURNER) {}
    int32_t m_nControlType = 0;
    int32_t m_nChannelMask = 0;
    int32_t m_nBurnerMask = 0;
    int32_t m_nEmMode = -1;
    int32_t m_nEmPack = -1;
};

class GetDevBurnerCDStateMsg : public PrisonBaseMsg {
public:
    GetDevBurnerCDStateMsg() : PrisonBaseMsg(RWSDK_CMD_GET_DEV_BURNER_CD_STATE) {}
    int32_t m_nBurnerId = -1;
    // Answer, in the order of the answer's elements from "_burnerId" to "_emPack".
    int32_t m_nState[13] = {};
};

struct EncodePlanRecord {
    char szDeviceId[32] = {};
    int32_t nChannel = 0;
    int32_t nExpectTime = 0;
    int32_t nCapacity = 0;
    std::string strEncodeType;
    int32_t nBitRate = 0;
};

class GetEncodePlanMsg : public PrisonBaseMsg {
public:
    GetEncodePlanMsg() : PrisonBaseMsg(RWSDK_CMD_GET_ENCODE_PLAN) {}
    EncodePlanRecord m_plan;
    std::vector<std::string> m_answerList;
    std::string m_strAnswer;
    int32_t m_nAnswer = 0;
};

class SetEncodePlanMsg : public PrisonBaseMsg {
public:
    SetEncodePlanMsg() : PrisonBaseMsg(RWSDK_CMD_SET_ENCODE_PLAN) {}
    EncodePlanRecord m_plan;
};

class SetBurnRecordFormatMsg : public PrisonBaseMsg {
public:
    SetBurnRecordFormatMsg() : PrisonBaseMsg(RWSDK_CMD_SET_BURN_RECORD_FORMAT) {}
    char m_szFormat[32] = {};
};

// The device's "CU_SET_BurnRecordStatus".
class GetBurnStatusNotifyMsg : public PrisonBaseMsg {
public:
    GetBurnStatusNotifyMsg() : PrisonBaseMsg(RWSDK_CMD_GET_BURN_STATUS_NOTIFY)
    {
        m_nKind = RWSDK_MSG_KIND_NOTIFY;
    }
    char m_szBurnDeviceId[32] = {};
    char m_szBurnerName[256] = {};
    char m_szStatus[256] = {};
    int32_t m_nTotalSpace = 0;
    int32_t m_nRemainSpace = 0;
    int32_t m_nReserved = -1;
};

class VoiceImpelMsg : public PrisonBaseMsg {
public:
    VoiceImpelMsg() : PrisonBaseMsg(RWSDK_CMD_VOICE_IMPEL) {}
    int32_t m_nOperation = 0;
};

class DVDControlMsg : public PrisonBaseMsg {
public:
    DVDControlMsg() : PrisonBaseMsg(RWSDK_CMD_DVD_CONTROL) {}
    int32_t m_nChannel = 0;
    int32_t m_nOperation = 0;
};

// What SetCombinedScreen is asked with.
struct CombinedScreenRecord {
    std::string strDeviceId;
    int32_t nChannel = 0;
    int32_t nCombineMode = 0;
    std::vector<int32_t> details;
};

class CombinedScreenMsg : public PrisonBaseMsg {
public:
    int32_t m_nCombineMode = 0;      // "compmode"
    int32_t m_nChannel = 0;          // "chId"
    std::vector<int32_t> m_details;  // "compdetail"

protected:
    explicit CombinedScreenMsg(int typeId) : PrisonBaseMsg(typeId) {}
};

class SetCombinedScreenMsg : public CombinedScreenMsg {
public:
    SetCombinedScreenMsg() : CombinedScreenMsg(RWSDK_CMD_SET_COMBINED_SCREEN) {}
};

class GetCombinedScreenMsg : public CombinedScreenMsg {
public:
    GetCombinedScreenMsg() : CombinedScreenMsg(RWSDK_CMD_GET_COMBINED_SCREEN) {}
};

// The central server's option message "ManageBroadcast".
class ManageBroadcastNotifyMsg : public PrisonBaseMsg {
public:
    ManageBroadcastNotifyMsg() : PrisonBaseMsg(RWSDK_CMD_MANAGE_BROADCAST_NOTIFY) {}
    std::string m_strCaseCode;
    std::string m_strCaseNum;
    std::string m_strJudge;
    int32_t m_nStatus = 0;
};

}  // namespace RWSdk
