/*
 * Translates the group parser's device and channel records into the client's own, and maps device,
 * camera and sensor type codes to tree node kinds. The constructors do the field copying; the
 * ToClient overloads build on them, most through Base, which fills the shared channel part before
 * the overload adds the fields of its kind. The functions keep no state between calls.
 */
#include "client/data/GXMRecords.h"

#include <cstring>

#include "wbl/str/DStr.h"

namespace GXM {

// Searches the table in order and returns the kind of the matching code; 0 lies outside the device
// range, so IsDeviceNode rejects it.
int32_t DeviceNodeKind(int32_t code)
{
    struct Row {
        int32_t code;
        int32_t kind;
    };
    // Kinds stay within NODE_DEVICE_FIRST to NODE_DEVICE_LAST, which IsDeviceNode relies on. Codes
    // may share a kind: 405 and 407 both give 26, so a kind can't be turned back into one code.
    static const Row rows[] = {
        {1, 5},    {5, 6},    {2, 7},    {3, 8},     {4, 9},    {7, 10},   {6, 11},   {101, 12}, {201, 13},
        {202, 14}, {301, 15}, {302, 16}, {501, 17},  {502, 18}, {503, 19}, {504, 20}, {601, 21}, {701, 22},
        {901, 23}, {902, 24}, {801, 25}, {405, 26},  {407, 26}, {403, 27}, {401, 28}, {402, 29}, {408, 29},
        {406, 30}, {409, 30}, {404, 31}, {1201, 32}, {802, 33}, {803, 34},
    };
    for (const Row& r : rows) {
        if (r.code == code)
            return r.kind;
    }
    return 0;
}

// Unlike DeviceNodeKind this has no "unknown" answer: a value other than 1 or 2, even a negative
// one, is shown as NODE_CAMERA_0.
int32_t CameraNodeKind(int32_t cameraType)
{
    switch (cameraType) {
        case 1:
            return NODE_CAMERA_1;
        case 2:
            return NODE_CAMERA_2;
        default:
            return NODE_CAMERA_0;
    }
}

// Unlisted channel types fall back to NODE_DYN_OTHER, so the result passes IsChannelNode whatever
// the input.
int32_t DynNodeKind(int32_t channelType)
{
    switch (channelType) {
        case 1881:
            return NODE_DYN_1881;
        case 1882:
            return NODE_DYN_1882;
        case 1884:
            return NODE_DYN_1884;
        case 1703:
            return NODE_DYN_1703;
        case 1704:
            return NODE_DYN_1704;
        case 1705:
            return NODE_DYN_1705;
        case 1706:
            return NODE_DYN_1706;
        case 2202:
            return NODE_DYN_2202;
        default:
            return NODE_DYN_OTHER;
    }
}

// m_strAddress comes from the parser's m_strIp, while m_strDeviceIp is copied separately; the two
// must not be swapped. m_strReserved has no source here and stays empty.
DeviceInfo::DeviceInfo(const DGP::DeviceInfo& f)
    : m_strId(f.m_strId),
      m_strName(f.m_strName),
      m_strManufacturer(f.m_strManufacturer),
      m_strModel(f.m_strModel),
      m_strUser(f.m_strUser),
      m_strPassword(f.m_strPassword),
      m_strAddress(f.m_strIp),
      m_nDevType(f.m_nDevType),
      m_nPort(f.m_nPort),
      m_strLoginType(f.m_strLoginType),
      m_strRegId(f.m_strRegId),
      m_nProxyPort(f.m_nProxyPort),
      m_nUnitNum(f.m_nUnitNum),
      m_nStatus(f.m_nStatus),
      m_strDeviceCN(f.m_strDeviceCN),
      m_nRights(f.m_nRights),
      m_strDeviceIp(f.m_strDeviceIp),
      m_nDevicePort(f.m_nDevicePort),
      m_strDevMaintainer(f.m_strDevMaintainer),
      m_strDevMaintainerPh(f.m_strDevMaintainerPh),
      m_strDeviceLocation(f.m_strDeviceLocation),
      m_strDeviceLocPliceStation(f.m_strDeviceLocPliceStation),
      m_strDesc(f.m_strDesc),
      m_strBaudRate(f.m_strBaudRate),
      m_strComCode(f.m_strComCode)
{
}

DeviceInfo::~DeviceInfo()
{
    // Clears only this object's buffer. Each copy of a DeviceInfo holds its own password text and
    // clears it in its own destructor.
    wbl::DStr::wipe(m_strPassword.data(), m_strPassword.size());
}

// Copies the sort-info map too; Base removes it again for the kinds that must not carry it.
ChannelInfo::ChannelInfo(const DGP::ChannelInfo& f)
    : m_strId(f.m_strChannelId),
      m_strName(f.m_strName),
      m_strDesc(f.m_strDesc),
      m_strDevId(f.m_strDevCode),
      m_strExt(f.m_strExt),
      m_nRights(f.m_nRight),
      m_nChannelIndex(f.m_nChannelIndex),
      m_nUnitIndex(f.m_nUnitIndex),
      m_nChannelType(f.m_nChannelType),
      m_nStatus(f.m_nStatus),
      m_sortInfo(f.m_sortInfo)
{
}

EncChannelInfo::EncChannelInfo(const DGP::EncChannelInfo& f)
    : ChannelInfo(f),
      m_nCameraType(f.m_nCameraType),
      m_strCtrlId(f.m_strCtrlId),
      m_strLatitude(f.m_strLatitude),
      m_strLongitude(f.m_strLongitude),
      m_strCameraFunctions(f.m_strCameraFunctions),
      m_strMulticastIp(f.m_strMulticastIp),
      m_nMulticastPort(f.m_nMulticastPort),
      m_strChannelRemoteType(f.m_strChannelRemoteType)
{
    // A checkpoint camera arrives as a reference to its base type, so its run-time type decides.
    // For an ordinary camera the cast gives null and the link, direction and record location
    // fields stay empty.
    if (auto* bay = dynamic_cast<const DGP::BayChannelInfo*>(&f)) {
        for (int i = 0; i < 4; ++i)
            m_strLinkChl[i] = bay->m_strLinkChl[i];
        m_strDirect = bay->m_strDirect;
        m_strRecordLocation = bay->m_strRecordLocation;
    }
}

namespace {

// The base part without the sort-info map.
void Base(const DGP::ChannelInfo& f, ChannelInfo& t)
{
    // Assigning through the ChannelInfo reference replaces only the shared part of t. Fields of
    // the derived record keep their old values, so each overload must set its own afterwards.
    t = ChannelInfo(f);
    t.m_sortInfo.clear();
}

}  // namespace

void ToClient(const DGP::DecChannelInfo& f, DecChannelInfo& t)
{
    Base(f, t);
    t.m_nMaxSplitScreen = f.m_nMaxSplitScreen;
}

void ToClient(const DGP::AlarmInChannelInfo& f, AlarmInChannelInfo& t)
{
    Base(f, t);
    t.m_nAlarmType = f.m_nAlarmType;
    t.m_nAlarmLevel = f.m_nAlarmLevel;
}

void ToClient(const DGP::AlarmOutChannelInfo& f, AlarmOutChannelInfo& t)
{
    Base(f, t);
    t.m_nAlarmType = f.m_nAlarmType;
}

void ToClient(const DGP::TvWallInChannelInfo& f, TvWallInChannelInfo& t)
{
    Base(f, t);
    t.m_strChannelRemoteType = f.m_strChannelRemoteType;
}

void ToClient(const DGP::TvWallOutChannelInfo& f, TvWallOutChannelInfo& t)
{
    // This kind adds no fields to ChannelInfo, so the shared part is the whole conversion.
    Base(f, t);
}

void ToClient(const DGP::DoorCtrlChannelInfo& f, DoorCtrlChannelInfo& t)
{
    Base(f, t);
    t.m_strDoorType = f.m_strDoorType;
}

void ToClient(const DGP::VoiceChannelInfo& f, VoiceChannelInfo& t)
{
    Base(f, t);
    t.m_strVoiceChannelCn = f.m_strVoiceChannelCn;
}

void ToClient(const DGP::DynChannelInfo& f, DynChannelInfo& t)
{
    Base(f, t);
    t.m_strCode = f.m_strCode;
    t.m_strMapId = f.m_strMapId;
    t.m_strLatitude = f.m_strLatitude;
    t.m_strLongitude = f.m_strLongitude;
}

void ToClient(const DGP::RoadGateChannelInfo& f, RoadGateChannelInfo& t)
{
    Base(f, t);
    t.m_strSluiceType = f.m_strSluiceType;
}

void ToClient(const DGP::EncChannelInfo& f, EncChannelInfo& t)
{
    // Replaces the whole record, including the checkpoint fields, so nothing of an earlier camera
    // remains in a reused target; the sort-info map is kept.
    t = EncChannelInfo(f);
}

void InitClientInfo(ClientInfo& info)
{
    // Valid only while ClientInfo holds plain numbers and char arrays; a std::string member would
    // be corrupted by it. Zeroing also makes each text field an empty string.
    memset(&info, 0, sizeof info);
    info.m_nWebPort = 80;
}

}  // namespace GXM
