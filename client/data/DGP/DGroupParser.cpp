#include "client/data/DGP/DGroupParser.h"

#include <cstring>

#include "wbl/str/DStr.h"

namespace DGP {

void DGroupParser::SetAllIds(bool allIds)
{
    wbl::DMutexGuard guard(m_mutex);
    m_bAllIds = allIds;
}

bool DGroupParser::IsAllIds()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_bAllIds;
}

void DGroupParser::Clear()
{
    wbl::DMutexGuard guard(m_mutex);
    m_deps.clear();
    m_devices.clear();
    m_channels.clear();
    m_bLoaded = false;
}

bool DGroupParser::IsLoaded()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_bLoaded;
}

int DGroupParser::DeleteDevice(const char* devCode)
{
    if (!devCode)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    return m_devices.erase(devCode) ? 0 : -1;
}

bool DGroupParser::IsExist(const char* code, bool isDevice)
{
    if (!code)
        return false;
    wbl::DMutexGuard guard(m_mutex);
    return isDevice ? m_devices.count(code) > 0 : m_channels.count(code) > 0;
}

int DGroupParser::GetChannelInfo(const char* channelId, ChannelInfo& record)
{
    if (!channelId)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    auto it = m_channels.find(channelId);
    if (it == m_channels.end() || it->second->GetKind() != record.GetKind())
        return -1;
    record.m_nRight = it->second->m_nRight;
    record.m_strDevCode = it->second->m_strDevCode;
    record.m_strChannelId = it->second->m_strChannelId;
    record.m_strName = it->second->m_strName;
    return 0;
}

int DGroupParser::GetChannelInfoEx(const char* channelId, ChannelInfo* record, int size)
{
    if (!record || size <= 0)
        return -1;
    return GetChannelInfo(channelId, *record);
}

DGroupParser::Device* DGroupParser::FindDevice(const char* devCode)
{
    if (!devCode)
        return nullptr;
    auto it = m_devices.find(devCode);
    return it == m_devices.end() ? nullptr : &it->second;
}

DGroupParser::DepAttrs* DGroupParser::FindDep(const char* depCode)
{
    if (!depCode)
        return nullptr;
    auto it = m_deps.find(depCode);
    return it == m_deps.end() ? nullptr : &it->second;
}

int DGroupParser::GetDeviceStatus(const char* devCode, int& status)
{
    wbl::DMutexGuard guard(m_mutex);
    Device* device = FindDevice(devCode);
    if (!device)
        return -1;
    status = device->status;
    return 0;
}

int DGroupParser::SetDeviceStatus(const char* devCode, int status)
{
    wbl::DMutexGuard guard(m_mutex);
    Device* device = FindDevice(devCode);
    if (!device)
        return -1;
    device->status = status;
    return 0;
}

int DGroupParser::SetDepAttr(const char* depCode, int attrKind, const char* value)
{
    wbl::DMutexGuard guard(m_mutex);
    DepAttrs* dep = FindDep(depCode);
    if (!dep)
        return -1;
    (*dep)[attrKind] = value ? value : "";
    return 0;
}

int DGroupParser::GetDepAttr(const char* depCode, int attrKind, std::string& value)
{
    wbl::DMutexGuard guard(m_mutex);
    DepAttrs* dep = FindDep(depCode);
    if (!dep)
        return -1;
    auto attr = dep->find(attrKind);
    if (attr == dep->end())
        return -1;
    value = attr->second;
    return 0;
}

int DGroupParser::AddDepartment(const char* depCode)
{
    if (!depCode || !*depCode)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    m_deps[depCode];
    m_bLoaded = true;
    return 0;
}

int DGroupParser::AddDevice(const char* devCode, int status)
{
    if (!devCode || !*devCode)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    m_devices[devCode].status = status;
    m_bLoaded = true;
    return 0;
}

int DGroupParser::AddChannel(const char* channelId, const char* devCode, const ChannelInfo& record)
{
    if (!channelId || !*channelId || !devCode)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    if (!m_devices.count(devCode))
        return -1;
    std::unique_ptr<ChannelInfo> copy = record.Clone();
    copy->m_strChannelId = channelId;
    copy->m_strDevCode = devCode;
    m_channels[channelId] = std::move(copy);
    return 0;
}

int GetChnlIdField(const char* channelId, int n)
{
    if (!channelId || n < 1)
        return -1;
    const char* end = channelId + std::strlen(channelId);
    for (int field = 1;; ++field) {
        const char* start = end;
        while (start > channelId && start[-1] != '$')
            --start;
        if (start == channelId)
            return -1;  // the leftmost field is the device code, never a numbered one
        if (field == n)
            return wbl::DStr::atoi(std::string(start, end).c_str());
        end = start - 1;
    }
}

}  // namespace DGP
