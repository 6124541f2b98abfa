#pragma once

#include <QString>
#include <QVector>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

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

// Builds the records of the selected devices in list order, each new one handed
// to add; a device whose record cannot be made, or that stands twice, is skipped.
template <typename Device, typename Make, typename Add>
void BuildSelection(BoardDeviceMap<Device>& devices, const QVector<std::string>& deviceIds, Make make,
                    Add add)
{
    for (const std::string& strDevId : deviceIds) {
        std::unique_ptr<Device> pDevice = make(strDevId);
        if (!pDevice)
            continue;
        Device* pRecord = pDevice.get();
        if (devices.emplace(pRecord->strDevId, std::move(pDevice)).second)
            add(pRecord);
    }
}

enum class DeviceChange { None, Removed, Rebuilt };

// A shown device deleted (1) leaves the map, one changed (2) is built again
// when its record can still be made; the board's rows of it go first, since
// they refer into the record. Another device or kind changes nothing.
template <typename Device, typename RemoveRows, typename Make>
DeviceChange ApplyDeviceChange(BoardDeviceMap<Device>& devices, int nKind, const QString& strDevId,
                               RemoveRows removeRows, Make make)
{
    auto it = devices.find(strDevId);
    if (it == devices.end() || (nKind != 1 && nKind != 2))
        return DeviceChange::None;
    removeRows(strDevId);
    devices.erase(it);
    if (nKind != 2)
        return DeviceChange::Removed;
    // Built again from the organisation: its channels may be gone or more.
    if (std::unique_ptr<Device> pDevice = make(strDevId.toStdString()))
        devices.emplace(strDevId, std::move(pDevice));
    return DeviceChange::Rebuilt;
}

}  // namespace GXM
