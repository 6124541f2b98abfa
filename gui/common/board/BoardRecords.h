#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace GXM {

// What a board's channel record holds whatever the module: its ids, name and
// index on the device, and its online flag (1 online, 2 offline).
struct BoardChannelRecord {
    QString strChnId;
    QString strDevId;
    QString strName;
    int nChnIndex = 0;
    int nOnline = 2;
    uint8_t nFlag = 0;  // copied along with the record, not read
};

// What a board's device record holds whatever the module; the module's record
// adds its channels, which it owns.
struct BoardDeviceRecord {
    QString strDevId;
    QString strName;
    QString strIp;
    int nOnline = 2;

    BoardDeviceRecord() = default;
    BoardDeviceRecord(const BoardDeviceRecord&) = delete;
    BoardDeviceRecord& operator=(const BoardDeviceRecord&) = delete;
};

// A board's devices by id, each record owned.
template <typename Device>
using BoardDeviceMap = std::map<QString, std::unique_ptr<Device>>;

}  // namespace GXM
