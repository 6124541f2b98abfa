#include "gui/modules/door/DoorInfo.h"

namespace GXM {

void DoorStatesFromBits(bool bRead, int nBits, int& nOnline, int& nDoor, int& nAlarm)
{
    if (!bRead) {
        nOnline = DOOR_OFFLINE;
        nDoor = DOOR_CLOSED;
        nAlarm = 0;
        return;
    }
    nOnline = DOOR_ONLINE;
    nDoor = DOOR_CLOSED;
    nAlarm = 0;
    if (nBits & 2)
        nDoor = DOOR_OPEN;
    else if (nBits & 4)
        nDoor = DOOR_CLOSED;
    if (nBits & 16)
        nAlarm = DOOR_ALARM;
    if (nBits & 1) {
        nDoor = DOOR_OFFLINE;
        nOnline = DOOR_OFFLINE;
        nAlarm = 0;
    }
    if (nBits == 0) {
        nOnline = DOOR_OFFLINE;
        nDoor = DOOR_CLOSED;
    }
}

DoorCountInfo CountDoors(const QMapDoorDevInfo& devices)
{
    DoorCountInfo count;
    for (const auto& entry : devices) {
        const DoorDevInfo& device = *entry.second;
        count.nAll += device.vecDoors.size();
        if (device.nOnline == DOOR_OFFLINE) {
            count.nOffline += device.vecDoors.size();
            continue;
        }
        for (const DoorChnInfo* pDoor : device.vecDoors) {
            if (pDoor->nOnline == DOOR_OFFLINE) {
                ++count.nOffline;
                continue;
            }
            ++count.nOnline;
            if (pDoor->nDoor == DOOR_OPEN)
                ++count.nOpen;
            else if (pDoor->nDoor == DOOR_CLOSED)
                ++count.nClose;
            if (pDoor->nAlarm == DOOR_ALARM)
                ++count.nAlarm;
        }
    }
    return count;
}

bool IsDoorShown(const DoorChnInfo& door, int nFilter)
{
    const bool bOnline = door.nOnline == DOOR_ONLINE;
    switch (nFilter) {
        case DOOR_FILTER_ALL:
            return bOnline || door.nOnline == DOOR_OFFLINE;
        case DOOR_FILTER_ONLINE:
            return bOnline;
        case DOOR_FILTER_OFFLINE:
            return door.nOnline == DOOR_OFFLINE;
        case DOOR_FILTER_OPEN:
            return bOnline && door.nDoor == DOOR_OPEN;
        case DOOR_FILTER_CLOSED:
            return bOnline && door.nDoor == DOOR_CLOSED;
        case DOOR_FILTER_ALARM:
            return bOnline && door.nAlarm == DOOR_ALARM;
        default:
            return false;
    }
}

bool IsDoorDeviceShown(const DoorDevInfo& device, int nFilter)
{
    if (device.vecDoors.isEmpty())
        return nFilter == DOOR_FILTER_ALL;
    if (nFilter == DOOR_FILTER_ALL)
        return true;
    for (const DoorChnInfo* pDoor : device.vecDoors)
        if (IsDoorShown(*pDoor, nFilter))
            return true;
    return false;
}

}  // namespace GXM
