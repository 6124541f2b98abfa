#include "gui/modules/alarmcentre/Alarm_Info.h"

#include "gui/common/QCommon.h"

#include "client/components/AlarmLinkInfo.h"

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
        info.m_alarmTime = QDateTime::fromSecsSinceEpoch(link.alarmTime);
    info.m_nAlarmStatus = link.alarmState == 2 ? 2 : 1;
    info.m_strChnId = Cut(link.sourceId);
    info.m_strChnName = Cut(link.sourceName.empty() ? link.sourceId : link.sourceName);
    // A channel id reads "device$unit$..": its device is the first field.
    const size_t cut = link.sourceId.find('$');
    info.m_strDevId = Cut(cut == std::string::npos ? link.sourceId : link.sourceId.substr(0, cut));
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

QString AlarmTypeName(int nAlarmType)
{
    return QCommon::CovertAlarmNameByType(nAlarmType);
}

}  // namespace GXM
