#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Doors, road gates, alarm hosts, power grids, access records and linked
// resources of the Pec facade, and the notices of its range.

class SetDoorCmdMsg : public RWSDKCBMessage {
public:
    SetDoorCmdMsg() : SetDoorCmdMsg(RWSDK_CMD_SET_DOOR_CMD) {}
    char m_szChannelId[64] = {};
    int32_t m_nCommand = 0;
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = 0;

protected:
    explicit SetDoorCmdMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class SetRoadGateCmdMsg : public SetDoorCmdMsg {
public:
    SetRoadGateCmdMsg() : SetDoorCmdMsg(RWSDK_CMD_SET_ROAD_GATE_CMD) {}
};

class SetAHostMsg : public RWSDKCBMessage {
public:
    enum { TARGET_ALARM_IN = 2, TARGET_ALARM_OUT = 3 };
    SetAHostMsg() : RWSDKCBMessage(RWSDK_CMD_SET_AHOST, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szTargetId[64] = {};
    int32_t m_nTargetKind = 1;  // other kinds: the id is sent as given
    int32_t m_nCommand = 0;
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = 0;
};

struct AlarmHostAbility {
    char szHostId[64] = {};
    int32_t nState = 1;
    bool bFlag = true;
    int32_t nValue = 0;
};

class QueryAHostAbilityMsg : public RWSDKCBMessage {
public:
    QueryAHostAbilityMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_AHOST_ABILITY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szHostId[64] = {};
    AlarmHostAbility m_ability;  // answer
};

// One defence area (76 bytes).
struct DefenceAreaInfo {
    char szChannelId[64];
    int32_t nValue;
    int32_t nSpecial;  // the item's second number when it is 83
    bool bFlag1;
    bool bFlag2;
};
static_assert(sizeof(DefenceAreaInfo) == 76, "defence area record size");

class QueryDefInfoMsg : public RWSDKCBMessage {
public:
    QueryDefInfoMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_DEF_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szHostId[64] = {};
    int32_t m_nCallerValue = 0;            // not sent
    std::vector<DefenceAreaInfo> m_areas;  // answer
    int32_t m_nCount = 0;
};

// One door's state (68 bytes).
struct DoorStateInfo {
    char szChannelId[64];
    int32_t nState;
};
static_assert(sizeof(DoorStateInfo) == 68, "door state record size");

class QueryDoorInfoMsg : public RWSDKCBMessage {
public:
    QueryDoorInfoMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_DOOR_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szDeviceId[64] = {};
    std::vector<DoorStateInfo> m_doors;  // answer
    int32_t m_nCount = 0;
};

class PowerGridControlMsg : public RWSDKCBMessage {
public:
    PowerGridControlMsg() : RWSDKCBMessage(RWSDK_CMD_POWER_GRID_CONTROL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szDeviceId[64] = {};
    int32_t m_nCommand = 0;
};

// One door access (5016 bytes), saved through the CMS.
struct DoorAccessInfo {
    char szDoorId[64];
    char szDoorName[256];
    char szOrgCode[64];
    char szOrgName[64];
    char szCardId[64];  // sent up to 31 characters
    char szSwipeName[64];
    int64_t nTime;
    char szUserName[64];
    int32_t nOpen;
    int64_t nOperation;
    char szUrl[4][1024];  // each sent up to 255 characters
    char szRemark[256];
};
static_assert(sizeof(DoorAccessInfo) == 5016, "door access record size");

class SaveDoorInfoMsg : public RWSDKCBMessage {
public:
    SaveDoorInfoMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_DOOR_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    DoorAccessInfo m_info = {};
};

// One road-gate passage (832 bytes).
struct RoadGateAccessInfo {
    char szGateId[64];
    char szGateName[256];
    int64_t nTime;
    char szUserName[64];
    int32_t nOpen;
    int64_t nOperation;
    char szRemark[256];
    int32_t nReserved;  // not sent
    char szPbnId[64];   // sent up to 31 characters
    char szCarNum[32];
    char szCarColor[32];
    char szState[32];
};
static_assert(sizeof(RoadGateAccessInfo) == 832, "road gate record size");

class SaveRoadGateInfoMsg : public RWSDKCBMessage {
public:
    SaveRoadGateInfoMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_ROAD_GATE_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    RoadGateAccessInfo m_info = {};
};

// The holder of a card (1540 bytes).
struct CardHolderInfo {
    char szName[64];
    int32_t nGender;
    char szDepartment[64];
    char szMobile[64];
    char szPhone[64];
    char szRemark[256];
    char szPicUrl[1024];
};
static_assert(sizeof(CardHolderInfo) == 1540, "card holder record size");

class QueryCardInfoMsg : public RWSDKCBMessage {
public:
    QueryCardInfoMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_CARD_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCardId[64] = {};
    CardHolderInfo m_holder = {};  // answer
};

// An access picture moved by the FTP module (rwsdk_ftp_op_e).
class SavePicUrlMsg : public RWSDKCBMessage {
public:
    SavePicUrlMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_PIC_URL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nOperation = 2;
    char m_szRemoteName[1024] = {};
    char m_szLocalPath[1024] = {};
};

class GetLinkResourceMsg : public RWSDKCBMessage {
public:
    GetLinkResourceMsg() : RWSDKCBMessage(RWSDK_CMD_GET_LINK_RESOURCE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strText;  // answer
    int32_t m_nLength = 0;
};

class GetLinkChangeResourceMsg : public RWSDKCBMessage {
public:
    GetLinkChangeResourceMsg()
        : RWSDKCBMessage(RWSDK_CMD_GET_LINK_CHANGE_RESOURCE, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    bool m_bHasText = false;  // the request carries a text (the Part's non-null pointer)
    std::string m_strText;    // the request; replaced by the answer
    int32_t m_nLength = 0;
};

class QueryCarInfoMsg : public RWSDKCBMessage {
public:
    QueryCarInfoMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_CAR_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCarId[64] = {};
    int32_t m_nAnswer = 0;
};

// Notices.

class PowerGridReportMsg : public RWSDKCBMessage {
public:
    PowerGridReportMsg() : RWSDKCBMessage(RWSDK_CMD_POWER_GRID_REPORT, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szDeviceId[64] = {};
    int32_t m_nSubType = 5;
    char m_szMessage[64] = {};
};

class PecDevStatusNotifyMsg : public RWSDKCBMessage {
public:
    PecDevStatusNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_PEC_DEV_STATUS_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szDeviceId[64] = {};
    int32_t m_nStatus = 0;  // 1 online, 2 offline; power-grid reports: sub type × 256
};

class AHostReportMsg : public RWSDKCBMessage {
public:
    AHostReportMsg() : RWSDKCBMessage(RWSDK_CMD_AHOST_REPORT, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szChannelId[64] = {};
    int32_t m_nKind = 1;
    int32_t m_nKind2 = 0;
    int32_t m_nValue = 0;
    int64_t m_nTime = 0;
};

class DCtrlReportMsg : public RWSDKCBMessage {
public:
    DCtrlReportMsg() : RWSDKCBMessage(RWSDK_CMD_DCTRL_REPORT, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szChannelId[64] = {};
    int32_t m_nOpen = 2;
    int64_t m_nTime = 0;
};

class LinkResNotifyMsg : public RWSDKCBMessage {
public:
    LinkResNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_LINK_RES_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nChange = 1;  // 1 added, 2 changed, 3 removed
    char m_szText[3072] = {};
};

// Registered, never raised.
class SCSDataReportMsg : public RWSDKCBMessage {
public:
    SCSDataReportMsg() : RWSDKCBMessage(RWSDK_CMD_SCS_DATA_REPORT, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    void* m_pValue = nullptr;
    char m_szText[64] = {};
    std::vector<std::array<uint8_t, 136>> m_records;
};

}  // namespace RWSdk
