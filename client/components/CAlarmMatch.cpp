// The analysis of the alarm analysis component: alarm notices matched to the
// schemes in force and turned into linkage records.
#include <algorithm>
#include <ctime>

#include "Src/RWSDKTime.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/BayNotifyMsg.h"
#include "client/components/CAlarmAnalyse.h"
#include "client/components/IAlarmListener.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"

using namespace RWSdk;

namespace GXM {

namespace {

std::string ChannelId(const std::string& dev, int unitType, int unitIndex, int channel)
{
    return dev + "$" + std::to_string(unitType) + "$" + std::to_string(unitIndex) + "$" +
           std::to_string(channel);
}

bool InRange(int v, int from, int to)
{
    return v >= from && v <= to;
}

bool IsTrafficType(int t)
{
    return InRange(t, 321, 325) || InRange(t, 327, 571) || t == 573 || InRange(t, 580, 583);
}

bool UsesInputs(int t)
{
    return t == 2 || InRange(t, 17, 19) || InRange(t, 81, 89);
}

bool Contains(const std::vector<int>& list, int v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The right a user needs on an alarm input for its alarms to be analysed.
const int32_t kAlarmRight = 64;
const int kAlarmInputUnit = 3;

int SecondOfDay(int64_t alarmSeconds)
{
    struct tm local = {};
    if (RWSDKTime::LocalTime(&alarmSeconds, &local) != 0)
        return -1;
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

}  // namespace

bool CAlarmAnalyse::MatchDevices(const AlarmEnable& enable, const std::string& sourceId, int alarmType)
{
    for (const auto& d : enable.devices) {
        const std::string& dev = d.first;
        DeviceInfo info;
        if (m_pDeviceInfo->GetDeviceInfo(dev.c_str(), info) != 0)
            continue;
        ChannelInfo channel;
        auto same = [&](const std::string& id) {
            return m_pDeviceInfo->GetChannelBaseInfo(id.c_str(), channel) == 0 && id == sourceId;
        };
        int type = info.m_nDevType;
        bool dynTypes =
            InRange(alarmType, 17, 25) || InRange(alarmType, 1800, 1905) || InRange(alarmType, 2000, 2400);
        for (int n : d.second.channels) {
            if (type == 701) {
                if (same(ChannelId(dev, 7, 0, n)))
                    return true;
            } else if (InRange(type, 500, 514)) {
                // A checkpoint's lanes are traffic channels, kept apart from the video channels.
                const std::string id = ChannelId(dev, 1, 0, n);
                EncChannelInfo lane;
                if (m_pDeviceInfo->GetBayChannelInfo(id.c_str(), lane) == 0 && id == sourceId)
                    return true;
            } else if (InRange(type, 800, 804) && dynTypes) {
                int units = 0;
                m_pDeviceInfo->GetUnitCount(dev.c_str(), 10, units);
                for (int u = 0; u < units; ++u) {
                    if (m_pDeviceInfo->GetUnitChannelCount(dev.c_str(), 10, u) <= 0)
                        continue;
                    std::string id = ChannelId(dev, 10, u, n);
                    if (m_pDeviceInfo->GetChannelBaseInfo(id.c_str(), channel) != 0)
                        continue;
                    if (id == sourceId)
                        return true;
                    break;
                }
            } else if (same(ChannelId(dev, 1, 0, n))) {
                return true;
            }
        }
        for (int n : d.second.inputs) {
            if (same(ChannelId(dev, 3, 0, n)))
                return true;
        }
    }
    return false;
}

int CAlarmAnalyse::MatchEnable(const AlarmEnable& enable, const std::string& sourceId, int alarmType)
{
    int kind = KindOf(alarmType);
    if (kind == 0 || !enable.types.count(alarmType) || !m_pDeviceInfo)
        return 0;
    std::string id = sourceId;
    if (kind == 1) {
        std::string dev;
        if (m_pDeviceInfo->GetDevIdByChnlId(sourceId, dev) == 0 && !dev.empty())
            id = dev;
    }
    for (const std::string& code : enable.departments) {
        int members = m_pDeviceInfo->GetDepMemberCount(code.c_str(), kind == 1 ? 1 : 2);
        for (int i = 0; i < members; ++i) {
            std::string member;
            if (m_pDeviceInfo->GetDepMemberCode(code.c_str(), i, kind == 1 ? 0 : 1, member) == 0 &&
                member == id)
                return 1;
        }
    }
    if (kind == 1)
        return enable.devices.count(id) ? 1 : 0;
    return MatchDevices(enable, id, alarmType) ? 1 : 0;
}

bool CAlarmAnalyse::SelectScheme(const std::string& sourceId, int alarmType, int64_t alarmTime,
                                 uint64_t& schemeId, int& grade)
{
    schemeId = 0;
    grade = 0;
    bool held = false;
    int second = SecondOfDay(alarmTime);
    for (const auto& s : m_mapScheme) {
        const AlarmMetadata* meta = FirstMetadata(s.first);
        if (!meta)
            continue;
        auto listed = m_mapSchemeInfo.find(meta->schemeName);
        if (listed == m_mapSchemeInfo.end() || listed->second.nStatus == 0)
            continue;
        auto config = m_mapAlarmConfig.find(s.first);
        if (config == m_mapAlarmConfig.end())
            continue;
        int level = config->second->defaultLevel;
        for (const AlarmConfigPeriod& p : config->second->periods) {
            int begin = p.beginHour * 3600 + p.beginMin * 60 + p.beginSec;
            int end = p.endHour * 3600 + p.endMin * 60 + p.endSec;
            if (begin <= second && end >= second) {
                level = p.level;
                break;
            }
        }
        bool matched = false;
        for (const auto& e : s.second->enables) {
            if (MatchEnable(*e, sourceId, alarmType)) {
                matched = true;
                break;
            }
        }
        if (!matched)
            continue;
        if (!held || level < grade) {
            schemeId = s.first;
            grade = level;
            held = true;
        }
    }
    return held && schemeId != 0 && grade != 0;
}

bool CAlarmAnalyse::HasAlarmRight(const std::string& sourceId, int alarmType)
{
    if (!m_pDeviceInfo)
        return false;
    // The right is an alarm input's (every check of it names unit type 3), so
    // it is asked of every analysed source that is an alarm input, whatever
    // the notice and the alarm type. Cameras, lanes and devices have no such
    // right: asking it there would drop all their alarms.
    if (alarmType == 2 || m_pDeviceInfo->GetUnitTypeByChnlId(sourceId) == kAlarmInputUnit)
        return m_pDeviceInfo->IsRight(sourceId.c_str(), kAlarmRight, kAlarmInputUnit);
    return true;
}

bool CAlarmAnalyse::BuildLink(const std::string& sourceId, int alarmType, uint64_t schemeId, int grade,
                              AlarmLinkInfo& link)
{
    if (!m_pDeviceInfo)
        return false;
    auto scheme = m_mapScheme.find(schemeId);
    auto config = m_mapAlarmConfig.find(schemeId);
    if (scheme == m_mapScheme.end() || config == m_mapAlarmConfig.end())
        return false;
    int kind = KindOf(alarmType);
    std::string channelName;
    int channelIndex = 0;
    std::string devId = sourceId;
    if (alarmType == 5 || alarmType == 6 || alarmType == 16) {
        DeviceInfo source;
        if (m_pDeviceInfo->GetDeviceInfo(sourceId.c_str(), source) != 0)
            return false;
    } else {
        ChannelInfo channel;
        bool read = m_pDeviceInfo->GetChannelBaseInfo(sourceId.c_str(), channel) == 0;
        if (!read && !IsTrafficType(alarmType))
            return false;
        EncChannelInfo lane;
        if (!read && m_pDeviceInfo->GetBayChannelInfo(sourceId.c_str(), lane) == 0) {
            channel = lane;
            read = true;
        }
        if (read) {
            channelName = channel.m_strName;
            channelIndex = channel.m_nChannelIndex;
            if (!channel.m_strDevId.empty())
                devId = channel.m_strDevId;
        }
    }
    std::string listed;
    if (m_pDeviceInfo->GetDevIdByChnlId(sourceId, listed) == 0 && !listed.empty())
        devId = listed;
    DeviceInfo owner;
    if (m_pDeviceInfo->GetDeviceInfo(devId.c_str(), owner) != 0)
        return false;
    link.videos.clear();
    link.actions.clear();
    link.third.clear();
    link.sourceId = kind == 1 ? devId : sourceId;
    link.sourceName = kind == 1 ? owner.m_strName : owner.m_strName + "-" + channelName;
    link.alarmType = alarmType;

    bool found = false;
    int rule = 0;
    for (const auto& e : scheme->second->enables) {
        auto dev = e->devices.find(devId);
        if (dev == e->devices.end() || !e->types.count(alarmType))
            continue;
        if (kind != 1) {
            const std::vector<int>& numbers =
                UsesInputs(alarmType) ? dev->second.inputs : dev->second.channels;
            if (!Contains(numbers, channelIndex))
                continue;
        }
        found = true;
        rule = e->ruleID;
        link.enableSoundFile = e->soundFile;
    }
    if (!found)
        return false;
    const AlarmConfigData& c = *config->second;
    auto actions = c.actions.find(rule);
    if (actions != c.actions.end()) {
        for (const AlarmConfigAction& a : actions->second) {
            LinkActionInfo& info = link.actions[a.deviceId];
            info = LinkActionInfo();
            info.deviceName = a.deviceName;
            info.stayTime = a.stayTime;
            info.autoOpen = a.autoOpen == 1;
        }
    }
    auto videos = c.videos.find(rule);
    if (videos != c.videos.end()) {
        for (const AlarmConfigVideo& v : videos->second) {
            LinkVideoInfo& info = link.videos[v.deviceId];
            info = LinkVideoInfo();
            info.prePoint = v.prePoint;
            info.deviceName = v.deviceName;
            info.stayTime = v.stayTime;
        }
    }
    link.alwaysFlash = c.alarmAlwaysFlash;
    link.playSoundLoop = c.playSoundLoop;
    link.loopCount = c.loopCount;
    link.autoShowPic = c.autoShowPic;
    link.grade = grade;
    auto notice = c.notices.find(alarmType);
    if (notice != c.notices.end())
        link.soundFile = notice->second.soundFile;
    return true;
}

void CAlarmAnalyse::OnReport(ADSReportAlarmMsg& msg)
{
    if (!m_bAnalyse || msg.m_nResult != 0 || msg.m_nKind != RWSDK_MSG_KIND_NOTIFY)
        return;
    int type = msg.m_nAlarmType;
    if (InRange(type, 1201, 1299)) {
        AlarmLinkInfoPtr server(new AlarmLinkInfo);
        server->sourceId = msg.m_szChannelId;
        server->message = msg.m_szMessage;
        server->alarmType = type;
        server->alarmTime = msg.m_nAlarmTime;
        server->alarmState = msg.m_nStatus;
        for (IAlarmListener* l : m_listListener)
            l->OnServerAlarmNotify(server.get());
    }
    if (InRange(type, 301, 999)) {
        for (IAlarmListener* l : m_listListener)
            l->OnAlarmIvsNotify(msg.m_szChannelId, type, msg.m_nStatus, msg.m_szChannelName,
                                msg.m_szDeviceName, msg.m_nAlarmTime, msg.m_szMessage, msg.m_strData.data(),
                                static_cast<int>(msg.m_strData.size()), msg.m_strPicture.data(),
                                static_cast<int>(msg.m_strPicture.size()));
    }
    if (type == 8 || InRange(type, 40, 70) || InRange(type, 81, 89)) {
        for (IAlarmListener* l : m_listListener)
            l->OnADSReportAlarm(&msg);
    }
    if (!HasAlarmRight(msg.m_szChannelId, type))
        return;
    uint64_t schemeId = 0;
    int grade = 0;
    if (!SelectScheme(msg.m_szChannelId, type, msg.m_nAlarmTime, schemeId, grade))
        return;
    AlarmLinkInfoPtr link(new AlarmLinkInfo);
    if (!BuildLink(msg.m_szChannelId, type, schemeId, grade, *link))
        return;
    link->alarmId = msg.m_szAlarmId;
    link->message = msg.m_szMessage;
    link->alarmType = type;
    link->alarmTime = msg.m_nAlarmTime;
    link->alarmState = msg.m_nStatus;
    if (const AlarmMetadata* meta = FirstMetadata(schemeId))
        link->schemeName = meta->schemeName;
    for (IAlarmListener* l : m_listListener)
        l->OnAlarmNotify(link.get());
}

void CAlarmAnalyse::OnPeccancy(ADSPeccancyAlarmMsg& msg)
{
    if (!m_bAnalyse || msg.m_nResult != 0 || msg.m_nKind != RWSDK_MSG_KIND_NOTIFY || !m_pDeviceInfo)
        return;
    for (IAlarmListener* l : m_listListener)
        l->OnADSPeccancyAlarm(&msg);
    std::string source = ChannelId(msg.m_szId, 1, 0, 0);
    ChannelInfo channel;
    if (m_pDeviceInfo->GetChannelBaseInfo(source.c_str(), channel) != 0)
        source.clear();
    if (!HasAlarmRight(source, msg.m_nAlarmType))
        return;
    uint64_t schemeId = 0;
    int grade = 0;
    if (!SelectScheme(source, msg.m_nAlarmType, msg.m_nAlarmTime, schemeId, grade))
        return;
    AlarmLinkInfoPtr link(new AlarmLinkInfo);
    if (!BuildLink(source, msg.m_nAlarmType, schemeId, grade, *link))
        return;
    link->alarmId = msg.m_szAlarmId;
    link->message = msg.m_szMessage;
    link->alarmType = msg.m_nAlarmType;
    link->alarmTime = msg.m_nAlarmTime;
    link->alarmState = 1;
    for (IAlarmListener* l : m_listListener)
        l->OnAlarmNotify(link.get());
}

void CAlarmAnalyse::OnPictureAlarm(PicRwAlarmMsg& msg)
{
    if (!m_bAnalyse || msg.m_nResult != 0 || msg.m_nKind != RWSDK_MSG_KIND_NOTIFY)
        return;
    const PicViolationInfo& pic = msg.m_info;
    uint64_t schemeId = 0;
    int grade = 0;
    int64_t time = static_cast<int32_t>(pic.nAlarmTime);
    if (!HasAlarmRight(pic.szChannelId, pic.nAlarmType))
        return;
    if (!SelectScheme(pic.szChannelId, pic.nAlarmType, time, schemeId, grade))
        return;
    AlarmLinkInfoPtr link(new AlarmLinkInfo);
    if (!BuildLink(pic.szChannelId, pic.nAlarmType, schemeId, grade, *link))
        return;
    link->alarmType = pic.nAlarmType;
    link->alarmTime = time;
    link->alarmState = 1;
    link->picTexts[0] = std::string(pic.szMessage, strnlen(pic.szMessage, sizeof(pic.szMessage)));
    const int values[5] = {pic.nPicPort, pic.nPicPortY, pic.nCarNumColor, pic.nCarColor, pic.nLogo};
    std::copy(values, values + 5, link->picValues);
    link->picTexts[1] = std::string(pic.szPtsIp, strnlen(pic.szPtsIp, sizeof(pic.szPtsIp)));
    link->picTexts[2] = std::string(pic.szPtsIpY, strnlen(pic.szPtsIpY, sizeof(pic.szPtsIpY)));
    for (int i = 0; i < 6; ++i)
        link->picPaths[i] =
            std::string(pic.szImgPath[i], strnlen(pic.szImgPath[i], sizeof(pic.szImgPath[i])));
    for (IAlarmListener* l : m_listListener)
        l->OnAlarmNotify(link.get());
}

int CAlarmAnalyse::GetLinkVideoChannels(const char* sourceId, int alarmType, int64_t,
                                        std::vector<std::string>& out)
{
    if (!sourceId)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    for (const auto& s : m_mapScheme) {
        const AlarmMetadata* meta = FirstMetadata(s.first);
        if (!meta || !m_mapSchemeInfo.count(meta->schemeName) || !m_mapAlarmConfig.count(s.first))
            continue;
        bool matched = false;
        int rule = 0;
        for (const auto& e : s.second->enables) {
            if (MatchEnable(*e, sourceId, alarmType)) {
                matched = true;
                rule = e->ruleID;
                break;
            }
        }
        if (!matched || s.second->links.empty() || s.second->links.front()->todos.empty())
            continue;
        const std::string& linkedAction = s.second->links.front()->todos.front();
        AlarmConfigData fresh;
        if (fresh.Read(linkedAction.c_str(), linkedAction.size()) != AlarmConfigData::OK)
            continue;
        auto videos = fresh.videos.find(rule);
        if (videos == fresh.videos.end())
            continue;
        for (const AlarmConfigVideo& v : videos->second)
            out.push_back(v.deviceId);
    }
    return 0;
}

}  // namespace GXM
