#pragma once

#include <QString>
#include <QVector>

#include <cstdint>
#include <map>
#include <memory>

#include "gui/common/board/BoardRecords.h"

namespace GXM {

// One scale for every state of a host or zone; the list types of the title
// bar use the same numbers, with 0 for all.
enum AHostState {
    AHOST_STATE_NONE = 0,
    AHOST_STATE_ONLINE = 1,
    AHOST_STATE_OFFLINE = 2,
    AHOST_STATE_ARM = 3,
    AHOST_STATE_DISARM = 4,
    AHOST_STATE_BYPASS = 5,
    AHOST_STATE_ALARM = 6,
};

// A new record is offline.
static_assert(AHOST_STATE_OFFLINE == 2 && AHOST_STATE_ONLINE == 1, "the board records' online flag");

struct AHostDefenceInfo : BoardChannelRecord {
    int nArm = AHOST_STATE_NONE;
    int nBypass = AHOST_STATE_NONE;
    int nAlarm = AHOST_STATE_NONE;
};

struct AHostInfo : BoardDeviceRecord {
    int nArm = AHOST_STATE_NONE;
    QVector<AHostDefenceInfo*> vecDefence;  // owned, in channel order
    QString strDevType;

    ~AHostInfo() { qDeleteAll(vecDefence); }
};

// The host map: device id to its owned record.
using QMapAHostInfo = BoardDeviceMap<AHostInfo>;

struct AHostCountInfo {
    int nAll = 0;
    int nAlarm = 0;
    int nArm = 0;
    int nDisArm = 0;
    int nOffline = 0;
    int nOnline = 0;
    int nBypass = 0;
    int nOther = 0;

    bool operator==(const AHostCountInfo& o) const
    {
        return nAll == o.nAll && nAlarm == o.nAlarm && nArm == o.nArm && nDisArm == o.nDisArm &&
               nOffline == o.nOffline && nOnline == o.nOnline && nBypass == o.nBypass && nOther == o.nOther;
    }
};

// A host's online flag and arm state from its extended status; a failed read
// counts as online with the arm state not reported.
void HostStatesFromStatus(bool bRead, int nStatus, int& nOnline, int& nArm);
// A zone's states from the channel's status bits when they are known, else
// from whether its device is online.
void ZoneStatesFromBits(bool bKnown, int nBits, bool bDeviceOnline, AHostDefenceInfo& zone);
// What an offline host's zones show.
void SetZoneOffline(AHostDefenceInfo& zone);
AHostCountInfo CountHosts(const QMapAHostInfo& hosts);
// Whether a host is shown under a list type of the title bar.
bool IsHostShown(const AHostInfo& host, int nListType);

}  // namespace GXM
