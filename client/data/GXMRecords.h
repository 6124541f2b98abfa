#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DeviceInfo.h"

namespace GXM {

// The kind of a device tree item; 5 to 34 are devices, 35 to 56 channels.
enum node_type_e : int32_t {
    NODE_ORG_ROOT = 1,
    NODE_FAVORITE_ROOT = 2,
    NODE_DEPARTMENT = 3,
    NODE_DIRECTORY = 4,
    NODE_DEVICE_FIRST = 5,
    NODE_DEVICE_LAST = 34,
    NODE_ALARM_IN = 35,
    NODE_ALARM_OUT = 36,
    NODE_DECODER = 37,
    NODE_BAY = 38,
    NODE_TVWALL_IN = 39,
    NODE_TVWALL_OUT = 40,
    NODE_ALARM_IN_601 = 41,
    NODE_DOOR = 42,
    NODE_VOICE = 43,
    NODE_CAMERA_0 = 44,
    NODE_CAMERA_1 = 45,
    NODE_CAMERA_2 = 46,
    NODE_DYN_1881 = 47,
    NODE_DYN_1882 = 48,
    NODE_DYN_1884 = 49,
    NODE_DYN_OTHER = 50,
    NODE_ROAD_GATE = 51,
    NODE_DYN_1703 = 52,
    NODE_DYN_1704 = 53,
    NODE_DYN_1705 = 54,
    NODE_DYN_1706 = 55,
    NODE_DYN_2202 = 56,
    NODE_CHANNEL_FIRST = 35,
    NODE_CHANNEL_LAST = 56,
};

inline bool IsDeviceNode(int32_t kind)
{
    return kind >= NODE_DEVICE_FIRST && kind <= NODE_DEVICE_LAST;
}

inline bool IsChannelNode(int32_t kind)
{
    return kind >= NODE_CHANNEL_FIRST && kind <= NODE_CHANNEL_LAST;
}

// The node kind of a device-type code, or 0 for a type that is never put in a tree.
int32_t DeviceNodeKind(int32_t devTypeCode);
// The node kind of a camera by its camera type (0 and 3 share one kind).
int32_t CameraNodeKind(int32_t cameraType);
// The node kind of a dynamic-environment channel by its channel type.
int32_t DynNodeKind(int32_t channelType);

// A device as the client components hand it on.
struct DeviceInfo {
    DeviceInfo() = default;
    explicit DeviceInfo(const DGP::DeviceInfo& from);
    DeviceInfo(const DeviceInfo&) = default;
    DeviceInfo& operator=(const DeviceInfo&) = default;
    ~DeviceInfo();  // wipes the password

    std::string m_strId;
    std::string m_strName;
    std::string m_strManufacturer;
    std::string m_strModel;
    std::string m_strUser;
    std::string m_strPassword;  // never logged
    std::string m_strAddress;
    int32_t m_nDevType = 0;
    int32_t m_nPort = 0;
    std::string m_strLoginType;
    std::string m_strRegId;
    int32_t m_nProxyPort = 0;
    int32_t m_nUnitNum = 0;
    int32_t m_nStatus = 0;
    std::string m_strDeviceCN;
    int64_t m_nRights = 0;
    std::string m_strDeviceIp;
    int32_t m_nDevicePort = 0;
    std::string m_strReserved;
    std::string m_strDevMaintainer;
    std::string m_strDevMaintainerPh;
    std::string m_strDeviceLocation;
    std::string m_strDeviceLocPliceStation;
    std::string m_strDesc;
    std::string m_strBaudRate;
    std::string m_strComCode;
};

// A channel as the client components hand it on.
struct ChannelInfo {
    ChannelInfo() = default;
    explicit ChannelInfo(const DGP::ChannelInfo& from);

    std::string m_strId;
    std::string m_strName;
    std::string m_strDesc;
    std::string m_strDevId;
    std::string m_strExt;
    uint64_t m_nRights = 0;
    int32_t m_nChannelIndex = 0;
    int32_t m_nUnitIndex = 0;
    int32_t m_nChannelType = 0;
    int32_t m_nStatus = 0;
    std::map<std::string, int32_t> m_sortInfo;
};

// A camera; checkpoint cameras also carry their links, direction and record location.
struct EncChannelInfo : ChannelInfo {
    EncChannelInfo() = default;
    explicit EncChannelInfo(const DGP::EncChannelInfo& from);

