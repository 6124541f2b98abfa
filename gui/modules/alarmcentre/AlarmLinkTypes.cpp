/*
 * Turns an alarm with its scheme links into the linkage window's source record, and answers name
 * and right questions about linked channels. Both channel questions ask the plain camera data
 * first and the lane record second, and both answer false for a missing component or an empty id.
 */
#include "gui/modules/alarmcentre/AlarmLinkTypes.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QNoDstDateTime.h"

namespace GXM {

AlarmSourceRecord MakeSourceRecord(const AlarmLinkInfo& alarm)
{
    AlarmSourceRecord r;
    r.strSourceId = alarm.sourceId;
    r.strSourceName = alarm.sourceName;
    r.nAlarmType = alarm.alarmType;
    r.nAlarmTime = alarm.alarmTime;
    // Only what the scheme sets is copied; the window index stays -1 and the video state 0 until a
    // window takes the video.
    for (const auto& v : alarm.videos) {
        AlarmLinkVideo_t& info = r.mapLinkVideo[v.first];
        info.nPrePoint = v.second.prePoint;
        info.strName = v.second.deviceName;
        info.nStayTime = v.second.stayTime;
    }
    for (const auto& a : alarm.actions) {
        AlarmOutLinkInfo& info = r.mapAlarmOut[a.first];
        info.strName = a.second.deviceName;
        info.nDuration = a.second.stayTime;
        info.bOpenOnAlarm = a.second.autoOpen;
    }
    return r;
}

int64_t SystemLinkClock()
{
    return static_cast<int64_t>(QNoDstDateTime::currentDateTime().toTime_t());
}

namespace {
// The view right of a camera, and the unit its id names.
constexpr int kLinkViewRight = 1;
constexpr int kLinkVideoUnit = 1;

bool LaneOf(IDeviceInfoComponent* pDeviceInfo, const std::string& strChannelId, EncChannelInfo& lane)
{
    return pDeviceInfo->GetBayChannelInfo(strChannelId.c_str(), lane) == 0;
}
}  // namespace

bool LinkedChannelName(IDeviceInfoComponent* pDeviceInfo, const std::string& strChannelId,
                       std::string& strName)
{
    if (!pDeviceInfo || strChannelId.empty())
        return false;
    // The name is written only when a record is found, so on false the caller's text is unchanged.
    ChannelInfo channel;
    if (pDeviceInfo->GetChannelBaseInfo(strChannelId.c_str(), channel) == 0) {
        strName = channel.m_strName;
        return true;
    }
    EncChannelInfo lane;
    if (!LaneOf(pDeviceInfo, strChannelId, lane))
        return false;
    strName = lane.m_strName;
    return true;
}

bool MayViewLinkedChannel(IDeviceInfoComponent* pDeviceInfo, const std::string& strChannelId)
{
    if (!pDeviceInfo || strChannelId.empty())
        return false;
    if (pDeviceInfo->IsRight(strChannelId.c_str(), kLinkViewRight, kLinkVideoUnit))
        return true;
    EncChannelInfo lane;
    // The lane carries its rights as bits: rights 5 & 1 gives 1 and allows viewing, rights 4 & 1
    // gives 0 and refuses it.
    return LaneOf(pDeviceInfo, strChannelId, lane) && (lane.m_nRights & uint64_t(kLinkViewRight)) != 0;
}

}  // namespace GXM
