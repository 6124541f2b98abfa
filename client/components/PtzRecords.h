#pragma once

#include <cstdint>
#include <vector>

namespace GXM {

// A preset as the GUI reads it.
struct PtzPrePoint {
    uint8_t nNumber = 0;
    uint8_t reserved[3] = {};
    char szName[32] = {};
};

struct PtzCruisePoint {
    int nId = 0;
    int nCode = 0;
    int nStay = 0;
};

struct PtzCruise {
    int nNumber = 0;
    char szName[32] = {};
    std::vector<PtzCruisePoint> points;
};

// GB device-information reply, as handed to listeners.
struct DeviceInfoMsg_s {
    char szDevId[32];
    char szSn[32];
    char szDevType[32];
    char szManu[32];
    char szModel[32];
    char szFirmware[32];
    char szMaxCamera[32];
    char szMaxAlarm[32];
    char szDiskNum[32];
    char szDiskTotal[32];
    char szDiskUsed[32];
    char szDiskRemained[32];
    char szReserved1[32];
    char szReserved2[32];
};

// GB device-status reply, as handed to listeners.
struct DeviceStatusInfoMsg_s {
    char szResult[32];
    char szEncode[32];
    char szRecord[32];
    char szDeviceTime[64];
    char szDevId[32];
    char szStatus[32];
    char szAlarmNum[32];
    char szOnline[32];
    char szAlarmId1[32];
    char szAlarmStatus1[32];
    char szAlarmId2[32];
    char szAlarmStatus2[32];
};

}  // namespace GXM