    int32_t m_nCameraType = 0;
    std::string m_strCtrlId;
    std::string m_strLatitude;
    std::string m_strLongitude;
    std::string m_strCameraFunctions;
    std::string m_strMulticastIp;
    int32_t m_nMulticastPort = 0;
    std::string m_strChannelRemoteType;
    std::string m_strLinkChl[4];
    std::string m_strDirect;
    std::string m_strRecordLocation;
};

// The client records of the other channel kinds, each a ChannelInfo with
// the fields of its kind.
struct DecChannelInfo : ChannelInfo {
    static constexpr int kUnitType = 2;
    int32_t m_nMaxSplitScreen = 0;
};

struct AlarmInChannelInfo : ChannelInfo {
    static constexpr int kUnitType = 3;
    int32_t m_nAlarmType = 0;
    int32_t m_nAlarmLevel = 0;
};

struct AlarmOutChannelInfo : ChannelInfo {
    static constexpr int kUnitType = 4;
    int32_t m_nAlarmType = 0;
};

struct TvWallInChannelInfo : ChannelInfo {
    static constexpr int kUnitType = 5;
    std::string m_strChannelRemoteType;
};

struct TvWallOutChannelInfo : ChannelInfo {
    static constexpr int kUnitType = 6;
};

struct DoorCtrlChannelInfo : ChannelInfo {
    static constexpr int kUnitType = 7;
    std::string m_strDoorType;
};

struct VoiceChannelInfo : ChannelInfo {
    static constexpr int kUnitType = 8;
    std::string m_strVoiceChannelCn;
};

struct DynChannelInfo : ChannelInfo {
    static constexpr int kUnitType = 10;
    std::string m_strCode;
    std::string m_strMapId;
    std::string m_strLatitude;
    std::string m_strLongitude;
};

// What the client knows of a dynamic-environment channel before it reports:
// its sensor code (the channel's "code") and its place on a map.
struct DynSensorInfo {
    int m_nSensorCode = 0;
    std::string m_strMapId;
    std::string m_strLatitude;
    std::string m_strLongitude;
};

struct RoadGateChannelInfo : ChannelInfo {
    static constexpr int kUnitType = 14;
    std::string m_strSluiceType;
};

// A client department.
struct DepInfo {
    std::string m_strCoding;
    std::string m_strName;
    int32_t m_nChargeBooth = 0;
};

// Conversions of the parser's records into the client's. Only cameras (and
// checkpoint cameras) carry the sort-info map.
void ToClient(const DGP::DecChannelInfo& from, DecChannelInfo& to);
void ToClient(const DGP::AlarmInChannelInfo& from, AlarmInChannelInfo& to);
void ToClient(const DGP::AlarmOutChannelInfo& from, AlarmOutChannelInfo& to);
void ToClient(const DGP::TvWallInChannelInfo& from, TvWallInChannelInfo& to);
void ToClient(const DGP::TvWallOutChannelInfo& from, TvWallOutChannelInfo& to);
void ToClient(const DGP::DoorCtrlChannelInfo& from, DoorCtrlChannelInfo& to);
void ToClient(const DGP::VoiceChannelInfo& from, VoiceChannelInfo& to);
void ToClient(const DGP::DynChannelInfo& from, DynChannelInfo& to);
void ToClient(const DGP::RoadGateChannelInfo& from, RoadGateChannelInfo& to);
void ToClient(const DGP::EncChannelInfo& from, EncChannelInfo& to);

// The facts of the current log-in.
struct ClientInfo {
    int32_t m_nUserId;
    char m_szUserName[64];
    char m_szPassword[64];  // handed only to callers that need it; never logged
    char m_szRole[16];
    char m_szServerIp[46];
    char m_szLocalIp[46];
    char m_szPlatformVersion[64];
    int32_t m_nUserLevel;
    uint8_t m_bHideRecord;
    int32_t m_nWebPort;
    int32_t m_time[6];
};

// Zeroes every field and sets the web port to 80; called before every request.
void InitClientInfo(ClientInfo& info);

}  // namespace GXM
