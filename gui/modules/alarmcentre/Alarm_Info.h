#pragma once

#include <QMetaType>

#include <memory>
#include <string>
#include <vector>

#include "gui/common/AlarmStateTexts.h"
#include "gui/common/QNoDstDateTime.h"

namespace GXM {

class AlarmLinkInfo;
class IDeviceInfoComponent;

// The alarm as the pages show it. Built whole on the delivering thread and
// handed to the GUI thread as a shared pointer; only the GUI thread changes it.
// The alarm centre's own: the alarm-host and door lists keep their rows in the
// common AlarmListRecord (texts as QString, times in seconds), and the shared
// detail dialog takes either through AlarmDetailInfo. One record for all of
// them would move this one into the common layer and rewrite those lists; the
// fields the pages read and their meaning are the same in both.
struct Alarm_Info {
    int64_t m_nSN = -1;
    int m_nDealState = Alarm_DealWith_UnProcessed;
    int m_nAlarmType = 0;
    // On the program's time scale: the daylight-saving hour is out unless the switch keeps it.
    QNoDstDateTime m_alarmTime = QNoDstDateTime::currentDateTime();
    int m_nAlarmStatus = 1;
    std::string m_strDevId;
    std::string m_strDevName;
    std::string m_strChnId;
    std::string m_strChnName;
    int m_nAlarmLevel = 1;
    std::string m_strDealText;
    std::vector<std::string> m_vecLinkRes;
    std::string m_strAlarmId;
    std::string m_strAlarmDesc;
    std::string m_strSchemeName;
    // Vehicle (checkpoint) alarms only: shown by the wanted-vehicle dialog when the flag is set.
    bool m_bShowBayPic = false;
    int m_nCarColor = 0;
    int m_nPlateColor = 0;
    int m_nWay = 0;
    int m_nPicPort1 = 0;
    int m_nPicPort2 = 0;
    std::string m_strPicServer1;
    std::string m_strPicServer2;
    std::string m_strPlateNo;
    std::string m_strPicPath[6];
    // Read by the e-map locate request of the alarm-host and door lists; the centre leaves them empty.
    std::string m_strSourceId;
    std::string m_strMapInfo;
    std::vector<std::string> m_vecMapInfo;
};

using AlarmInfoPtr = std::shared_ptr<Alarm_Info>;

// The record of a matched alarm, its level as the scheme gave it (the table
// takes only 1 to 5); texts are cut to kMaxText bytes so an oversized push
// cannot blow up a row. Device and channel are the caller's to fill.
Alarm_Info MakeAlarmInfo(const AlarmLinkInfo& link);
constexpr size_t kMaxText = 4096;

// Alarm types whose source is a device, not one of its channels.
bool IsDeviceSourcedAlarm(int nAlarmType);
// The alarm's device and channel from the device data, its source being the
// device or the channel as its type says; false when either is unknown.
bool ResolveAlarmSource(Alarm_Info& info, IDeviceInfoComponent& deviceInfo);

// "Please select one alarm", as the centre words it for each of its pages.
QString PleaseSelectOneAlarm();

// The type's name for the table; an unknown type reads as its number.
QString AlarmTypeName(int nAlarmType);

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::AlarmInfoPtr)
