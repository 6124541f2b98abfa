// The status rules for the power-and-environment and alarm servers' notices
// and for the linked resources.
#include "client/data/DeviceInfo/CDeviceStatus.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* kDeviceStatusAlarmsModule = "DeviceInfo";

bool IsTrackedAlarm(int type)
{
    return type == 53 || (type >= 60 && type <= 70) || (type >= 81 && type <= 89);
}

}  // namespace

bool CDeviceStatus::HasActiveAlarms(const std::string& channelId) const
{
    auto it = m_activeAlarms.find(channelId);
    return it != m_activeAlarms.end() && !it->second.empty();
}

void CDeviceStatus::OnPecDeviceStatus(const StatusNotice& n)
{
    WBL_LOG(kDeviceStatusAlarmsModule, wbl::DPrintLog::LEVEL_DEBUG,
            "OnWsdkDeviceStatusNotify, deviceid=%s,status=%d", n.m_strId.c_str(), n.m_nStatus);
    if (n.m_nStatus == 1) {
        if (m_onDeviceOnlined)
            m_onDeviceOnlined(n.m_strId);
        Notify(n.m_strId, 1, n.m_nStatus);
        return;
    }
    m_cache.RemovePendingOnline(n.m_strId);
    // Whole device codes only, as for the other offline notice.
    std::string prefix = n.m_strId + "$";
    for (auto it = m_activeAlarms.lower_bound(prefix);
         it != m_activeAlarms.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = m_activeAlarms.erase(it);
    m_cache.EraseDeviceChannels(n.m_strId);
    m_cache.EraseFirstDeviceStateWithPrefix(prefix);
    Notify(n.m_strId, 1, n.m_nStatus);
}

void CDeviceStatus::OnDoorReport(const StatusNotice& n)
{
    int bits = n.m_nDoorState == 0 ? 0x04 : n.m_nDoorState == 1 ? 0x02 : 0;
    bool alarms = HasActiveAlarms(n.m_strId);
    m_cache.WithChannel(n.m_strId, [&](ChannelActivity& r, bool existed) {
        if (!existed) {
            r.m_nState = bits;
            return bits != 0;
        }
        if (bits)
            r.m_nState = bits;
        if (alarms)
            r.m_nState |= 0x10;
        return true;
    });
    Notify(n.m_strId, 2, 0);
}

void CDeviceStatus::OnAlarmHostReport(const StatusNotice& n)
{
    if (n.m_nScope == 1) {
        int deviceValue = n.m_nMode == 1 ? 8 : n.m_nMode == 2 ? 16 : 0;
        int zoneValue = n.m_nMode == 1 ? 0x02 : n.m_nMode == 2 ? 0x04 : 0;
        m_cache.SetDeviceState(n.m_strId, deviceValue);
        if (m_pParser) {
            int count = m_pParser->GetUnitChannelCount(n.m_strId.c_str(), DGP::UNIT_ALARM_IN, 0);
            for (int p = 0; p < count; ++p) {
                DGP::AlarmInChannelInfo zone;
                if (m_pParser->GetChannelInfoByOrder(n.m_strId.c_str(), DGP::UNIT_ALARM_IN, 0, p, zone) != 0)
                    continue;
                bool alarms = HasActiveAlarms(zone.m_strChannelId);
                m_cache.WithChannel(zone.m_strChannelId, [&](ChannelActivity& r, bool existed) {
                    if (!existed) {
                        r.m_nState = zoneValue;
                        return true;
                    }
                    if (r.m_nState != 0x08)
                        r.m_nState = zoneValue;
                    if (alarms)
                        r.m_nState |= 0x10;
                    return true;
                });
            }
        }
        Notify(n.m_strId, 1, deviceValue);
        return;
    }
    if (n.m_nScope != 2 || n.m_strId.find('$') == std::string::npos)
        return;
    // The device's arming decides a zone that leaves its bypass.
    int armed = -1;
    std::string dev;
    int state = 0;
    if (m_pParser && m_pParser->GetDevIdByChnlId(n.m_strId.c_str(), dev) == 0 &&
        m_cache.GetDeviceState(dev, state))
        armed = state;
    bool alarms = HasActiveAlarms(n.m_strId);
    int value = 0;
    m_cache.WithChannel(n.m_strId, [&](ChannelActivity& r, bool existed) {
        if (!existed) {
            if (n.m_nReportType == 1)
                r.m_nState = 0x02;
            else if (n.m_nReportType == 2)
                r.m_nState = n.m_nMode == 1 ? 0x08 : n.m_nMode == 2 ? 0x04 : 0;
            else
                return false;
            value = r.m_nState;
            return true;
        }
        if (n.m_nReportType == 1)
            r.m_nState = 0x02;
        else if (n.m_nReportType == 2 && n.m_nMode == 1)
            r.m_nState = 0x08;
        else if (n.m_nReportType == 2 && n.m_nMode == 2 && armed >= 0)
            r.m_nState = armed == 8 ? 0x02 : 0x04;
        if (alarms)
            r.m_nState |= 0x10;
        value = r.m_nState;
        return true;
    });
    Notify(n.m_strId, 2, value);
}

void CDeviceStatus::OnZoneAnswer(const StatusNotice& n)
{
    if (n.m_nResult != 0) {
        WBL_LOG(kDeviceStatusAlarmsModule, wbl::DPrintLog::LEVEL_ERROR,
                "QueryAhostDefence failed, deviceid=%s,ret=%d", n.m_strId.c_str(), n.m_nResult);
        return;
    }
    WBL_LOG(kDeviceStatusAlarmsModule, wbl::DPrintLog::LEVEL_DEBUG,
            "RWSDK_CMD_PEC_QUERY_AHOST_DEFENCE, deviceid=%s,status=%d", n.m_strId.c_str(), 0);
    if (!m_pParser)
        return;
    for (const StatusNotice::Zone& zone : n.m_zones) {
        int deviceValue = zone.m_bArmed ? 8 : 16;
        int bits = zone.m_bBypass ? 0x08 : zone.m_bArmed ? 0x02 : 0x04;
        if (zone.m_nAlarmType1 != 0 || zone.m_nAlarmType2 != 0) {
            std::set<int>& active = m_activeAlarms[zone.m_strId];
            for (int type : {zone.m_nAlarmType1, zone.m_nAlarmType2}) {
                if (type != 0)
                    active.insert(type);
            }
            bits |= 0x10;
        }
        m_cache.WithChannel(zone.m_strId, [&](ChannelActivity& r, bool) {
            r.m_nState = bits;
            return true;
        });
        m_cache.SetDeviceState(n.m_strId, deviceValue);
        for (IDeviceInfoListener* l : Listeners()) {
            l->OnStatusChange(n.m_strId, 1, deviceValue);
            l->OnStatusChange(zone.m_strId, 2, bits);
        }
        WBL_LOG(kDeviceStatusAlarmsModule, wbl::DPrintLog::LEVEL_DEBUG,
                "RWSDK_CMD_PEC_QUERY_AHOST_DEFENCE CHNNELSTATUSCHANGE, chnlId=%s,status=%d",
                zone.m_strId.c_str(), bits);
    }
}

void CDeviceStatus::OnDoorAnswer(const StatusNotice& n)
{
    if (n.m_nResult != 0) {
        WBL_LOG(kDeviceStatusAlarmsModule, wbl::DPrintLog::LEVEL_ERROR,
                "QueryDoorInfo failed, deviceid=%s,ret=%d", n.m_strId.c_str(), n.m_nResult);
        return;
    }
    WBL_LOG(kDeviceStatusAlarmsModule, wbl::DPrintLog::LEVEL_DEBUG,
            "RWSDK_CMD_PEC_QUERY_DOORINFO, deviceid=%s,status=%d", n.m_strId.c_str(), 0);
    if (!m_pParser)
        return;
    for (const StatusNotice::Door& door : n.m_doors) {
        bool alarms = HasActiveAlarms(door.m_strId);
        int bits = 0;
        m_cache.WithChannel(door.m_strId, [&](ChannelActivity& r, bool) {
            if (door.m_nState == 0)
                r.m_nState = 0x04;
            else if (door.m_nState == 1)
                r.m_nState = 0x02;
            if (alarms)
                r.m_nState |= 0x10;
            bits = r.m_nState;
            return true;
        });
        for (IDeviceInfoListener* l : Listeners())
            l->OnStatusChange(door.m_strId, 2, bits);
        WBL_LOG(kDeviceStatusAlarmsModule, wbl::DPrintLog::LEVEL_DEBUG,
                "RWSDK_CMD_PEC_QUERY_DOORINFO CHNNELSTATUSCHANGE, chnlId=%s,status=%d", door.m_strId.c_str(),
                bits);
    }
}

void CDeviceStatus::OnAlarmReport(const StatusNotice& n)
{
    if (n.m_nKind != 2 || !IsTrackedAlarm(n.m_nAlarmType))
        return;
    bool changed = false;
    int bits = 0;
    bool begins = n.m_nAlarmState == 1;
    m_cache.WithChannel(n.m_strId, [&](ChannelActivity& r, bool) {
        int before = r.m_nState;
        if (begins) {
            m_activeAlarms[n.m_strId].insert(n.m_nAlarmType);
            r.m_nState |= 0x10;
        } else {
            auto it = m_activeAlarms.find(n.m_strId);
            if (it != m_activeAlarms.end() && it->second.erase(n.m_nAlarmType) && it->second.empty())
                r.m_nState &= ~0x10;
        }
        bits = r.m_nState;
        changed = bits != before;
        return true;
    });
    if (changed)
        Notify(n.m_strId, 2, bits);
}

void CDeviceStatus::OnLinkResources(const StatusNotice& n)
{
    if (n.m_nType == 568) {
        if (n.m_nChangeKind != 3)
            return;
        size_t start = 0;
        for (;;) {
            size_t end = n.m_strText.find(',', start);
            std::string source =
                n.m_strText.substr(start, end == std::string::npos ? std::string::npos : end - start);
            {
                std::lock_guard<std::mutex> guard(m_linkLock);
                m_links[source].clear();
            }
            for (IDeviceInfoListener* l : Listeners())
                l->OnLinkResourceChange(&source);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return;
    }
    if (n.m_nType == 567) {
        std::lock_guard<std::mutex> guard(m_linkLock);
        m_links.clear();
    }
    std::list<RWSdkToolKit::ResourceBandDevice> devices;
    if (!n.m_strText.empty())
        m_linkReader.ParseResourceBandInfo(n.m_strText.c_str(), devices);
    for (const RWSdkToolKit::ResourceBandDevice& device : devices) {
        {
            std::lock_guard<std::mutex> guard(m_linkLock);
            std::list<std::string>& list = m_links[device.id.str()];
            list.clear();
            for (const RWSdkToolKit::ResourceBandLink& link : device.links)
                list.push_back(link.id.str());
        }
        if (n.m_nType == 569) {
            std::string source = device.id.str();
            for (IDeviceInfoListener* l : Listeners())
                l->OnLinkResourceChange(&source);
        }
    }
    if (n.m_nType == 567) {
        for (IDeviceInfoListener* l : Listeners())
            l->OnLinkResourceChange(nullptr);
    }
}

int CDeviceStatus::GetLinkResource(const char* sourceId, std::list<std::string>& resources)
{
    if (!sourceId)
        return DeviceInfoResult::kMissing;
    std::lock_guard<std::mutex> guard(m_linkLock);
    auto it = m_links.find(sourceId);
    if (it == m_links.end() || it->second.empty())
        return DeviceInfoResult::kMissing;
    resources = it->second;
    return 0;
}

}  // namespace GXM
