#pragma once

#include <string>

namespace GXM {

// Told by the device information component, on its worker thread, of state
// and organisation changes. Status kind: 1 device, 2 channel.
class IDeviceInfoListener {
public:
    virtual ~IDeviceInfoListener() = default;
    virtual int OnStatusChange(const std::string& id, int statusKind, int status) = 0;
    virtual int OnStatusChangeFromPCS(const std::string&, int, int) { return 0; }
    virtual int OnGroupChange(int changeKind, const std::string& depCode) = 0;
    virtual int OnDeviceChangeNotify(int, const std::string&, const std::string&, const std::string&)
    {
        return 0;
    }
    virtual int OnDeviceChange(int, const std::string&, const std::string&, const std::string&,
                               const std::string&)
    {
        return 0;
    }
    virtual int OnDeviceDeleteBatch(const std::string&) { return 0; }
    virtual int OnGrantChange() = 0;
    virtual int OnUserDelete(int) { return 0; }
    virtual int OnBayBatDevStatusNotify() { return 0; }
    virtual int OnLinkResourceChange(const std::string*) { return 0; }
};

}  // namespace GXM
