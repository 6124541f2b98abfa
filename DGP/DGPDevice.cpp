#include "DGP/DGPDevice.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

#include "DGP/DGPAttrs.h"
#include "DGP/DGPUtil.h"
#include "wbl/str/DStr.h"

namespace DGP {

DeviceInfo::~DeviceInfo()
{
    wbl::DStr::wipe(m_strPassword.data(), m_strPassword.size());
}

DGPDevice::~DGPDevice()
{
    wbl::DStr::wipe(m_strPassword.data(), m_strPassword.size());
}

namespace {

// The text attributes of a device, read and written by name.
struct TextAttr {
    const char* name;
    std::string DGPDevice::*field;
};

struct IntAttr {
    const char* name;
    int32_t DGPDevice::*field;
};

const TextAttr kTextAttrs[] = {
    {"id", &DGPDevice::m_strId},
    {"type", &DGPDevice::m_strType},
    {"name", &DGPDevice::m_strName},
    {"manufacturer", &DGPDevice::m_strManufacturer},
    {"model", &DGPDevice::m_strModel},
    {"ip", &DGPDevice::m_strIp},
    {"user", &DGPDevice::m_strUser},
    {"password", &DGPDevice::m_strPassword},
    {"desc", &DGPDevice::m_strDesc},
    {"deviceCN", &DGPDevice::m_strDeviceCN},
    {"deviceSN", &DGPDevice::m_strDeviceSN},
    {"logintype", &DGPDevice::m_strLoginType},
    {"regid", &DGPDevice::m_strRegId},
    {"deviceIp", &DGPDevice::m_strDeviceIp},
    {"devMaintainer", &DGPDevice::m_strDevMaintainer},
    {"devMaintainerPh", &DGPDevice::m_strDevMaintainerPh},
    {"deviceLocation", &DGPDevice::m_strDeviceLocation},
    {"deviceLocPliceStation", &DGPDevice::m_strDeviceLocPliceStation},
    {"baudRate", &DGPDevice::m_strBaudRate},
    {"comCode", &DGPDevice::m_strComCode},
    {"shopName", &DGPDevice::m_strShopName},
    {"address", &DGPDevice::m_strAddress},
    {"firstOwner", &DGPDevice::m_strFirstOwner},
    {"firstPosition", &DGPDevice::m_strFirstPosition},
    {"firstPhone", &DGPDevice::m_strFirstPhone},
    {"firstTel", &DGPDevice::m_strFirstTel},
    {"ownerGroup", &DGPDevice::m_strOwnerGroup},
    {"belong", &DGPDevice::m_strBelong},
    {"VideoType", &DGPDevice::m_strVideoType},
    {"devModel", &DGPDevice::m_strDevModel},
    {"devVersion", &DGPDevice::m_strDevVersion},
    {"callNumber", &DGPDevice::m_strCallNumber},
};

const IntAttr kIntAttrs[] = {
    {"port", &DGPDevice::m_nPort},
    {"proxyport", &DGPDevice::m_nProxyPort},
    {"unitnum", &DGPDevice::m_nUnitNum},
    {"devicePort", &DGPDevice::m_nDevicePort},
    {"serviceType", &DGPDevice::m_nServiceType},
    {"role", &DGPDevice::m_nRole},
};

// The written attributes in their order; "rights" comes last.
enum class W { Text, Int };
struct WrittenAttr {
    const char* name;
    W kind;
    std::string DGPDevice::*text;
    int32_t DGPDevice::*number;
};

#define T(n, f)                            \
    {                                      \
        n, W::Text, &DGPDevice::f, nullptr \
    }
#define N(n, f)                           \
    {                                     \
        n, W::Int, nullptr, &DGPDevice::f \
    }
const WrittenAttr kWritten[] = {
    T("id", m_strId),
    T("type", m_strType),
    T("name", m_strName),
    T("manufacturer", m_strManufacturer),
    T("model", m_strModel),
    T("ip", m_strIp),
    N("port", m_nPort),
    T("user", m_strUser),
    T("password", m_strPassword),
    T("desc", m_strDesc),
    N("status", m_nStatus),
    T("logintype", m_strLoginType),
    T("regid", m_strRegId),
    N("proxyport", m_nProxyPort),
    N("unitnum", m_nUnitNum),
    T("deviceCN", m_strDeviceCN),
    T("deviceSN", m_strDeviceSN),
    T("deviceIp", m_strDeviceIp),
    N("devicePort", m_nDevicePort),
    T("devMaintainer", m_strDevMaintainer),
    T("devMaintainerPh", m_strDevMaintainerPh),
    T("deviceLocation", m_strDeviceLocation),
    T("deviceLocPliceStation", m_strDeviceLocPliceStation),
    T("baudRate", m_strBaudRate),
    T("comCode", m_strComCode),
    T("VideoType", m_strVideoType),
    T("shopName", m_strShopName),
    T("address", m_strAddress),
    T("firstOwner", m_strFirstOwner),
    T("firstPosition", m_strFirstPosition),
    T("firstPhone", m_strFirstPhone),
    T("firstTel", m_strFirstTel),
    N("serviceType", m_nServiceType),
    T("ownerGroup", m_strOwnerGroup),
    T("belong", m_strBelong),
    N("role", m_nRole),
};
#undef T
#undef N

// Where each read attribute goes: one lookup by name in place of a search of
// both tables.
struct ReadSlot {
    enum Kind { Status, Rights, Text, Int } kind;
    std::string DGPDevice::*text;
    int32_t DGPDevice::*number;
};

const std::unordered_map<std::string_view, ReadSlot>& ReadSlots()
{
    static const std::unordered_map<std::string_view, ReadSlot> slots = [] {
        std::unordered_map<std::string_view, ReadSlot> m;
        m.emplace("status", ReadSlot{ReadSlot::Status, nullptr, nullptr});
        m.emplace("rights", ReadSlot{ReadSlot::Rights, nullptr, nullptr});
        for (const TextAttr& t : kTextAttrs)
            m.emplace(t.name, ReadSlot{ReadSlot::Text, t.field, nullptr});
        for (const IntAttr& t : kIntAttrs)
            m.emplace(t.name, ReadSlot{ReadSlot::Int, nullptr, t.field});
        return m;
    }();
    return slots;
}

}  // namespace

int DGPDevice::Read(DGPElementSource& source)
{
    const auto& slots = ReadSlots();
    const int level = source.Level();
    for (const DGPAttr& a : source.Attrs()) {
        auto it = slots.find(a.name);
        if (it == slots.end())
            continue;
        const ReadSlot& slot = it->second;
        switch (slot.kind) {
            case ReadSlot::Status:
                m_nStatus = a.AsInt() == 1 ? 1 : 2;
                break;
            case ReadSlot::Rights:
                m_rights.m_nRights = ReadBase2(a.value);
                break;
            case ReadSlot::Text:
                this->*slot.text = a.value;
                break;
            case ReadSlot::Int:
                this->*slot.number = a.AsInt();
                break;
        }
    }
    while (source.NextChild(level))
        ReadUnit(source);
    return 0;
}

int DGPDevice::ReadUnit(DGPElementSource& source)
{
    const DGPAttrList& attrs = source.Attrs();
    const DGPAttr* type = attrs.Find("type");
    if (!type)
        return -1;
    int unitType = type->AsInt();
    const DGPAttr* index = attrs.Find("index");
    int unitIndex = index ? index->AsInt() : 0;
    int32_t key = UnitKey(unitType, unitIndex);
    auto it = m_units.find(key);
    if (it != m_units.end())
        return it->second->Read(source);
    DGPDevUnit* unit = NewDevUnit(unitType);
    if (!unit)
        return -1;
    wbl::DRefPtr<DGPDevUnit> hold(unit);
    // The index it is filed under, so that a unit element without one is
    // written back under the same key.
    unit->m_nIndex = unitIndex;
    m_units.emplace(key, hold);
    return unit->Read(source);
}

int DGPDevice::WriteXml(wbl::pugi::xml_node devices)
{
    wbl::pugi::xml_node e = devices.append_child("Device");
    for (const WrittenAttr& w : kWritten) {
        if (w.kind == W::Text)
            e.append_attribute(w.name).set_value((this->*w.text).c_str());
        else
            e.append_attribute(w.name).set_value(this->*w.number);
    }
    e.append_attribute("rights").set_value(WriteBase2(m_rights.m_nRights).c_str());
    for (const auto& entry : m_units)
        entry.second->WriteXml(e.append_child("UnitNodes"));
    return 0;
}

int DGPDevice::Copy(const DGPDevice& o)
{
    int32_t status = m_nStatus;
    std::string loginType = m_strLoginType, regId = m_strRegId;
    int32_t proxyPort = m_nProxyPort, unitNum = m_nUnitNum;
    for (const TextAttr& t : kTextAttrs)
        this->*t.field = o.*t.field;
    for (const IntAttr& t : kIntAttrs)
        this->*t.field = o.*t.field;
    m_nStatus = status;
    m_strLoginType = loginType;
    m_strRegId = regId;
    m_nProxyPort = proxyPort;
    m_nUnitNum = unitNum;
    return 0;
}

wbl::DRefPtr<DGPDevUnit> DGPDevice::GetUnit(int unitType, int unitIndex) const
{
    auto it = m_units.find(UnitKey(unitType, unitIndex));
    return it == m_units.end() ? wbl::DRefPtr<DGPDevUnit>() : it->second;
}

int DGPDevice::CountUnits(int unitType) const
{
    int count = 0;
    for (const auto& entry : m_units)
        count += entry.second->UnitType() == unitType;
    return count;
}

int32_t DGPDevice::DeviceTypeCode() const
{
    return CodeToDevType(m_strType.c_str());
}

int DGPDevice::FromInfo(const DeviceInfo* r)
{
    if (!r)
        return -1;
    m_strType = std::to_string(DevTypeToCode(r->m_nDevType));
    auto take = [](std::string& field, const std::string& value) {
        if (!value.empty())
            field = value;
    };
    take(m_strName, r->m_strName);
    take(m_strManufacturer, r->m_strManufacturer);
    take(m_strModel, r->m_strModel);
    take(m_strIp, r->m_strIp);
    take(m_strUser, r->m_strUser);
    take(m_strPassword, r->m_strPassword);
    take(m_strLoginType, r->m_strLoginType);
    take(m_strRegId, r->m_strRegId);
    take(m_strDeviceCN, r->m_strDeviceCN);
    take(m_strDeviceSN, r->m_strDeviceSN);
    take(m_strDeviceIp, r->m_strDeviceIp);
    take(m_strDevMaintainer, r->m_strDevMaintainer);
    take(m_strDevMaintainerPh, r->m_strDevMaintainerPh);
    take(m_strDeviceLocation, r->m_strDeviceLocation);
    take(m_strDeviceLocPliceStation, r->m_strDeviceLocPliceStation);
    take(m_strBaudRate, r->m_strBaudRate);
    take(m_strComCode, r->m_strComCode);
    take(m_strDesc, r->m_strDesc);
    take(m_strShopName, r->m_strShopName);
    take(m_strAddress, r->m_strAddress);
    take(m_strFirstOwner, r->m_strFirstOwner);
    take(m_strFirstPosition, r->m_strFirstPosition);
    take(m_strFirstPhone, r->m_strFirstPhone);
    take(m_strFirstTel, r->m_strFirstTel);
    take(m_strOwnerGroup, r->m_strOwnerGroup);
    take(m_strBelong, r->m_strBelong);
    take(m_strCallNumber, r->m_strCallNumber);
    m_nPort = r->m_nPort;
    m_nProxyPort = r->m_nProxyPort;
    m_nUnitNum = r->m_nUnitNum;
    m_nStatus = r->m_nStatus;
    m_nDevicePort = r->m_nDevicePort;
    m_nServiceType = r->m_nServiceType;
    m_nRole = r->m_nRole;
    m_rights.m_nRights = static_cast<uint64_t>(r->m_nRights);
    return 0;
}

int DGPDevice::SetChannelInfo(int unitType, int unitIndex, int channelIndex, ChannelInfo& record)
{
    int32_t key = UnitKey(unitType, unitIndex);
    auto it = m_units.find(key);
    DGPDevUnit* unit = nullptr;
    if (it != m_units.end()) {
        unit = it->second.get();
    } else {
        if (record.GetUnitType() != unitType)
            return -1;
        unit = NewDevUnit(unitType);
        if (!unit)
            return -1;
        unit->m_nIndex = unitIndex;
        m_units.emplace(key, wbl::DRefPtr<DGPDevUnit>(unit));
    }
    char id[64];
    std::string channelId = m_strId;
    snprintf(id, sizeof id, "$%d$%d$%d", unitType, unitIndex, channelIndex);
    channelId += id;
    return unit->SetChannel(channelId, record);
}

int DGPDevice::SetChannelRights(const std::string& channelId, uint64_t rights)
{
    int unitType = 0, unitIndex = 0;
    if (!GetChnlIdField(unitType, channelId.c_str(), 3) || !GetChnlIdField(unitIndex, channelId.c_str(), 2))
        return -1;
    wbl::DRefPtr<DGPDevUnit> unit = GetUnit(unitType, unitIndex);
    return unit ? unit->SetChannelRights(channelId, rights) : -1;
}

}  // namespace DGP
