#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace DGP {

// Unit types: the third "$" field from the right of a channel id.
enum {
    UNIT_ENC = 1,
    UNIT_DEC = 2,
    UNIT_ALARM_IN = 3,
    UNIT_ALARM_OUT = 4,
    UNIT_TVWALL_IN = 5,
    UNIT_TVWALL_OUT = 6,
    UNIT_DOOR_CTRL = 7,
    UNIT_VOICE = 8,
    UNIT_DYN = 10,
    UNIT_ROAD_GATE = 14,
    UNIT_LED = 15,
};

// The record class, for callers that must tell a checkpoint or remote camera
// from a plain one (all three answer unit type 1).
enum class ChannelKind {
    Enc,
    Bay,
    RemoteEnc,
    Dec,
    AlarmIn,
    AlarmOut,
    TvWallIn,
    TvWallOut,
    DoorCtrl,
    Voice,
    Dyn,
    RoadGate
};

// One channel as the group parser hands it out: always a copy.
class ChannelInfo {
public:
    virtual ~ChannelInfo() = default;
    virtual int GetUnitType() const = 0;
    virtual ChannelKind GetKind() const = 0;
    virtual std::unique_ptr<ChannelInfo> Clone() const = 0;

    std::string m_strChannelId;
    std::string m_strName;
    std::string m_strDesc;
    std::string m_strDevCode;
    uint64_t m_nRight = 0;  // the user's right bits on the channel
    int32_t m_nChannelIndex = 0;
    int32_t m_nUnitIndex = 0;
    int32_t m_nChannelType = 0;
    int32_t m_nStatus = 0;
    std::string m_strSN;
    std::string m_strExt;  // the decoded cmsXmlExt bytes
    std::map<std::string, int32_t> m_sortInfo;
};

#define DGP_CHANNEL_RECORD(Class, Unit, Kind)           \
    int GetUnitType() const override                    \
    {                                                   \
        return Unit;                                    \
    }                                                   \
    ChannelKind GetKind() const override                \
    {                                                   \
        return ChannelKind::Kind;                       \
    }                                                   \
    std::unique_ptr<ChannelInfo> Clone() const override \
    {                                                   \
        return std::make_unique<Class>(*this);          \
    }

class EncChannelInfo : public ChannelInfo {
public:
    EncChannelInfo() { m_nChannelType = 1; }
    DGP_CHANNEL_RECORD(EncChannelInfo, UNIT_ENC, Enc)

    int32_t m_nCameraType = 0;
    std::string m_strCtrlId;
    std::string m_strLatitude;
    std::string m_strLongitude;
    std::string m_strViewDomain;
    std::string m_strCameraFunctions;
    std::string m_strMulticastIp;
    int32_t m_nMulticastPort = 0;
    std::string m_strNvrChnlIp;
    std::string m_strChannelRemoteType = "0";
    std::string m_strSubMulticastIp;
    int32_t m_nSubMulticastPort = 0;
};

class BayChannelInfo : public EncChannelInfo {
public:
    BayChannelInfo() { m_nChannelType = 2; }
    DGP_CHANNEL_RECORD(BayChannelInfo, UNIT_ENC, Bay)

    std::string m_strLinkChl[4];
    std::string m_strDirect;
    std::string m_strRecordLocation;
};

class RemoteEncChannelInfo : public EncChannelInfo {
public:
    RemoteEncChannelInfo() { m_nChannelType = 4; }
    ~RemoteEncChannelInfo() override;
    RemoteEncChannelInfo(const RemoteEncChannelInfo&) = default;
    RemoteEncChannelInfo& operator=(const RemoteEncChannelInfo&) = default;
    DGP_CHANNEL_RECORD(RemoteEncChannelInfo, UNIT_ENC, RemoteEnc)

