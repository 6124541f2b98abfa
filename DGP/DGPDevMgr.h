#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "DGP/DGPDevice.h"
#include "DGP/DeviceInfo.h"

namespace DGP {

// The document's Devices element: devices by code in plain text order, and
// the codes handed out to devices added locally.
class DGPDevMgr {
public:
    virtual ~DGPDevMgr() = default;

    // The source's current element: Devices, or ChannelRight.
    int Read(DGPElementSource& devices);
    int ReadRights(DGPElementSource& channelRight);
    int ReadXml(wbl::pugi::xml_node devices);
    int ReadRights(wbl::pugi::xml_node channelRight);
    // One right of a ChannelRight element: a channel's, or a device's
    // (then created when missing).
    void ApplyRight(const std::string& id, const char* right);
    int WriteXml(wbl::pugi::xml_node parent);
    // With create set, a missing code gets a new empty device.
    wbl::DRefPtr<DGPDevice> GetDevice(const std::string& code, bool create);
    std::string FindDeviceCode(const std::string& ip, int port) const;
    int RemoveDevice(const std::string& code);
    int AddDevice(const DeviceInfo* record, std::string& code);
    void Clear() { m_devices.clear(); }

    const std::map<std::string, wbl::DRefPtr<DGPDevice>>& Devices() const { return m_devices; }

    int32_t m_nMaxDevID = 1000;

private:
    std::map<std::string, wbl::DRefPtr<DGPDevice>> m_devices;
};

}  // namespace DGP
