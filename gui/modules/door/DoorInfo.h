#pragma once

#include <QString>
#include <QVector>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "gui/common/board/BoardRecords.h"

namespace GXM {

// The states of a door: online 1 / offline 2; door 2 unknown (offline), 3
// open, 4 closed, 0 not read (its controller was off line when it was listed);
// alarm 5 when the door has alarms.
enum DoorState {
    DOOR_NOT_READ = 0,
    DOOR_ONLINE = 1,
    DOOR_OFFLINE = 2,
    DOOR_OPEN = 3,
    DOOR_CLOSED = 4,
    DOOR_ALARM = 5,
};

// The filter types of the filter bar and the board.
enum DoorFilter {
    DOOR_FILTER_ALL = 0,
    DOOR_FILTER_ONLINE = 1,
    DOOR_FILTER_OFFLINE = 2,
    DOOR_FILTER_OPEN = 3,
    DOOR_FILTER_CLOSED = 4,
    DOOR_FILTER_ALARM = 5,
};

// The door programs an operator sends: open and close once, or hold the door.
enum DoorCommand {
    DOOR_CMD_OPEN = 5,
    DOOR_CMD_CLOSE = 6,
    DOOR_CMD_ALWAYS_OPEN = 7,
    DOOR_CMD_ALWAYS_CLOSED = 8,
};

// A new record is offline.
static_assert(DOOR_OFFLINE == 2 && DOOR_ONLINE == 1, "the board records' online flag");

struct DoorChnInfo : BoardChannelRecord {
    int nDoor = 0;
    int nAlarm = 0;
};

struct DoorDevInfo : BoardDeviceRecord {
    QVector<DoorChnInfo*> vecDoors;  // owned, in channel order

    ~DoorDevInfo() { qDeleteAll(vecDoors); }
};

using QMapDoorDevInfo = BoardDeviceMap<DoorDevInfo>;

struct DoorCountInfo {
    int nAll = 0;
    int nAlarm = 0;
    int nOpen = 0;
    int nClose = 0;
    int nOffline = 0;
    int nOnline = 0;
};

// A door's three states from its channel's status bits (bit 1 offline, 2 open,
// 4 closed, 16 alarm); a failed read counts as offline and closed.
void DoorStatesFromBits(bool bRead, int nBits, int& nOnline, int& nDoor, int& nAlarm);
DoorCountInfo CountDoors(const QMapDoorDevInfo& devices);
// Whether a door cell is drawn, and a device listed, under a filter type.
bool IsDoorShown(const DoorChnInfo& door, int nFilter);
bool IsDoorDeviceShown(const DoorDevInfo& device, int nFilter);

}  // namespace GXM
