/*
 * Carries the parameters and answers of the TV wall commands as public fields; the constructors
 * only hand a command id, and mostly a message kind, to the base class. Request fields and the
 * fields marked as answer sit in the same object, so one message serves both halves of an
 * exchange. Lists are held as a vector with a separate count beside it, texts as fixed arrays or
 * strings. Nothing here checks that a count agrees with its data or that a text fits, so the code
 * that fills a message has to keep both rules.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralJsonTransportMsg.h"

namespace RWSdk {

// TV walls, their tasks (schemes), decoders, locks and layouts.

struct TvWallItem {
    int32_t nId = 0;  // "dbid"
    // Holds at most 255 bytes and the NUL. The braces zero the whole array, so a name that was not
    // filled reads as an empty string.
    char szName[256] = {};
    char szOrgCode[64] = {};
    int32_t nStat = 0;
    int32_t nRight = 0;
    int32_t nVersion = 0;
};

// The name and description arrays have the same sizes as those of ModifySchemeBaseInfoMsg, so a
// listed scheme can be edited and copied back without being cut. Change the sizes in both places
// together.
struct TvWallSchemeItem {
    int32_t nId = 0;
    char szName[64] = {};
    char szDesc[256] = {};
};

struct TvWallRunInfoItem {
    int32_t nWallId = 0;
    char szProjName[256] = {};
    char szTaskId[256] = {};
};

// Unlike the other items, these fields have no defaults: a local declared without braces holds
// indeterminate values until each field is set. The area is stored as four edges, where
// MapToTvWallMsg stores left, top, width and height, so values can't be copied straight from one
// to the other.
struct PIPScreenItem {
    int32_t screenID;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    int32_t bigChn;
    int32_t smallChn;
    int32_t pip;
};

// An element of the scheme configuration, which is never sent.
struct TvWallSchemeCfgItem {
    char szName[64] = {};
    std::string strBlock1;
    int32_t nBlock1Length = 0;
    std::string strBlock2;
    int32_t nBlock2Length = 0;
    int32_t nValue = 0;
};

class GetTvWallListMsg : public RWSDKCBMessage {
public:
    GetTvWallListMsg() : RWSDKCBMessage(RWSDK_CMD_GET_TVWALL_LIST, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    // Separate from m_walls.size(): code that fills or trims the vector has to set both.
    int32_t m_nCount = 0;  // answer
    std::vector<TvWallItem> m_walls;
};

class GetTvWallInfoMsg : public RWSDKCBMessage {
public:
    GetTvWallInfoMsg() : RWSDKCBMessage(RWSDK_CMD_GET_TVWALL_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nWallId = 0;
    int32_t m_nSpare = 0;         // not sent
    std::string m_strConfig;      // answer
    // A body of 10 bytes gives 11 here and an empty body gives 1, so 0 means that no length has
    // been stored yet.
    int32_t m_nConfigLength = 0;  // body length + 1
};

class MapToTvWallMsg : public RWSDKCBMessage {
public:
    MapToTvWallMsg() : RWSDKCBMessage(RWSDK_CMD_MAP_TO_TVWALL, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    int32_t m_nControlType = 0;
    char m_szMatrixId[32] = {};
    int32_t m_nTvIndex = 0;
    int32_t m_nSubTvIndex = 0;
    int32_t m_nTvType = 0;
    int32_t m_nSplitNum = 0;
    bool m_bHasTask = false;
    std::string m_strTask;
    int32_t m_nTaskLength = 0;
    float m_fLeft = 0.0f;  // the window relative to its screen
    float m_fTop = 0.0f;
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
    int32_t m_nTvWallDBId = 0;
    int32_t m_nTvWallVersion = 0;
    int32_t m_nScreenId = 0;
};

// Built and dropped: no module handles it.
class DecoderConfigMsg : public RWSDKCBMessage {
public:
    DecoderConfigMsg() : RWSDKCBMessage(RWSDK_CMD_DECODER_CONFIG, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    std::string m_strData;
    int32_t m_nLength = 0;
};

class TvWallSchemeConfigMsg : public RWSDKCBMessage {
public:
    TvWallSchemeConfigMsg() : RWSDKCBMessage(RWSDK_CMD_TVWALL_SCHEME_CONFIG, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szWallId[32] = {};
    int32_t m_nCount = 0;
    std::vector<TvWallSchemeCfgItem> m_items;
};

class TvWallGetRunTaskMsg : public RWSDKCBMessage {
public:
    TvWallGetRunTaskMsg() : RWSDKCBMessage(RWSDK_CMD_TVWALL_GET_RUN_TASK, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    // The wall id is text here, at most 31 bytes and the NUL, while GetTvWallInfoMsg and the
    // scheme list messages hold it as a number.
    char m_szWallId[32] = {};
    std::string m_strText;
    int32_t m_nValue = 0;
};

class TvWallPowerControlMsg : public RWSDKCBMessage {
public:
    TvWallPowerControlMsg() : RWSDKCBMessage(RWSDK_CMD_TVWALL_POWER_CONTROL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szMatrixId[32] = {};
    // Starts at -1, as does the TV index, so 0 can be told from a value that was not set.
    // MapToTvWallMsg starts its fields of the same names at 0, so a test for unset values does not
    // carry over.
    int32_t m_nTvWallDBId = -1;
    int32_t m_nTvIndex = -1;
    bool m_bOn = false;
};

// Signal adjustment (609) and its query (610); the registry passes the type id.
class TvWallSignalAdjustMsg : public RWSDKCBMessage {
public:
    // There is no default constructor: the id passed here is what tells an adjustment from a
    // query, as both use the same fields.
    explicit TvWallSignalAdjustMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szWallId[32] = {};
    int32_t m_nRect[4] = {};
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    std::string m_strBlock;
};

class TvWallNotifyMsg : public RWSDKCBMessage {
public:
    enum { WALL_ADDED = 0, WALL_CHANGED = 1, WALL_DELETED = 2, RIGHT_CHANGED = 3, TEXT_NOTICE = 4 };
    TvWallNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_TVWALL_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    // The default 0 equals WALL_ADDED, so a message whose operation was not set reads as an added
    // wall. Set it before the message is delivered.
    int32_t m_nOperation = 0;
    TvWallItem m_wall;
    char m_szText[1024] = {};
};

class GetTvWallSchemeListMsg : public RWSDKCBMessage {
public:
    GetTvWallSchemeListMsg() : RWSDKCBMessage(RWSDK_CMD_GET_TVWALL_SCHEME_LIST, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nWallId = 0;
    std::vector<TvWallSchemeItem> m_schemes;  // answer
    int32_t m_nCount = 0;
};

class GetTvWallSchemeInfoMsg : public RWSDKCBMessage {
public:
    GetTvWallSchemeInfoMsg() : RWSDKCBMessage(RWSDK_CMD_GET_TVWALL_SCHEME_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nWallId = 0;
    int32_t m_nTaskId = 0;
    char m_szDeviceCode[64] = {};
    int32_t m_nType = 0;
    std::string m_strTask;      // answer
    int32_t m_nTaskLength = 0;  // data length + 1
};

class DelTvWallTaskMsg : public RWSDKCBMessage {
public:
    DelTvWallTaskMsg() : RWSDKCBMessage(RWSDK_CMD_DEL_TVWALL_TASK, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nWallId = 0;
    int32_t m_nTaskId = 0;
    char m_szFileName[256] = {};
};

class ModifySchemeBaseInfoMsg : public RWSDKCBMessage {
public:
    ModifySchemeBaseInfoMsg()
        : RWSDKCBMessage(RWSDK_CMD_MODIFY_SCHEME_BASE_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nWallId = 0;
    int32_t m_nTaskId = 0;
    char m_szName[64] = {};
    char m_szDesc[256] = {};
};

class TvWallLayoutCfgMsg : public RWSDKCBMessage {
public:
    TvWallLayoutCfgMsg() : RWSDKCBMessage(RWSDK_CMD_TVWALL_LAYOUT_CFG, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nWallId = 0;
};

class TvWallSNVDPlayPortMsg : public RWSDKCBMessage {
public:
    TvWallSNVDPlayPortMsg() : RWSDKCBMessage(RWSDK_CMD_TVWALL_SNVD_PLAY_PORT, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    char m_szDeviceId[32] = {};
    int32_t m_nPort = -1;
    float m_fSpeed = 0.0f;
};

class PIPMapToTvWallMsg : public RWSDKCBMessage {
public:
    enum { SCREENS = 4 };
    PIPMapToTvWallMsg() : RWSDKCBMessage(RWSDK_CMD_PIP_MAP_TO_TVWALL, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    char m_szMatrixId[32] = {};
    // The array has four entries whatever number is in use, and no count goes with it. The braces
    // zero them all, which PIPScreenItem does not do by itself.
    PIPScreenItem m_screens[SCREENS] = {};
};

class TvWallLockMsg : public RWSDKCBMessage {
public:
    TvWallLockMsg() : RWSDKCBMessage(RWSDK_CMD_TVWALL_LOCK, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    // The numbers of this message start at -1, so a wall id or lock value of 0 counts as one that
    // was set.
    int32_t m_nWallId = -1;
    int32_t m_nClientId = -1;
    char m_szClientName[64] = {};
    int32_t m_nClientLevel = -1;
    int32_t m_nLock = -1;
    int32_t m_nRetainTime = -1;
};

class NotifyLockTvwallMsg : public RWSDKCBMessage {
public:
    // Goes out with the NOTIFY kind, whereas TvWallNotifyMsg and TvWallRunInfoNotify use RESPONSE.
    // Code that sorts messages by kind can't rely on the class names.
    NotifyLockTvwallMsg() : RWSDKCBMessage(RWSDK_CMD_NOTIFY_LOCK_TVWALL, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nWallId = -1;
    int32_t m_nLockStatus = -1;
    int32_t m_nClientId = -1;
    char m_szClientName[64] = {};
};

class TvWallProjRunInfoMsg : public RWSDKCBMessage {
public:
    TvWallProjRunInfoMsg() : RWSDKCBMessage(RWSDK_CMD_TVWALL_PROJ_RUN_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nWallId = 0;
    std::vector<TvWallRunInfoItem> m_runInfo;  // answer
    int32_t m_nCount = 0;
};

class TvWallRunInfoNotify : public RWSDKCBMessage {
public:
    TvWallRunInfoNotify() : RWSDKCBMessage(RWSDK_CMD_TVWALL_RUN_INFO_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    // The message has no wall id of its own; each entry names its wall in nWallId, so one notice
    // can cover several walls.
    std::vector<TvWallRunInfoItem> m_runInfo;
    int32_t m_nCount = 0;
};

class TvWallScreenAddFrameMsg : public RWSDKCBMessage {
public:
    TvWallScreenAddFrameMsg()
        : RWSDKCBMessage(RWSDK_CMD_TVWALL_SCREEN_ADD_FRAME, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    char m_szMatrixId[32] = {};
    int32_t m_nTvWallDBId = 0;
    int32_t m_nScreenId = 0;
    int32_t m_nSubTvIndex = 0;
    int32_t m_nTvIndex = 0;
    int32_t m_nTvType = 0;
    bool m_bFrame = false;
};

// "matrix.getCurrentTask"; the answer's JSON comes back in the answer field.
class TvWallCurrentTaskMsg : public GeneralJsonTransportMsg {
public:
    // The transport type is assigned in the body because a constructor's initializer list can't
    // name an inherited member. The assignment runs after the base constructor and so replaces
    // whatever value that left.
    TvWallCurrentTaskMsg() : GeneralJsonTransportMsg(RWSDK_CMD_TVWALL_CURRENT_TASK) { m_nTransportType = 0; }
};

}  // namespace RWSdk
