#pragma once

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class IInitCallback;

// The alarm analysis component as the log-in reaches it.
class IAlarmAnalyseComponent {
public:
    virtual ~IAlarmAnalyseComponent() = default;
    // null: -7001 and the callback stays.
    virtual int SetInitCallback(IInitCallback* callback) = 0;
    // 0 on success.
    virtual int Init(RWSdk::IRWSDKEntity* entity, IDeviceInfoComponent* deviceInfo) = 0;
    // Loads the alarm schemes; 0 on success.
    virtual int InitAlarmScheme() = 0;
};

}  // namespace GXM
