#include "client/data/DGP/DGPDevMgr.h"

#include "client/data/DGP/DGPUtil.h"

namespace DGP {

int DGPDevMgr::ReadXml(wbl::pugi::xml_node devices)
{
    if (wbl::pugi::xml_attribute a = devices.attribute("MaxDevID"))
        m_nMaxDevID = a.as_int();
    for (wbl::pugi::xml_node child = devices.first_child(); child; child = child.next_sibling()) {
        if (child.type() != wbl::pugi::node_element)
            continue;
        GetDevice(child.attribute("id").value(), true)->ReadXml(child);
    }
    return 0;
}

int DGPDevMgr::ReadRights(wbl::pugi::xml_node channelRight)
{
    for (wbl::pugi::xml_node child = channelRight.first_child(); child; child = child.next_sibling()) {
        if (child.type() != wbl::pugi::node_element)
            continue;
        std::string id = child.attribute("id").value();
        wbl::pugi::xml_attribute right = child.attribute("right");
        char dev[48];
        int length = sizeof dev;
        if (GetDevIdFromChnlId(dev, id.c_str(), length)) {
            wbl::DRefPtr<DGPDevice> device = GetDevice(dev, false);
            if (device && right)
                device->SetChannelRights(id, ReadBase2(right.value()));
            continue;
        }
        wbl::DRefPtr<DGPDevice> device = GetDevice(id, true);
        if (right)
            device->SetRights(ReadBase2(right.value()));
    }
    return 0;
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
