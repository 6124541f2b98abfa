#include "DGP/DGPDevMgr.h"

#include "DGP/DGPUtil.h"

namespace DGP {

int DGPDevMgr::Read(DGPElementSource& source)
{
    const int level = source.Level();
    if (const DGPAttr* a = source.Attrs().Find("MaxDevID"))
        m_nMaxDevID = a->AsInt();
    while (source.NextChild(level))
        GetDevice(source.Attrs().Value("id"), true)->Read(source);
    return 0;
}

int DGPDevMgr::ReadXml(wbl::pugi::xml_node devices)
{
    DGPDomSource source(devices);
    return Read(source);
}

int DGPDevMgr::ReadRights(DGPElementSource& source)
{
    const int level = source.Level();
    while (source.NextChild(level)) {
        const DGPAttrList& attrs = source.Attrs();
        const DGPAttr* right = attrs.Find("right");
        ApplyRight(attrs.Value("id"), right ? right->value : nullptr);
    }
    return 0;
}

int DGPDevMgr::ReadRights(wbl::pugi::xml_node channelRight)
{
    DGPDomSource source(channelRight);
    return ReadRights(source);
}

void DGPDevMgr::ApplyRight(const std::string& id, const char* right)
{
    char dev[48];
    int length = sizeof dev;
    if (GetDevIdFromChnlId(dev, id.c_str(), length)) {
        wbl::DRefPtr<DGPDevice> device = GetDevice(dev, false);
        if (device && right)
            device->SetChannelRights(id, ReadBase2(right));
        return;
    }
    wbl::DRefPtr<DGPDevice> device = GetDevice(id, true);
    if (right)
        device->SetRights(ReadBase2(right));
}

int DGPDevMgr::WriteXml(wbl::pugi::xml_node parent)
{
    wbl::pugi::xml_node devices = parent.append_child("Devices");
    devices.append_attribute("MaxDevID").set_value(m_nMaxDevID);
    for (const auto& entry : m_devices)
        entry.second->WriteXml(devices);
    return 0;
}

wbl::DRefPtr<DGPDevice> DGPDevMgr::GetDevice(const std::string& code, bool create)
{
    auto it = m_devices.lower_bound(code);
    if (it != m_devices.end() && it->first == code)
        return it->second;
    if (!create)
        return wbl::DRefPtr<DGPDevice>();
    wbl::DRefPtr<DGPDevice> device(new DGPDevice);
    m_devices.emplace_hint(it, code, device);
    return device;
}

std::string DGPDevMgr::FindDeviceCode(const std::string& ip, int port) const
{
    for (const auto& entry : m_devices) {
        if (entry.second->m_strIp == ip && entry.second->m_nPort == port)
            return entry.first;
    }
    return std::string();
}

int DGPDevMgr::RemoveDevice(const std::string& code)
{
    return m_devices.erase(code) ? 0 : -1;
}

int DGPDevMgr::AddDevice(const DeviceInfo* record, std::string& code)
{
    m_nMaxDevID = static_cast<int32_t>(static_cast<uint32_t>(m_nMaxDevID) + 1u);
    code = std::to_string(m_nMaxDevID);
    wbl::DRefPtr<DGPDevice> device = GetDevice(code, true);
    device->SetId(code);
    device->FromInfo(record);
    return 0;
}

}  // namespace DGP