    std::string m_strRemoteName;
    std::string m_strRemoteIp;
    int32_t m_nRemotePort = 0;
    int32_t m_nRemoteChnlNum = 0;
    std::string m_strRemoteUser;
    std::string m_strRemotePassword;  // never logged
    int32_t m_nRemoteProtocol = 0;
    int32_t m_nRemoteDefinition = 0;
    int32_t m_nRemoteVideoChnl = 0;
    int32_t m_nRemoteAudioChnl = 0;
};

class DecChannelInfo : public ChannelInfo {
public:
    DGP_CHANNEL_RECORD(DecChannelInfo, UNIT_DEC, Dec)
    int32_t m_nMaxSplitScreen = 0;
};

class AlarmInChannelInfo : public ChannelInfo {
public:
    DGP_CHANNEL_RECORD(AlarmInChannelInfo, UNIT_ALARM_IN, AlarmIn)
    int32_t m_nAlarmType = 0;
    int32_t m_nAlarmLevel = 0;
};

class AlarmOutChannelInfo : public ChannelInfo {
public:
    DGP_CHANNEL_RECORD(AlarmOutChannelInfo, UNIT_ALARM_OUT, AlarmOut)
    int32_t m_nAlarmType = 0;
};

class TvWallInChannelInfo : public ChannelInfo {
public:
    DGP_CHANNEL_RECORD(TvWallInChannelInfo, UNIT_TVWALL_IN, TvWallIn)
    std::string m_strCtrlId;
    int32_t m_nCameraType = 0;
    std::string m_strChannelRemoteType = "0";
};

class TvWallOutChannelInfo : public ChannelInfo {
public:
    DGP_CHANNEL_RECORD(TvWallOutChannelInfo, UNIT_TVWALL_OUT, TvWallOut)
};

class DoorCtrlChannelInfo : public ChannelInfo {
public:
    DGP_CHANNEL_RECORD(DoorCtrlChannelInfo, UNIT_DOOR_CTRL, DoorCtrl)
    std::string m_strDoorType;
};

class VoiceChannelInfo : public ChannelInfo {
public:
    DGP_CHANNEL_RECORD(VoiceChannelInfo, UNIT_VOICE, Voice)
    std::string m_strVoiceChannelCn;
};

class RoadGateChannelInfo : public ChannelInfo {
public:
    DGP_CHANNEL_RECORD(RoadGateChannelInfo, UNIT_ROAD_GATE, RoadGate)
    std::string m_strSluiceType;
};

class DynChannelInfo : public ChannelInfo {
public:
    DGP_CHANNEL_RECORD(DynChannelInfo, UNIT_DYN, Dyn)
    std::string m_strCode;
    std::string m_strMapId;
    std::string m_strLatitude;
    std::string m_strLongitude;
};

#undef DGP_CHANNEL_RECORD

// An empty record of the class a unit type's channels use; an encoder
// record for unit type 1 and for types without a class of their own.
inline std::unique_ptr<ChannelInfo> NewChannelRecord(int unitType)
{
    switch (unitType) {
        case UNIT_DEC:
            return std::make_unique<DecChannelInfo>();
        case UNIT_ALARM_IN:
            return std::make_unique<AlarmInChannelInfo>();
        case UNIT_ALARM_OUT:
            return std::make_unique<AlarmOutChannelInfo>();
        case UNIT_TVWALL_IN:
            return std::make_unique<TvWallInChannelInfo>();
        case UNIT_TVWALL_OUT:
            return std::make_unique<TvWallOutChannelInfo>();
        case UNIT_DOOR_CTRL:
            return std::make_unique<DoorCtrlChannelInfo>();
        case UNIT_VOICE:
            return std::make_unique<VoiceChannelInfo>();
        case UNIT_ROAD_GATE:
            return std::make_unique<RoadGateChannelInfo>();
        case UNIT_DYN:
            return std::make_unique<DynChannelInfo>();
        default:
            return std::make_unique<EncChannelInfo>();
    }
}

}  // namespace DGP
