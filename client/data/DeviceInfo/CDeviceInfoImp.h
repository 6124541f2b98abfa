#pragma once

#include <memory>
#include <mutex>

#include "client/data/DeviceInfo/CDeviceInfoOper.h"

namespace GXM {

// Holds the one device information component, made on the first request.
class CDeviceInfoImp {
public:
    CDeviceInfoImp() = default;
    virtual ~CDeviceInfoImp() = default;
    CDeviceInfoImp(const CDeviceInfoImp&) = delete;
    CDeviceInfoImp& operator=(const CDeviceInfoImp&) = delete;

    IDeviceInfoComponent* GetComponent();

private:
    std::mutex m_mutex;
    std::unique_ptr<CDeviceInfoOper> m_pComponent;
};

}  // namespace GXM
