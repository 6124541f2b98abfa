/*
 * Turns raw device and channel status numbers into the AHostState scale, and answers from those
 * states which hosts a list shows and what the counters say. The functions keep no state of their
 * own: the caller fills the records first, host before zones, then counts or filters them.
 */
#include "gui/modules/alarmhost/AHostInfo.h"

namespace GXM {

void HostStatesFromStatus(bool bRead, int nStatus, int& nOnline, int& nArm)
{
    // Status 0 and 2 both mean offline, 8 is online and armed, 16 online and disarmed; another
    // number, such as 1, is online with no arm state.
    if (bRead && (nStatus == 0 || nStatus == 2)) {
        nOnline = AHOST_STATE_OFFLINE;
        nArm = AHOST_STATE_OFFLINE;
    } else if (bRead && nStatus == 8) {
        nOnline = AHOST_STATE_ONLINE;
        nArm = AHOST_STATE_ARM;
    } else if (bRead && nStatus == 16) {
        nOnline = AHOST_STATE_ONLINE;
        nArm = AHOST_STATE_DISARM;
    } else {
        nOnline = AHOST_STATE_ONLINE;
        nArm = AHOST_STATE_NONE;
    }
}

void ZoneStatesFromBits(bool bKnown, int nBits, bool bDeviceOnline, AHostDefenceInfo& zone)
{
    if (!bKnown) {
        zone.nOnline = bDeviceOnline ? AHOST_STATE_ONLINE : AHOST_STATE_OFFLINE;
        zone.nArm = zone.nBypass = zone.nAlarm = AHOST_STATE_NONE;
        return;
    }
    // The offline bit outranks the rest, so an alarm bit set beside it is not shown.
    if (nBits & 1) {
        zone.nOnline = AHOST_STATE_OFFLINE;
        zone.nArm = AHOST_STATE_OFFLINE;
        zone.nBypass = AHOST_STATE_OFFLINE;
        zone.nAlarm = AHOST_STATE_NONE;
        return;
    }
    zone.nOnline = AHOST_STATE_ONLINE;
    zone.nBypass = AHOST_STATE_NONE;
    // The first bit found wins, in the order arm, disarm, bypass. The alarm bit is read apart: 24,
    // which is 8 + 16, gives a disarmed, bypassed zone in alarm.
    if (nBits & 2) {
        zone.nArm = AHOST_STATE_ARM;
    } else if (nBits & 4) {
        zone.nArm = AHOST_STATE_DISARM;
    } else if (nBits & 8) {
        zone.nArm = AHOST_STATE_DISARM;
        zone.nBypass = AHOST_STATE_BYPASS;
    } else {
        zone.nArm = AHOST_STATE_NONE;
    }
    zone.nAlarm = (nBits & 16) ? AHOST_STATE_ALARM : AHOST_STATE_NONE;
}

void SetZoneOffline(AHostDefenceInfo& zone)
{
    zone.nOnline = AHOST_STATE_OFFLINE;
    zone.nArm = AHOST_STATE_DISARM;
    zone.nBypass = AHOST_STATE_NONE;
    zone.nAlarm = AHOST_STATE_NONE;
}

// nOnline and nOffline count hosts, the other figures count zones. nAll takes in the zones of
// offline hosts, which the state counters leave out.
AHostCountInfo CountHosts(const QMapAHostInfo& hosts)
{
    AHostCountInfo count;
    for (const auto& entry : hosts) {
        const AHostInfo& host = *entry.second;
        count.nAll += host.vecDefence.size();
        if (host.nOnline == AHOST_STATE_OFFLINE) {
            ++count.nOffline;
            continue;
        }
        ++count.nOnline;
        for (const AHostDefenceInfo* zone : host.vecDefence) {
            // Bypass is tested first because a bypassed zone is also marked disarmed and would
            // otherwise count there.
            if (zone->nBypass == AHOST_STATE_BYPASS)
                ++count.nBypass;
            else if (zone->nArm == AHOST_STATE_ARM)
                ++count.nArm;
            else if (zone->nArm == AHOST_STATE_DISARM)
                ++count.nDisArm;
            else
                ++count.nOther;
            // Alarm is counted on top of the state above: an armed zone in alarm adds one to nArm
            // and one to nAlarm.
            if (zone->nAlarm == AHOST_STATE_ALARM)
                ++count.nAlarm;
        }
    }
    return count;
}

bool IsHostShown(const AHostInfo& host, int nListType)
{
    const bool bOnline = host.nOnline == AHOST_STATE_ONLINE;
    // Gives false for a host without zones, so such a host is not listed under bypass or alarm.
    auto anyZone = [&](auto test) {
        for (const AHostDefenceInfo* zone : host.vecDefence)
            if (test(*zone))
                return true;
        return false;
    };
    switch (nListType) {
        case 0:
            return true;
        case AHOST_STATE_ONLINE:
            return bOnline;
        case AHOST_STATE_OFFLINE:
            return host.nOnline == AHOST_STATE_OFFLINE;
        case AHOST_STATE_ARM:
            return bOnline && host.nArm == AHOST_STATE_ARM;
        case AHOST_STATE_DISARM:
            return bOnline && host.nArm == AHOST_STATE_DISARM;
        case AHOST_STATE_BYPASS:
            return bOnline &&
                   anyZone([](const AHostDefenceInfo& z) { return z.nBypass == AHOST_STATE_BYPASS; });
        case AHOST_STATE_ALARM:
            return bOnline &&
                   anyZone([](const AHostDefenceInfo& z) { return z.nAlarm == AHOST_STATE_ALARM; });
        // An unknown list type shows no host.
        default:
            return false;
    }
}

}  // namespace GXM
