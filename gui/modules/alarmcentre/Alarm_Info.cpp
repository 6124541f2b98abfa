#include "gui/modules/alarmcentre/Alarm_Info.h"

#include <QCoreApplication>

#include "gui/common/QCommon.h"

#include "client/components/AlarmLinkInfo.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"

namespace GXM {

namespace {
std::string Cut(const std::string& text)
{
    return text.size() <= kMaxText ? text : text.substr(0, kMaxText);
}
}  // namespace

Alarm_Info MakeAlarmInfo(const AlarmLinkInfo& link)
{
    Alarm_Info info;
    info.m_nAlarmType = link.alarmType;
    if (link.alarmTime > 0)
        info.m_alarmTime = QNoDstDateTime::fromTime_t(static_cast<uint32_t>(link.alarmTime));
    info.m_nAlarmStatus = link.alarmState == 2 ? 2 : 1;
    // The source until the device data says which channel it is (a server event's stays).
    info.m_strChnId = Cut(link.sourceId);
    info.m_nAlarmLevel = link.grade;
    for (const auto& video : link.videos)
        info.m_vecLinkRes.push_back(video.first);
    info.m_strAlarmId = Cut(link.alarmId);
    info.m_strAlarmDesc = Cut(link.message);
    info.m_strSchemeName = Cut(link.schemeName);
    // The analysis hands a vehicle alarm's numbers as ports, plate colour,
    // vehicle colour and way, and its texts as plate and the two servers.
    info.m_bShowBayPic = link.autoShowPic;
    info.m_nPicPort1 = link.picValues[0];
    info.m_nPicPort2 = link.picValues[1];
    info.m_nPlateColor = link.picValues[2];
    info.m_nCarColor = link.picValues[3];
    info.m_nWay = link.picValues[4];
    info.m_strPlateNo = Cut(link.picTexts[0]);
    info.m_strPicServer1 = Cut(link.picTexts[1]);
    info.m_strPicServer2 = Cut(link.picTexts[2]);
    for (int i = 0; i < 6; ++i)
        info.m_strPicPath[i] = Cut(link.picPaths[i]);
    return info;
}

bool IsDeviceSourcedAlarm(int nAlarmType)
{
    return (nAlarmType >= 5 && nAlarmType <= 12) || nAlarmType == 16 ||
           (nAlarmType >= 200 && nAlarmType <= 216);
}

bool ResolveAlarmSource(Alarm_Info& info, IDeviceInfoComponent& deviceInfo)
{
    const std::string strSource = info.m_strChnId;
    DeviceInfo device;
    if (IsDeviceSourcedAlarm(info.m_nAlarmType)) {
        // A device's alarm stands on its first camera, which its handling and picture name.
        EncChannelInfo first;
        if (deviceInfo.GetChannelInfoByUnit(strSource.c_str(), 1, 0, 0, first) != 0)
            return false;
        info.m_strDevId = strSource;
        info.m_strChnId = first.m_strId;
    } else {
        if (deviceInfo.GetDeviceInfoByChnlId(strSource.c_str(), device) != 0)
            return false;
        info.m_strDevId = device.m_strId;
    }
    // A failed read leaves the record as it was: the channel's device, or none.
    deviceInfo.GetDeviceInfo(info.m_strDevId.c_str(), device);
    info.m_strDevName = Cut(device.m_strName);
    constexpr int kCheckpointDevice = 501;
    if (device.m_nDevType == kCheckpointDevice) {
        EncChannelInfo lane;
        if (deviceInfo.GetBayChannelInfo(info.m_strChnId.c_str(), lane) == 0)
            info.m_strChnName = Cut(lane.m_strName);
    } else {
        ChannelInfo channel;
        if (deviceInfo.GetChannelBaseInfo(info.m_strChnId.c_str(), channel) == 0)
            info.m_strChnName = Cut(channel.m_strName);
    }
    return true;
}

QString PleaseSelectOneAlarm()
{
    return QCoreApplication::translate("GXM::QAlarmManageCtrl", "Please select one alarm");
}

QString AlarmTypeName(int nAlarmType)
{
    return QCommon::CovertAlarmNameByType(nAlarmType);
}

}  // namespace GXM
