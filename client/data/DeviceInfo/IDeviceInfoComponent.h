#pragma once

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IInitCallback;

// The device information component as the log-in reaches it.
class IDeviceInfoComponent {
public:
    virtual ~IDeviceInfoComponent() = default;
    virtual int SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity) = 0;
    // null: -7001 and the callback stays.
    virtual int SetInitCallback(IInitCallback* callback) = 0;
    // Empties the status caches; told when the CMS connection closes.
    virtual void ClearStatus() = 0;
    // The organisation request; negative on failure, the end is reported as
    // MODULE_INIT_TYPE_DEVICEINFO.
    virtual int GetOrgFromSvr() = 0;
};

}  // namespace GXM
