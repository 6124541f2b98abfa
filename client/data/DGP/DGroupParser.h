#pragma once

#include <map>
#include <memory>
#include <string>

#include "client/data/DGP/ChannelInfo.h"
#include "wbl/sync/DMutex.h"

namespace DGP {

// The organisation document as the SDK core queries and updates it:
// departments, devices with their status, and channels. Every operation takes
// the parser's own lock.
class DGroupParser {
public:
    DGroupParser() = default;
    DGroupParser(const DGroupParser&) = delete;
    DGroupParser& operator=(const DGroupParser&) = delete;

    // Whether every id of the document is kept (true until cleared by the
    // entity's first option).
    void SetAllIds(bool allIds);
    bool IsAllIds();

    // Drops the whole document.
    void Clear();
    bool IsLoaded();
    // 0, or -1 when the device is not in the document.
    int DeleteDevice(const char* devCode);
    // A device (isDevice) or a channel named by its channel id.
    bool IsExist(const char* code, bool isDevice);
    // Fills record from the channel when it is of record's class: 0, else -1.
    int GetChannelInfo(const char* channelId, ChannelInfo& record);
    // The same through a typed record pointer (size is the record's size).
    int GetChannelInfoEx(const char* channelId, ChannelInfo* record, int size);
    int GetDeviceStatus(const char* devCode, int& status);
    int SetDeviceStatus(const char* devCode, int status);
    int SetDepAttr(const char* depCode, int attrKind, const char* value);
    int GetDepAttr(const char* depCode, int attrKind, std::string& value);

    // Filling, as the organisation loader does.
    int AddDepartment(const char* depCode);
    int AddDevice(const char* devCode, int status);
    // The channel's device must be in the document; the record's device code is set to it.
    int AddChannel(const char* channelId, const char* devCode, const ChannelInfo& record);

private:
    struct Device {
        int status = 0;
    };
    using DepAttrs = std::map<int, std::string>;  // attribute kind to value

    // The entry of a device or a department, or null (also for a null code).
    // The caller holds the lock.
    Device* FindDevice(const char* devCode);
    DepAttrs* FindDep(const char* depCode);

    wbl::DMutex m_mutex;
    bool m_bAllIds = true;
    bool m_bLoaded = false;
    std::map<std::string, DepAttrs> m_deps;
    std::map<std::string, Device> m_devices;
    std::map<std::string, std::unique_ptr<ChannelInfo>> m_channels;
};

// The n-th "$"-separated field of a channel id counted from the right (1
// channel index, 2 unit index, 3 unit type) read as a decimal number; -1 when
// the id has no such field right of its device code.
int GetChnlIdField(const char* channelId, int n);

}  // namespace DGP
