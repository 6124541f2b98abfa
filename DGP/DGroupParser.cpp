#include "DGP/DGroupParser.h"

#include <vector>

#include "DGP/DGPImp.h"

namespace DGP {

namespace {

const char* Safe(const char* text)
{
    return text ? text : "";
}

}  // namespace

DGroupParser::DGroupParser() : m_pImp(new DGPImp) {}

DGroupParser::~DGroupParser() = default;

void DGroupParser::Clear()
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    m_pImp->Clear();
    m_depAttrs.clear();
}

int DGroupParser::LoadFile(const char* path)
{
    return m_pImp->LoadFile(path);
}

int DGroupParser::LoadBuffer(char* buffer, size_t length, int resetRootCode)
{
    return m_pImp->LoadBuffer(buffer, length, resetRootCode);
}

int LoadDocument(const char* text, DGroupParser* parser, size_t length, int mode)
{
    if (!text || !parser)
        return 154;
    // The parser reads in place: a zero-terminated copy of its own.
    std::vector<char> copy(text, text + length);
    copy.push_back('\0');
    return parser->LoadBuffer(copy.data(), length, mode == 1 ? 1 : 0) == 0 ? 0 : 154;
}

int DGroupParser::SaveFile(const char* path)
{
    return m_pImp->SaveFile(path);
}

int DGroupParser::SaveToString(std::string& text)
{
    return m_pImp->SaveToString(text);
}

int DGroupParser::Lock()
{
    m_pImp->m_mutex.Lock();
    return 0;
}

int DGroupParser::Unlock()
{
    m_pImp->m_mutex.Unlock();
    return 0;
}

bool DGroupParser::HasSecondTree()
{
    return m_pImp->HasSecondTree();
}

DGPDep* DGroupParser::FindMain(const char* code)
{
    return code ? m_pImp->MainRoot().FindDep(code) : nullptr;
}

DGPDep* DGroupParser::FindSecond(const char* code)
{
    return code ? m_pImp->SecondRoot().FindDep(code) : nullptr;
}

DGPDep* DGroupParser::FindEither(const char* code)
{
    DGPDep* dep = FindMain(code);
    return dep ? dep : FindSecond(code);
}

DGPDevice* DGroupParser::FindDevice(const char* code)
{
    return code ? m_pImp->m_devMgr.GetDevice(code, false).get() : nullptr;
}

// Devices.

int DGroupParser::GetDevIdByChnlId(const char* id, std::string& devCode)
{
    if (!id)
        return -1;
    if (!m_bTrustChnlId && !IsExist(id, false)) {
        devCode = id;
        return 0;
    }
    char dev[48];
    int length = sizeof dev;
    if (GetDevIdFromChnlId(dev, id, length)) {
        devCode = dev;
        return 0;
    }
    devCode = id;
    return -1;
}

int DGroupParser::GetUnitTypeByChnlId(const char* channelId)
{
    int type = -1;
    return GetChnlIdField(type, channelId, 3) ? type : -1;
}

bool DGroupParser::IsExist(const char* code, bool isDevice)
{
    if (!code)
        return false;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    if (isDevice)
        return FindDevice(code) != nullptr;
    std::string dev;
    int unitType = 0, unitIndex = 0;
    if (!GetDevIdFromChnlId(dev, code) || !GetChnlIdField(unitType, code, 3) ||
        !GetChnlIdField(unitIndex, code, 2))
        return false;
    DGPDevice* device = FindDevice(dev.c_str());
    if (!device)
        return false;
    wbl::DRefPtr<DGPDevUnit> unit = device->GetUnit(unitType, unitIndex);
    return unit && (unit->GetMainChannel(code) || unit->GetBayChannel(code));
}

int DGroupParser::GetDeviceInfo(const char* code, DeviceInfo* r)
{
    if (!r)
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevice* d = FindDevice(code);
    if (!d)
        return -1;
    r->m_strId = d->m_strId;
    r->m_strName = d->m_strName;
    r->m_strManufacturer = d->m_strManufacturer;
    r->m_strModel = d->m_strModel;
    r->m_strUser = d->m_strUser;
    r->m_strPassword = d->m_strPassword;
    r->m_strIp = d->m_strIp;
    r->m_nDevType = d->DeviceTypeCode();
    r->m_nPort = d->m_nPort;
    r->m_nStatus = d->m_nStatus;
    r->m_strDeviceCN = d->m_strDeviceCN;
    r->m_strDeviceSN = d->m_strDeviceSN;
    // Only the low 32 bits travel, widened with the sign of bit 31.
    r->m_nRights = static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(d->m_rights.m_nRights)));
    r->m_strDeviceIp = d->m_strDeviceIp;
    r->m_nDevicePort = d->m_nDevicePort;
    r->m_strDevMaintainer = d->m_strDevMaintainer;
    r->m_strDevMaintainerPh = d->m_strDevMaintainerPh;
    r->m_strDeviceLocation = d->m_strDeviceLocation;
    r->m_strDeviceLocPliceStation = d->m_strDeviceLocPliceStation;
    r->m_strBaudRate = d->m_strBaudRate;
    r->m_strComCode = d->m_strComCode;
    r->m_strDesc = d->m_strDesc;
    r->m_strShopName = d->m_strShopName;
    r->m_strAddress = d->m_strAddress;
    r->m_strFirstOwner = d->m_strFirstOwner;
    r->m_strFirstPosition = d->m_strFirstPosition;
    r->m_strFirstPhone = d->m_strFirstPhone;
    r->m_strFirstTel = d->m_strFirstTel;
    r->m_nServiceType = d->m_nServiceType;
    r->m_strOwnerGroup = d->m_strOwnerGroup;
    r->m_strVideoType = d->m_strVideoType;
    r->m_strBelong = d->m_strBelong;
    r->m_nRole = d->m_nRole;
    r->m_strDevModel = d->m_strDevModel;
    r->m_strDevVersion = d->m_strDevVersion;
    r->m_strCallNumber = d->m_strCallNumber;
    return 0;
}

int DGroupParser::GetDeviceStatus(const char* code, int* status)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevice* d = FindDevice(code);
    if (!d || !status)
        return -1;
    *status = d->m_nStatus;
    return 0;
}

int DGroupParser::SetDeviceStatus(const char* code, int status)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevice* d = FindDevice(code);
    if (!d)
        return -1;
    d->m_nStatus = status;
    return 0;
}

int DGroupParser::GetDevCodeByAddress(const char* ip, int port, std::string& code)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    for (const auto& entry : m_pImp->m_devMgr.Devices()) {
        const DGPDevice& d = *entry.second;
        if (d.m_strIp == Safe(ip) && d.m_nPort == port) {
            if (d.m_strId.empty())
                return -1;
            code = d.m_strId;
            return 0;
        }
    }
    return -1;
}

int DGroupParser::AddDevice(const DeviceInfo* info, std::string& code)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    return m_pImp->m_devMgr.AddDevice(info, code);
}

int DGroupParser::DeleteDevice(const char* code)
{
    if (!code)
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    return m_pImp->m_devMgr.RemoveDevice(code);
}

int DGroupParser::GetUnitCount(const char* code, int unitType, int& count)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevice* d = FindDevice(code);
    if (!d)
        return -1;
    count = d->CountUnits(unitType);
    return 0;
}

// Shorter forms.

bool DGroupParser::IsLoaded()
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    const DGPDep& root = m_pImp->MainRoot();
    return !m_pImp->m_devMgr.Devices().empty() || !root.m_children.empty() || !root.m_deviceMembers.empty() ||
           !root.m_channelMembers.empty();
}

int DGroupParser::AddDepartment(const char* depCode)
{
    if (!depCode || !*depCode)
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    m_pImp->MainRoot().AddMember(0, depCode);
    return 0;
}

int DGroupParser::AddDevice(const char* devCode, int status)
{
    if (!devCode || !*devCode)
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    wbl::DRefPtr<DGPDevice> device = m_pImp->m_devMgr.GetDevice(devCode, true);
    device->SetId(devCode);
    device->m_nStatus = status;
    return 0;
}

int DGroupParser::AddChannel(const char* channelId, const char* devCode, const ChannelInfo& record)
{
    int unitType = 0, unitIndex = 0, channelIndex = 0;
    std::string dev;
    if (!channelId || !devCode || !GetDevIdFromChnlId(dev, channelId) || dev != devCode ||
        !GetChnlIdField(unitType, channelId, 3) || !GetChnlIdField(unitIndex, channelId, 2) ||
        !GetChnlIdField(channelIndex, channelId, 1))
        return -1;
    std::unique_ptr<ChannelInfo> copy = record.Clone();
    return AddChannel(devCode, unitType, unitIndex, channelIndex, *copy, 0);
}

int DGroupParser::SetDepAttr(const char* depCode, int attrKind, const char* value)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain(depCode);
    if (!dep)
        return -1;
    if (attrKind == 1)
        dep->RemoveMember(1, Safe(value));
    m_depAttrs[depCode][attrKind] = Safe(value);
    return 0;
}

int DGroupParser::GetDepAttr(const char* depCode, int attrKind, std::string& value)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    if (!FindMain(depCode))
        return -1;
    auto dep = m_depAttrs.find(depCode);
    if (dep == m_depAttrs.end())
        return -1;
    auto attr = dep->second.find(attrKind);
    if (attr == dep->second.end())
        return -1;
    value = attr->second;
    return 0;
}

}  // namespace DGP
